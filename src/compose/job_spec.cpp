#include "compose/job_spec.h"

#include <optional>

#include "compose/job_days.h"
#include "compose/job_pictures.h"
#include "compose/option_values.h"
#include "engine/failure.h"
#include "engine/month_run.h"
#include "events/ical_events.h"
#include "output/color_names.h"
#include "output/locale_names.h"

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

}  // namespace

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

}  // namespace velmora
