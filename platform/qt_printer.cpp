#include "qt_printer.h"

#include <QDir>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "failure.h"
#include "qt_canvas_backend.h"

const char* const kPdfPrinterName = "Save as PDF";

namespace {

constexpr int kPdfResolution = 600;

struct Paper {
  const char* name;
  QPageSize::PageSizeId id;
};
constexpr Paper kPapers[] = {{"A4", QPageSize::A4},       {"Letter", QPageSize::Letter},
                             {"Legal", QPageSize::Legal}, {"A5", QPageSize::A5},
                             {"A3", QPageSize::A3},       {"Executive", QPageSize::Executive}};

QPageSize::PageSizeId LocalPaper() {
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                            : QPageSize::A4;
}

// The built-in PDF printer needs no device until it prints: its page is
// known from its layout, so start-up asks the print system nothing for it.
class QtPrinter : public TPrinter {
 public:
  QtPrinter()
      : pdfLayout_(QPageSize(LocalPaper()), QPageLayout::Portrait, kQuarterInch,
                   QPageLayout::Millimeter) {
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
      names_.push_back(name.toStdString());
    }
    names_.push_back(kPdfPrinterName);
    outputFile_ = QDir::current().absoluteFilePath("calendar.pdf").toStdString();
  }

  std::vector<std::string> Printers() override { return names_; }

  int PageWidth() override {
    return IsPdf(PrinterIndex()) ? pdfLayout_.paintRectPixels(kPdfResolution).width()
                                 : Device().width();
  }
  int PageHeight() override {
    return IsPdf(PrinterIndex()) ? pdfLayout_.paintRectPixels(kPdfResolution).height()
                                 : Device().height();
  }
  int GetDeviceCaps(TDeviceCap cap) override {
    if (IsPdf(PrinterIndex())) return kPdfResolution;
    return cap == LOGPIXELSX ? Device().logicalDpiX() : Device().logicalDpiY();
  }

  std::vector<std::string> PaperNames() override {
    std::vector<std::string> names;
    for (const Paper& p : kPapers) names.push_back(p.name);
    return names;
  }

  TPrinterSetup Setup() override {
    TPrinterSetup s;
    s.Index = PrinterIndex();
    s.OutputFile = outputFile_;
    const QPageLayout layout = IsPdf(s.Index) ? pdfLayout_ : Device().pageLayout();
    for (const Paper& p : kPapers) {
      if (p.id == layout.pageSize().id()) s.PaperName = p.name;
    }
    s.Orientation = layout.orientation() == QPageLayout::Landscape ? TPrinterOrientation::Landscape
                                                                   : TPrinterOrientation::Portrait;
    s.Copies = IsPdf(s.Index) ? copies_ : Device().copyCount();
    return s;
  }

  void ApplySetup(const TPrinterSetup& s) override {
    if (s.Index >= 0 && s.Index != PrinterIndex()) SetPrinterIndex(s.Index);
    outputFile_ = s.OutputFile;
    const auto orientation = s.Orientation == TPrinterOrientation::Landscape
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait;
    const int copies = s.Copies < 1 ? 1 : s.Copies;
    if (IsPdf(PrinterIndex())) {
      for (const Paper& p : kPapers) {
        if (s.PaperName == p.name) pdfLayout_.setPageSize(QPageSize(p.id));
      }
      pdfLayout_.setOrientation(orientation);
      copies_ = copies;
      return;
    }
    QPrinter& d = Device();
    for (const Paper& p : kPapers) {
      if (s.PaperName == p.name) d.setPageSize(QPageSize(p.id));
    }
    d.setPageOrientation(orientation);
    d.setCopyCount(copies);
  }

  bool WritesFile(int index) override { return IsPdf(index); }

 protected:
  int DefaultIndex() override {
    const QString name = QPrinterInfo::defaultPrinterName();
    for (std::size_t i = 0; i + 1 < names_.size(); ++i) {
      if (QString::fromStdString(names_[i]) == name) return static_cast<int>(i);
    }
    return static_cast<int>(names_.size()) - 1;
  }

  void IndexChanged() override { device_.reset(); }

  CanvasBackend* DoBeginDoc(const std::string& title) override {
    if (IsPdf(PrinterIndex())) {
      device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
      device_->setOutputFormat(QPrinter::PdfFormat);
      device_->setResolution(kPdfResolution);
      device_->setPageLayout(pdfLayout_);
      device_->setCopyCount(copies_);
      device_->setOutputFileName(QString::fromStdString(outputFile_));
    }
    QPrinter& d = Device();
    d.setDocName(QString::fromStdString(title));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&d)) {
      painter_.reset();
      throw EPlatformError("Printer \"" + CurrentName() + "\" could not start the document");
    }
    backend_ = std::make_unique<QtCanvasBackend>(&d, [this] { return painter_.get(); });
    return backend_.get();
  }

  void DoNewPage() override {
    backend_->Flush();
    if (!Device().newPage()) throw EPlatformError("Printer could not start a new page");
  }

  void DoEndDoc() override {
    backend_->Flush();
    backend_.reset();
    const bool ended = painter_->end();
    painter_.reset();
    if (!ended)
      throw EPlatformError("Printer \"" + CurrentName() + "\" could not finish the document");
  }

  void DoAbort() override {
    backend_.reset();
    Device().abort();
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
  }

 private:
  static constexpr QMarginsF kQuarterInch{6.35, 6.35, 6.35, 6.35};

  bool IsPdf(int index) const { return index == static_cast<int>(names_.size()) - 1; }
  std::string CurrentName() { return names_[static_cast<std::size_t>(PrinterIndex())]; }

  // The device of a system printer (made when first asked for), or of the
  // PDF printer while it prints.
  QPrinter& Device() {
    if (!device_) {
      device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
      device_->setPrinterName(QString::fromStdString(CurrentName()));
      if (!device_->isValid()) {
        device_.reset();
        throw EPlatformError("Printer \"" + CurrentName() + "\" cannot be opened");
      }
    }
    return *device_;
  }

  std::vector<std::string> names_;
  QPageLayout pdfLayout_;
  int copies_ = 1;
  std::string outputFile_;
  std::unique_ptr<QPrinter> device_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtCanvasBackend> backend_;
};

}  // namespace

std::unique_ptr<TPrinter> MakeQtPrinter() {
  return std::make_unique<QtPrinter>();
}
