#pragma once
// What a TPicture holds: the decoded pixels, for the output layer's drawing.
#include <QImage>

namespace velmora {

struct PictureData {
  QImage image;
};

}  // namespace velmora
