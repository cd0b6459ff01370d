// Calendars printed for real: to the built-in PDF printer and to a CUPS queue,
// read back with poppler.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "app/main_window.h"
#include "app/printer_metrics.h"
#include "engine/calendar_data.h"
#include "engine/month_layout.h"
#include "engine/printer.h"
#include "engine/sheet_geometry.h"
#include "platform/system_printer.h"
#include "support/pdf_reader.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/whole_month_layout.h"

namespace {

const char* const kMonths[12] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                 "MAY",       "JUNE",     "JULY",     "AUGUST",
                                 "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};

// Accepts "1" to "31" only: one or two characters starting with a digit. "2015" and the initials
// fail.
bool IsDay(const std::string& s) {
  return !s.empty() && s.size() <= 2 && std::isdigit(static_cast<unsigned char>(s[0])) &&
         std::stoi(s) >= 1 && std::stoi(s) <= 31;
}

class RealPrintTest : public ::testing::Test {
 protected:
  // Each test prints through the real platform printer into a temporary folder, and error dialogs
  // are captured by the scripted seam.
  void SetUp() override {
    folder = std::make_unique<TempFolder>();
    velmora::SetDialogSeam(&dialogs);
    SetPrinter(velmora::MakeQtPrinter());
  }
  void TearDown() override {
    form.reset();
    SetPrinter(nullptr);
    velmora::SetDialogSeam(nullptr);
    folder.reset();
  }
  // Chooses the printer by name; false when the system does not have it.
  bool Use(const std::string& name) {
    // The printer is chosen by its index in the system list, set to A4 paper, and given an output
    // file in the temp folder. The form is built only afterwards.
    const auto names = Printer().Printers();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] != name) continue;
      TPrinterSetup setup = Printer().Setup();
      setup.Index = static_cast<int>(i);
      setup.PaperName = "A4";
      setup.OutputFile = folder->File("calendar.pdf");
      Printer().ApplySetup(setup);
      form = std::make_unique<TForm1>();
      return true;
    }
    return false;
  }
  // Returns the path of the job file that appears after Print, or "" when none does.
  std::string PrintToCups() {
    const auto before = CupsJobFiles();
    form->PrintButton->Click();
    return WaitForNewJobFile(before);
  }

  // Every word of the year sheet: 12 titles, 365 days, each day's right edge
  // within a dot of where the layout puts it. The printable area starts at
  // (dx, dy) dots into the page; when that is not known, it is taken from
  // where January's "1" stands.
  void CheckYearSheet(const std::string& pdf, std::optional<std::pair<double, double>> offset) {
    ASSERT_EQ(PdfPageCount(pdf), 1) << pdf;
    const auto words = PdfWords(pdf);
    std::map<std::string, int> count;
    for (const auto& w : words) ++count[w.text];
    for (const char* month : kMonths) EXPECT_EQ(count[month], 1) << month;
    // 2015 has 365 days, and each of the twelve titles carries the year once.
    EXPECT_EQ(count["2015"], 12);
    int days = 0;
    for (const auto& w : words) days += IsDay(w.text) ? 1 : 0;
    EXPECT_EQ(days, 365);

    // At 600 dots per inch, one dot is 0.12 points.
    const double pointsPerDot = 72.0 / PrinterMetrics.DotsPerInchX;
    const auto frame =
        velmora::FrameInDots(32, 24, PrinterMetrics.DotsPerInchX, PrinterMetrics.DotsPerInchY);
    const auto sheet =
        velmora::YearOnPage(frame, PrinterMetrics.PageWidth, PrinterMetrics.PageHeight);
    // 8 points at 600 dots per inch is 66.67 dots, rounded to 67 and negated.
    const int height = -std::lround(8.0 * PrinterMetrics.DotsPerInchY / 72.0);
    const auto grid = velmora::MonthGrid(32, 24, PrinterMetrics.DotsPerInchX,
                                         PrinterMetrics.DotsPerInchY, height);
    // Index 7 of January's body is its first day, entries 0 to 6 being the initials. The offset is
    // how far, in dots, the PDF's "1" stands from where the layout puts it.
    if (!offset) {
      const auto data = *velmora::BuiltInMonth(1, 0);
      const auto first = velmora::MonthBody(grid, sheet.FirstRowLeft, sheet.Top, data.Days,
                                            data.FirstWeekday - 1, "SMTWTFS")[7];
      const auto it =
          std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "1"; });
      ASSERT_NE(it, words.end());
      offset = {it->xMax / pointsPerDot - first.right, it->yMin / pointsPerDot - first.y};
    }
    const auto [dx, dy] = *offset;
    double worst = 0;
    int checked = 0;
    for (int im = 0; im < 12; ++im) {
      // Months fill four rows of three. For August (im 7), that is LaterRowLeft + W across and Top
      // + 2 * H down.
      const int ux = (im < 3 ? sheet.FirstRowLeft : sheet.LaterRowLeft) + (im % 3) * frame.W;
      const int uy = sheet.Top + (im / 3) * frame.H;
      const auto data = *velmora::BuiltInMonth(1, im);
      const auto body =
          velmora::MonthBody(grid, ux, uy, data.Days, data.FirstWeekday - 1, "SMTWTFS");
      for (std::size_t i = 7; i < body.size(); ++i) {
        const double right = (body[i].right + dx) * pointsPerDot;
        const double top = (body[i].y + dy) * pointsPerDot;
        const PdfWord* best = nullptr;
        for (const auto& w : words) {
          // Picks the word with the same text on about the same line, within 6 points of the
          // expected top, and then the one whose right edge is nearest.
          if (w.text == body[i].text && std::abs(w.yMin - top) < 6 &&
              (best == nullptr || std::abs(w.xMax - right) < std::abs(best->xMax - right))) {
            best = &w;
          }
        }
        ASSERT_NE(best, nullptr) << kMonths[im] << " " << body[i].text;
        worst = std::max(worst, std::abs(best->xMax - right));
        ++checked;
      }
    }
    EXPECT_EQ(checked, 365);
    // The tolerance is one dot in points, with 1% slack for rounding.
    EXPECT_LE(worst, pointsPerDot * 1.01) << "largest distance of a day's right edge, in points";
  }

  std::unique_ptr<TempFolder> folder;
  ScriptedDialogs dialogs;
  std::unique_ptr<TForm1> form;
};

