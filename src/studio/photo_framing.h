#pragma once
// A sheet's photo framed by hand in the preview: from how the print run drew
// it (its box and the part shown) to the --focus and --zoom that move or
// enlarge it. Pure arithmetic, no widgets; safe on any thread.
#include <cstdint>
#include <string>

#include "engine/styled_layout.h"

namespace velmora {

// A photo as a sheet shows it, as the print run placed it.
struct DrawnPicture {
  Box Area{0, 0, 0, 0};                // its box on the sheet, in the sheet image's pixels
  Box Shown{0, 0, 0, 0};               // the part of the photo shown, in its upright pixels
  std::int32_t Width = 0, Height = 0;  // the whole photo, upright
  bool Framed = false;                 // cropped to fill its box: --focus and --zoom frame it
  std::int32_t Ppi = 0;                // what it prints at
  std::string Warning;                 // the run's warning when that is soft, else ""
};

// The framing that moves the photo by (dx, dy) sheet pixels from where it
// was drawn with now: the photo follows the pointer, as far as the crop
// allows.
PictureFraming Dragged(const DrawnPicture& drawn, const PictureFraming& now, double dx, double dy);

// The framing that enlarges the photo factor times (kept from 1 to
// kMostZoom) about the point shown at its box's centre.
PictureFraming Zoomed(const DrawnPicture& drawn, const PictureFraming& now, double factor);

}  // namespace velmora
