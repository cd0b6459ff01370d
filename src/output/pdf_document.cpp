/*
 * Draws a print document through QPdfWriter into a staged file. The writer writes to a
 * StagedDevice, which forwards every byte to the StagedFile, and the painter on the writer is
 * shared with the canvas backend. Each call that uses the painter directly, moves its transform or
 * starts a page first flushes the backend, so pending drawing lands on the page it belongs to.
 * Finish ends the painter and closes the staged file. When images were enlarged, joinable letters
 * drawn or a shop page set, it also writes a finished copy and discards Qt's file. Commit and
 * TempPath then use whichever file holds the result.
 */
#include "output/pdf_document.h"

#include <QDir>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>

#include "engine/failure.h"
#include "engine/staged_file.h"
#include "output/pdf_finishing.h"
#include "output/qt_canvas_backend.h"

namespace velmora {

// The PDF engine's output device: every byte goes to the staged file, which
// keeps the first write error, since the engine does not look.
class StagedDevice : public QIODevice {
 public:
  explicit StagedDevice(StagedFile& file) : file_(file) { open(QIODevice::WriteOnly); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  // Every byte is reported as written even when the staged file has failed; NewPage checks
  // Failed() and Finish reports the error, so a failed write still surfaces.
  qint64 writeData(const char* data, qint64 size) override {
    file_.Write(data, static_cast<std::size_t>(size));
    return size;
  }

 private:
  StagedFile& file_;
};

PdfDocument::PdfDocument(const std::string& folder, const std::string& target,
                         const std::string& title, const QPageLayout& layout, int resolution,
                         FileCalls& files)
    : files_(files),
      file_(std::make_unique<StagedFile>(folder, target, files)),
      device_(std::make_unique<StagedDevice>(*file_)),
      writer_(std::make_unique<QPdfWriter>(device_.get())) {
  writer_->setTitle(QString::fromStdString(title));
  writer_->setCreator("Velmora");
  writer_->setResolution(resolution);
  writer_->setPageLayout(layout);
  painter_ = std::make_unique<QPainter>();
  // A painter that did not begin is dropped before the error is thrown.
  if (!painter_->begin(writer_.get())) {
    painter_.reset();
    throw EPlatformError("Cannot create file \"" + target + "\". The PDF could not be started");
  }
  backend_ = std::make_unique<QtCanvasBackend>(writer_.get(), [this] { return painter_.get(); });
}

PdfDocument::~PdfDocument() {
  Discard();
}

CanvasBackend& PdfDocument::Backend() {
  return *backend_;
}

QPainter& PdfDocument::Painter() {
  backend_->Flush();
  return *painter_;
}

void PdfDocument::DrawThrough(const QTransform& fit) {
  backend_->Flush();
  fit_ = fit;
  painter_->setTransform(fit_);
}

void PdfDocument::NewPage() {
  backend_->Flush();
  if (!writer_->newPage() || file_->Failed()) {
    throw EPlatformError("Cannot create file \"" + file_->Target() + "\". " +
                         "A page could not be written");
  }
  // The fit from DrawThrough is set again on each new page, so every later page is drawn fitted;
  // with the identity transform nothing is set.
  if (!fit_.isIdentity()) painter_->setTransform(fit_);
}

void PdfDocument::Finish() {
  backend_->Flush();
  const bool ended = painter_->end();
  // When the painter cannot end, the staged file is discarded before the error is thrown.
  if (!ended) {
    Discard();
    throw EPlatformError("Cannot create file \"" + file_->Target() + "\". " +
                         "The PDF could not be finished");
  }
  file_->Finish();  // reports a failed write, sync or close
  // Collects the images the backend drew enlarged, whether joinable letters were drawn, and the
  // shop page if one was set. When none applies, Qt's file stands as the result.
  const PdfFinish finish{backend_->EnlargedPictures(), backend_->JoinableLettersDrawn(), shop_};
  if (finish.Needed()) {
    // The finished copy is staged beside Qt's temporary file, for the same target. Qt's file is
    // discarded only after the copy has been written and finished.
    finished_ = std::make_unique<StagedFile>(FolderOf(file_->TempPath()), file_->Target(), files_);
    WriteFinished(file_->TempPath(), finish, *finished_);
    finished_->Finish();
    file_->Discard();
  }
}

void PdfDocument::Commit() {
  Finish();
  // Out() is the finished copy when one was written, otherwise Qt's file.
  Out().Commit();
}

void PdfDocument::Discard() {
  // Can run after Finish or after a failed step: the painter is ended only while it is active, and
  // each staged file is discarded only if it exists.
  if (painter_ && painter_->isActive()) painter_->end();
  if (file_) file_->Discard();
  if (finished_) finished_->Discard();
}

std::string PdfDocument::TempPath() const {
  return Out().TempPath();
}

std::string PdfDocument::Title() const {
  return writer_->title().toStdString();
}

bool PdfDocument::Landscape() const {
  return writer_->pageLayout().orientation() == QPageLayout::Landscape;
}

std::unique_ptr<PdfDocument> SpooledDocument(const std::string& title, const QPageLayout& layout,
                                             int resolution, FileCalls& files) {
  const std::string spool = QDir::tempPath().toStdString();
  // Every spooled job uses the same name, velmora-job.pdf, in the temporary folder.
  return std::make_unique<PdfDocument>(spool, spool + "/velmora-job.pdf", title, layout, resolution,
                                       files);
}

void SubmitDocument(std::unique_ptr<PdfDocument> document, CupsJob job, CupsService& cups) {
  // If finishing throws, nothing is submitted. Otherwise the job gets the path of the file that
  // holds the result, and the document is discarded when it goes out of scope.
  document->Finish();
  job.File = document->TempPath();
  job.Title = document->Title();
  job.Landscape = document->Landscape();
  cups.Submit(job);
}

}  // namespace velmora
