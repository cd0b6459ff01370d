#pragma once
// The pictures of the preview's drawings, as the print run reads them,
// with two differences the print never sees: a wall's month without a photo
// keeps its photo box, filled with a plain stand-in the preview writes "Add
// a photo" over; and a photo that cannot be decoded (a file cut short) is
// drawn as a grey box and named, instead of ending the whole drawing.
//
// Threads: SizeOf, Load, LoadPart and Broken from several drawing threads
// at once; WithPhotoPlaces on any thread, with a reader that may.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "compose/print_options.h"
#include "engine/picture_reader.h"

namespace velmora {

// The stand-in's name: no file has it.
inline constexpr const char* kPhotoPlace = "velmora-preview:add-photo";

// The options with the stand-in as the photo of each month that has none,
// neither its own nor the folder's (read with pictures, headers only): on
// the wall only, whose sheets keep a photo box. Options that do not make a
// calendar are given back as they are.
GivenOptions WithPhotoPlaces(GivenOptions options, std::int32_t thisYear,
                             const std::string& userLocale, const PictureReader& pictures);

class PreviewPictures : public PictureReader {
 public:
  explicit PreviewPictures(const PictureReader& files) : files_(files) {}
  // A file that cannot be read fails as with files, and is named in Broken.
  PictureSize SizeOf(const std::string& path) const override;
  // A file that cannot be decoded is a grey box, and named in Broken.
  TPicture Load(const std::string& path, int maxWidth, int maxHeight) const override;
  TPicture LoadPart(const std::string& path, int left, int top, int width, int height,
                    int targetWidth, int targetHeight) const override;

  // Each file that failed, with the reader's reason.
  std::map<std::string, std::string> Broken() const;

 private:
  void Failed(const std::string& path, const std::string& why) const;

  const PictureReader& files_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, std::string> broken_;
};

}  // namespace velmora
