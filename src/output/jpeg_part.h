#pragma once
// A part of a JPEG file's pixels, decoded by libjpeg at the smallest of its
// scales (1/8 to 8/8) that still gives the part the pixels asked for: rows
// above and below the part are skipped and columns beside it cropped, so a
// photo cropped for its box costs only what is shown.
//
// Safe to call from any thread: each call has its own decoder, and what the
// decoder has to say is kept in the call, not sent to a process-wide handler.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <string>

namespace velmora {

struct JpegPart {
  QImage Image;         // Format_RGB32, as stored (not turned upright)
  QRect Shown;          // the part in it (decoding starts at a block's edge)
  std::string Problem;  // why there is no image; empty when there is one
  QByteArray Profile;   // the embedded ICC profile of an RGB or grey file; empty if none
};

// part is in the stored pixels of the file; least is the fewest pixels the
// part must keep (never more than its own are decoded). CMYK files (Adobe's
// inverted ones too) and greys come out as RGB; a CMYK file's profile is
// left out, its inks turned to RGB plainly. A file that ends inside the
// part fails.
JpegPart ReadJpegPart(const std::string& path, const QRect& part, const QSize& least);

}  // namespace velmora
