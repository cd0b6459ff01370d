#include "compose/job_pictures.h"

#include <QDir>
#include <QFileInfoList>
#include <QImageReader>
#include <map>

#include "compose/option_values.h"
#include "engine/failure.h"
#include "engine/month_run.h"
#include "engine/picture_reader.h"
#include "output/picture.h"

namespace velmora {

namespace {

// The images of a folder as cameras and phones leave it: files named as an
// image format that Qt reads, hidden ones aside; sidecars, Thumbs.db and
// notes are passed over. In name order.
QFileInfoList FolderImages(const QDir& folder) {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    patterns << "*." + QString::fromLatin1(format);
  }
  return folder.entryInfoList(patterns, QDir::Files, QDir::Name);
}

// The framing of a place of the run from 1, or of the cover (0).
PictureFraming& FramingOf(CalendarSpec& spec, std::int32_t place) {
  return place == 0 ? spec.CoverFraming : spec.Framing[static_cast<std::size_t>(place - 1)];
}

}  // namespace

std::vector<std::string> AddPictures(const GivenOptions& options, const PictureReader& pictures,
                                     CalendarSpec& spec, const FileReading& reading) {
  // One picture for every month, or one month's in place of the folder's.
  std::map<int, std::string> chosen;
  const auto count = static_cast<std::size_t>(spec.Count);
  for (const std::string& value : options.Values(Opt::Picture)) {
    const KeyedPath picture = KeyedPathOf(value);
    if (!reading.Read([&] { pictures.SizeOf(picture.Path); })) continue;
    if (picture.Month == 0) {
      for (std::size_t place = 0; place < count; ++place) spec.Pictures[place] = picture.Path;
    } else {
      chosen[picture.Month] = picture.Path;
    }
  }
  const auto withChosen = [&] {
    for (const auto& [month, path] : chosen) {
      spec.Pictures[static_cast<std::size_t>(month - 1)] = path;
    }
    for (std::size_t place = 0; place < count; ++place) {
      if (!spec.Months[place]) spec.Pictures[place].clear();
    }
  };
  if (!options.Has(Opt::Pictures)) {
    withChosen();
    return {};
  }
  const std::string name = options.Value(Opt::Pictures);
  const QDir folder(QString::fromStdString(name));
  if (!reading.Read([&] {
        if (!folder.exists()) throw EPlatformError("Cannot read the folder \"" + name + "\"");
      })) {
    return {};
  }
  QFileInfoList files = FolderImages(folder);
  // A picture that cannot be read is left out of the folder's run when
  // faults are told and passed over.
  files.removeIf([&](const QFileInfo& file) {
    return !reading.Read([&] { pictures.SizeOf(file.filePath().toStdString()); });
  });
  bool byNumber = !files.isEmpty();
  for (const QFileInfo& file : files) {
    bool number = false;
    const int month = file.completeBaseName().toInt(&number);
    byNumber = byNumber && number && month >= 1 && month <= kMostMonths;
  }
  std::string missing;
  for (std::size_t place = 0; place < static_cast<std::size_t>(spec.Count); ++place) {
    if (!spec.Months[place]) continue;
    if (byNumber) {
      for (const QFileInfo& file : files) {
        if (file.completeBaseName().toInt() == static_cast<int>(place) + 1) {
          spec.Pictures[place] = file.filePath().toStdString();
        }
      }
    } else if (place < static_cast<std::size_t>(files.size())) {
      spec.Pictures[place] = files[static_cast<qsizetype>(place)].filePath().toStdString();
    }
    if (spec.Pictures[place].empty() && chosen.count(static_cast<int>(place) + 1) == 0)
      missing += (missing.empty() ? "" : ", ") + std::to_string(place + 1);
  }
  withChosen();
  if (missing.empty()) return {};
  const bool one = missing.find(',') == std::string::npos;
  return {name + ": " + std::to_string(files.size()) +
          (files.size() == 1 ? " picture" : " pictures") + "; " + (one ? "month " : "months ") +
          missing + (one ? " is" : " are") + " printed without one"};
}

