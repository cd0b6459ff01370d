#include "studio/picture_cache.h"

#include <sys/stat.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/failure.h"
#include "output/picture_data.h"

namespace velmora {

namespace {

// The copies of a long run with a cover, and room to change some.
constexpr std::size_t kMostCopies = 32;

}  // namespace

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

TPicture PictureCache::Copy(const std::string& path) const {
  const std::string key = Stamp(path);
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = copies_.find(key); found != copies_.end()) return found->second;
  }
  // Decoded outside the lock: the other sheets' photos go on meanwhile.
  const TPicture copy = files_.Load(path, kKeptSide, kKeptSide);
  const std::lock_guard lock(mutex_);
  if (copies_.size() >= kMostCopies) copies_.clear();
  copies_[key] = copy;
  return copy;
}

TPicture PictureCache::Load(const std::string& path, int maxWidth, int maxHeight) const {
  const PictureSize size = SizeOf(path);
  return LoadPart(path, 0, 0, size.Width, size.Height, maxWidth, maxHeight);
}

TPicture PictureCache::LoadPart(const std::string& path, int left, int top, int width, int height,
                                int targetWidth, int targetHeight) const {
  const PictureSize size = SizeOf(path);
  const TPicture copy = Copy(path);
  const QImage& pixels = copy.Data()->image;
  // The part in the copy's pixels, rounded out to whole ones.
  const double sx = static_cast<double>(pixels.width()) / std::max(1, size.Width);
  const double sy = static_cast<double>(pixels.height()) / std::max(1, size.Height);
  const QRect part = QRectF(left * sx, top * sy, std::max(1, width) * sx, std::max(1, height) * sy)
                         .toAlignedRect()
                         .intersected(pixels.rect());
  if (part.isEmpty()) {
    throw EPlatformError("Cannot read picture \"" + path + "\": the part drawn lies outside it");
  }
  // Never more pixels than the copy has of the part: the sheet scales it.
  const QSize target(std::clamp(targetWidth, 1, part.width()),
                     std::clamp(targetHeight, 1, part.height()));
  if (part == pixels.rect() && target == part.size()) return copy;
  QImage cut = pixels.copy(part);
  if (cut.size() != target) {
    cut = cut.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return TPicture(std::make_shared<PictureData>(PictureData{std::move(cut), false}), target.width(),
                  target.height());
}

}  // namespace velmora
