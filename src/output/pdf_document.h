#pragma once
// A print document drawn into a PDF file with Qt's PDF engine. The file is
// staged (see StagedFile): it is written under a temporary name, and only a
// document that ended without an error is synced, closed and handed on.
// Every file it writes, Qt's and its finished copy (pdf_finishing.h), goes
// through the file calls it is given.
#include <QPageLayout>
#include <QTransform>
#include <memory>
#include <optional>
#include <string>

#include "engine/canvas.h"
#include "engine/file_calls.h"
#include "engine/print_shop.h"
#include "output/cups_service.h"

class QPainter;
class QPdfWriter;

namespace velmora {

class QtCanvasBackend;
class StagedFile;
class StagedDevice;

// The resolution PDF documents are drawn at, by the window's "Save as PDF"
// and by the command line's PDF files and queues alike, so that a sheet lands
// on the same dots whichever prints it.
inline constexpr int kPdfResolution = 600;

class PdfDocument {
 public:
  // Begins the document in a temporary file in folder, for target; title is
  // the PDF's Title. Fails with "Cannot create file ..." naming target.
  PdfDocument(const std::string& folder, const std::string& target, const std::string& title,
              const QPageLayout& layout, int resolution, FileCalls& files);
  ~PdfDocument();  // an unfinished document is discarded

  CanvasBackend& Backend();
  // The page's painter, for what is drawn around the calendar; the
  // backend's pending lines are drawn first.
  QPainter& Painter();
  // Every page drawn through this transform from now on: a sheet laid out
  // for another paper, fitted to this one.
  void DrawThrough(const QTransform& fit);
  // Starts the next page; fails when the page cannot be made.
  void NewPage();
  // The file is for a print shop: Finish sets every page's boxes from page.
  void SetShopPage(const ShopPage& page) { shop_ = page; }
  // Ends the document: the PDF is complete, synced and closed under its
  // temporary name (TempPath). Fails with the first write error.
  void Finish();
  // Finish, then the file replaces the target.
  void Commit();
  // Throws the document away, file and all. Never fails.
  void Discard();
  std::string TempPath() const;
  std::string Title() const;
  bool Landscape() const;

 private:
  // Where the document ends: the file Qt wrote, or its finished copy (see
  // pdf_finishing.h).
  StagedFile& Out() { return finished_ ? *finished_ : *file_; }
  const StagedFile& Out() const { return finished_ ? *finished_ : *file_; }

  FileCalls& files_;
  std::optional<ShopPage> shop_;
  std::unique_ptr<StagedFile> file_;
  std::unique_ptr<StagedFile> finished_;
  std::unique_ptr<StagedDevice> device_;
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtCanvasBackend> backend_;
  QTransform fit_;
};

// A document for a print queue, drawn in the temporary folder.
std::unique_ptr<PdfDocument> SpooledDocument(const std::string& title, const QPageLayout& layout,
                                             int resolution, FileCalls& files);

// Finishes the document and hands it to job.Queue with its title and
// orientation; the temporary file goes whatever the outcome.
void SubmitDocument(std::unique_ptr<PdfDocument> document, CupsJob job, CupsService& cups);

}  // namespace velmora
