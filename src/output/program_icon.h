#pragma once
// A program's icon as pixels built into it, rendered from its SVG at build
// time (velmora_render_icon, see velmora_program_icon in CMakeLists.txt).
// Built in as raw pixels, it is set before the window shows without an SVG
// engine, an image decoder, a plugin search or the icon theme (which may try
// to start a D-Bus session): those cost a window milliseconds before it maps.
#include <QIcon>
#include <cstdint>
#include <span>

namespace velmora {

struct IconPixels {
  int size;  // width and height in pixels
  // size × size pixels, rows from the top, each 0xAARRGGBB with the colour
  // premultiplied by its alpha.
  const std::uint32_t* argb;
};

// One entry per rendered size, smallest first: defined by the program's own
// generated source.
extern const std::span<const IconPixels> kIconPixels;

// The icon of those pixels.
QIcon ProgramIcon(std::span<const IconPixels> pixels = kIconPixels);

}  // namespace velmora
