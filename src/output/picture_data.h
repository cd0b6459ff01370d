#pragma once
// What a TPicture holds: the decoded pixels. Internal to the platform layer.
#include <QImage>

struct PictureData {
  QImage image;
};
