#pragma once
// A photo's colours as its embedded ICC profile means them, turned into sRGB,
// the space every page, PNG and SVG is drawn in. A photo without a profile is
// taken to be sRGB already. Qt converts matrix-shaper RGB profiles (Adobe RGB,
// Display P3, the profiles of cameras and phones); a profile it cannot use
// (grey, CMYK, look-up tables, broken) leaves the pixels as they are, with
// the reason. Pure; safe on any thread.
#include <QByteArray>
#include <QColorSpace>
#include <QImage>
#include <string>

namespace velmora {

struct PhotoColour {
  QColorSpace Space;    // invalid: the pixels are taken as sRGB
  std::string Problem;  // why a profile present is not used; empty otherwise
};

// The colour space of an RGB photo from its embedded profile (empty: none).
PhotoColour ColourOfProfile(const QByteArray& icc);

// The colour space of an image as Qt's plugins read it, the profile judged
// as above; one they could not use at all leaves no space, and no problem.
PhotoColour ColourOfImage(const QImage& image);

// image, its pixels taken to be in space, in sRGB. Returned as it is when
// space is invalid or sRGB already, so that most photos cost nothing.
QImage InSrgb(QImage image, const QColorSpace& space);

// The warning for a photo whose profile is not used, naming the file.
std::string ProfileWarning(const std::string& path, const std::string& problem);

}  // namespace velmora
