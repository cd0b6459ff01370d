#pragma once
// Pictures from image files (JPEG, PNG, WebP and whatever Qt's image
// plugins read), turned upright by their EXIF orientation.
#include <string>

#include "engine/picture_reader.h"

namespace velmora {

class ImageFiles : public PictureReader {
 public:
  // Read from the file's header.
  PictureSize SizeOf(const std::string& path) const override;
  TPicture Load(const std::string& path, int maxWidth, int maxHeight) const override;
  TPicture LoadPart(const std::string& path, int left, int top, int width, int height,
                    int targetWidth, int targetHeight) const override;
};

}  // namespace velmora
