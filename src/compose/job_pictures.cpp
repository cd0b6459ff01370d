/*
 * Fills the spec's month pictures and photo framing from --picture, --pictures, --focus and
 * --zoom, and returns warnings for months printed without a photo, framings with no photo, and
 * months outside the run. PlaceIn counts places from 1, with 0 for the cover or an option given
 * without a month, while the spec's arrays are indexed from 0. ReadPictureOptions checks the
 * options and applies the framing; AddPictures checks every image through FileReading before
 * anything is drawn. LeaveOutFramingWithoutPhotos reads the spec's Cover and Pictures, so it gives
 * its answer only once those have been set.
 */
#include "compose/job_pictures.h"

#include <QDir>
#include <QFileInfoList>
#include <QImageReader>
#include <map>
#include <optional>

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
  // Builds one pattern per format that Qt's image reader reports, such as "*.png".
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    patterns << "*." + QString::fromLatin1(format);
  }
  return folder.entryInfoList(patterns, QDir::Files, QDir::Name);
}

// The framing of a place of the run from 1, or of the cover (0).
PictureFraming& FramingOf(CalendarSpec& spec, std::int32_t place) {
  // Place 1 is Framing[0], because places count from 1 while the array counts from 0.
  return place == 0 ? spec.CoverFraming : spec.Framing[static_cast<std::size_t>(place - 1)];
}

// The place from 1 of a month's key in the run: a place as given, a
// calendar month where the run holds it (0 for no key); none for a
// calendar month the run does not hold.
std::optional<std::int32_t> PlaceIn(const MonthRun& run, MonthKey key) {
  // A key without a year already gives the place from 1 (0 when there is no key). A dated key is
  // looked up in the run: March 2027 in a run that starts in January 2027 is run place 2, returned
  // as 3.
  if (key.Year == 0) return key.Month;
  const std::int32_t place = run.PlaceOf(key.Year, key.Month - 1);
  if (place < 0) return std::nullopt;
  return place + 1;
}

// "2027-03" for the run's place from 0.
std::string MonthAtText(const MonthRun& run, std::int32_t place) {
  return MonthKeyText({run.YearAt(place), run.MonthAt(place) + 1});
}

}  // namespace

std::vector<std::string> AddPictures(const GivenOptions& options, const PictureReader& pictures,
                                     CalendarSpec& spec, const FileReading& reading) {
  // One picture for every month, or one month's in place of the folder's.
  std::map<int, std::string> chosen;
  const auto count = static_cast<std::size_t>(spec.Count);
  for (const std::string& value : options.Values(Opt::Picture)) {
    const KeyedPath picture = KeyedPathOf(value);
    // A month outside the run is told by MonthsOutsideRun, its file not read.
    const std::optional<std::int32_t> place = PlaceIn(spec.Run(), picture.Key);
    // The option is skipped when its month is outside the run, or when reading the image fails and
    // FileReading returns false.
    if (!place || !reading.Read([&] { pictures.SizeOf(picture.Path); })) continue;
    if (*place == 0) {
      for (std::size_t at = 0; at < count; ++at) spec.Pictures[at] = picture.Path;
    } else {
      chosen[*place] = picture.Path;
    }
  }
  // Applies the chosen month pictures, then clears the picture of every place that is not printed.
  const auto withChosen = [&] {
    for (const auto& [month, path] : chosen) {
      spec.Pictures[static_cast<std::size_t>(month - 1)] = path;
    }
    for (std::size_t place = 0; place < count; ++place) {
      if (!spec.Months[place]) spec.Pictures[place].clear();
    }
  };
  // Without --pictures there is no folder, so no month can be reported as missing.
  if (!options.Has(Opt::Pictures)) {
    withChosen();
    return {};
  }
  const std::string name = options.Value(Opt::Pictures);
  const QDir folder(QString::fromStdString(name));
  // A missing folder is raised through FileReading; when that returns false, no folder images are
  // used and no warning is returned.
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
  // The folder is matched by number only when every name is a number from 1 to kMostMonths; a
  // single "IMG_0001" makes the whole folder go by name order. An empty folder is never matched by
  // number.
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
        // Both "03.jpg" and "3.png" match place 3; the later one in name order is the one kept.
        if (file.completeBaseName().toInt() == static_cast<int>(place) + 1) {
          spec.Pictures[place] = file.filePath().toStdString();
        }
      }
    } else if (place < static_cast<std::size_t>(files.size())) {
      spec.Pictures[place] = files[static_cast<qsizetype>(place)].filePath().toStdString();
    }
    // A month counts as missing only when it has neither a folder image, nor an all-months
    // picture, nor its own --picture.
    if (spec.Pictures[place].empty() && chosen.count(static_cast<int>(place) + 1) == 0)
      missing += (missing.empty() ? "" : ", ") + std::to_string(place + 1);
  }
  withChosen();
  if (missing.empty()) return {};
  // One month means no comma, for example "photos: 10 pictures; months 11, 12 are printed without
  // one".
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
      const MonthKey key = (option == Opt::Focus ? ReadFocus(value) : ReadZoom(value)).Month;
      const std::optional<std::int32_t> place = PlaceIn(spec.Run(), key);
      if (!place) continue;  // told by MonthsOutsideRun
      const auto at = static_cast<std::size_t>(*place - 1);
      // The framing is kept when the cover, or the place's month, has a photo. It is also kept
      // without a warning for a month that is not printed.
      if (*place == 0 ? !spec.Cover.empty() : !spec.Months[at] || !spec.Pictures[at].empty()) {
        continue;
      }
      // A key without a year gets a "month " prefix, so that a bare number reads as a month.
      const std::string month = (key.Year == 0 ? "month " : "") + MonthKeyText(key);
      warnings.push_back(
          Flag(option) + " " + value + ": " +
          (*place == 0 ? "the calendar has no cover photo" : month + " has no photo") +
          "; left out");
      // The place's framing is reset to the default.
      FramingOf(spec, *place) = {};
    }
  }
  return warnings;
}

