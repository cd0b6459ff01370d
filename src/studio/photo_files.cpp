#include "studio/photo_files.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <exception>

#include "engine/picture_reader.h"

namespace velmora {

std::string PhotoProblem(const PictureReader& files, const std::string& path) {
  try {
    files.SizeOf(path);
    return "";
  } catch (const std::exception& failure) {
    return failure.what();
  }
}

QStringList PhotosIn(const QStringList& chosen) {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    patterns << "*." + QString::fromLatin1(format);
  }
  QStringList photos;
  for (const QString& path : chosen) {
    const QFileInfo file(path);
    if (!file.isDir()) {
      photos << path;
      continue;
    }
    QDir folder(path);
    folder.setNameFilters(patterns);
    folder.setFilter(QDir::Files | QDir::Readable);
    QStringList names = folder.entryList();
    // 2 before 10, as a file manager shows them.
    QCollator numbers;
    numbers.setNumericMode(true);
    std::sort(names.begin(), names.end(),
              [&numbers](const QString& a, const QString& b) { return numbers.compare(a, b) < 0; });
    for (const QString& name : names) photos << folder.filePath(name);
  }
  return photos;
}

std::vector<int> MonthsWithoutPhoto(const std::vector<SheetMonth>& sheets) {
  std::vector<int> months;
  for (const SheetMonth& sheet : sheets) {
    if (sheet.Month > 0 && sheet.Picture.empty() && sheet.Problem.empty()) {
      months.push_back(sheet.Month);
    }
  }
  return months;
}

StudioSettings WithPhotosFilled(StudioSettings settings, const std::vector<int>& months,
                                const QStringList& photos) {
  const std::size_t count = std::min(months.size(), static_cast<std::size_t>(photos.size()));
  for (std::size_t i = 0; i < count; ++i) {
    settings = WithMonthPicture(std::move(settings), months[i],
                                photos[static_cast<qsizetype>(i)].toStdString());
  }
  return settings;
}

StudioSettings WithoutMonthPicture(StudioSettings settings, int month) {
  settings.MonthPictures.erase(month);
  return settings;
}

}  // namespace velmora
