#include "output/document_printer.h"

#include <QBuffer>
#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTransform>
#include <algorithm>

#include "engine/drawn_extents.h"
#include "engine/failure.h"
#include "engine/staged_file.h"
#include "output/cups_service.h"
#include "output/paper.h"
#include "output/pdf_document.h"
#include "output/qt_canvas_backend.h"

namespace velmora {

namespace {

std::string Extension(const std::string& path) {
  const std::string base = path.substr(path.find_last_of('/') + 1);
  const auto dot = base.find_last_of('.');
  if (dot == std::string::npos) return "";
  std::string ext = base.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

// Qt's SVG names the face a font asks for ("MS Sans Serif"), which a viewer
// does not have, and sizes the sheet from whole pixels. The faces become
// those drawn, with a generic family after them, and the sheet its paper's
// size in millimetres.
QByteArray WithTrueFacesAndSize(const QByteArray& svg, const QSizeF& millimetres) {
  QString text = QString::fromUtf8(svg);
  static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
  QHash<QString, QString> drawn;
  QString out;
  qsizetype from = 0;
  for (auto it = family.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const QString asked = match.captured(1);
    if (!drawn.contains(asked)) {
      const QString face = QFontInfo(QFont(asked)).family();
      const QString generic =
          face.contains(QLatin1String("Mono")) ? QStringLiteral("monospace")
          : face.contains(QLatin1String("Serif")) && !face.contains(QLatin1String("Sans"))
              ? QStringLiteral("serif")
              : QStringLiteral("sans-serif");
      drawn.insert(asked, face + QStringLiteral(", ") + generic);
    }
    out += text.mid(from, match.capturedStart() - from);
    out += QStringLiteral("font-family=\"") + drawn.value(asked) + QStringLiteral("\"");
    from = match.capturedEnd();
  }
  out += text.mid(from);
  static const QRegularExpression size(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\""));
  out.replace(size, QStringLiteral("<svg width=\"%1mm\" height=\"%2mm\"")
                        .arg(millimetres.width(), 0, 'g', 6)
                        .arg(millimetres.height(), 0, 'g', 6));
  return out.toUtf8();
}

// One device with a fixed page; the subclasses draw and deliver.
class PagePrinter : public TPrinter {
 public:
  PagePrinter(std::string name, QPageLayout layout, int resolution)
      : name_(std::move(name)), layout_(std::move(layout)), resolution_(resolution) {}
  std::vector<std::string> Printers() override { return {name_}; }
  int PageWidth() override { return layout_.paintRectPixels(resolution_).width(); }
  int PageHeight() override { return layout_.paintRectPixels(resolution_).height(); }
  int GetDeviceCaps(TDeviceCap) override { return resolution_; }
  std::vector<std::string> PaperNames(int) override { return {PaperName(layout_.pageSize())}; }
  TPrinterSetup SetupFor(int index) override {
    TPrinterSetup s;
    s.Index = index;
    s.PaperName = PaperName(layout_.pageSize());
    s.Orientation = layout_.orientation() == QPageLayout::Landscape ? TPrinterOrientation::Landscape
                                                                    : TPrinterOrientation::Portrait;
    return s;
  }
  void ApplySetup(const TPrinterSetup&) override {}

 protected:
  int DefaultIndex() override { return 0; }
  std::string name_;
  QPageLayout layout_;
  int resolution_;
};

// What a shop's sheet has around the calendar: the crop marks, the sheet's
// name in the slug and the hanger notch, in black, drawn from the page's
// corner (the painter draws from the printable area's).
void DrawAroundSheet(QPainter& painter, const ShopSheets& shop, const std::string& name,
                     const QPoint& printableCorner, int resolution) {
  const double dots = resolution / 72.0;
  const auto at = [dots](double x, double y) { return QPointF(x * dots, y * dots); };
  painter.save();
  painter.resetTransform();
  painter.translate(-printableCorner);
  painter.setClipping(false);
  QPen pen(Qt::black);
  pen.setWidthF(MinRuleDots(resolution) * 1.2);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  for (const MarkLine& mark : CropMarks(shop.Page, shop.Setup)) {
    painter.drawLine(at(mark.X0, mark.Y0), at(mark.X1, mark.Y1));
  }
  const auto notch = HangerNotch(shop.Page, shop.Setup);
  if (!notch.empty()) {
    QPolygonF triangle;
    for (const auto& [x, y] : notch) triangle << at(x, y);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(triangle);
  }
  const auto slug = SlugTextAt(shop.Page, shop.Setup);
  if (slug && !name.empty()) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(6 * dots));  // six points
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(at((*slug)[0], (*slug)[1]), QString::fromStdString(name));
  }
  painter.restore();
}

