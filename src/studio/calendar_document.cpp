/*
 * Tracks the Studio's calendar as a document: its options, the absolute file path, the options as
 * saved, a SHA-256 of the file's bytes, the settings history and the recent-files list behind
 * RecentStore's two functions. Open and SaveTo both set the path and fingerprint and put the file
 * first in the recent list. New clears the path and fingerprint, and Start then records saved_ and
 * resets the history. Modified compares current options with saved_, while ChangedOnDisk compares
 * a fresh hash with the stored one.
 */
#include "studio/calendar_document.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <algorithm>

namespace velmora {

namespace {

// The QSettings key under which the recent list is stored.
constexpr const char* kRecentKey = "recent";

std::string Absolute(const std::string& path) {
  // A relative path is resolved against the working directory.
  return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}

// The file's bytes hashed; empty for a file that cannot be read.
QByteArray Fingerprint(const std::string& path) {
  QFile file(QString::fromStdString(path));
  // An unreadable file gives an empty array, which ChangedOnDisk treats as no change.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(&file);
  return hash.result();
}

}  // namespace

RecentStore SettingsRecentStore() {
  // A fresh QSettings per call, so each load reads the stored list anew.
  return {[] {
            std::vector<std::string> files;
            for (const QString& file : QSettings().value(kRecentKey).toStringList()) {
              files.push_back(file.toStdString());
            }
            return files;
          },
          [](const std::vector<std::string>& files) {
            QStringList list;
            for (const std::string& file : files) list << QString::fromStdString(file);
            QSettings().setValue(kRecentKey, list);
          }};
}

CalendarDocument::CalendarDocument(GivenOptions given, RecentStore recent, FileCalls& files)
    : given_(std::move(given)), recent_(std::move(recent)), files_(files) {}

void CalendarDocument::New(GivenOptions given) {
  given_ = std::move(given);
  file_.clear();
  // saved_ stays as it was until Start sets it.
  onDisk_.clear();
}

std::vector<std::string> CalendarDocument::Open(const std::string& path,
                                                const TrustOutside& trusted) {
  CalendarFile calendar = ReadCalendarFile(path);
  // trusted is asked only when the file names outside paths; a no drops them all.
  if (!calendar.Outside.empty() && !trusted(calendar.Outside)) {
    for (const std::string& left : calendar.Outside)
      calendar.Warnings.push_back("not read, outside its folder: " + left);
    calendar.Options = WithoutPaths(calendar.Options, calendar.Outside);
  }
  given_ = calendar.Options;
  // Every member is set only after the read, so a read that throws leaves the document as it was.
  file_ = Absolute(path);
  onDisk_ = Fingerprint(file_);
  Remember(file_);
  return calendar.Warnings;
}

void CalendarDocument::SaveTo(const std::string& path, const StudioSettings& settings) {
  const GivenOptions options = OptionsOf(settings);
  // Written first, so a failed write leaves every member unchanged.
  WriteCalendarFile(path, options, files_);
  file_ = Absolute(path);
  onDisk_ = Fingerprint(file_);
  given_ = options;
  // Unlike Open, the saved options are set here, so Modified is false right after saving.
  saved_ = options;
  Remember(file_);
}

GivenOptions CalendarDocument::OptionsOf(const StudioSettings& settings) const {
  return OptionsFrom(settings, given_);
}

bool CalendarDocument::Modified(const StudioSettings& settings) const {
  return !file_.empty() && !(OptionsOf(settings) == saved_);
}

bool CalendarDocument::ChangedOnDisk() const {
  if (file_.empty()) return false;
  const QByteArray now = Fingerprint(file_);
  // A file gone or unreadable hashes empty and is not reported as changed.
  return !now.isEmpty() && now != onDisk_;
}

std::string CalendarDocument::WindowTitle(const std::string& calendarTitle,
                                          const StudioSettings& settings) const {
  std::string title = calendarTitle + " — Velmora Studio";
  // Without a file the title is, for example, "March 2027 — Velmora Studio".
  if (file_.empty()) return title;
  return QFileInfo(QString::fromStdString(file_)).fileName().toStdString() +
         (Modified(settings) ? "*" : "") + " — " + title;
}

void CalendarDocument::Start(const StudioSettings& settings) {
  // The undo stack starts again from these settings.
  history_.Reset(settings);
  // What the panel makes of the file counts as unchanged.
  saved_ = OptionsOf(settings);
}

void CalendarDocument::Record(const StudioSettings& settings, bool merge) {
  history_.Record(settings, merge);
}

std::optional<StudioSettings> CalendarDocument::Undo() {
  return history_.Undo();
}

std::optional<StudioSettings> CalendarDocument::Redo() {
  return history_.Redo();
}

std::vector<std::string> CalendarDocument::Recent() const {
  // With no Load function the list is empty.
  return recent_.Load ? recent_.Load() : std::vector<std::string>{};
}

void CalendarDocument::Remember(const std::string& path) {
  std::vector<std::string> files = Recent();
  // Any earlier copy of the path is removed, so {b, a, c} with a remembered becomes {a, b, c}.
  files.erase(std::remove(files.begin(), files.end(), path), files.end());
  files.insert(files.begin(), path);
  // A ninth entry is dropped, keeping kRecentKept.
  if (files.size() > kRecentKept) files.resize(kRecentKept);
  // With no Keep function the list is not stored.
  if (recent_.Keep) recent_.Keep(files);
}

}  // namespace velmora
