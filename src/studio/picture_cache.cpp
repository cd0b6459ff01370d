#include "studio/picture_cache.h"

#include <sys/stat.h>

#include <QImage>
#include <algorithm>
#include <memory>

#include "engine/failure.h"
#include "output/picture_data.h"

namespace velmora {

namespace {

// The parts of a long run's sheets drawn twice over (a change under way).
constexpr std::size_t kMostParts = 48;
// The photos framed lately: the one under the pointer, and the one before.
constexpr std::size_t kMostCopies = 2;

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

void PictureCache::Framing(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  framed_.erase(std::remove(framed_.begin(), framed_.end(), path), framed_.end());
  framed_.push_back(path);
  if (framed_.size() > kMostCopies) {
    copies_.erase(framed_.front());
    framed_.pop_front();
  }
}

bool PictureCache::Framed(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  return std::find(framed_.begin(), framed_.end(), path) != framed_.end();
}

TPicture PictureCache::Copy(const std::string& path) const {
  const std::string stamp = Stamp(path);
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = copies_.find(path);
        found != copies_.end() && found->second.first == stamp) {
      return found->second.second;
    }
  }
  // Decoded outside the lock: the other sheets' photos go on meanwhile.
  const TPicture copy = files_.Load(path, kKeptSide, kKeptSide);
  const std::lock_guard lock(mutex_);
  // An edited file's copy takes the place of its old one.
  if (std::find(framed_.begin(), framed_.end(), path) != framed_.end())
    copies_[path] = {stamp, copy};
  return copy;
}

TPicture PictureCache::CutFromCopy(const std::string& path, int left, int top, int width,
                                   int height, int targetWidth, int targetHeight) const {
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

TPicture PictureCache::Load(const std::string& path, int maxWidth, int maxHeight) const {
  if (Framed(path)) {
    const PictureSize size = SizeOf(path);
    // Its proportions kept, as every reader's.
    QSize target(size.Width, size.Height);
    if (target.width() > maxWidth || target.height() > maxHeight) {
      target.scale(std::max(1, maxWidth), std::max(1, maxHeight), Qt::KeepAspectRatio);
    }
    return CutFromCopy(path, 0, 0, size.Width, size.Height, target.width(), target.height());
  }
  return LoadPart(path, -1, -1, -1, -1, maxWidth, maxHeight);
}

TPicture PictureCache::LoadPart(const std::string& path, int left, int top, int width, int height,
                                int targetWidth, int targetHeight) const {
  if (left >= 0 && Framed(path)) {
    return CutFromCopy(path, left, top, width, height, targetWidth, targetHeight);
  }
  const auto key =
      std::make_tuple(Stamp(path), left, top, width, height, targetWidth, targetHeight);
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = parts_.find(key); found != parts_.end()) return found->second;
  }
  const TPicture picture =
      left < 0 ? files_.Load(path, targetWidth, targetHeight)
               : files_.LoadPart(path, left, top, width, height, targetWidth, targetHeight);
  const std::lock_guard lock(mutex_);
  if (parts_.size() >= kMostParts) parts_.clear();
  parts_[key] = picture;
  return picture;
}

}  // namespace velmora
