/*
 * Judges an embedded ICC profile before Qt is asked to use it, with a reason when it cannot
 * describe RGB pixels. Images are converted to sRGB only when a usable space other than sRGB is
 * given.
 */
#include "output/photo_colour.h"

namespace velmora {

PhotoColour ColourOfProfile(const QByteArray& icc) {
  if (icc.isEmpty()) return {};
  // The header names the profile's colour model at byte 16: Qt 6.4 would
  // also accept a grey one, which cannot describe RGB pixels.
  if (icc.size() < 128) return {{}, "its colour profile is broken"};
  const QByteArray model = icc.mid(16, 4);
  // The model field is four bytes padded with spaces: "RGB " is compared whole, while other models
  // are trimmed for the message, so "GRAY" reads as grey.
  if (model != "RGB ") {
    const QByteArray name = model.trimmed();
    return {{},
            "its colour profile is for " +
                (name == "GRAY"   ? std::string("grey")
                 : name == "CMYK" ? std::string("CMYK")
                                  : "\"" + name.toStdString() + "\"") +
                " pixels, not RGB"};
  }
  QColorSpace space = QColorSpace::fromIccProfile(icc);
  if (!space.isValid()) return {{}, "its colour profile is broken or of a kind Velmora cannot use"};
  return {std::move(space), {}};
}

PhotoColour ColourOfImage(const QImage& image) {
  const QByteArray icc = image.colorSpace().iccProfile();
  // A profile Qt read is judged like an embedded one. With none, Qt's own space is kept; if that
  // space is invalid, the pixels are taken as sRGB.
  return icc.isEmpty() ? PhotoColour{image.colorSpace(), {}} : ColourOfProfile(icc);
}

QImage InSrgb(QImage image, const QColorSpace& space) {
  if (!space.isValid() || space == QColorSpace(QColorSpace::SRgb)) return image;
  image.setColorSpace(space);
  image.convertToColorSpace(QColorSpace::SRgb);
  return image;
}

std::string ProfileWarning(const std::string& path, const std::string& problem) {
  return "Picture \"" + path + "\": " + problem + "; it is printed as if it were sRGB";
}

}  // namespace velmora
