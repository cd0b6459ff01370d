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

class QtPrinter : public TPrinter {
 public:
  QtPrinter() {
    for (const QString& name : QPrinterInfo::availablePrinterNames())
      names_.push_back(name.toStdString());
    names_.push_back(kPdfPrinterName);
    setup_.OutputFile = QDir::current().absoluteFilePath("calendar.pdf").toStdString();
  }

  std::vector<std::string> Printers() override { return names_; }
  int PageWidth() override { return Device().width(); }
  int PageHeight() override { return Device().height(); }
  int GetDeviceCaps(TDeviceCap cap) override {
    return cap == LOGPIXELSX ? Device().logicalDpiX() : Device().logicalDpiY();
  }

  std::vector<std::string> PaperNames() override {
    std::vector<std::string> names;
    for (const Paper& p : kPapers) names.push_back(p.name);
    return names;
  }

  TPrinterSetup Setup() override {
    TPrinterSetup s = setup_;
    s.Index = PrinterIndex();
    const QPrinter& d = Device();
    const auto id = d.pageLayout().pageSize().id();
    for (const Paper& p : kPapers) {
      if (p.id == id) s.PaperName = p.name;
    }
    s.Orientation = d.pageLayout().orientation() == QPageLayout::Landscape
                        ? TPrinterOrientation::Landscape
                        : TPrinterOrientation::Portrait;
    s.Copies = d.copyCount();
    return s;
  }

  void ApplySetup(const TPrinterSetup& s) override {
    if (s.Index >= 0 && s.Index != PrinterIndex()) SetPrinterIndex(s.Index);
    setup_.OutputFile = s.OutputFile;
    QPrinter& d = Device();
    for (const Paper& p : kPapers) {
      if (s.PaperName == p.name) d.setPageSize(QPageSize(p.id));
    }
    d.setPageOrientation(s.Orientation == TPrinterOrientation::Landscape ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
    d.setCopyCount(s.Copies < 1 ? 1 : s.Copies);
    if (IsPdf(PrinterIndex())) d.setOutputFileName(QString::fromStdString(s.OutputFile));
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
    QPrinter& d = Device();
    d.setDocName(QString::fromStdString(title));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&d)) {
      painter_.reset();
      throw EPlatformError("Printer \"" + names_[static_cast<std::size_t>(PrinterIndex())] +
                           "\" could not start the document");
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
    if (!ended) throw EPlatformError("Printer could not finish the document");
  }

  void DoAbort() override {
    backend_.reset();
    Device().abort();
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
  }

 private:
  bool IsPdf(int index) const { return index == static_cast<int>(names_.size()) - 1; }

  QPrinter& Device() {
    if (!device_) {
      const int index = PrinterIndex();
      device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
      if (IsPdf(index)) {
        device_->setOutputFormat(QPrinter::PdfFormat);
        device_->setResolution(kPdfResolution);
        device_->setOutputFileName(QString::fromStdString(setup_.OutputFile));
        device_->setPageSize(QPageSize(LocalPaper()));
        // A quarter inch all round, as an ordinary printer leaves unprinted.
        device_->setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
      } else {
        device_->setPrinterName(QString::fromStdString(names_[static_cast<std::size_t>(index)]));
        if (!device_->isValid()) {
          throw EPlatformError("Printer \"" + names_[static_cast<std::size_t>(index)] +
                               "\" cannot be opened");
        }
      }
    }
    return *device_;
  }

  std::vector<std::string> names_;
  TPrinterSetup setup_;
  std::unique_ptr<QPrinter> device_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtCanvasBackend> backend_;
};

}  // namespace

std::unique_ptr<TPrinter> MakeQtPrinter() {
  return std::make_unique<QtPrinter>();
}
