#include "compose/print_job.h"

#include <QDir>
#include <QFileInfoList>
#include <QImageReader>
#include <QPageLayout>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <tuple>

#include "compose/calendar_file.h"
#include "compose/event_notes.h"
#include "compose/option_values.h"
#include "compose/region_holidays.h"
#include "engine/failure.h"
#include "engine/month_names.h"
#include "engine/month_run.h"
#include "engine/picture_reader.h"
#include "events/ical_events.h"
#include "output/color_names.h"
#include "output/document_printer.h"
#include "output/faces.h"
#include "output/locale_names.h"
#include "output/paper.h"
#include "output/picture.h"

namespace velmora {

namespace {

TColor ColorOption(const GivenOptions& options, Opt key) {
  const auto color = ParseColorName(options.Value(key));
  if (!color) {
    throw UsageError(Flag(key) + " takes a colour name or #rrggbb, not \"" + options.Value(key) +
                     "\"");
  }
  return *color;
}

// A frame size as --size takes it: "2,1.5".
std::string SizeText(SizePositions size) {
  const auto inches = [](std::int32_t sixteenths) {
    std::string text = std::to_string(sixteenths / 16);
    std::int32_t rest = sixteenths % 16;
    if (rest == 0) return text;
    text += '.';
    // A sixteenth is 0.0625: at most four decimals, none trailing.
    std::int32_t tenThousandths = rest * 625;
    for (int digit = 1000; digit > 0 && tenThousandths > 0; digit /= 10) {
      text += static_cast<char>('0' + tenThousandths / digit);
      tenThousandths %= digit;
    }
    return text;
  };
  return inches(size.Width) + "," + inches(size.Height);
}

// A locale whose calendar is the built-in one: C, POSIX or any English.
bool IsEnglishOrC(const std::string& name) {
  return name == "C" || name.rfind("C.", 0) == 0 || name == "POSIX" || name.rfind("en", 0) == 0;
}

// "FAMILY,SIZE", or a family alone keeping the size.
CalendarFont WithFont(CalendarFont font, const std::string& text) {
  if (text.find(',') == std::string::npos && !text.empty()) {
    font.Name = text;
    return font;
  }
  const FontText given = ReadFont(text);
  font.Name = given.Family;
  font.Size = given.Size;
  return font;
}

// The zone that timed events and the moon's phases are seen in: --timezone,
// else the system's, else UTC.
std::string SeenZone(const GivenOptions& options) {
  std::string zone = options.Has(Opt::Timezone) ? options.Value(Opt::Timezone) : SystemTimeZone();
  return IsKnownTimeZone(zone) ? zone : "UTC";
}

// The holidays, events and birthdays of the files: marked on their days,
// noted with the run of days they cover in each month in their file's
// colour, and listed by month (holidays first on a day). With --event-color
// every event takes that colour. A birthday's name carries the age reached.
std::vector<std::string> AddEvents(const GivenOptions& options, CalendarSpec& spec,
                                   const FileReading& files) {
  // Found with the first file read: a calendar without files never loads libical.
  std::optional<std::string> seenZone;
  const auto zone = [&]() -> const std::string& {
    if (!seenZone) seenZone = SeenZone(options);
    return *seenZone;
  };
  const MonthRun run = spec.Run();
  RunEvents holidays(run), events(run);
  for (const std::string& file : options.Values(Opt::Holidays)) {
    files.Read([&] { AddEventsFile(holidays, file, zone()); });
  }
  for (const std::string& file : options.Values(Opt::Events)) {
    files.Read([&] { AddEventsFile(events, file, zone()); });
  }
  // Birthdays are events whose yearly names carry an age: their sources, by index.
  const std::size_t firstBirthdays = events.Sources.size();
  for (const std::string& file : options.Values(Opt::Birthdays)) {
    files.Read([&] { AddEventsFile(events, file, zone()); });
  }
  std::vector<bool> birthdays(events.Sources.size(), false);
  std::fill(birthdays.begin() + static_cast<std::ptrdiff_t>(firstBirthdays), birthdays.end(), true);
  std::vector<std::string> warnings = holidays.Warnings;
  warnings.insert(warnings.end(), events.Warnings.begin(), events.Warnings.end());
  const std::vector<TColor> colors = SourceColors(events.Sources, warnings);
  const bool oneColor = options.Has(Opt::EventColor);
  for (std::size_t i = 0; i < events.Sources.size(); ++i) {
    spec.EventCalendars.push_back({events.Sources[i].Name, oneColor ? spec.EventColor : colors[i]});
  }
  for (std::size_t place = 0; place < static_cast<std::size_t>(run.Count); ++place) {
    spec.HolidayDays[place] = holidays.Marked[place];
    spec.EventDays[place] = events.Marked[place];
  }
  std::vector<std::pair<EventEntry, bool>> all;
  for (const auto& entry : holidays.Entries) all.emplace_back(entry, true);
  for (EventEntry entry : events.Entries) {
    entry.Summary =
        NoteName(entry, birthdays[static_cast<std::size_t>(entry.Source)], run.YearAt(entry.Place));
    all.emplace_back(std::move(entry), false);
  }
  // A timed event's start stands before its name on the designed sheets,
  // as the locale writes a time.
  const std::string timeLocale =
      options.Has(Opt::Locale) ? options.Value(Opt::Locale) : UserTimeLocale();
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
    return std::tie(a.first.Place, a.first.FirstDay) < std::tie(b.first.Place, b.first.FirstDay);
  });
  for (const auto& [entry, holiday] : all) {
    const auto place = static_cast<std::size_t>(entry.Place);
    spec.EventLines[place].push_back(EntryText(entry));
    std::optional<TColor> color;
    if (!holiday && !oneColor) color = colors[static_cast<std::size_t>(entry.Source)];
    const std::string name =
        entry.StartMinute < 0 ? entry.Summary
                              : ShortTimeFor(timeLocale, entry.StartMinute) + " " + entry.Summary;
    const bool birthday = !holiday && birthdays[static_cast<std::size_t>(entry.Source)];
    spec.Notes[place].push_back(
        {entry.FirstDay, name, holiday, color, entry.LastDay, entry.ManyDays, birthday});
  }
  // The regions' holidays, built in.
  if (options.Has(Opt::HolidaysFor)) {
    const std::vector<std::string> codes = CheckedRegionCodes(options.Values(Opt::HolidaysFor));
    // Every year the run touches.
    for (std::int32_t year = run.YearAt(0); year <= run.YearAt(run.Count - 1); ++year) {
      AddHolidays(spec, RegionHolidays(codes, year, LanguageOf(options.Value(Opt::Locale)),
                                       options.Has(Opt::Observances)));
    }
    const std::vector<std::string> notes = RegionNotes(codes);
    warnings.insert(warnings.end(), notes.begin(), notes.end());
    // The files' lines and the regions' in the order of their days.
    for (auto& lines : spec.EventLines) {
      std::stable_sort(lines.begin(), lines.end(), [](const std::string& x, const std::string& y) {
        return std::atoi(x.c_str()) < std::atoi(y.c_str());
      });
    }
  }
  return warnings;
}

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

