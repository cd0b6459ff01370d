#include "output/picture.h"

#include <malloc.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/failure.h"
#include "engine/input_file.h"
#include "output/jpeg_part.h"
#include "output/photo_colour.h"
#include "output/picture_data.h"

namespace velmora {

std::string UnreadFormatOf(const std::string& head) {
  if (head.rfind("\xFF\x0A", 0) == 0 || head.rfind(std::string("\0\0\0\x0CJXL ", 8), 0) == 0) {
    return "JPEG XL";
  }
  if (head.rfind("8BPS", 0) == 0) return "Photoshop";
  // An ISO media file: its box "ftyp" holds the major brand, then (after a
  // version) the compatible ones; a brand of AVIF or HEIC tells more than
  // the general HEIF ("mif1").
  if (head.size() < 16 || head.compare(4, 4, "ftyp") != 0) return "";
  const auto box = static_cast<std::size_t>(static_cast<unsigned char>(head[2]) << 8 |
                                            static_cast<unsigned char>(head[3]));
  std::vector<std::string> brands{head.substr(8, 4)};
  for (std::size_t at = 16; at + 4 <= std::min(box, head.size()); at += 4) {
    brands.push_back(head.substr(at, 4));
  }
  const auto any = [&brands](std::initializer_list<const char*> names) {
    return std::any_of(brands.begin(), brands.end(), [&names](const std::string& brand) {
      return std::find(names.begin(), names.end(), brand) != names.end();
    });
  };
  if (any({"avif", "avis"})) return "AVIF";
  if (any({"heic", "heix", "hevc", "hevx", "heim", "heis"})) return "HEIC";
  if (any({"mif1", "msf1"})) return "HEIF";
  return "";
}

namespace {

// A reader that knows how the picture turns upright, or a failure naming
// the file.
struct Reader {
  explicit Reader(const std::string& path) : path(path) {
    // Checked first, without blocking: QImageReader would wait on a FIFO and
    // say "File not found" of a file it may not read.
    if (const std::string problem = InputFileProblem(path); !problem.empty()) Fail(problem);
    reader.setFileName(QString::fromStdString(path));
    reader.setAutoTransform(true);
    if (!reader.canRead()) Fail();
    stored = reader.size();
    if (!stored.isValid() || stored.isEmpty()) Fail();
    turn = reader.transformation();
  }
  [[noreturn]] void Fail() const {
    std::string why = reader.errorString().toStdString();
    if (reader.error() == QImageReader::UnsupportedFormatError) {
      QFile file(QString::fromStdString(path));
      const std::string format =
          file.open(QIODevice::ReadOnly) ? UnreadFormatOf(file.read(64).toStdString()) : "";
      why = format.empty() ? "it is not an image"
                           : "it is in the " + format +
                                 " format, which Velmora does not read; save it as JPEG or PNG";
    }
    if (reader.device() != nullptr && reader.device()->size() == 0) why = "the file is empty";
    Fail(why);
  }
  [[noreturn]] void Fail(const std::string& why) const {
    throw EPlatformError("Cannot read picture \"" + path + "\": " + why);
  }
  bool Turned() const { return turn & QImageIOHandler::TransformationRotate90; }
  QSize Upright() const { return Turned() ? stored.transposed() : stored; }
  // A rectangle of the upright picture in the pixels as stored.
  QRect Stored(const QRect& upright) const {
    int x0 = upright.left(), x1 = upright.left() + upright.width();
    int y0 = upright.top(), y1 = upright.top() + upright.height();
    if (Turned()) {
      // Turned a quarter clockwise: upright (u, v) was at (v, height - u).
      const int h = stored.height();
      const int nx0 = y0, nx1 = y1, ny0 = h - x1, ny1 = h - x0;
      x0 = nx0, x1 = nx1, y0 = ny0, y1 = ny1;
    }
    if (turn & QImageIOHandler::TransformationMirror) {
      const int w = stored.width(), m0 = w - x1, m1 = w - x0;
      x0 = m0, x1 = m1;
    }
    if (turn & QImageIOHandler::TransformationFlip) {
      const int h = stored.height(), f0 = h - y1, f1 = h - y0;
      y0 = f0, y1 = f1;
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // Pixels as stored, turned upright: mirrored first, then turned, as the
  // orientation's tag means.
  QImage TurnedUpright(QImage image) const {
    image = std::move(image).mirrored(turn & QImageIOHandler::TransformationMirror,
                                      turn & QImageIOHandler::TransformationFlip);
    if (Turned()) image = image.transformed(QTransform().rotate(90));
    return image;
  }

  std::string path;
  QImageReader reader;
  QSize stored;
  QImageIOHandler::Transformations turn;
};

// Pictures are drawn on white: a transparent one is flattened onto it.
// Every picture ends as 8-bit RGB, whatever depth its file has.
TPicture Flattened(QImage image, bool enlarged) {
  if (image.hasAlphaChannel()) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    image = flat;
  } else if (image.format() != QImage::Format_RGB32) {
    image = std::move(image).convertToFormat(QImage::Format_RGB32);
  }
  const QSize size = image.size();
  return TPicture(std::make_shared<PictureData>(PictureData{std::move(image), enlarged}),
                  size.width(), size.height());
}

// The part shown of image at exactly target pixels (never more than it has).
// Up to halving, a bilinear filter is as good as averaging and much faster;
// beyond that every pixel is averaged in.
QImage Scaled(const QImage& image, const QRect& shown, const QSize& target) {
  if (shown.size() == target) return shown == image.rect() ? image : image.copy(shown);
  if (shown.width() > 2 * target.width() || shown.height() > 2 * target.height()) {
    return image.copy(shown).scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  QImage scaled(
      target, image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  QPainter painter(&scaled);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QRectF(scaled.rect()), image, QRectF(shown));
  painter.end();
  return scaled;
}

}  // namespace

void KeepPictureBuffers() {
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

PictureSize ImageFiles::SizeOf(const std::string& path) const {
  const QSize upright = Reader(path).Upright();
  return {upright.width(), upright.height()};
}

TPicture ImageFiles::Load(const std::string& path, int maxWidth, int maxHeight) const {
  const PictureSize size = SizeOf(path);
  QSize target(size.Width, size.Height);
  if (target.width() > maxWidth || target.height() > maxHeight) {
    target.scale(std::max(1, maxWidth), std::max(1, maxHeight), Qt::KeepAspectRatio);
  }
  return LoadPart(path, 0, 0, size.Width, size.Height, target.width(), target.height());
}

TPicture ImageFiles::LoadPart(const std::string& path, int left, int top, int width, int height,
                              int targetWidth, int targetHeight) const {
  Reader r(path);
  const QRect part = QRect(left, top, std::max(1, width), std::max(1, height))
                         .intersected(QRect(QPoint(0, 0), r.Upright()));
  if (part.isEmpty()) r.Fail("the part drawn lies outside it");
  // Never more pixels than the part has: a small photo stays small in the
  // document, and the page scales it.
  const QSize target(std::clamp(targetWidth, 1, part.width()),
                     std::clamp(targetHeight, 1, part.height()));
  QImage image;
  QRect shown;  // the part in image
  PhotoColour colour;
  if (r.reader.format() == "jpeg") {
    const QSize least = r.Turned() ? target.transposed() : target;
    JpegPart decoded = ReadJpegPart(path, r.Stored(part), least);
    if (decoded.Image.isNull()) r.Fail(decoded.Problem);
    image = std::move(decoded.Image);
    shown = decoded.Shown;
    colour = ColourOfProfile(decoded.Profile);
    if (r.turn != QImageIOHandler::TransformationNone) {
      image = r.TurnedUpright(image.copy(shown));
      shown = image.rect();
    }
  } else {
    // Other formats are decoded whole (the first frame of an animation), at
    // the scale the part is drawn at.
    const QSize upright = r.Upright();
    const double scale = static_cast<double>(target.width()) / part.width();
    const QSize decoded(std::max(1, static_cast<int>(upright.width() * scale + 0.5)),
                        std::max(1, static_cast<int>(upright.height() * scale + 0.5)));
    if (decoded != upright) r.reader.setScaledSize(r.Turned() ? decoded.transposed() : decoded);
    image = r.reader.read();
    if (image.isNull()) r.Fail();
    colour = ColourOfImage(image);
    const double sx = static_cast<double>(image.width()) / upright.width();
    const double sy = static_cast<double>(image.height()) / upright.height();
    shown = QRect(static_cast<int>(part.left() * sx), static_cast<int>(part.top() * sy),
                  std::max(1, static_cast<int>(part.width() * sx + 0.5)),
                  std::max(1, static_cast<int>(part.height() * sy + 0.5)))
                .intersected(image.rect());
  }
  // Callers ask for a pixel more than the place needs, to round up.
  const bool enlarged = targetWidth > target.width() + 1 || targetHeight > target.height() + 1;
  if (!colour.Problem.empty()) {
    const std::lock_guard<std::mutex> lock(mutex_);
    unused_.emplace(path, colour.Problem);
  }
  // Converted once scaled: only the pixels kept cost the conversion.
  return Flattened(InSrgb(Scaled(image, shown, target), colour.Space), enlarged);
}

std::vector<std::string> ImageFiles::ProfileWarnings() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> warnings;
  for (const auto& [path, problem] : unused_) warnings.push_back(ProfileWarning(path, problem));
  return warnings;
}

}  // namespace velmora
