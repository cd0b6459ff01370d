/*
 * Implements TPrinter on Qt: the CUPS queues, followed by one PDF entry that is always last, so
 * IsPdf just compares an index with the last position. The PDF entry keeps its own page layout and
 * output file. System printers keep their settings in a QPrinter that is opened when first needed
 * and dropped whenever the printer index changes. A print runs DoBeginDoc, DoNewPage, then
 * DoEndDoc or DoAbort through the PdfDocument in document_. At the end it is either committed to
 * the file or submitted to the current queue with the QPrinter's copies, media and duplex.
 */
#include "platform/system_printer.h"

#include <QDir>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "engine/failure.h"
#include "engine/staged_file.h"
#include "output/paper.h"
#include "output/pdf_document.h"
#include "platform/application.h"
#include "platform/qt_application.h"

namespace velmora {

const char* const kPdfPrinterName = "Save as PDF";

namespace {

std::string NameOf(const QPageSize& size) {
  return size.name().toStdString();
}

TPrinterOrientation OrientationOf(const QPageLayout& layout) {
  return layout.orientation() == QPageLayout::Landscape ? TPrinterOrientation::Landscape
                                                        : TPrinterOrientation::Portrait;
}

// Every CUPS queue, then the built-in PDF printer. Every document is drawn
// into a PDF first; only a complete one is delivered: renamed over the PDF
// printer's file, or handed to the chosen queue by its name.
class QtPrinter : public TPrinter {
 public:
  QtPrinter(FileCalls& files, CupsService& cups)
      : files_(files), cups_(cups), pdfLayout_(PaperLayout("", false)) {
    try {
      // If List throws, names_ stays empty, and the PDF entry added below becomes index 0 and the
      // only printer.
      const CupsQueues queues = cups_.List();
      names_ = queues.Names;
      defaultName_ = queues.DefaultName;
      // The message names the replacement: the system's default queue or, when there is none, the
      // PDF printer.
      if (!queues.MissingDefault.empty()) {
        // Told as a vanished chosen queue is; the system's default, or the
        // PDF printer, takes its place.
        const std::string instead = defaultName_.empty() ? kPdfPrinterName : defaultName_;
        ShowException(EPlatformError("The printer \"" + queues.MissingDefault +
                                     "\" no longer exists; \"" + instead + "\" is used"));
      }
    } catch (const std::exception& failure) {
      // A print server that does not answer leaves the PDF printer.
      ShowException(EPlatformError(std::string(failure.what()) + "; only \"" + kPdfPrinterName +
                                   "\" can be used"));
    }
    // Appended after the try, so it is present whether or not the listing worked; IsPdf depends on
    // it being last.
    names_.push_back(kPdfPrinterName);
    // The default PDF file is calendar.pdf in the working directory as it was at construction.
    outputFile_ = QDir::current().absoluteFilePath("calendar.pdf").toStdString();
  }

  std::vector<std::string> Printers() override { return names_; }

  int PageWidth() override { return PaintRect().width(); }
  int PageHeight() override { return PaintRect().height(); }
  int GetDeviceCaps(TDeviceCap cap) override {
    // The PDF entry reports kPdfResolution for both axes.
    if (IsPdf(PrinterIndex())) return kPdfResolution;
    return cap == LOGPIXELSX ? Device().logicalDpiX() : Device().logicalDpiY();
  }

  std::vector<std::string> PaperNames(int index) override {
    // The PDF entry offers KnownPapers, the same list ApplySetup accepts for it.
    if (IsPdf(index)) return KnownPapers();
    std::vector<std::string> names;
    for (const QPageSize& size : Info(index).supportedPageSizes()) names.push_back(NameOf(size));
    return names;
  }

  TPrinterSetup SetupFor(int index) override {
    TPrinterSetup s;
    s.Index = index;
    s.OutputFile = outputFile_;
    if (IsPdf(index)) {
      // Copies and TwoSided keep TPrinterSetup's defaults for the PDF entry.
      s.PaperName = PaperName(pdfLayout_.pageSize());
      s.Orientation = OrientationOf(pdfLayout_);
      return s;
    }
    // Another printer than the current one shows its own defaults.
    std::unique_ptr<QPrinter> other;
    // The current printer reuses Device(). Any other printer is opened into `other` and freed on
    // return, and Open throws when that printer cannot be opened.
    QPrinter* d = index == PrinterIndex() ? &Device() : (other = Open(index)).get();
    s.PaperName = NameOf(d->pageLayout().pageSize());
    s.Orientation = OrientationOf(d->pageLayout());
    s.Copies = d->copyCount();
    s.TwoSided = d->duplex() != QPrinter::DuplexNone;
    return s;
  }

