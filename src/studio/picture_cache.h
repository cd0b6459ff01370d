#pragma once
// Pictures for the screen, for a window that draws the same sheets again
// after every change: each photo is decoded once, at no more than
// kKeptSide pixels on its longer side, and every part the preview draws is
// cut from that copy, so that moving a photo's crop decodes nothing. A
// photo is read again only when its file changed. Its size is the file's
// own, so that the resolution the sheets report is the print's.
//
// Not for what is printed or exported: the parts are at the copy's pixels.
// Safe to use from several drawing threads at once.
#include <map>
#include <mutex>
#include <string>

#include "engine/picture_reader.h"

namespace velmora {

class PictureCache : public PictureReader {
 public:
  // A sheet at the preview's 96 dots per inch is at most about 1,600 pixels
  // across (A3 turned): the copy covers it, and a crop enlarged twice on A4.
  static constexpr int kKeptSide = 1600;

  explicit PictureCache(const PictureReader& files) : files_(files) {}
  PictureSize SizeOf(const std::string& path) const override;
  TPicture Load(const std::string& path, int maxWidth, int maxHeight) const override;
  TPicture LoadPart(const std::string& path, int left, int top, int width, int height,
                    int targetWidth, int targetHeight) const override;

 private:
  // The file's path with its change time, so that an edited file is read again.
  static std::string Stamp(const std::string& path);
  TPicture Copy(const std::string& path) const;

  const PictureReader& files_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, PictureSize> sizes_;
  mutable std::map<std::string, TPicture> copies_;
};

}  // namespace velmora