class PdfFilePrinter : public PagePrinter {
 public:
  PdfFilePrinter(const std::string& path, const QPageLayout& layout, int resolution,
                 FileCalls& files, std::optional<ShopSheets> shop)
      : PagePrinter(path, layout, resolution), path_(path), files_(files), shop_(std::move(shop)) {}
  bool WritesFile(int) override { return true; }

 protected:
  CanvasBackend* DoBeginDoc(const std::string& title) override {
    document_ =
        std::make_unique<PdfDocument>(FolderOf(path_), path_, title, layout_, resolution_, files_);
    if (shop_) document_->SetShopPage(shop_->Page);
    page_ = 0;
    return &document_->Backend();
  }
  void DoNewPage() override {
    EndSheet();
    document_->NewPage();
  }
  void DoEndDoc() override {
    EndSheet();
    if (shop_ && shop_->Setup.Saddle) {
      const int sheets = page_, blank = SaddleBlankPages(sheets);
      for (int k = 0; k < blank; ++k) {
        document_->NewPage();
        EndSheet(true);
      }
      if (blank > 0 && shop_->Padded) shop_->Padded(sheets, blank);
    }
    std::unique_ptr<PdfDocument> document = std::move(document_);
    document->Commit();
  }
  void DoAbort() override { document_.reset(); }

 private:
  // The sheet drawn is complete: what stands around it is drawn.
  void EndSheet(bool blank = false) {
    if (shop_) {
      const auto index = static_cast<std::size_t>(page_);
      const std::vector<std::string>& names = shop_->Names;
      const std::string name = blank || names.empty() ? ""
                               : index < names.size() ? names[index]
                                                      : names.back();
      DrawAroundSheet(document_->Painter(), *shop_, name,
                      layout_.paintRectPixels(resolution_).topLeft(), resolution_);
    }
    ++page_;
  }

  std::string path_;
  FileCalls& files_;
  std::optional<ShopSheets> shop_;
  std::unique_ptr<PdfDocument> document_;
  int page_ = 0;
};

// Draws on whichever page is current: the canvas keeps one backend for the
// whole document, while every image page has its own device.
class CurrentPageBackend : public CanvasBackend {
 public:
  explicit CurrentPageBackend(std::unique_ptr<QtCanvasBackend>& page) : page_(page) {}
  int TextWidth(const TFontSpec& f, const std::string& t) override {
    return page_->TextWidth(f, t);
  }
  int TextHeight(const TFontSpec& f, const std::string& t) override {
    return page_->TextHeight(f, t);
  }
  void FillRect(const TRect& r, TColor brush) override { page_->FillRect(r, brush); }
  void MoveTo(int x, int y) override { page_->MoveTo(x, y); }
  void LineTo(int x, int y, int width, TColor color) override { page_->LineTo(x, y, width, color); }
  void TextOut(int x, int y, const std::string& t, const TFontSpec& f, TColor c,
               TColor brush) override {
    page_->TextOut(x, y, t, f, c, brush);
  }
  void StretchDraw(const TRect& r, const TPicture& p) override { page_->StretchDraw(r, p); }

 private:
  std::unique_ptr<QtCanvasBackend>& page_;
};

// What becomes of the pages of a PagedImagePrinter: each page's device, and
// the pages once drawn.
class PageSink {
 public:
  virtual ~PageSink() = default;
  // The device the next page is drawn on, the whole sheet of size pixels.
  virtual QPaintDevice* StartPage(QSize size) = 0;
  // The page's painter has ended.
  virtual void EndPage() = 0;
  virtual void EndDocument() = 0;
  virtual void Abort() = 0;
};

// Every page drawn into memory on a device of its own, on white, with the
// same render hints for files and for the screen; drawing starts at the
// printable area's corner.
class PagedImagePrinter : public PagePrinter {
 public:
  PagedImagePrinter(const std::string& name, const QPageLayout& layout, int resolution,
                    std::unique_ptr<PageSink> sink, bool writesFile)
      : PagePrinter(name, layout, resolution), sink_(std::move(sink)), writesFile_(writesFile) {}
  bool WritesFile(int) override { return writesFile_; }

 protected:
  CanvasBackend* DoBeginDoc(const std::string&) override {
    StartPage();
    return &current_;
  }
  void DoNewPage() override {
    EndPage();
    StartPage();
  }
  void DoEndDoc() override {
    EndPage();
    sink_->EndDocument();
  }
  void DoAbort() override {
    backend_.reset();
    if (painter_.isActive()) painter_.end();
    sink_->Abort();
  }