TEST_F(RealPrintTest, YearOnPageToThePdfPrinter) {
  ASSERT_TRUE(Use(velmora::kPdfPrinterName));
  form->PrintButton->Click();
  EXPECT_TRUE(dialogs.Texts(ScriptedDialogs::Kind::Error).empty());
  // The printable area starts a quarter inch (150 dots) into the page.
  CheckYearSheet(folder->File("calendar.pdf"), std::pair{150.0, 150.0});
  // "Save as PDF\r\n" is 13 characters: the log's first line names the printer used.
  EXPECT_EQ(folder->Read("_~Velmora.Txt").substr(0, 13), "Save as PDF\r\n");
}

TEST_F(RealPrintTest, YearOnPageThroughCups) {
  const char* queue = std::getenv("VELMORA_CUPS_QUEUE");
  // Without a queue name, the test is skipped rather than failed.
  if (queue == nullptr) GTEST_SKIP() << "VELMORA_CUPS_QUEUE is not set (the test command sets it)";
  ASSERT_TRUE(Use(queue)) << queue;
  const std::string job = PrintToCups();
  ASSERT_FALSE(job.empty());
  EXPECT_TRUE(dialogs.Texts(ScriptedDialogs::Kind::Error).empty());
  // The queue's own margins set where the printable area begins.
  CheckYearSheet(job, std::nullopt);
}

TEST_F(RealPrintTest, MonthPerPageAllThroughCups) {
  const char* queue = std::getenv("VELMORA_CUPS_QUEUE");
  if (queue == nullptr) GTEST_SKIP() << "VELMORA_CUPS_QUEUE is not set (the test command sets it)";
  ASSERT_TRUE(Use(queue)) << queue;
  form->TypeRadioGroup->Select(1);
  const std::string job = PrintToCups();
  ASSERT_EQ(PdfPageCount(job), 12);
  const auto words = PdfWords(job);
  for (int page = 1; page <= 12; ++page) {
    int titles = 0, days = 0, high = 0;
    for (const auto& w : words) {
      if (w.page != page) continue;
      titles += w.text == kMonths[page - 1] ? 1 : 0;
      if (IsDay(w.text)) {
        ++days;
        // The integer half of 842 is 421 points. Days above it would mean the month was not placed
        // in the lower half of the sheet.
        high += w.yMin < 842 / 2 ? 1 : 0;  // A4 is 842 points high
      }
    }
    EXPECT_EQ(titles, 1) << page;
    EXPECT_EQ(days, velmora::BuiltInMonth(1, page - 1)->Days) << page;
    EXPECT_EQ(high, 0) << "days in the upper half of page " << page;
  }
}

}  // namespace
