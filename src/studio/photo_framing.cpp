#include "studio/photo_framing.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// The share of a photo's side at which the middle of the part shown stands,
// kept where the crop can still be centred: past that the pointer would
// move nothing, and coming back would wait for it.
double Middle(double middle, std::int32_t shown, std::int32_t side) {
  const double half = shown / 2.0;
  return std::clamp(middle, half, std::max(half, side - half)) / std::max(1, side);
}

}  // namespace

PictureFraming Dragged(const DrawnPicture& drawn, const PictureFraming& now, double dx, double dy) {
  const Box& a = drawn.Area;
  const Box& s = drawn.Shown;
  if (a.Width <= 0 || a.Height <= 0) return now;
  // The photo's pixels under one of the sheet's.
  const double across = static_cast<double>(s.Width) / a.Width;
  const double down = static_cast<double>(s.Height) / a.Height;
  PictureFraming framed = now;
  framed.Focus =
      std::array<double, 2>{Middle(s.Left + s.Width / 2.0 - dx * across, s.Width, drawn.Width),
                            Middle(s.Top + s.Height / 2.0 - dy * down, s.Height, drawn.Height)};
  return framed;
}

PictureFraming Zoomed(const DrawnPicture& drawn, const PictureFraming& now, double factor) {
  const double zoom = std::clamp(now.Zoom * factor, 1.0, static_cast<double>(kMostZoom));
  if (zoom == now.Zoom) return now;
  const Box& s = drawn.Shown;
  PictureFraming framed;
  framed.Zoom = zoom;
  framed.Focus = std::array<double, 2>{(s.Left + s.Width / 2.0) / std::max(1, drawn.Width),
                                       (s.Top + s.Height / 2.0) / std::max(1, drawn.Height)};
  return framed;
}

}  // namespace velmora