 private:
  void StartPage() {
    const QRect full = layout_.fullRectPixels(resolution_);
    QPaintDevice* device = sink_->StartPage(full.size());
    painter_.begin(device);
    // Shapes and text smoothed alike on every image, so that the screen
    // shows what the PNG holds.
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::SmoothPixmapTransform);
    painter_.fillRect(QRect(QPoint(0, 0), full.size()), Qt::white);
    painter_.translate(layout_.paintRectPixels(resolution_).topLeft());
    backend_ = std::make_unique<QtCanvasBackend>(device, [this] { return &painter_; });
  }
  void EndPage() {
    backend_->Flush();
    backend_.reset();
    painter_.end();
    sink_->EndPage();
  }

  std::unique_ptr<PageSink> sink_;
  bool writesFile_;
  QPainter painter_;
  std::unique_ptr<QtCanvasBackend> backend_;
  CurrentPageBackend current_{backend_};
};

// PNG or SVG files: every page is kept in memory, and the files are written
// only once the document has ended.
class ImageFileSink : public PageSink {
 public:
  ImageFileSink(const std::string& path, const QPageLayout& layout, int resolution, bool svg,
                std::vector<std::string> sheetNames, FileCalls& files)
      : files_(files),
        path_(path),
        layout_(layout),
        resolution_(resolution),
        svg_(svg),
        sheetNames_(std::move(sheetNames)) {}

  QPaintDevice* StartPage(QSize size) override {
    buffer_ = std::make_unique<QBuffer>();
    buffer_->open(QIODevice::WriteOnly);
    if (svg_) {
      svg_device_ = std::make_unique<QSvgGenerator>();
      svg_device_->setOutputDevice(buffer_.get());
      svg_device_->setResolution(resolution_);
      svg_device_->setSize(size);
      svg_device_->setViewBox(QRect(QPoint(0, 0), size));
      svg_device_->setTitle("Velmora calendar");
      return svg_device_.get();
    }
    image_ = std::make_unique<QImage>(size, QImage::Format_RGB32);
    const int perMetre = static_cast<int>(resolution_ / 0.0254 + 0.5);
    image_->setDotsPerMeterX(perMetre);
    image_->setDotsPerMeterY(perMetre);
    image_->fill(Qt::white);
    return image_.get();
  }
  void EndPage() override {
    if (!svg_ && !image_->save(buffer_.get(), "PNG")) {
      throw EPlatformError("Cannot create file \"" + path_ + "\". The image could not be made");
    }
    pages_.push_back(svg_ ? WithTrueFacesAndSize(buffer_->data(),
                                                 layout_.fullRect(QPageLayout::Millimeter).size())
                          : buffer_->data());
    svg_device_.reset();
    image_.reset();
  }
  void EndDocument() override {
    std::vector<std::unique_ptr<StagedFile>> files;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
      const std::string target = pages_.size() == 1 ? path_ : PagePath(i);
      files.push_back(std::make_unique<StagedFile>(FolderOf(target), target, files_));
      files.back()->Write(pages_[i].constData(), static_cast<std::size_t>(pages_[i].size()));
      files.back()->Finish();
    }
    for (auto& file : files) file->Commit();
    pages_.clear();
  }
  void Abort() override {
    svg_device_.reset();
    image_.reset();
    pages_.clear();
  }

 private:
  // Of several sheets, each by its name ("-03"), or by its number from the
  // second on ("-2").
  std::string PagePath(std::size_t page) const {
    const auto dot = path_.find_last_of('.');
    if (page < sheetNames_.size()) {
      return path_.substr(0, dot) + "-" + sheetNames_[page] + path_.substr(dot);
    }
    if (page == 0) return path_;
    return path_.substr(0, dot) + "-" + std::to_string(page + 1) + path_.substr(dot);
  }

  FileCalls& files_;
  std::string path_;
  QPageLayout layout_;
  int resolution_;
  bool svg_;
  std::vector<std::string> sheetNames_;
  std::vector<QByteArray> pages_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QImage> image_;
  std::unique_ptr<QSvgGenerator> svg_device_;
};

