#pragma once
// Which files are photos, and which months photos go to: what the sheet's
// menu, the drops and the photo tray decide, without widgets.
//
// Threads: PhotoProblem and PhotosIn may run off the window's thread (with a
// reader that may); the rest is pure.
#include <QStringList>
#include <string>
#include <vector>

#include "studio/sheet_render.h"
#include "studio/studio_settings.h"

namespace velmora {

class PictureReader;

// Why the file is no photo to use, naming it ("Cannot read picture
// "x.jpg": it is not an image"); "" for a photo. Reads its header only.
std::string PhotoProblem(const PictureReader& files, const std::string& path);

// The files chosen, a folder standing for its images (by name, as the
// folder's photos are taken for the months); files as they are.
QStringList PhotosIn(const QStringList& chosen);

// The months of the sheets with no photo at all, in their order: those a
// tray fills. A month whose photo cannot be read has one.
std::vector<MonthKey> MonthsWithoutPhoto(const std::vector<SheetMonth>& sheets);

// The settings with the photos given to the months in order, one each,
// until either runs out.
StudioSettings WithPhotosFilled(StudioSettings settings, const std::vector<MonthKey>& months,
                                const QStringList& photos);

}  // namespace velmora