std::vector<std::string> LeaveOutFramingWithoutPhotos(const GivenOptions& options,
                                                      CalendarSpec& spec) {
  std::vector<std::string> warnings;
  for (const Opt option : {Opt::Focus, Opt::Zoom}) {
    for (const std::string& value : options.Values(option)) {
      const std::int32_t place = (option == Opt::Focus ? ReadFocus(value) : ReadZoom(value)).Place;
      const auto at = static_cast<std::size_t>(place - 1);
      if (place == 0 ? !spec.Cover.empty() : !spec.Months[at] || !spec.Pictures[at].empty()) {
        continue;
      }
      warnings.push_back(Flag(option) + " " + value + ": " +
                         (place == 0 ? "the calendar has no cover photo"
                                     : "month " + std::to_string(place) + " has no photo") +
                         "; left out");
      FramingOf(spec, place) = {};
    }
  }
  return warnings;
}

void ReadPictureOptions(const GivenOptions& options, CalendarSpec& spec) {
  for (const std::string& value : options.Values(Opt::Picture)) {
    const KeyedPath picture = KeyedPathOf(value);
    if (picture.Month == 0 && options.Has(Opt::Pictures)) {
      throw UsageError(
          "give either --pictures or --picture FILE, not both; --picture MONTH=FILE "
          "sets one month's picture");
    }
    if (picture.Month > spec.Count) {
      throw UsageError("--picture " + value + ": the calendar has " + std::to_string(spec.Count) +
                       " months");
    }
    if (picture.Month == 0 && picture.Path != value) {
      throw UsageError("--picture " + value + ": the months are numbered from 1");
    }
  }
  for (const Opt option : {Opt::Focus, Opt::Zoom}) {
    for (const std::string& value : options.Values(option)) {
      const PlaceFraming framed = option == Opt::Focus ? ReadFocus(value) : ReadZoom(value);
      if (framed.Place > spec.Count) {
        throw UsageError(Flag(option) + " " + value + ": the calendar has " +
                         std::to_string(spec.Count) + " months");
      }
      if (framed.Place > 0 && spec.Style != StyleKind::Wall) {
        throw UsageError(Flag(option) + " " + value +
                         ": the months' photos are framed on --style wall; cover= frames the "
                         "cover");
      }
      PictureFraming& framing = FramingOf(spec, framed.Place);
      if (option == Opt::Focus) {
        framing.Focus = framed.Framing.Focus;
      } else {
        framing.Zoom = framed.Framing.Zoom;
      }
    }
  }
  if (options.Has(Opt::Dpi)) {
    spec.PictureDpi = ReadNumber(options.Value(Opt::Dpi), 30, 2400, "--dpi");
  }
}

std::vector<std::string> SheetPictures(const CalendarSpec& spec) {
  if (spec.YearOnPage) return {};
  std::vector<std::string> pictures;
  if (!spec.Cover.empty()) pictures.push_back(spec.Cover);
  for (std::int32_t place = 0; place < spec.Count; ++place) {
    const auto at = static_cast<std::size_t>(place);
    if (spec.Months[at]) pictures.push_back(spec.Pictures[at]);
  }
  return pictures;
}

std::string PictureWarning(const PrintJob& job, const PrintedPicture& picture) {
  if (picture.Month == kCoverPlace) return ResolutionWarning(picture, "the cover");
  // The month by its name, with its year in a run across two years.
  const MonthRun months = job.Spec.Run();
  std::string name = job.Spec.Names.Titles[static_cast<std::size_t>(
      job.Spec.YearOnPage ? picture.Month : months.MonthAt(picture.Month))];
  if (!job.Spec.YearOnPage && months.YearAt(0) != months.YearAt(months.Count - 1)) {
    name += " " + std::to_string(months.YearAt(picture.Month));
  }
  return ResolutionWarning(picture, name);
}

}  // namespace velmora