// The pictures of the months printed: one file for all, or a folder's
// images, matched by their names 01 to 24 to the places of the run or else
// the k-th image for the k-th month from the first. Every image is checked
// before anything is drawn; a broken one fails, naming it. Returns a
// warning when months printed have none.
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

// The framing of a place of the run from 1, or of the cover (0).
PictureFraming& FramingOf(CalendarSpec& spec, std::int32_t place) {
  return place == 0 ? spec.CoverFraming : spec.Framing[static_cast<std::size_t>(place - 1)];
}

// A framing of a printed place that has no photo is left out, and told:
// the Studio keeps a month's framing when its photo is taken away.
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

// An output file that is one of the inputs would overwrite it.
void CheckOutputIsNoInput(const GivenOptions& options, const std::string& output) {
  std::error_code error;
  for (const OptionInfo& info : PrintOptions()) {
    if ((info.Kind & kInput) == 0) continue;
    for (const std::string& value : options.Values(info.Key)) {
      if (std::filesystem::equivalent(output, KeyedPathOf(value).Path, error)) {
        throw UsageError("--output \"" + output + "\" is the " + Flag(info.Key) +
                         " file; give another name");
      }
    }
  }
}

// The wall's title of each place of a run, each with its own year; none
// for a locale ICU does not know.
std::optional<std::array<MonthTitle, kMostMonths>> RunTitlesFor(const std::string& locale,
                                                                const MonthRun& run) {
  std::array<MonthTitle, kMostMonths> titles;
  std::optional<std::array<MonthTitle, 12>> ofYear;
  for (std::int32_t place = 0; place < run.Count; ++place) {
    if (place == 0 || run.MonthAt(place) == 0) ofYear = MonthTitlesFor(locale, run.YearAt(place));
    if (!ofYear) return std::nullopt;
    titles[static_cast<std::size_t>(place)] =
        (*ofYear)[static_cast<std::size_t>(run.MonthAt(place))];
  }
  return titles;
}