  void ApplySetup(const TPrinterSetup& s) override {
    // The printer is switched first, so the checks and Device() below refer to the new one. A
    // negative index keeps the current printer.
    if (s.Index >= 0 && s.Index != PrinterIndex()) SetPrinterIndex(s.Index);
    const auto orientation = s.Orientation == TPrinterOrientation::Landscape
                                 ? QPageLayout::Landscape
                                 : QPageLayout::Portrait;
    if (IsPdf(PrinterIndex())) {
      outputFile_ = s.OutputFile;
      const auto papers = KnownPapers();
      // A paper outside KnownPapers keeps the previous PDF page size, but the orientation below
      // still applies.
      if (std::find(papers.begin(), papers.end(), s.PaperName) != papers.end()) {
        pdfLayout_ = PaperLayout(s.PaperName, false);
      }
      pdfLayout_.setOrientation(orientation);
      return;
    }
    QPrinter& d = Device();
    // A paper that is not among the printer's (its unusual current one) stays.
    for (const QPageSize& size : Info(PrinterIndex()).supportedPageSizes()) {
      // When no supported size has the name, the device keeps its page size.
      if (NameOf(size) == s.PaperName) d.setPageSize(size);
    }
    d.setPageOrientation(orientation);
    // A copy count below 1, such as 0, becomes 1.
    d.setCopyCount(s.Copies < 1 ? 1 : s.Copies);
    d.setDuplex(s.TwoSided ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
  }

  bool WritesFile(int index) override { return IsPdf(index); }

  bool CanTwoSided(int index) override {
    if (IsPdf(index)) return false;
    const auto modes = Info(index).supportedDuplexModes();
    // Either automatic or long-side duplex counts as two-sided.
    return modes.contains(QPrinter::DuplexAuto) || modes.contains(QPrinter::DuplexLongSide);
  }

 protected:
  int DefaultIndex() override {
    // The bound i + 1 stops before the PDF entry. With names {A, B, PDF} and default "B" the
    // result is 1; an unknown default gives 2, the PDF entry.
    for (std::size_t i = 0; i + 1 < names_.size(); ++i) {
      if (names_[i] == defaultName_) return static_cast<int>(i);
    }
    return static_cast<int>(names_.size()) - 1;
  }

  // The next Device() call opens the newly current printer.
  void IndexChanged() override { device_.reset(); }

  CanvasBackend* DoBeginDoc(const std::string& title) override {
    if (IsPdf(PrinterIndex())) {
      // The PDF entry is drawn with its own layout at kPdfResolution, and the document is given
      // the output file's folder as well as the file.
      document_ = std::make_unique<PdfDocument>(FolderOf(outputFile_), outputFile_, title,
                                                pdfLayout_, kPdfResolution, files_);
    } else {
      // A system printer's document takes the QPrinter's page layout and resolution.
      document_ = SpooledDocument(title, Device().pageLayout(), Device().resolution(), files_);
    }
    return &document_->Backend();
  }

  void DoNewPage() override { document_->NewPage(); }

  void DoEndDoc() override {
    // Moved out first, so document_ is empty afterwards even when Commit or the submission throws.
    std::unique_ptr<PdfDocument> document = std::move(document_);
    if (IsPdf(PrinterIndex())) {
      document->Commit();
      return;
    }
    QPrinter& d = Device();
    CupsJob job;
    job.Queue = CurrentName();
    job.Copies = d.copyCount();
    // Media is passed as the page size's key, not its display name.
    job.Media = d.pageLayout().pageSize().key().toStdString();
    job.TwoSided = d.duplex() != QPrinter::DuplexNone;
    // A server that is slow to answer keeps the window painted meanwhile.
    WaitPainting([&] { SubmitDocument(std::move(document), job, cups_); });
  }

  // The document is dropped without being committed or submitted.
  void DoAbort() override { document_.reset(); }

 private:
  FileCalls& files_;
  CupsService& cups_;
  bool IsPdf(int index) const { return index == static_cast<int>(names_.size()) - 1; }
  std::string CurrentName() { return names_[static_cast<std::size_t>(PrinterIndex())]; }

  QRect PaintRect() {
    if (IsPdf(PrinterIndex())) return pdfLayout_.paintRectPixels(kPdfResolution);
    return Device().pageLayout().paintRectPixels(Device().resolution());
  }

  // Looked up by name on every call.
  QPrinterInfo Info(int index) const {
    return QPrinterInfo::printerInfo(
        QString::fromStdString(names_[static_cast<std::size_t>(index)]));
  }

  std::unique_ptr<QPrinter> Open(int index) {
    const std::string& name = names_[static_cast<std::size_t>(index)];
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setPrinterName(QString::fromStdString(name));
    // An invalid device throws an error naming the printer.
    if (!device->isValid()) throw EPlatformError("Printer \"" + name + "\" cannot be opened");
    return device;
  }

  // The settings and metrics of the current system printer, made when first
  // asked for; it never prints itself.
  QPrinter& Device() {
    if (!device_) device_ = Open(PrinterIndex());
    return *device_;
  }

  std::vector<std::string> names_;
  std::string defaultName_;
  QPageLayout pdfLayout_;
  std::string outputFile_;
  std::unique_ptr<QPrinter> device_;
  // Set only between DoBeginDoc and DoEndDoc or DoAbort.
  std::unique_ptr<PdfDocument> document_;
};

}  // namespace

std::unique_ptr<TPrinter> MakeQtPrinter(FileCalls& files, CupsService& cups) {
  // The printer keeps the references to files and cups, so both must outlive it.
  return std::make_unique<QtPrinter>(files, cups);
}

}  // namespace velmora