// Images for a screen, kept as they are drawn; handed over when the
// document ends.
class ScreenSink : public PageSink {
 public:
  ScreenSink(std::vector<QImage>& pages, SheetDone pageDone)
      : pages_(pages), pageDone_(std::move(pageDone)) {}
  QPaintDevice* StartPage(QSize size) override {
    drawn_.emplace_back(size, QImage::Format_RGB32);
    drawn_.back().fill(Qt::white);
    return &drawn_.back();
  }
  void EndPage() override {
    if (pageDone_) drawn_.back() = pageDone_(drawn_.size() - 1, std::move(drawn_.back()));
  }
  void EndDocument() override { pages_ = std::move(drawn_); }
  void Abort() override { drawn_.clear(); }

 private:
  std::vector<QImage>& pages_;
  SheetDone pageDone_;
  std::vector<QImage> drawn_;
};

// Draws on the calendar's page; the document is on the queue's paper, the
// same page unless the queue lacks the calendar's paper, when each sheet is
// scaled down to fit it, centred.
class QueuePrinter : public PagePrinter {
 public:
  QueuePrinter(const QueueRequest& request, const QPageLayout& drawn, const QPageLayout& paper,
               FileCalls& files, CupsService& cups, const QTransform& fit = {})
      : PagePrinter(request.Queue, drawn, kPdfResolution),
        request_(request),
        paper_(paper),
        files_(files),
        cups_(cups),
        fit_(fit) {}
  bool WritesFile(int) override { return false; }

 protected:
  CanvasBackend* DoBeginDoc(const std::string& title) override {
    document_ = SpooledDocument(title, paper_, resolution_, files_);
    if (!fit_.isIdentity()) document_->DrawThrough(fit_);
    return &document_->Backend();
  }
  void DoNewPage() override { document_->NewPage(); }
  void DoEndDoc() override {
    CupsJob job;
    job.Queue = name_;
    job.Copies = request_.Copies;
    job.Media = request_.Media;
    job.Pages = request_.Pages;
    SubmitDocument(std::move(document_), job, cups_);
  }
  void DoAbort() override { document_.reset(); }

 private:
  QueueRequest request_;  // its Media what the queue is asked for
  QPageLayout paper_;
  FileCalls& files_;
  CupsService& cups_;
  QTransform fit_;  // from the calendar's page to the paper's, in dots
  std::unique_ptr<PdfDocument> document_;
};

// A PDF's output that goes nowhere.
class DiscardDevice : public QIODevice {
 public:
  DiscardDevice() { open(QIODevice::WriteOnly); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64 size) override { return size; }
};

class MeasuringPrinter : public PagePrinter {
 public:
  MeasuringPrinter(const QPageLayout& layout, ExtentRecorder& recorder)
      : PagePrinter("Check", layout, kPdfResolution), recorder_(recorder) {}
  bool WritesFile(int) override { return false; }

 protected:
  CanvasBackend* DoBeginDoc(const std::string&) override {
    writer_ = std::make_unique<QPdfWriter>(&device_);
    writer_->setResolution(resolution_);
    writer_->setPageLayout(layout_);
    if (!painter_.begin(writer_.get())) throw EPlatformError("The sheets could not be measured");
    backend_ = std::make_unique<QtCanvasBackend>(writer_.get(), [this] { return &painter_; });
    recorder_.DrawThrough(backend_.get());
    return &recorder_;
  }
  void DoNewPage() override {
    backend_->Flush();
    writer_->newPage();
    recorder_.NewPage();
  }
  void DoEndDoc() override {
    backend_->Flush();
    painter_.end();
  }
  void DoAbort() override {
    if (painter_.isActive()) painter_.end();
  }

 private:
  ExtentRecorder& recorder_;
  DiscardDevice device_;
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  std::unique_ptr<QtCanvasBackend> backend_;
};

}  // namespace

std::unique_ptr<TPrinter> MakeMeasuringPrinter(const QPageLayout& layout,
                                               ExtentRecorder& recorder) {
  return std::make_unique<MeasuringPrinter>(layout, recorder);
}

std::unique_ptr<TPrinter> MakeSheetImagePrinter(const QPageLayout& layout, int resolution,
                                                std::vector<QImage>& pages, SheetDone pageDone) {
  return std::make_unique<PagedImagePrinter>(
      "Screen", layout, resolution, std::make_unique<ScreenSink>(pages, std::move(pageDone)),
      false);
}

bool IsKnownOutputFormat(const std::string& path) {
  const std::string ext = Extension(path);
  return ext == "pdf" || ext == "png" || ext == "svg";
}