// The regions' codes checked; another calendar's days and the moon's phases
// in the days. The regions' holidays come with the files' (AddEvents).
void AddBuiltInDays(const GivenOptions& options, CalendarSpec& spec,
                    const std::string& userLocale) {
  for (const Opt listing : {Opt::ListRegions, Opt::ListHolidays}) {
    if (options.Has(listing)) {
      throw UsageError(Flag(listing) + " prints a list, not a calendar; velmora-print answers it");
    }
  }
  if (options.Has(Opt::Observances) && !options.Has(Opt::HolidaysFor)) {
    throw UsageError("--observances goes with --holidays-for CODE");
  }
  if (options.Has(Opt::HolidaysFor)) CheckedRegionCodes(options.Values(Opt::HolidaysFor));
  if (options.Has(Opt::SecondCalendar)) {
    const std::string name = options.Value(Opt::SecondCalendar);
    const auto system = CalendarSystemNamed(name);
    if (!system) {
      throw UsageError("--second-calendar takes " + ValueAlternatives(ValueList::Calendars) +
                       ", not \"" + name + "\"");
    }
    const std::string locale = options.Has(Opt::Locale) ? options.Value(Opt::Locale)
                               : userLocale.empty()     ? "en"
                                                        : userLocale;
    AddOtherCalendar(spec, *system, locale);
  }
  if (options.Has(Opt::Southern) && !options.Has(Opt::Moon)) {
    throw UsageError("--southern goes with --moon");
  }
  if (options.Has(Opt::Moon)) {
    AddMoon(spec, SeenZone(options), options.Has(Opt::Southern));
  }
}

// The year and the run of months: --year, --start and --count.
void ReadRun(const GivenOptions& options, std::int32_t thisYear, CalendarSpec& spec) {
  spec.Year = options.Has(Opt::Year) ? ReadYear(options.Value(Opt::Year)) : thisYear;
  if (options.Has(Opt::Start)) {
    const MonthRun start = ReadStart(options.Value(Opt::Start));
    if (options.Has(Opt::Year) && start.FirstYear != spec.Year) {
      throw UsageError("--start " + options.Value(Opt::Start) + " is not in --year " +
                       options.Value(Opt::Year) + "; give one of them");
    }
    spec.Year = start.FirstYear;
    spec.FirstMonth = start.FirstMonth;
  }
  spec.Count = ReadNumber(ValueOrDefault(options, Opt::MonthCount), 1, kMostMonths, "--count");
  // The calendar ends with 9999, as --year and --start do.
  const std::int32_t monthsLeft = (9999 - spec.Year) * 12 + 12 - spec.FirstMonth;
  if (spec.Count > monthsLeft) {
    throw UsageError("a run of " + std::to_string(spec.Count) + " months from " +
                     std::to_string(spec.Year) + "-" + (spec.FirstMonth < 9 ? "0" : "") +
                     std::to_string(spec.FirstMonth + 1) +
                     " passes 9999-12, the last month that can be printed; give --count " +
                     std::to_string(monthsLeft) + " at most");
  }
}

// The style and the kind of its sheets, and every option given checked
// against them as the option table says which sheets each is for.
void ReadSheets(const GivenOptions& options, CalendarSpec& spec) {
  spec.Style = ReadStyle(ValueOrDefault(options, Opt::Style));
  if (options.Has(Opt::Kind)) ReadKindIsYear(options.Value(Opt::Kind));
  spec.YearOnPage = AsksForYearSheet(options);
  if (options.Has(Opt::Kind) && spec.Style != StyleKind::Classic &&
      spec.YearOnPage != (spec.Style == StyleKind::Planner)) {
    throw UsageError("--style " + options.Value(Opt::Style) + " is " +
                     (spec.YearOnPage ? "a month a sheet" : "the year on one sheet") +
                     "; leave out --kind");
  }
  const char* const styles[] = {"classic", "wall", "planner"};
  const unsigned sheets = SheetsOf(styles[static_cast<int>(spec.Style)], spec.YearOnPage);
  for (const OptionInfo& info : PrintOptions()) {
    if (options.Has(info.Key) && !IsFor(info.Key, sheets)) {
      throw UsageError(NotForSheets(info.Key, sheets));
    }
  }
  if (options.Has(Opt::Title) && !options.Has(Opt::Cover)) {
    throw UsageError("--title is the cover's: give --cover too");
  }
  spec.Cover = options.Value(Opt::Cover);
  spec.CoverTitle = options.Value(Opt::Title);
  if (options.Has(Opt::Months)) spec.Months = ReadMonths(options.Value(Opt::Months), spec.Count);
}