void ReadPictureOptions(const GivenOptions& options, CalendarSpec& spec) {
  const MonthRun run = spec.Run();
  for (const std::string& value : options.Values(Opt::Picture)) {
    const KeyedPath picture = KeyedPathOf(value);
    // A --picture without a month gives one file for every month, which cannot be combined with a
    // folder.
    if (picture.Key == MonthKey{} && options.Has(Opt::Pictures)) {
      throw UsageError(
          "give either --pictures or --picture FILE, not both; --picture MONTH=FILE "
          "sets one month's picture");
    }
    // With no key, yet a path that differs from the whole value, the part before the path did not
    // read as a month; the message takes it for a month below 1.
    if (picture.Key == MonthKey{} && picture.Path != value) {
      throw UsageError("--picture " + value + ": the months are numbered from 1");
    }
    if (picture.Key != MonthKey{}) CheckMonthKey(picture.Key, "--picture", value);
    // Only months given without a year are checked against Count here. Dated months outside the
    // run become warnings in MonthsOutsideRun.
    if (picture.Key.Year == 0 && picture.Key.Month > spec.Count) {
      throw UsageError("--picture " + value + ": the calendar has " + std::to_string(spec.Count) +
                       " months");
    }
  }
  for (const Opt option : {Opt::Focus, Opt::Zoom}) {
    for (const std::string& value : options.Values(option)) {
      const PlaceFraming framed = option == Opt::Focus ? ReadFocus(value) : ReadZoom(value);
      if (framed.Month.Year == 0 && framed.Month.Month > spec.Count) {
        throw UsageError(Flag(option) + " " + value + ": the calendar has " +
                         std::to_string(spec.Count) + " months");
      }
      // A month's framing is refused on every style except wall; an option without a month frames
      // the cover and is allowed on any style.
      if (framed.Month != MonthKey{} && spec.Style != StyleKind::Wall) {
        throw UsageError(Flag(option) + " " + value +
                         ": the months' photos are framed on --style wall; cover= frames the "
                         "cover");
      }
      const std::optional<std::int32_t> place = PlaceIn(run, framed.Month);
      if (!place) continue;  // told by MonthsOutsideRun
      PictureFraming& framing = FramingOf(spec, *place);
      // Focus and zoom are stored separately, so a --focus and a --zoom for the same place both
      // take effect.
      if (option == Opt::Focus) {
        framing.Focus = framed.Framing.Focus;
      } else {
        framing.Zoom = framed.Framing.Zoom;
      }
    }
  }
  spec.PictureDpi = ReadNumber(ValueOrDefault(options, Opt::Dpi), 30, 2400, "--dpi");
}

std::vector<std::string> MonthsOutsideRun(const GivenOptions& options, const CalendarSpec& spec) {
  const MonthRun run = spec.Run();
  // For example "2026-11 to 2027-02", or a single month when the run has one.
  const std::string span = run.Count == 1
                               ? MonthAtText(run, 0)
                               : MonthAtText(run, 0) + " to " + MonthAtText(run, run.Count - 1);
  std::vector<std::string> warnings;
  for (const Opt option : {Opt::Picture, Opt::Focus, Opt::Zoom}) {
    for (const std::string& value : options.Values(option)) {
      const MonthKey key = KeyedPathOf(value).Key;
      // Only dated keys can fall outside the run; months without a year were checked by
      // ReadPictureOptions.
      if (key.Year == 0 || PlaceIn(run, key)) continue;
      warnings.push_back(Flag(option) + " " + value + ": " + MonthKeyText(key) +
                         " is not among the calendar's months (" + span + "); left out");
    }
  }
  return warnings;
}

std::vector<std::string> SheetPictures(const CalendarSpec& spec) {
  // Sheets with the whole year on one page carry no photos.
  if (spec.YearOnPage) return {};
  std::vector<std::string> pictures;
  if (!spec.Cover.empty()) pictures.push_back(spec.Cover);
  for (std::int32_t place = 0; place < spec.Count; ++place) {
    const auto at = static_cast<std::size_t>(place);
    // One entry per printed month, empty when that month has no picture, after the cover if there
    // is one.
    if (spec.Months[at]) pictures.push_back(spec.Pictures[at]);
  }
  return pictures;
}

std::string PictureWarning(const PrintJob& job, const PrintedPicture& picture) {
  if (picture.Month == kCoverPlace) return ResolutionWarning(picture, "the cover");
  // The month by its name, with its year in a run across two years.
  const MonthRun months = job.Spec.Run();
  // With the year on one page, picture.Month indexes the titles directly; otherwise it is a run
  // place mapped to its calendar month. In a run from 2026-11 to 2027-02, place 2 gives January's
  // title followed by " 2027".
  std::string name = job.Spec.Names.Titles[static_cast<std::size_t>(
      job.Spec.YearOnPage ? picture.Month : months.MonthAt(picture.Month))];
  if (!job.Spec.YearOnPage && months.YearAt(0) != months.YearAt(months.Count - 1)) {
    name += " " + std::to_string(months.YearAt(picture.Month));
  }
  return ResolutionWarning(picture, name);
}

}  // namespace velmora
