// The window's icon as pixels built into the program, rendered from
// assets/velmora.svg at build time (velmora_render_icon). Built in as raw
// pixels, it is set before the window shows without an image decoder or a
// plugin search.
#pragma once

#include <cstdint>
#include <span>

namespace velmora {

struct IconPixels {
  int size;  // width and height in pixels
  // size × size pixels, rows from the top, each 0xAARRGGBB with the colour
  // premultiplied by its alpha.
  const std::uint32_t* argb;
};

// One entry per rendered size, smallest first.
extern const std::span<const IconPixels> kIconPixels;

}  // namespace velmora