// The frames, the type and the colours.
void ReadLook(const GivenOptions& options, CalendarSpec& spec) {
  if (options.Has(Opt::WeekdayNames)) {
    spec.WeekdayNames = ReadNameWidth(options.Value(Opt::WeekdayNames));
  }
  spec.PictureCover = ReadPictureFitIsCover(ValueOrDefault(options, Opt::PictureFit));
  if (options.Has(Opt::Size)) {
    spec.Fit = options.Value(Opt::Size) == "fit";
    spec.FontFollowsFrame = spec.Fit && !options.Has(Opt::Font);
    if (!spec.Fit) spec.Size = ReadSize(options.Value(Opt::Size));
  }
  spec.Border = ReadBorder(ValueOrDefault(options, Opt::Border));
  // A month per page starts, as in the window, at three times the size.
  if (!spec.YearOnPage) spec.Font.Size *= 3;
  if (options.Has(Opt::Font) && spec.Style == StyleKind::Classic) {
    spec.Font = WithFont(spec.Font, options.Value(Opt::Font));
  } else if (options.Has(Opt::Font)) {
    // The designed styles' sizes are their own: a family alone.
    const std::string family = options.Value(Opt::Font);
    if (family.find(',') != std::string::npos || family.empty()) {
      throw UsageError("--font for --style " + options.Value(Opt::Style) +
                       " is a family alone, such as \"DejaVu Serif\"; the style sizes its texts");
    }
    spec.StyleFace = family;
  }
  if (options.Has(Opt::Color)) spec.Font.Color = ColorOption(options, Opt::Color);
  for (const Opt option : {Opt::HeadingFont, Opt::HeadingColor}) {
    if (options.Has(option) && !options.Has(Opt::Heading)) {
      throw UsageError(Flag(option) + " is for the heading: give --heading too");
    }
  }
  if (options.Has(Opt::Heading)) {
    CalendarFont heading = kStartFont;
    if (options.Has(Opt::HeadingFont)) heading = WithFont(heading, options.Value(Opt::HeadingFont));
    if (options.Has(Opt::HeadingColor)) heading.Color = ColorOption(options, Opt::HeadingColor);
    spec.Heading = heading;
  }
  spec.YearInTitle = !options.Has(Opt::NoYearInTitle);
  if (options.Has(Opt::EventColor)) spec.EventColor = ColorOption(options, Opt::EventColor);
  spec.Legend = !options.Has(Opt::NoLegend);
  if (options.Has(Opt::HolidayColor)) spec.HolidayColor = ColorOption(options, Opt::HolidayColor);
}

// The names and first day of --locale, or else of the user's locale
// unless it is English (whose names and Sunday the calendar has); then
// --week-start and --week-numbers.
void ReadNames(const GivenOptions& options, const std::string& userLocale, CalendarSpec& spec) {
  std::optional<LocaleCalendar> calendar;
  std::string localeName;
  if (options.Has(Opt::Locale)) {
    localeName = options.Value(Opt::Locale);
    calendar = LocaleCalendarFor(localeName);
    if (!calendar) {
      throw UsageError("unknown locale \"" + options.Value(Opt::Locale) +
                       "\"; give one such as de_DE, fr_FR or ja_JP");
    }
  } else if (!userLocale.empty() && !IsEnglishOrC(userLocale)) {
    localeName = userLocale;
    calendar = LocaleCalendarFor(userLocale);
  }
  // The designed styles name the months as people write them ("March"),
  // not as the window's frames do ("MARCH").
  if (!calendar && spec.Style != StyleKind::Classic) {
    localeName = "en_US";
    calendar = LocaleCalendarFor(localeName);
  }
  if (calendar && spec.Style != StyleKind::Classic) {
    spec.Names.RunTitles = RunTitlesFor(localeName, spec.Run());
    spec.Names.WeekHeader = calendar->WeekHeader;
    spec.Names.DayColors = calendar->DayColors;
  }
  if (calendar) {
    spec.Names.Titles = calendar->Months;
    spec.Names.SundayFirst = calendar->SundayFirst;
    spec.Names.ShortSundayFirst = calendar->ShortSundayFirst;
    spec.Names.LongSundayFirst = calendar->LongSundayFirst;
    spec.Names.Weekend = calendar->Weekend;
    spec.Names.RightToLeft = calendar->RightToLeft;
    spec.WeekStart = calendar->FirstDay;
  }
  // Week numbers keep the locale's first day; a row's number is its Monday's.
  spec.WeekNumbers = options.Has(Opt::WeekNumbers);
  if (options.Has(Opt::WeekStart)) spec.WeekStart = ReadWeekDay(options.Value(Opt::WeekStart));
}

