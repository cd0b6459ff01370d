#pragma once
// Pictures from image files (JPEG, PNG, WebP and whatever Qt's image
// plugins read), turned upright by their EXIF orientation. JPEGs are decoded
// by libjpeg, only the part drawn and at the least scale that keeps its
// pixels; other formats through Qt's plugins, the first frame of an
// animation. Any depth or colour model ends as 8-bit RGB on white, in sRGB
// by the file's colour profile (output/photo_colour.h).
// May be used from any thread (see engine/picture_reader.h).
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/picture_reader.h"

namespace velmora {

// The name of an image format this program does not read, from the first
// bytes of a file: "HEIC", "HEIF", "AVIF", "JPEG XL" or "Photoshop"; "" for
// anything else. A photo refused is named by its format, not "not an image".
// Pure.
std::string UnreadFormatOf(const std::string& head);

class ImageFiles : public PictureReader {
 public:
  // Read from the file's header.
  PictureSize SizeOf(const std::string& path) const override;
  TPicture Load(const std::string& path, int maxWidth, int maxHeight) const override;
  TPicture LoadPart(const std::string& path, int left, int top, int width, int height,
                    int targetWidth, int targetHeight) const override;
  // A warning line for each file read so far whose colour profile was not
  // used (it is printed as if sRGB), by the file's path.
  std::vector<std::string> ProfileWarnings() const;

 private:
  mutable std::mutex mutex_;
  mutable std::map<std::string, std::string> unused_;  // path: why its profile is not used
};

// Photos pass through pixel buffers of tens of megabytes, on several threads:
// the allocator is told to keep them for the next photo in one pool rather
// than hand them back to the system and fault fresh pages in again (with
// twelve photos that was a sixth of the time). Process-wide: call once at
// start-up, before any thread starts.
void KeepPictureBuffers();

}  // namespace velmora
