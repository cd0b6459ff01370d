/*
 * Reads the holiday, event and birthday files into RunEvents for the spec's run of months, then
 * copies their day marks, source colours, event lines and notes into the CalendarSpec, and finally
 * adds the built-in regional holidays for each year the run touches. Holidays and events are kept
 * in separate RunEvents, so holidays never take a source colour. Birthday sources are told apart
 * by the index they reach after the events files are read, so the reading order matters: holidays,
 * then events, then birthdays. Warnings come back with holidays first, then events, then colours
 * and regions.
 */
#include "compose/job_events.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "compose/event_notes.h"
#include "compose/region_holidays.h"
#include "engine/month_run.h"
#include "events/ical_events.h"
#include "output/locale_names.h"

namespace velmora {

std::string SeenZone(const GivenOptions& options) {
  std::string zone = options.Has(Opt::Timezone) ? options.Value(Opt::Timezone) : SystemTimeZone();
  // An unknown zone, including an unknown --timezone, falls back to UTC without a warning.
  return IsKnownTimeZone(zone) ? zone : "UTC";
}

std::vector<std::string> AddEvents(const GivenOptions& options, CalendarSpec& spec,
                                   const FileReading& files) {
  // Found with the first file read: a calendar without files never loads libical.
  std::optional<std::string> seenZone;
  // The zone is worked out at most once and only when a file is read; after that the cached value
  // is reused.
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
  // With --event-color every calendar takes spec.EventColor. SourceColors has still run above, so
  // unreadable colours are still warned about.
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
  // Each entry is taken as a copy so that its Summary can be renamed.
  for (EventEntry entry : events.Entries) {
    entry.Summary =
        NoteName(entry, birthdays[static_cast<std::size_t>(entry.Source)], run.YearAt(entry.Place));
    all.emplace_back(std::move(entry), false);
  }
  // A timed event's start stands before its name on the designed sheets,
  // as the locale writes a time.
  const std::string timeLocale =
      options.Has(Opt::Locale) ? options.Value(Opt::Locale) : UserTimeLocale();
  // The sort is stable and holidays were added first, so on the same place and first day the
  // holidays stay ahead of the events.
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
    return std::tie(a.first.Place, a.first.FirstDay) < std::tie(b.first.Place, b.first.FirstDay);
  });
  for (const auto& [entry, holiday] : all) {
    const auto place = static_cast<std::size_t>(entry.Place);
    spec.EventLines[place].push_back(EntryText(entry));
    std::optional<TColor> color;
    // No colour is set for holidays or under --event-color.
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
      // Lines are ordered by the number each one starts with; atoi gives 0 when there is none.
      // Because the sort is stable, lines with the same day keep their order.
      std::stable_sort(lines.begin(), lines.end(), [](const std::string& x, const std::string& y) {
        return std::atoi(x.c_str()) < std::atoi(y.c_str());
      });
    }
  }
  return warnings;
}

}  // namespace velmora