// The pictures' options checked against the run, and the photos' framing.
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
  spec.PictureDpi = ReadNumber(ValueOrDefault(options, Opt::Dpi), 30, 2400, "--dpi");
}

CalendarSpec SpecFrom(const GivenOptions& options, std::int32_t thisYear,
                      const std::string& userLocale) {
  CalendarSpec spec;
  ReadRun(options, thisYear, spec);
  ReadSheets(options, spec);
  ReadLook(options, spec);
  ReadNames(options, userLocale, spec);
  ReadPictureOptions(options, spec);
  if (options.Has(Opt::Timezone) && !IsKnownTimeZone(options.Value(Opt::Timezone))) {
    throw UsageError("unknown time zone \"" + options.Value(Opt::Timezone) +
                     "\"; give one such as Europe/Berlin or America/New_York");
  }
  AddBuiltInDays(options, spec, userLocale);
  return spec;
}

// The quarter-inch margin of a printer's page, kept by a file for a shop
// that has neither a bleed nor a safe margin.
double PrinterMarginPoints(const PrintJob& job) {
  return PointsOfMm(PaperLayout(job.Paper, job.Landscape).margins(QPageLayout::Millimeter).left());
}

bool IsPdf(const std::string& name) {
  return name.size() >= 4 && QString::fromStdString(name.substr(name.size() - 4))
                                     .compare(".pdf", Qt::CaseInsensitive) == 0;
}

// What a print shop's options ask for: checked here so far as it does not
// depend on the paper.
ShopSetup ShopFrom(const GivenOptions& options, const PrintJob& job) {
  ShopSetup shop;
  if (options.Has(Opt::Bleed)) {
    shop.BleedMm = ReadMillimetres(options.Value(Opt::Bleed), kMaxBleedMm, "--bleed");
  }
  if (options.Has(Opt::Safe)) {
    shop.SafeMm = ReadMillimetres(options.Value(Opt::Safe), 1000, "--safe");
  }
  if (options.Has(Opt::Binding)) {
    const BindingText binding = ReadBinding(options.Value(Opt::Binding));
    shop.Binding = binding.Edge;
    shop.BindingMm = binding.Millimetres;
  }
  shop.Marks = options.Has(Opt::Marks);
  shop.PictureBleed = options.Has(Opt::PictureBleed);
  shop.Saddle = ReadPagesAreSaddle(ValueOrDefault(options, Opt::Pages));
  if (!job.Queue.empty()) {
    if (options.Has(Opt::Bleed) || shop.Marks) {
      throw UsageError(Flag(options.Has(Opt::Bleed) ? Opt::Bleed : Opt::Marks) +
                       " is for a file a shop trims; printers do not trim");
    }
    for (const Opt option : {Opt::Safe, Opt::Binding, Opt::PictureBleed, Opt::Pages}) {
      if (options.Has(option)) throw UsageError(Flag(option) + " is for a file, not --printer");
    }
  }
  const std::string name = job.Output;
  if (!IsPdf(name) && job.Queue.empty()) {
    if (shop.Marks) throw UsageError("--marks is for a PDF, not \"" + name + "\"");
    if (shop.Saddle) throw UsageError("--pages saddle is for a PDF, not \"" + name + "\"");
  }
  return shop;
}

}  // namespace

