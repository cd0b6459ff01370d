/*
 * Turns a region's parsed rules into dated holidays for one Gregorian year. RuleDays maps a rule's
 * date to day counts, and HolidaysInYear runs it over the asked year and both neighbours, applies
 * each rule's moves, then adds bridge days between public holidays and substitute days in date
 * order, and finally keeps only what lands in the asked year. One CalendarSet lives for each
 * HolidaysInYear call, so each other calendar the rules ask for is built at most once per call.
 * Names come from NameIn, with the region's language as fallback.
 */
#include "holidays/holiday_eval.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "holidays/astronomy.h"

namespace velmora {

namespace {

// For nth > 0 it steps from the month's first day to the first matching weekday and then whole
// weeks on; for nth < 0 it steps back from the last day. Example: Monday (1) in a month whose 1st
// is a Wednesday (3) gives (1 - 3 + 7) % 7 = 5, so the first Monday is the 6th and nth 2 the 13th.
std::int64_t NthWeekday(std::int32_t year, std::int32_t month, std::int32_t weekday,
                        std::int32_t nth) {
  if (nth > 0) {
    const std::int64_t first = DaysFromCivil({year, month, 1});
    return first + (weekday - WeekdayOf(first) + 7) % 7 + 7 * (nth - 1);
  }
  const std::int64_t last = DaysFromCivil({year, month, DaysInMonth(year, month)});
  // The + 7 keeps the % operand non-negative, since C++ gives a remainder the sign of the
  // dividend.
  return last - (WeekdayOf(last) - weekday + 7) % 7 - 7 * (-nth - 1);
}

// The days of a date of another calendar within the Gregorian year.
std::vector<std::int64_t> OtherCalendarDays(const DateRule& date, std::int32_t year,
                                            const OtherCalendar& calendar) {
  const std::int64_t first = DaysFromCivil({year, 1, 1});
  const std::int64_t last = DaysFromCivil({year, 12, 31});
  // The other calendar's year at Gregorian 1 January; the years before and after are tried too, so
  // a date whose year starts mid-way through the Gregorian year is found, and a lunar date can
  // fall in the year twice.
  const std::int32_t otherYear = calendar.DateOf(first).Year;
  std::vector<std::int64_t> days;
  for (std::int32_t y = otherYear - 1; y <= otherYear + 1; ++y) {
    OtherDate other{y, date.Month, date.Day, date.LeapMonth};
    auto found = calendar.DaysOf(other);
    // The 30th of a month that has 29 days this year is kept on its last
    // day: a rule never names such a day unless it means the month's end.
    if (!found && date.Day == 30 && !date.LeapMonth) {
      other.Day = 29;
      found = calendar.DaysOf(other);
      // The 29th's day count plus one, the day a 30th would have had.
      if (found) ++*found;
    }
    if (!found) continue;
    // The offset is added before the range test, so a date pushed across New Year counts in the
    // year it lands in.
    const std::int64_t day = *found + date.Offset;
    if (day >= first && day <= last) days.push_back(day);
  }
  return days;
}

}  // namespace

// Builds the calendar for a system on first ask; operator[] inserts an empty pointer for a new
// system, which make_unique then fills. The returned reference lives as long as the set, which
// owns each calendar.
const OtherCalendar& CalendarSet::Get(CalendarSystem system) {
  std::unique_ptr<OtherCalendar>& calendar = calendars_[system];
  if (!calendar) calendar = std::make_unique<OtherCalendar>(system);
  return *calendar;
}

std::vector<std::int64_t> RuleDays(const DateRule& date, std::int32_t year,
                                   CalendarSet& calendars) {
  std::int64_t day = 0;
  switch (date.Kind) {
    case DateKind::Fixed:
      // A Fixed 02-29 gives no day in a common year rather than rolling into March.
      if (date.Day > DaysInMonth(year, date.Month)) return {};
      day = DaysFromCivil({year, date.Month, date.Day});
      break;
    case DateKind::OneOff:
      if (date.Year != year) return {};
      day = DaysFromCivil({year, date.Month, date.Day});
      break;
    case DateKind::NthWeekday:
      day = NthWeekday(year, date.Month, date.Weekday, date.Nth);
      break;
    case DateKind::OnOrAfter: {
      const std::int64_t from = DaysFromCivil({year, date.Month, date.Day});
      // Example: a Month-Day on a Thursday (4) with rule weekday Monday (1) gives (1 - 4 + 7) % 7
      // = 4 days on; a matching weekday gives 0, so the day itself counts.
      day = from + (date.Weekday - WeekdayOf(from) + 7) % 7;
      break;
    }
    case DateKind::OnOrBefore: {
      const std::int64_t from = DaysFromCivil({year, date.Month, date.Day});
      day = from - (WeekdayOf(from) - date.Weekday + 7) % 7;
      break;
    }
    case DateKind::Easter:
      day = WesternEaster(year);
      break;
    case DateKind::Orthodox:
      day = OrthodoxEaster(year);
      break;
    case DateKind::OtherCalendar:
      // Returns at once because OtherCalendarDays has already added the offset, which is why the
      // offset step below tests the kind.
      return OtherCalendarDays(date, year, calendars.Get(date.Calendar));
    case DateKind::Sun: {
      const CivilDate civil =
          DayAtOffset(SunReachesLongitude(year, date.Longitude), date.ZoneMinutes);
      day = DaysFromCivil(civil);
      break;
    }
  }
  if (date.Kind != DateKind::OtherCalendar) day += date.Offset;
  return {day};
}

// Both bounds are inclusive; unset ones are the int32 limits, so they never exclude a year.
bool RuleHolds(const HolidayRule& rule, std::int32_t year) {
  return year >= rule.FromYear && year <= rule.UntilYear &&
         std::find(rule.ExceptYears.begin(), rule.ExceptYears.end(), year) ==
             rule.ExceptYears.end();
}

namespace {

// The nearest day with the weekday the shift sends the day's weekday to;
// none when no shift takes that weekday. dir tells which way it went.
bool Shifted(const std::vector<WeekdayShift>& shifts, std::int64_t day, std::int64_t& to,
             std::int32_t& dir) {
  // Only the first shift whose From matches counts; ties go forward. Example: sat>mon gives
  // forward 2, back 5, so the Monday two days on; sun>fri gives forward 5, back 2, so the Friday
  // before with dir -1. From equal to To leaves the day in place.
  const std::int32_t weekday = WeekdayOf(day);
  for (const WeekdayShift& shift : shifts) {
    if (shift.From != weekday) continue;
    const std::int32_t forward = (shift.To - weekday + 7) % 7;
    const std::int32_t back = 7 - forward;
    dir = forward <= back ? 1 : -1;
    to = day + (dir > 0 ? forward : -back);
    return true;
  }
  return false;
}

// One dated occurrence; Rule is null only for a bridge day, so bridges must be handled before Rule
// is read.
struct Found {
  std::int64_t Day;
  const HolidayRule* Rule;
  bool Substitute = false;
  bool Bridge = false;
};

}  // namespace

std::vector<Holiday> HolidaysInYear(const RegionRules& rules, std::int32_t year,
                                    const std::string& language) {
  // The years either side too: a substitute or a move can cross New Year.
  std::vector<Found> found;
  CalendarSet calendars;
  for (const HolidayRule& rule : rules.Holidays) {
    for (std::int32_t y = year - 1; y <= year + 1; ++y) {
      if (!RuleHolds(rule, y)) continue;
      for (std::int64_t day : RuleDays(rule.Date, y, calendars)) {
        std::int64_t to = 0;
        std::int32_t dir = 0;
        // A move replaces the day, so the bridge and substitute passes see only the moved day.
        if (Shifted(rule.Moves, day, to, dir)) day = to;
        found.push_back({day, &rule});
      }
    }
  }
  // Date order lets the substitute pass give earlier holidays the nearer free days.
  std::sort(found.begin(), found.end(),
            [](const Found& a, const Found& b) { return a.Day < b.Day; });

  // Only public holidays block bridges and substitutes; observances do not.
  std::set<std::int64_t> publicDays;
  for (const Found& f : found) {
    if (f.Rule->Public) publicDays.insert(f.Day);
  }
  // The bridge: a day that is no holiday between two public holidays.
  std::vector<Found> added;
  // Example: public days 10 and 12 with 11 not public give a bridge on 11.
  if (!rules.BridgeNames.empty()) {
    for (std::int64_t day : publicDays) {
      if (publicDays.count(day + 2) && !publicDays.count(day + 1)) {
        added.push_back({day + 1, nullptr, false, true});
      }
    }
    // Added after the scan, so a bridge never makes another, and substitutes then skip bridge
    // days.
    for (const Found& f : added) publicDays.insert(f.Day);
  }
  // Substitute days in date order, each on the first day in its direction
  // that is neither a holiday nor another substitute nor a day it shifts from.
  std::set<std::int64_t> taken = publicDays;
  for (const Found& f : found) {
    std::int64_t to = 0;
    std::int32_t dir = 0;
    // Checked for observances too, on the day after any move.
    if (!Shifted(f.Rule->Substitutes, f.Day, to, dir)) continue;
    const auto shiftsFrom = [&](std::int64_t day) {
      return std::any_of(f.Rule->Substitutes.begin(), f.Rule->Substitutes.end(),
                         [&](const WeekdayShift& s) { return s.From == WeekdayOf(day); });
    };
    while (taken.count(to) || shiftsFrom(to)) to += dir;
    // Marking the day taken keeps substitutes apart: a Saturday and a Sunday holiday with
    // sat>mon,sun>mon take Monday and then Tuesday.
    taken.insert(to);
    added.push_back({to, f.Rule, true, false});
  }
  found.insert(found.end(), added.begin(), added.end());

  const std::string fallback = rules.Language;
  std::vector<Holiday> holidays;
  for (const Found& f : found) {
    const CivilDate date = CivilFromDays(f.Day);
    // Days outside the asked year are dropped only now, after the neighbours' moves, bridges and
    // substitutes are placed.
    if (date.Year != year) continue;
    if (f.Bridge) {
      holidays.push_back({date, NameIn(rules.BridgeNames, language, fallback), true});
      continue;
    }
    std::string name = NameIn(f.Rule->Names, language, fallback);
    if (f.Substitute) {
      std::string pattern = NameIn(rules.SubstituteNames, language, fallback);
      // An English default when the region names no pattern; a pattern without {} becomes the
      // whole name.
      if (pattern.empty()) pattern = "{} (substitute day)";
      const auto at = pattern.find("{}");
      name = at == std::string::npos ? pattern : pattern.replace(at, 2, name);
    }
    holidays.push_back({date, name, f.Rule->Public});
  }
  std::sort(holidays.begin(), holidays.end(), [](const Holiday& a, const Holiday& b) {
    if (a.Date != b.Date) return a.Date < b.Date;
    if (a.Public != b.Public) return a.Public;
    return a.Name < b.Name;
  });
  // Removes neighbours equal in date, name and Public, so the same holiday reached twice appears
  // once.
  holidays.erase(std::unique(holidays.begin(), holidays.end()), holidays.end());
  return holidays;
}

}  // namespace velmora
