#include "output/picture.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

#include "engine/failure.h"
#include "engine/input_file.h"
#include "output/picture_data.h"

namespace velmora {
namespace {

// A reader that turns the picture upright, or a failure naming the file.
struct Reader {
  explicit Reader(const std::string& path) : path(path) {
    // Checked first, without blocking: QImageReader would wait on a FIFO and
    // say "File not found" of a file it may not read.
    if (const std::string problem = InputFileProblem(path); !problem.empty()) Fail(problem);
    reader.setFileName(QString::fromStdString(path));
    reader.setAutoTransform(true);
    if (!reader.canRead()) Fail();
    stored = reader.size();
    if (!stored.isValid()) Fail();
    turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
  }
  [[noreturn]] void Fail() const {
    std::string why = reader.errorString().toStdString();
    if (reader.error() == QImageReader::UnsupportedFormatError) why = "it is not an image";
    Fail(why);
  }
  [[noreturn]] void Fail(const std::string& why) const {
    throw EPlatformError("Cannot read picture \"" + path + "\": " + why);
  }
  PictureSize Upright() const {
    return turned ? PictureSize{stored.height(), stored.width()}
                  : PictureSize{stored.width(), stored.height()};
  }

  std::string path;
  QImageReader reader;
  QSize stored;
  bool turned = false;
};

// Qt's JPEG reader tells of a file cut short only in a warning ("Corrupt
// JPEG data: premature end of data segment"), and draws what it read over
// grey; other "corrupt data" warnings (extraneous bytes) are harmless. The warning is
// caught while a picture decodes, so that such a file fails as it should.
class CutShortWatch {
 public:
  CutShortWatch() : previous_(qInstallMessageHandler(&Catch)) {
    Previous() = previous_;
    Seen() = false;
  }
  ~CutShortWatch() { qInstallMessageHandler(previous_); }
  CutShortWatch(const CutShortWatch&) = delete;
  CutShortWatch& operator=(const CutShortWatch&) = delete;
  bool CutShort() const { return Seen(); }

 private:
  static bool& Seen() {
    static bool seen = false;
    return seen;
  }
  static QtMessageHandler& Previous() {
    static QtMessageHandler previous = nullptr;
    return previous;
  }
  static void Catch(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("premature end", Qt::CaseInsensitive)) {
      Seen() = true;
    } else if (Previous() != nullptr) {
      Previous()(type, context, message);
    }
  }
  QtMessageHandler previous_;
};

}  // namespace

PictureSize ImageFiles::SizeOf(const std::string& path) const {
  return Reader(path).Upright();
}

namespace {

// Pictures are drawn on white: a transparent one is flattened onto it.
TPicture Flattened(QImage image) {
  if (image.hasAlphaChannel()) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    image = flat;
  }
  const QSize size = image.size();
  return TPicture(std::make_shared<PictureData>(PictureData{std::move(image)}), size.width(),
                  size.height());
}

}  // namespace

TPicture ImageFiles::Load(const std::string& path, int maxWidth, int maxHeight) const {
  Reader r(path);
  const PictureSize upright = r.Upright();
  QSize target(upright.Width, upright.Height);
  if (target.width() > maxWidth || target.height() > maxHeight) {
    target.scale(std::max(1, maxWidth), std::max(1, maxHeight), Qt::KeepAspectRatio);
  }
  // Decoding at the size it is drawn keeps the document small and, for JPEG,
  // skips most of the work.
  r.reader.setScaledSize(r.turned ? target.transposed() : target);
  const CutShortWatch watch;
  QImage image = r.reader.read();
  if (image.isNull()) r.Fail();
  if (watch.CutShort()) r.Fail("the file ends before the picture does");
  return Flattened(std::move(image));
}

TPicture ImageFiles::LoadPart(const std::string& path, int left, int top, int width, int height,
                              int targetWidth, int targetHeight) const {
  Reader r(path);
  const PictureSize upright = r.Upright();
  targetWidth = std::max(1, targetWidth);
  targetHeight = std::max(1, targetHeight);
  // Decoded whole at the scale the part is drawn at (never above its own
  // pixels), then cut; a part smaller than its place is scaled up smoothly.
  const double scale = std::min(1.0, static_cast<double>(targetWidth) / std::max(1, width));
  const QSize decoded(std::max(1, static_cast<int>(upright.Width * scale)),
                      std::max(1, static_cast<int>(upright.Height * scale)));
  r.reader.setScaledSize(r.turned ? decoded.transposed() : decoded);
  const CutShortWatch watch;
  QImage image = r.reader.read();
  if (image.isNull()) r.Fail();
  if (watch.CutShort()) r.Fail("the file ends before the picture does");
  const QRect part(static_cast<int>(left * scale), static_cast<int>(top * scale),
                   std::max(1, static_cast<int>(width * scale)),
                   std::max(1, static_cast<int>(height * scale)));
  image = image.copy(part);
  if (image.width() < targetWidth) {
    image =
        image.scaled(targetWidth, targetHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return Flattened(std::move(image));
}

}  // namespace velmora
