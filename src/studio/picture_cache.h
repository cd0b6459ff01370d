#pragma once
// Pictures kept once read, for a window that draws the same sheets again
// after every change: a picture is read again only when its file changed.
// Safe to use from several drawing threads at once.
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "engine/picture_reader.h"

namespace velmora {

class PictureCache : public PictureReader {
 public:
  explicit PictureCache(const PictureReader& files) : files_(files) {}
  PictureSize SizeOf(const std::string& path) const override;
  TPicture Load(const std::string& path, int maxWidth, int maxHeight) const override;
  TPicture LoadPart(const std::string& path, int left, int top, int width, int height,
                    int targetWidth, int targetHeight) const override;

 private:
  // The file's path with its change time, so that an edited file is read again.
  static std::string Stamp(const std::string& path);

  const PictureReader& files_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, PictureSize> sizes_;
  mutable std::map<std::tuple<std::string, int, int, int, int, int, int>, TPicture> pictures_;
};

}  // namespace velmora