std::unique_ptr<TPrinter> MakeFilePrinter(const std::string& path, const QPageLayout& layout,
                                          int resolution, std::vector<std::string> sheetNames,
                                          FileCalls& files, std::optional<ShopSheets> shop) {
  const std::string ext = Extension(path);
  if (ext == "pdf") {
    return std::make_unique<PdfFilePrinter>(path, layout, kPdfResolution, files, std::move(shop));
  }
  if (ext == "png" || ext == "svg") {
    return std::make_unique<PagedImagePrinter>(
        path, layout, resolution,
        std::make_unique<ImageFileSink>(path, layout, resolution, ext == "svg",
                                        std::move(sheetNames), files),
        true);
  }
  throw EPlatformError("Cannot write \"" + path + "\": the name must end in .pdf, .png or .svg");
}

namespace {

QPageLayout MediaLayout(const CupsMedia& media, bool landscape) {
  const QPageSize size(QSizeF(media.Width, media.Length), QPageSize::Point,
                       QString::fromStdString(media.Key), QPageSize::ExactMatch);
  const QMarginsF margins(media.Left, media.Top, media.Right, media.Bottom);
  return QPageLayout(
      size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
      landscape ? QMarginsF(margins.top(), margins.right(), margins.bottom(), margins.left())
                : margins,
      QPageLayout::Point);
}

constexpr const char* kOnOwnPaper = " paper: the sheets are ";

// The drawing of a page laid out on drawn, onto paper: made smaller where
// it has to be (scale tells how much), never larger.
QTransform FitOnto(const QPageLayout& drawn, const QPageLayout& paper, int resolution,
                   double& scale) {
  const QRectF d = drawn.paintRect(QPageLayout::Point), q = paper.paintRect(QPageLayout::Point);
  const QSizeF dFull = drawn.fullRect(QPageLayout::Point).size();
  const QSizeF qFull = paper.fullRect(QPageLayout::Point).size();
  scale = std::min({1.0, qFull.width() / dFull.width(), qFull.height() / dFull.height(),
                    q.width() / d.width(), q.height() / d.height()});
  // The calendar's page centred on the paper, its printable area kept
  // inside the paper's; from one printable area's corner to the other's.
  const auto place = [scale](double at, double full, double fullRoom, double room, double size,
                             double roomAt) {
    const double moved = scale * at + (fullRoom - scale * full) / 2 - roomAt;
    return std::clamp(moved, 0.0, std::max(0.0, room - scale * size));
  };
  const double dots = resolution / 72.0;
  QTransform fit;
  fit.translate(
      place(d.left(), dFull.width(), qFull.width(), q.width(), d.width(), q.left()) * dots,
      place(d.top(), dFull.height(), qFull.height(), q.height(), d.height(), q.top()) * dots);
  fit.scale(scale, scale);
  return fit;
}

}  // namespace

bool IsScaledToFitNote(const std::string& warning) {
  return warning.rfind("the printer \"", 0) == 0 && warning.find(kOnOwnPaper) != std::string::npos;
}

std::unique_ptr<TPrinter> MakeQueuePrinter(QueueRequest request,
                                           const std::function<void(const std::string&)>& warn,
                                           FileCalls& files, CupsService& cups) {
  const CupsMedia media = cups.Media(request.Queue, request.Paper);
  // A queue with no paper list prints on the paper asked for, or the locale's.
  if (media.Key.empty()) {
    const QPageLayout layout = PaperLayout(request.Paper, request.Landscape);
    request.Media = request.Paper;
    return std::make_unique<QueuePrinter>(request, layout, layout, files, cups);
  }
  const QPageLayout paper = MediaLayout(media, request.Landscape);
  if (media.Listed) {
    // Asked for by name even when it is the queue's own: a queue left to
    // its default would cut a sheet of another paper at its edges.
    request.Media = media.Key;
    return std::make_unique<QueuePrinter>(request, paper, paper, files, cups);
  }
  // The queue cannot take the calendar's paper: the sheets as laid out for
  // it, shrunk onto the queue's own, rather than cut at its edges.
  const QPageLayout drawn = PaperLayout(request.Paper, request.Landscape);
  double scale = 1;
  const QTransform fit = FitOnto(drawn, paper, kPdfResolution, scale);
  if (warn) {
    const std::string own =
        PaperName(QPageSize(QSizeF(media.Width, media.Length), QPageSize::Point));
    const int percent = static_cast<int>(scale * 100 + 0.5);
    warn("the printer \"" + request.Queue + "\" has no " + PaperName(drawn.pageSize()) +
         kOnOwnPaper +
         (percent < 100 ? "scaled to " + std::to_string(percent) + "% to fit its " + own
                        : "printed on its " + own + " at their own size"));
  }
  request.Media = "";
  return std::make_unique<QueuePrinter>(request, drawn, paper, files, cups, fit);
}

}  // namespace velmora
