/*
 * Turns region codes, the built-in holiday catalog, another calendar system and the moon's phases
 * into text listings or into the per-place tables of a CalendarSpec. ListingFor reads the options
 * to decide whether a listing replaces the calendar, and checks the codes through
 * CheckedRegionCodes before RegionHolidays and RegionNotes read the catalog. AddHolidays,
 * AddOtherCalendar and AddMoon each find a date's place in the spec's month run with PlaceOf and
 * skip dates outside it. The other calendar's text goes after a day's corner text and the moon's
 * mark before it, so a shared corner reads the same whichever of the two runs first.
 */
#include "compose/region_holidays.h"

#include <algorithm>

#include "compose/option_values.h"
#include "engine/style.h"
#include "holidays/astronomy.h"
#include "holidays/holiday_catalog.h"

namespace velmora {

namespace {

// Every catalog read in this file goes through this one built-in catalog.
const HolidayCatalog& Catalog() {
  return HolidayCatalog::BuiltIn();
}

// Only ASCII letters are raised and every other byte passes unchanged, so "de-by" becomes "DE-BY"
// and UTF-8 text is left intact.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// "A, B or C".
std::string Alternatives(const std::vector<std::string>& codes) {
  std::string text;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // The last separator is " or " and the earlier ones are ", ": for three codes, i=1 adds ", "
    // and i=2 adds " or ". One code gives just that code, and none gives "".
    if (i > 0) text += i + 1 == codes.size() ? " or " : ", ";
    text += codes[i];
  }
  return text;
}

// A corner's text, joined to what it holds already.
void AddCorner(CalendarSpec& spec, const CivilDate& date, const std::string& text, bool before) {
  // PlaceOf takes a zero-based month, hence Month - 1; a negative place means the date lies
  // outside the spec's run, and nothing is added.
  const std::int32_t place = spec.Run().PlaceOf(date.Year, date.Month - 1);
  if (place < 0) return;
  auto& corners = spec.Corners[static_cast<std::size_t>(place)];
  // Each day keeps at most one corner: a second text for the same day is joined to the first with
  // a space, ahead of it when before is set, instead of adding an entry.
  for (DayCorner& corner : corners) {
    if (corner.Day == date.Day) {
      corner.Text = before ? text + " " + corner.Text : corner.Text + " " + text;
      return;
    }
  }
  corners.push_back({date.Day, text});
}

}  // namespace

// Codes are compared after upper-casing, so "de-by" and "DE-BY" count as one, and the result keeps
// first-seen order without duplicates. The first unknown code ends the whole check, and its
// message quotes the code as given.
std::vector<std::string> CheckedRegionCodes(const std::vector<std::string>& codes) {
  std::vector<std::string> checked;
  for (const std::string& given : codes) {
    const std::string code = Upper(given);
    if (!Catalog().Has(code)) {
      const std::vector<std::string> closest = Catalog().ClosestCodes(code);
      // With no close matches, the message points to the region listing instead of suggesting
      // codes.
      throw UsageError("unknown region \"" + given + "\"" +
                       (closest.empty() ? "; see velmora-print --list-regions"
                                        : "; did you mean " + Alternatives(closest) + "?"));
    }
    if (std::find(checked.begin(), checked.end(), code) == checked.end()) checked.push_back(code);
  }
  return checked;
}

std::vector<Holiday> RegionHolidays(const std::vector<std::string>& codes, std::int32_t year,
                                    const std::string& language, bool observances) {
  // The catalog's result holds both public days and observances; without observances, only entries
  // marked Public are kept.
  std::vector<Holiday> holidays = HolidaysOfRegions(Catalog(), codes, year, language);
  if (!observances) {
    std::erase_if(holidays, [](const Holiday& h) { return !h.Public; });
  }
  return holidays;
}

std::vector<std::string> RegionNotes(const std::vector<std::string>& codes) {
  std::vector<std::string> notes;
  for (const std::string& code : codes) {
    // Resolved is asked for each code, so the codes should be checked first. A note shared by
    // several regions appears once, in first-seen order.
    for (const std::string& note : Catalog().Resolved(code).Notes) {
      if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
    }
  }
  return notes;
}

std::string HolidayListing(const std::vector<Holiday>& holidays) {
  std::string text;
  // One tab-separated line per holiday, in the order given, with the date in ISO form.
  for (const Holiday& h : holidays) text += IsoText(h.Date) + "\t" + h.Name + "\n";
  return text;
}

std::string RegionListing(const std::string& language) {
  std::string text;
  // Each country's line is followed directly by the lines of its subdivisions.
  for (const RegionInfo& country : Catalog().Regions(language)) {
    text += country.Code + "\t" + country.Name + "\n";
    for (const RegionInfo& part : country.Subdivisions) {
      text += part.Code + "\t" + part.Name + "\n";
    }
  }
  return text;
}

