#pragma once
// Pictures reach the engine through this interface: decoding image files is
// the output layer's business (see output/picture.h).
//
// Threads: every reader's SizeOf, Load and LoadPart may be called from
// several threads at once (the drawing reads the pictures of later sheets on
// worker threads while it draws the current one).
#include <string>

#include "engine/canvas.h"

namespace velmora {

struct PictureSize {
  int Width = 0, Height = 0;  // pixels, upright
};

class PictureReader {
 public:
  virtual ~PictureReader() = default;
  // The size of the picture in the file. Fails, naming the file, when it is
  // missing, unreadable or not an image.
  virtual PictureSize SizeOf(const std::string& path) const = 0;
  // The picture, decoded at no more than maxWidth by maxHeight pixels (its
  // proportions kept; never larger than it is). Fails as SizeOf does.
  virtual TPicture Load(const std::string& path, int maxWidth, int maxHeight) const = 0;
  // The part of the picture from (left, top), width by height of its upright
  // pixels, at targetWidth by targetHeight pixels, or at its own pixels when
  // it has fewer: a picture is never enlarged (the page scales it).
  virtual TPicture LoadPart(const std::string& path, int left, int top, int width, int height,
                            int targetWidth, int targetHeight) const = 0;
};

}  // namespace velmora
