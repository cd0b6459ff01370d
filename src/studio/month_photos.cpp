/*
 * Turns the user's photo actions on a sheet into new settings. Each action finds the sheet's month
 * among the last drawing's sheets from Calls::Sheets. It checks a file with PhotoProblem, then
 * builds the new settings with WithMonthPicture, WithoutMonthPicture, WithFraming or
 * WithPhotosFilled and hands them to Calls::Show. Refusals and reports go to Calls::Say instead,
 * and the settings stay as they were.
 */
#include "studio/month_photos.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "studio/photo_files.h"

namespace velmora {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(velmora::MonthPhotos)
};

// Files the window takes for something else than photos.
bool ForTheWindow(const QString& path) {
  // Folders, and .ics or .velmora files in any case ("Plan.ICS"), are left to the window.
  const QFileInfo file(path);
  return file.isDir() || file.suffix().compare("ics", Qt::CaseInsensitive) == 0 ||
         file.suffix().compare("velmora", Qt::CaseInsensitive) == 0;
}

}  // namespace

MonthPhotos::MonthPhotos(QWidget* window, const PictureReader& files, PhotoAsks asks, Calls calls)
    : window_(window), files_(files), asks_(std::move(asks)), calls_(std::move(calls)) {}

// Null for an index out of range, and for a sheet whose Month is not above 0, such as the cover.
const SheetMonth* MonthPhotos::MonthAt(int sheet) const {
  const std::vector<SheetMonth>& sheets = calls_.Sheets();
  if (sheet < 0 || sheet >= static_cast<int>(sheets.size())) return nullptr;
  const SheetMonth& month = sheets[static_cast<std::size_t>(sheet)];
  return month.Month > 0 ? &month : nullptr;
}

QString MonthPhotos::MonthTitle(const SheetMonth& month) const {
  // The strip's name carries the year already in a run across two.
  const QString name = QString::fromStdString(month.Name);
  const QString year = QString::number(month.Key.Year);
  // "March" in 2027 gives "March 2027". A name already ending in "2027" is kept as it is.
  return name.endsWith(year) ? name : name + " " + year;
}

void MonthPhotos::Choose(int sheet) {
  const SheetMonth* month = MonthAt(sheet);
  if (month == nullptr) return;
  // The key is copied before the modal dialog, and the pointer into the sheets is not used after
  // it.
  const MonthKey key = month->Key;
  const QString file =
      asks_.Photo(window_, Words::tr("Choose the photo for %1").arg(MonthTitle(*month)));
  if (!file.isEmpty()) Set(key, file);
}

bool MonthPhotos::Dropped(int sheet, const QStringList& files) {
  const SheetMonth* month = MonthAt(sheet);
  // No files, several files, or a window file give false. A single file that is not a photo still
  // returns true, and Set names its problem.
  if (month == nullptr || files.size() != 1 || ForTheWindow(files.first())) return false;
  Set(month->Key, files.first());
  return true;
}

void MonthPhotos::Set(MonthKey month, const QString& file) {
  // A non-empty problem is said, and the settings stay unchanged.
  if (const std::string problem = PhotoProblem(files_, file.toStdString()); !problem.empty()) {
    calls_.Say(QString::fromStdString(problem));
    return;
  }
  calls_.Show(WithMonthPicture(calls_.Settings(), month, file.toStdString()));
}

void MonthPhotos::Remove(int sheet) {
  const SheetMonth* month = MonthAt(sheet);
  if (month == nullptr) return;
  const StudioSettings settings = calls_.Settings();
  // When no photo is set for the month but the sheet still draws one, a message explains why. When
  // there is no photo at all, nothing happens.
  if (settings.MonthPictures.count(month->Key) == 0) {
    if (!month->Picture.empty()) {
      calls_.Say(Words::tr("%1's photo comes from the photo folder: take it out of the folder, or "
                           "choose another photo for the month")
                     .arg(QString::fromStdString(month->Name)));
    }
    return;
  }
  calls_.Show(WithoutMonthPicture(settings, month->Key));
}

void MonthPhotos::ResetFraming(int sheet) {
  const std::vector<SheetMonth>& sheets = calls_.Sheets();
  // Unlike MonthAt, this accepts the cover. The empty framing resets it.
  if (sheet < 0 || sheet >= static_cast<int>(sheets.size())) return;
  // The cover's sheet has no month: its framing has no key.
  calls_.Show(WithFraming(calls_.Settings(), sheets[static_cast<std::size_t>(sheet)].Key, {}));
}

void MonthPhotos::Fill(const QStringList& photos) {
  const std::vector<MonthKey> months = MonthsWithoutPhoto(calls_.Sheets());
  if (months.empty()) {
    calls_.Say(Words::tr("Every month has a photo already"));
    return;
  }
  // Checked after the months, so "Every month has a photo" is still said when the list is empty.
  if (photos.isEmpty()) return;
  calls_.Show(WithPhotosFilled(calls_.Settings(), months, photos));
  // The smaller of the two counts. Five months and three photos give 3; two months and four photos
  // give 2.
  const auto given = std::min(months.size(), static_cast<std::size_t>(photos.size()));
  calls_.Say(given == 1 ? Words::tr("1 month was given a photo from the tray")
                        : Words::tr("%1 months were given photos from the tray").arg(given));
}

QStringList MonthPhotos::WithoutNonPhotos(const QStringList& files) const {
  QStringList kept, refused;
  for (const QString& file : files) {
    // Window files are kept without a check. Other files are kept only when PhotoProblem finds
    // nothing.
    const std::string problem =
        ForTheWindow(file) ? std::string() : PhotoProblem(files_, file.toStdString());
    if (problem.empty()) {
      kept << file;
    } else {
      refused << QString::fromStdString(problem);
    }
  }
  // All refusals go in one message, one per line.
  if (!refused.isEmpty()) calls_.Say(refused.join('\n'));
  return kept;
}

}  // namespace velmora
