#include "studio/picture_cache.h"

#include <sys/stat.h>

namespace velmora {

std::string PictureCache::Stamp(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return path;
  return path + '\n' + std::to_string(info.st_mtim.tv_sec) + '.' +
         std::to_string(info.st_mtim.tv_nsec) + '.' + std::to_string(info.st_size);
}

PictureSize PictureCache::SizeOf(const std::string& path) const {
  const std::string key = Stamp(path);
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = sizes_.find(key); found != sizes_.end()) return found->second;
  }
  const PictureSize size = files_.SizeOf(path);  // a failure is not kept
  const std::lock_guard lock(mutex_);
  sizes_[key] = size;
  return size;
}

TPicture PictureCache::Load(const std::string& path, int maxWidth, int maxHeight) const {
  return LoadPart(path, -1, -1, -1, -1, maxWidth, maxHeight);
}

TPicture PictureCache::LoadPart(const std::string& path, int left, int top, int width, int height,
                                int targetWidth, int targetHeight) const {
  const auto key =
      std::make_tuple(Stamp(path), left, top, width, height, targetWidth, targetHeight);
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;
  }
  const TPicture picture =
      left < 0 ? files_.Load(path, targetWidth, targetHeight)
               : files_.LoadPart(path, left, top, width, height, targetWidth, targetHeight);
  const std::lock_guard lock(mutex_);
  // Only the latest few sheets' pictures are worth their memory.
  if (pictures_.size() >= 48) pictures_.clear();
  pictures_[key] = picture;
  return picture;
}

}  // namespace velmora