std::optional<Listing> ListingFor(const GivenOptions& options, std::int32_t thisYear) {
  const std::string language = LanguageOf(options.Value(Opt::Locale));
  if (options.Has(Opt::ListRegions)) {
    if (options.Has(Opt::ListHolidays)) {
      throw UsageError("give either --list-regions or --list-holidays, not both");
    }
    // The region listing falls back to English when the locale gives no language, while holiday
    // names are asked for with the language as it stands.
    return Listing{RegionListing(language.empty() ? "en" : language), {}};
  }
  // Neither listing option was given, so nullopt tells the caller that no listing was asked for.
  if (!options.Has(Opt::ListHolidays)) return std::nullopt;
  if (!options.Has(Opt::HolidaysFor)) {
    throw UsageError("--list-holidays lists the holidays of --holidays-for CODE; give one");
  }
  const std::vector<std::string> codes = CheckedRegionCodes(options.Values(Opt::HolidaysFor));
  // Without --year, the year passed in as thisYear is listed.
  const std::int32_t year = options.Has(Opt::Year) ? ReadYear(options.Value(Opt::Year)) : thisYear;
  return Listing{
      HolidayListing(RegionHolidays(codes, year, language, options.Has(Opt::Observances))),
      RegionNotes(codes)};
}

void AddHolidays(CalendarSpec& spec, const std::vector<Holiday>& holidays) {
  for (const Holiday& h : holidays) {
    const std::int32_t place = spec.Run().PlaceOf(h.Date.Year, h.Date.Month - 1);
    if (place < 0) continue;
    const auto im = static_cast<std::size_t>(place);
    // Only public holidays set HolidayDays, which the classic path colours. The row is indexed by
    // the day number itself, so each row needs an index 31.
    if (h.Public) spec.HolidayDays[im][static_cast<std::size_t>(h.Date.Day)] = true;
    // An observance is written in the styles' quiet grey, not an event's colour.
    const std::optional<TColor> quiet =
        h.Public ? std::nullopt : std::optional<TColor>(WallStyle().Quiet);
    spec.Notes[im].push_back({h.Date.Day, h.Name, h.Public, quiet});
    // Every holiday, whether observance or not, also gets an event line such as "25  Christmas",
    // with two spaces after the day.
    spec.EventLines[im].push_back(std::to_string(h.Date.Day) + "  " + h.Name);
  }
}

std::string LanguageOf(const std::string& locale) {
  // The language ends at the first '_', '.' or '@'. When there is none, find_first_of gives npos
  // and the whole name is kept: "fr.UTF-8" gives "fr", "fr" stays "fr", and "" stays "".
  const std::string language = locale.substr(0, locale.find_first_of("_.@"));
  return language == "C" || language == "POSIX" ? "" : language;
}

void AddOtherCalendar(CalendarSpec& spec, CalendarSystem system, const std::string& locale) {
  const OtherCalendar calendar(system);
  const MonthRun run = spec.Run();
  for (std::int32_t place = 0; place < run.Count; ++place) {
    const auto im = static_cast<std::size_t>(place);
    // Only months selected in spec.Months get corners and a title addition.
    if (!spec.Months[im]) continue;
    // MonthAt is zero-based, while DaysInMonth, DaysFromCivil and the corner's date use months 1
    // to 12, hence + 1.
    const std::int32_t year = run.YearAt(place), month = run.MonthAt(place) + 1;
    const std::int32_t length = DaysInMonth(year, month);
    const std::int64_t first = DaysFromCivil({year, month, 1});
    for (std::int32_t day = 1; day <= length; ++day) {
      // Day counts run on from the 1st's count, so each Gregorian day is converted on its own.
      const std::int64_t days = first + day - 1;
      const OtherDate date = calendar.DateOf(days);
      std::string text = std::to_string(date.Day);
      // The other month's name is added where that month begins and on the Gregorian 1st, so a
      // sheet names the month it opens in even when that month began earlier.
      if (date.Day == 1 || day == 1) text += " " + calendar.MonthName(days, locale);
      AddCorner(spec, {year, month, day}, text, false);
    }
    // "Shevat – Adar 5787", or with both years when the year turns.
    const std::int64_t last = first + length - 1;
    const std::string from = calendar.MonthName(first, locale);
    const std::string to = calendar.MonthName(last, locale);
    const std::string fromYear = calendar.YearText(first, locale);
    const std::string toYear = calendar.YearText(last, locale);
    std::string title;
    // Both years are shown only when the sheet's first and last days fall in different years of
    // the other calendar. Otherwise one year is shown, with a single month name when the sheet
    // lies inside one month.
    if (fromYear != toYear) {
      title = from + " " + fromYear + " \u2013 " + to + " " + toYear;
    } else {
      title = (from == to ? from : from + " \u2013 " + to) + " " + toYear;
    }
    spec.TitleAdditions[im] = title;
  }
}

void AddMoon(CalendarSpec& spec, const std::string& zone, bool southern) {
  const MonthRun run = spec.Run();
  // Phases are computed per Gregorian year from the run's first year to its last; phases in months
  // outside the run are skipped.
  for (std::int32_t year = run.YearAt(0); year <= run.YearAt(run.Count - 1); ++year) {
    for (const PhaseDay& phase : MoonPhaseDays(year, zone)) {
      const std::string mark = PhaseMark(phase.Phase, southern);
      const std::int32_t place = run.PlaceOf(phase.Date.Year, phase.Date.Month - 1);
      if (place < 0) continue;
      // In a planner the mark becomes a quiet note in the day's row; otherwise it goes ahead of
      // any corner text of that day.
      if (spec.Style == StyleKind::Planner) {
        spec.Notes[static_cast<std::size_t>(place)].push_back(
            {phase.Date.Day, mark, false, PlannerStyle().Quiet});
      } else {
        AddCorner(spec, phase.Date, mark, true);
      }
    }
  }
}

}  // namespace velmora
