#include "output/program_icon.h"

#include <QImage>
#include <QPixmap>

namespace velmora {

QIcon ProgramIcon(std::span<const IconPixels> pixels) {
  QIcon icon;
  for (const IconPixels& each : pixels) {
    const QImage image(reinterpret_cast<const uchar*>(each.argb), each.size, each.size,
                       QImage::Format_ARGB32_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace velmora
