#include "studio/preview_pictures.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <exception>
#include <memory>

#include "compose/print_job.h"
#include "output/picture_data.h"

namespace velmora {

namespace {

// Large enough never to print soft, so that the stand-in raises no warning.
constexpr PictureSize kPlaceSize{6000, 4000};

// Each side is clamped to 1..2000, so a zero, negative or huge request still gives a usable image;
// for example, maxWidth 0 and maxHeight 5000 give a 1×2000 picture. The hatch is diagonal lines a
// shade darker than the fill.
TPicture Filled(int width, int height, const QColor& color, bool hatched) {
  QImage image(std::clamp(width, 1, 2000), std::clamp(height, 1, 2000), QImage::Format_RGB32);
  image.fill(color);
  if (hatched) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), QBrush(color.darker(125), Qt::BDiagPattern));
  }
  // Read here because the image is moved into the picture data on the next line; the sizes given
  // to TPicture are the clamped ones, not those asked for.
  const int w = image.width(), h = image.height();
  return TPicture(std::make_shared<PictureData>(PictureData{std::move(image), false}), w, h);
}

}  // namespace

GivenOptions WithPhotoPlaces(GivenOptions options, std::int32_t thisYear,
                             const std::string& userLocale, const PictureReader& pictures) {
  try {
    // The photos alone: the events' files are the drawing's to read.
    GivenOptions photos = options;
    // Without these files only the photos are read here; the events and holidays are left for the
    // drawing itself.
    photos.Clear(Opt::Events);
    photos.Clear(Opt::Holidays);
    PrintJob job = ComposePrintJob(photos, thisYear, userLocale);
    // Only the wall style keeps a photo box on every month's sheet; every other style returns the
    // options as given.
    if (job.Spec.Style != StyleKind::Wall) return options;
    // Quietly: the drawing tells what cannot be read.
    ReadJobFiles(photos, pictures, job.Spec, FileReading{[](const std::string&) {}});
    for (std::size_t place = 0; place < static_cast<std::size_t>(job.Spec.Count); ++place) {
      if (job.Spec.Months[place] && job.Spec.Pictures[place].empty()) {
        // Keyed as --picture keys a month: its place in the run from 1.
        options.Add(Opt::Picture, std::to_string(place + 1) + "=" + kPhotoPlace);
      }
    }
  } catch (const std::exception&) {
    // The drawing says what is wrong with the options.
  }
  return options;
}

PictureSize PreviewPictures::SizeOf(const std::string& path) const {
  if (path == kPhotoPlace) return kPlaceSize;
  try {
    return files_.SizeOf(path);
  } catch (const std::exception& failure) {
    // The failure is named in Broken and then rethrown, so the caller still sees it as it would
    // from files_.
    Failed(path, failure.what());
    throw;
  }
}

TPicture PreviewPictures::Load(const std::string& path, int maxWidth, int maxHeight) const {
  if (path == kPhotoPlace) return Filled(maxWidth, maxHeight, QColor(0xee, 0xee, 0xee), false);
  try {
    return files_.Load(path, maxWidth, maxHeight);
  } catch (const std::exception& failure) {
    Failed(path, failure.what());
    // Unlike SizeOf, the failure does not propagate: the caller gets a hatched box of the size
    // asked for.
    return Filled(maxWidth, maxHeight, QColor(0xbd, 0xbd, 0xbd), true);
  }
}

TPicture PreviewPictures::LoadPart(const std::string& path, int left, int top, int width,
                                   int height, int targetWidth, int targetHeight) const {
  if (path == kPhotoPlace) {
    return Filled(targetWidth, targetHeight, QColor(0xee, 0xee, 0xee), false);
  }
  try {
    return files_.LoadPart(path, left, top, width, height, targetWidth, targetHeight);
  } catch (const std::exception& failure) {
    Failed(path, failure.what());
    return Filled(targetWidth, targetHeight, QColor(0xbd, 0xbd, 0xbd), true);
  }
}

// Returns a copy taken under the lock, so the caller can read it while drawing threads keep
// recording.
std::map<std::string, std::string> PreviewPictures::Broken() const {
  const std::lock_guard lock(mutex_);
  return broken_;
}

void PreviewPictures::Failed(const std::string& path, const std::string& why) const {
  const std::lock_guard lock(mutex_);
  // emplace leaves an existing entry alone, so a path that fails again keeps its first reason.
  broken_.emplace(path, why);
}

}  // namespace velmora
