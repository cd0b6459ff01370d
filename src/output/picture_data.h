#pragma once
// What a TPicture holds: the decoded pixels, for the output layer's drawing.
#include <QImage>

namespace velmora {

struct PictureData {
  QImage image;
  // Fewer pixels than its place was to get: the page scales it up, and a
  // PDF asks the reader to do so smoothly.
  bool enlarged = false;
};

}  // namespace velmora