std::vector<std::string> SheetNames(const PrintJob& job) {
  const CalendarSpec& spec = job.Spec;
  if (spec.YearOnPage) return {RunYears(spec)};
  std::vector<std::string> names;
  if (!spec.Cover.empty()) names.push_back(RunYears(spec) + " \u00B7 Cover");
  const MonthRun run = spec.Run();
  for (std::int32_t place = 0; place < run.Count; ++place) {
    if (!spec.Months[static_cast<std::size_t>(place)]) continue;
    names.push_back(std::to_string(run.YearAt(place)) + " \u00B7 " +
                    spec.Names.Titles[static_cast<std::size_t>(run.MonthAt(place))]);
  }
  return names;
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

ShopPage ShopPageOf(const PrintJob& job) {
  QPageLayout paper;
  try {
    paper = PaperLayout(job.Paper, job.Landscape);
  } catch (const EPlatformError& failure) {
    throw UsageError(std::string(failure.what()) + "; give " +
                     ValueAlternatives(ValueList::Papers));
  }
  const QSizeF mm = paper.fullRect(QPageLayout::Millimeter).size();
  const std::string error = ShopSetupError(mm.width(), mm.height(), job.Shop);
  if (!error.empty()) throw UsageError(error);
  // In millimetres, as papers are defined: Qt's points are whole.
  return ShopPageFor(PointsOfMm(mm.width()), PointsOfMm(mm.height()), PrinterMarginPoints(job),
                     job.Shop);
}

PrintJob ComposePrintJob(const GivenOptions& options, std::int32_t thisYear,
                         const std::string& userLocale) {
  if (options.Has(Opt::Output) && options.Has(Opt::Printer)) {
    throw UsageError("give either --output or --printer, not both");
  }
  PrintJob job;
  job.Spec = SpecFrom(options, thisYear, userLocale);
  // A planner's twelve columns want a landscape sheet.
  job.Landscape = options.Has(Opt::Landscape) ||
                  (job.Spec.Style == StyleKind::Planner && !options.Has(Opt::Portrait));
  job.Paper = options.Value(Opt::Paper);
  // --locale gives the paper as LANG does, for a file.
  if (job.Paper.empty() && options.Has(Opt::Locale) && !options.Has(Opt::Printer)) {
    job.Paper = LocaleCalendarFor(options.Value(Opt::Locale))->Paper;
  }
  if (options.Has(Opt::Printer)) {
    job.Queue = options.Value(Opt::Printer);
    job.Copies = ReadNumber(ValueOrDefault(options, Opt::Copies), 1, 999, "--copies");
  } else {
    if (options.Has(Opt::Copies)) {
      throw UsageError("--copies is for a printer: give --printer too, or print the file twice");
    }
    job.Output = options.Has(Opt::Output) ? options.Value(Opt::Output)
                                          : "calendar-" + std::to_string(job.Spec.Year) + ".pdf";
    CheckOutputIsNoInput(options, job.Output);
  }
  job.Shop = ShopFrom(options, job);
  if (job.Shop.PictureBleed) {
    // The reach of a photo that runs off, from the printable area.
    const ShopPage page = ShopPageOf(job);
    job.Spec.PictureRunOff = {page.Content.Left - page.Reach.Left,
                              page.Content.Top - page.Reach.Top,
                              page.Reach.Right() - page.Content.Right()};
  }
  return job;
}

std::vector<std::string> SheetFileNames(const CalendarSpec& spec) {
  std::vector<std::string> sheets;
  if (spec.YearOnPage) return sheets;
  if (!spec.Cover.empty()) sheets.emplace_back("cover");
  const MonthRun run = spec.Run();
  for (std::int32_t place = 0; place < run.Count; ++place) {
    if (!spec.Months[static_cast<std::size_t>(place)]) continue;
    const std::int32_t month = run.MonthAt(place) + 1;
    sheets.push_back(std::to_string(run.YearAt(place)) + (month < 10 ? "-0" : "-") +
                     std::to_string(month));
  }
  return sheets;
}

QPageLayout JobPageLayout(const PrintJob& job) {
  if (job.Shop == ShopSetup{}) {
    try {
      return PaperLayout(job.Paper, job.Landscape);
    } catch (const EPlatformError& failure) {
      throw UsageError(std::string(failure.what()) + "; give " +
                       ValueAlternatives(ValueList::Papers));
    }
  }
  // The page for a shop: the paper with its bleed (and slug), drawn from
  // inside the safe margin and the binding band.
  const ShopPage page = ShopPageOf(job);
  // Qt's page is in whole points and drawn from its top: a PDF's page is
  // made a whole number of steps of whole dots, past the exact page that
  // its boxes then set, so that every margin lands on whole dots. An
  // image holds the page as near as whole points come.
  const auto steps = [](double points) { return std::ceil(points / kDotPoints) * kDotPoints; };
  const bool image = !job.Output.empty() && !IsPdf(job.Output);
  const QSizeF whole = image ? QSizeF(std::round(page.MediaWidth), std::round(page.MediaHeight))
                             : QSizeF(steps(page.MediaWidth), steps(page.MediaHeight));
  return QPageLayout(
      QPageSize(whole, QPageSize::Point, QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
      QMarginsF(page.Content.Left, page.Content.Top, whole.width() - page.Content.Right(),
                whole.height() - page.Content.Bottom()),
      QPageLayout::Point);
}

std::string SaddleNote(std::int32_t sheets, std::int32_t blank) {
  return "--pages saddle: " + std::to_string(blank) + " blank " + (blank == 1 ? "page" : "pages") +
         " after the " + std::to_string(sheets) + " sheets, to make " +
         std::to_string(sheets + blank);
}

std::unique_ptr<TPrinter> MakeJobPrinter(const PrintJob& job,
                                         const std::function<void(const std::string&)>& warn,
                                         FileCalls& files, CupsService& cups) {
  if (!job.Queue.empty()) {
    return MakeQueuePrinter({job.Queue, job.Paper, job.Landscape, job.Copies, job.Pages, ""}, warn,
                            files, cups);
  }
  if (!IsKnownOutputFormat(job.Output)) {
    throw UsageError("--output must end in .pdf, .png or .svg, not \"" + job.Output + "\"");
  }
  const QPageLayout layout = JobPageLayout(job);
  const std::vector<std::string> sheets = SheetFileNames(job.Spec);
  if (job.Shop == ShopSetup{})
    return MakeFilePrinter(job.Output, layout, job.Spec.PictureDpi, sheets, files);
  return MakeFilePrinter(
      job.Output, layout, job.Spec.PictureDpi, sheets, files,
      ShopSheets{ShopPageOf(job), job.Shop, SheetNames(job), [warn](int sheets, int blank) {
                   if (warn) warn(SaddleNote(sheets, blank));
                 }});
}

std::vector<std::string> CheckJob(const PrintJob& job, TPrinter& printer) {
  const CalendarSpec& spec = job.Spec;
  const std::int32_t pageWidth = printer.PageWidth(), pageHeight = printer.PageHeight();
  const std::int32_t dpiX = printer.GetDeviceCaps(LOGPIXELSX);
  const std::int32_t dpiY = printer.GetDeviceCaps(LOGPIXELSY);
  const SizePositions largest = LargestFrameFor(spec, pageWidth, pageHeight, dpiX, dpiY);
  if (spec.Size && (spec.Size->Width > largest.Width || spec.Size->Height > largest.Height)) {
    throw UsageError("--size " + SizeText(*spec.Size) +
                     " does not fit the paper's printable area; the largest that fits is " +
                     SizeText(largest));
  }
  std::vector<std::string> warnings;
  const SizePositions frame = FrameSizeFor(spec, pageWidth, pageHeight, dpiX, dpiY);
  if (!FontFitsFrame(spec, frame, dpiY)) {
    warnings.push_back("the font's " + std::to_string(spec.Font.Size) +
                       " points are too large for a frame of " + SizeText(frame) +
                       " inches: the month runs over it");
  }
  if (!spec.StyleFace.empty() && !FaceDrawnFor(spec.StyleFace).empty()) {
    warnings.push_back("there is no font \"" + spec.StyleFace + "\"; the style's \"" +
                       (spec.Style == StyleKind::Planner ? PlannerStyle() : WallStyle()).Face +
                       "\" is used");
  }
  for (const std::string& family : {spec.Font.Name, spec.Heading ? spec.Heading->Name : ""}) {
    if (family.empty()) continue;
    const std::string drawn = FaceDrawnFor(family);
    if (!drawn.empty()) {
      warnings.push_back("there is no font \"" + family + "\"; \"" + drawn + "\" is used");
    }
  }
  return warnings;
}

std::vector<std::string> CheckScripts(const CalendarSpec& spec) {
  std::vector<std::string> texts(spec.Names.Titles.begin(), spec.Names.Titles.end());
  texts.push_back(spec.CoverTitle);
  for (const auto* names :
       {&spec.Names.SundayFirst, &spec.Names.ShortSundayFirst, &spec.Names.LongSundayFirst}) {
    texts.insert(texts.end(), names->begin(), names->end());
  }
  for (const auto& notes : spec.Notes) {
    for (const DayNote& note : notes) texts.push_back(note.Text);
  }
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  const std::string face = spec.Style == StyleKind::Classic ? spec.Font.Name : StyleOf(spec).Face;
  std::vector<std::string> warnings;
  for (const std::string& text : TextsWithoutFace(texts, face)) {
    warnings.push_back("no installed font has every character of \"" + text +
                       "\"; it prints with empty boxes");
  }
  return warnings;
}

bool FileReading::Read(const std::function<void()>& read) const {
  if (!Warn) {
    read();
    return true;
  }
  try {
    read();
    return true;
  } catch (const UsageError&) {
    throw;
  } catch (const std::exception& failure) {
    Warn(failure.what());
    return false;
  }
}

std::vector<std::string> ReadJobFiles(const GivenOptions& options, const PictureReader& pictures,
                                      CalendarSpec& spec, const FileReading& reading) {
  if (options.Has(Opt::MonthsFile)) {
    reading.Read([&] {
      const std::string path = options.Value(Opt::MonthsFile);
      const std::vector<std::string> lines = LoadMonthNamesFile(path);
      const std::string problem = MonthNamesShapeProblem(lines);
      if (!problem.empty()) {
        throw EPlatformError("The file \"" + path + "\" is no months file: " + problem);
      }
      spec.Names = NamesFromLines(lines);
    });
  }
  if (!spec.Cover.empty() && !reading.Read([&] { pictures.SizeOf(spec.Cover); })) {
    spec.Cover.clear();  // passed over: the calendar goes without its cover
  }
  std::vector<std::string> warnings = AddEvents(options, spec, reading);
  for (std::string& warning : AddPictures(options, pictures, spec, reading)) {
    warnings.push_back(std::move(warning));
  }
  for (std::string& warning : LeaveOutFramingWithoutPhotos(options, spec)) {
    warnings.push_back(std::move(warning));
  }
  return warnings;
}

std::string CalendarTitle(const PrintJob& job) {
  const CalendarSpec& spec = job.Spec;
  if (spec.YearOnPage) return RunYears(spec);
  const auto end = spec.Months.begin() + spec.Count;
  const auto first = std::find(spec.Months.begin(), end, true);
  if (first == end || std::count(spec.Months.begin(), end, true) > 1) return RunYears(spec);
  const auto place = static_cast<std::int32_t>(first - spec.Months.begin());
  const MonthRun run = spec.Run();
  return spec.Names.Titles[static_cast<std::size_t>(run.MonthAt(place))] + " " +
         std::to_string(run.YearAt(place));
}

PrintJob PrintFromOptions(const GivenOptions& given, const PrintRun& run) {
  std::vector<std::string> fileWarnings;
  const GivenOptions options = WithCalendarFile(given, fileWarnings);
  for (const std::string& warning : fileWarnings) run.Warn(warning);
  PrintJob job = ComposePrintJob(options, run.ThisYear, run.UserLocale);
  if (!job.Queue.empty()) job.Pages = run.Pages;
  const std::unique_ptr<TPrinter> printer =
      run.MakePrinter ? run.MakePrinter(job) : MakeJobPrinter(job, run.Warn, *run.Files, *run.Cups);
  for (const std::string& warning : CheckJob(job, *printer)) run.Warn(warning);
  // A face that is not here gives way to the style's, as told.
  if (!FaceDrawnFor(job.Spec.StyleFace).empty()) job.Spec.StyleFace.clear();
  FallBackForHan(job.Spec.Style == StyleKind::Classic ? job.Spec.Font.Name
                                                      : StyleOf(job.Spec).Face);
  const ImageFiles files;
  const PictureReader& pictures = run.Pictures != nullptr ? *run.Pictures : files;
  const FileReading reading{run.SkipBrokenFiles ? run.Warn : Warning()};
  for (const std::string& warning : ReadJobFiles(options, pictures, job.Spec, reading)) {
    run.Warn(warning);
  }
  for (const std::string& warning : CheckScripts(job.Spec)) run.Warn(warning);
  const CalendarResult result = PrintCalendar(*printer, job.Spec, &pictures);
  if (result.LinesLeftOut > 0) {
    const bool one = result.LinesLeftOut == 1;
    run.Warn(std::to_string(result.LinesLeftOut) + " event " +
             (one ? "line did not fit" : "lines did not fit") + " above the months and " +
             (one ? "was" : "were") + " left out");
  }
  for (const PrintedPicture& picture : result.Pictures) {
    const std::string warning = PictureWarning(job, picture);
    if (!warning.empty()) run.Warn(warning);
  }
  if (run.Printed) run.Printed(result);
  return job;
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
