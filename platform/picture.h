#pragma once
// Pictures from image files (JPEG, PNG, WebP and whatever Qt's image
// plugins read), turned upright by their EXIF orientation.
#include <string>

#include "canvas.h"

struct PictureSize {
  int Width = 0, Height = 0;  // pixels, upright
};

// The size of the picture in the file, read from its header. Fails, naming
// the file, when it is missing, unreadable or not an image.
PictureSize ReadPictureSize(const std::string& path);

// The picture, decoded at no more than maxWidth by maxHeight pixels (its
// proportions kept; never larger than it is). Fails as ReadPictureSize does.
TPicture LoadPicture(const std::string& path, int maxWidth, int maxHeight);
