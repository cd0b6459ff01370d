#pragma once
// Pictures for the screen, for a window that draws the same sheets again
// after every change. Each part drawn is kept, decoded at its size on the
// sheet, and read again only when its file changed. A photo being framed by
// hand is kept whole instead, at no more than kKeptSide pixels on its longer
// side, and every part of it is cut from that copy, so that moving its crop
// decodes nothing. Sizes are the files' own, so that the resolution the
// sheets report is the print's.
//
// Not for what is printed or exported: the parts are at the screen's pixels.
// Threads: SizeOf, Load and LoadPart from several drawing threads at once;
// Framing from any thread.
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>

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

  // The photo is being framed: from its next drawing on it is cut from a
  // copy. The last few photos framed keep theirs.
  void Framing(const std::string& path) const;

 private:
  // The file's path with its change time, so that an edited file is read again.
  static std::string Stamp(const std::string& path);
  bool Framed(const std::string& path) const;
  TPicture Copy(const std::string& path) const;
  TPicture CutFromCopy(const std::string& path, int left, int top, int width, int height,
                       int targetWidth, int targetHeight) const;

  const PictureReader& files_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, PictureSize> sizes_;
  mutable std::map<std::tuple<std::string, int, int, int, int, int, int>, TPicture> parts_;
  mutable std::deque<std::string> framed_;                                  // the newest last
  mutable std::map<std::string, std::pair<std::string, TPicture>> copies_;  // by path: stamp, copy
};

}  // namespace velmora
