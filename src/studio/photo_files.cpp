#include "studio/photo_files.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <exception>

#include "engine/picture_reader.h"

namespace velmora {

namespace {

// 2 before 10, and the letters whatever their case, as a file manager shows
// names; in every locale, the C one included (where a collator has no
// numeric order).
bool NaturallyBefore(const QString& a, const QString& b) {
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i].isDigit() && b[j].isDigit()) {
      qsizetype endA = i, endB = j;
      while (endA < a.size() && a[endA].isDigit()) ++endA;
      while (endB < b.size() && b[endB].isDigit()) ++endB;
      // The numbers' values: without their leading zeros, the longer is larger.
      QStringView numberA = QStringView(a).mid(i, endA - i);
      QStringView numberB = QStringView(b).mid(j, endB - j);
      while (numberA.size() > 1 && numberA.front() == u'0') numberA = numberA.mid(1);
      while (numberB.size() > 1 && numberB.front() == u'0') numberB = numberB.mid(1);
      if (numberA.size() != numberB.size()) return numberA.size() < numberB.size();
      if (const int order = numberA.compare(numberB); order != 0) return order < 0;
      i = endA;
      j = endB;
      continue;
    }
    const QChar x = a[i].toCaseFolded(), y = b[j].toCaseFolded();
    if (x != y) return x < y;
    ++i;
    ++j;
  }
  if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
  return a < b;
}

}  // namespace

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
    std::sort(names.begin(), names.end(), NaturallyBefore);
    for (const QString& name : names) photos << folder.filePath(name);
  }
  return photos;
}

std::vector<MonthKey> MonthsWithoutPhoto(const std::vector<SheetMonth>& sheets) {
  std::vector<MonthKey> months;
  for (const SheetMonth& sheet : sheets) {
    if (sheet.Month > 0 && sheet.Picture.empty() && sheet.Problem.empty()) {
      months.push_back(sheet.Key);
    }
  }
  return months;
}

StudioSettings WithPhotosFilled(StudioSettings settings, const std::vector<MonthKey>& months,
                                const QStringList& photos) {
  const std::size_t count = std::min(months.size(), static_cast<std::size_t>(photos.size()));
  for (std::size_t i = 0; i < count; ++i) {
    settings = WithMonthPicture(std::move(settings), months[i],
                                photos[static_cast<qsizetype>(i)].toStdString());
  }
  return settings;
}

}  // namespace velmora
