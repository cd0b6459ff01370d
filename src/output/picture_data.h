#pragma once
// What a TPicture holds: the decoded pixels. Internal to the platform layer.
#include <QImage>

namespace velmora {

struct PictureData {
  QImage image;
};

}  // namespace velmora
