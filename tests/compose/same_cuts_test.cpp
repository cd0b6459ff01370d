// The screen's preview and the PDF cut names at the same words: the whole
// print run on two printers that measure with Qt, one at the preview's 96
// dots an inch and one at the PDF's 600, writes the same texts.
#include <gtest/gtest.h>

#include <QImage>

#include "compose/print_job.h"
#include "output/paper.h"
#include "output/qt_canvas_backend.h"
#include "support/temp_folder.h"

namespace {

using velmora::GivenOptions;
using velmora::Opt;

// Draws with Qt on an image of the paper's printable area at a resolution,
// keeping every text drawn.
class TextKeeper : public velmora::QtCanvasBackend {
 public:
  // The constructor gives the Qt backend the image and a getter that hands back the printer's one
  // painter. It keeps a reference to the caller's vector, so that vector must outlive this
  // backend.
  TextKeeper(QImage& image, QPainter& painter, std::vector<std::string>& texts)
      : QtCanvasBackend(&image, [&painter] { return &painter; }), texts_(texts) {}
  void TextOut(int x, int y, const std::string& text, const TFontSpec& font, TColor color,
               TColor brush) override {
    // Records the text before drawing it, so the list keeps the order of the TextOut calls,
    // including texts that fall outside the image.
    texts_.push_back(text);
    QtCanvasBackend::TextOut(x, y, text, font, color, brush);
  }

 private:
  std::vector<std::string>& texts_;
};

// Measures text with Qt on an image of the layout's printable rectangle at a chosen resolution.
// Only the resolution differs between the screen run and the PDF run, so any difference in the
// recorded texts comes from measuring at that resolution.
class QtMeasuringPrinter : public TPrinter {
 public:
  QtMeasuringPrinter(const QPageLayout& layout, int dpi)
      : size_(layout.paintRectPixels(dpi).size()), dpi_(dpi) {
    image_ = QImage(size_, QImage::Format_RGB32);
    // Qt takes the image's resolution from dots per metre, so fonts are scaled to dpi on this
    // image. 96 dpi gives 96 / 0.0254 = 3779.53, which rounds to 3780, and 600 gives 23622.
    image_.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
    image_.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
  }
  std::vector<std::string> Printers() override { return {"Qt"}; }
  int PageWidth() override { return size_.width(); }
  int PageHeight() override { return size_.height(); }
  // Answers the resolution for every capability asked, whichever one it is.
  int GetDeviceCaps(TDeviceCap) override { return dpi_; }
  std::vector<std::string> PaperNames(int) override { return {"A3"}; }
  TPrinterSetup SetupFor(int) override { return {}; }
  void ApplySetup(const TPrinterSetup&) override {}
  bool WritesFile(int) override { return false; }
  std::vector<std::string> texts;

 protected:
  int DefaultIndex() override { return 0; }
  // The painter is begun before the backend is made, and DoEndDoc destroys the backend before
  // ending the painter, so the backend never draws on a painter that has ended.
  velmora::CanvasBackend* DoBeginDoc(const std::string&) override {
    painter_.begin(&image_);
    backend_ = std::make_unique<TextKeeper>(image_, painter_, texts);
    return backend_.get();
  }
  void DoNewPage() override {}
  void DoEndDoc() override {
    backend_.reset();
    painter_.end();
  }
  // Aborting tears down the same way as finishing, so the painter is ended either way.
  void DoAbort() override { DoEndDoc(); }

 private:
  QSize size_;
  int dpi_;
  QImage image_;
  QPainter painter_;
  std::unique_ptr<TextKeeper> backend_;
};

// A printer that hands its texts over when the run is done with it.
class KeepingPrinter : public QtMeasuringPrinter {
 public:
  KeepingPrinter(const QPageLayout& layout, int dpi, std::vector<std::string>& out)
      : QtMeasuringPrinter(layout, dpi), out_(out) {}
  // The copy happens only when the printer is destroyed. TextsAt reads `drawn` after
  // PrintFromOptions returns, so it relies on the run having released its printer by then.
  ~KeepingPrinter() override { out_ = texts; }

 private:
  std::vector<std::string>& out_;
};

// Runs the whole print from the options with a Qt printer at dpi and returns every text drawn. The
// year is fixed at 2027 and warnings are dropped, so both resolutions see the same input.
std::vector<std::string> TextsAt(const GivenOptions& options, int dpi) {
  std::vector<std::string> drawn;
  velmora::PrintRun run;
  run.ThisYear = 2027;
  run.Warn = [](const std::string&) {};
  // Captures `drawn` by reference, which is safe only because every printer made here is gone
  // before TextsAt returns.
  run.MakePrinter = [dpi, &drawn](const velmora::PrintJob& job) {
    return std::make_unique<KeepingPrinter>(velmora::PaperLayout(job.Paper, job.Landscape), dpi,
                                            drawn);
  };
  velmora::PrintFromOptions(options, run);
  return drawn;
}

// Each of three days in May 2027 gets two or three events, some with long summaries, plus a
// six-day stay. Names that must be cut to fit their cells are where measuring at 96 and at 600 dpi
// could disagree.
TEST(SameCuts, ThePreviewCutsNamesWhereThePdfDoes) {
  TempFolder folder;
  folder.Write("family.ics",
               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
               "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270505\r\nSUMMARY:Mum's birthday\r\n"
               "END:VEVENT\r\n"
               "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270505\r\nSUMMARY:Annual general meeting "
               "of the allotment society in the village hall\r\nEND:VEVENT\r\n"
               "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270512\r\nSUMMARY:Dentist\r\nEND:VEVENT\r\n"
               "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270512\r\nSUMMARY:Parents' evening at "
               "school\r\nEND:VEVENT\r\n"
               "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270512\r\nSUMMARY:Choir\r\nEND:VEVENT\r\n"
               "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270520\r\nDTEND;VALUE=DATE:20270526\r\n"
               "SUMMARY:Summer house in Dalarna with the whole family\r\nEND:VEVENT\r\n"
               "END:VCALENDAR\r\n");
  for (const char* paper : {"A3", "A4"}) {
    const GivenOptions options{{Opt::Year, {"2027"}},
                               {Opt::Style, {"wall"}},
                               {Opt::Months, {"5"}},
                               {Opt::Paper, {paper}},
                               {Opt::Events, {folder.File("family.ics")}}};
    const std::vector<std::string> screen = TextsAt(options, 96);
    // Guards against both runs drawing nothing, which would make the comparison below pass
    // trivially.
    ASSERT_GT(screen.size(), 40u) << paper;
    EXPECT_EQ(screen, TextsAt(options, 600)) << paper;
  }
}

}  // namespace
