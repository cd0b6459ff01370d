#include "output/picture.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

#include "engine/failure.h"
#include "output/picture_data.h"

namespace velmora {
namespace {

// A reader that turns the picture upright, or a failure naming the file.
struct Reader {
  explicit Reader(const std::string& path) : path(path), reader(QString::fromStdString(path)) {
    reader.setAutoTransform(true);
    if (!reader.canRead()) Fail();
    stored = reader.size();
    if (!stored.isValid()) Fail();
    turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
  }
  [[noreturn]] void Fail() const {
    std::string why = reader.errorString().toStdString();
    if (reader.error() == QImageReader::UnsupportedFormatError) why = "it is not an image";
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

}  // namespace

PictureSize ImageFiles::SizeOf(const std::string& path) const {
  return Reader(path).Upright();
}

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
  QImage image = r.reader.read();
  if (image.isNull()) r.Fail();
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

}  // namespace velmora
