#include "holidays/chinese_calendar.h"

#include <cmath>
#include <vector>

#include "holidays/astronomy.h"
#include "holidays/civil_date.h"

namespace velmora {

namespace {

std::int64_t LocalDay(double seconds, std::int32_t zoneMinutes) {
  return static_cast<std::int64_t>(std::floor((seconds + zoneMinutes * 60.0) / 86400.0));
}

// The local days on which new moons fall, from before the first day to
// after the last.
std::vector<std::int64_t> NewMoonDays(std::int64_t first, std::int64_t last,
                                      std::int32_t zoneMinutes) {
  std::vector<std::int64_t> days;
  for (const PhaseMoment& moment :
       MoonPhasesBetween((first - 31) * 86400.0, (last + 31) * 86400.0)) {
    if (moment.Phase == MoonPhase::New) days.push_back(LocalDay(moment.Seconds, zoneMinutes));
  }
  return days;
}

// The start of the month that holds the winter solstice of the year.
std::int64_t EleventhMonth(std::int32_t year, const std::vector<std::int64_t>& newMoons,
                           std::int32_t zoneMinutes) {
  const std::int64_t solstice = LocalDay(SunReachesLongitude(year, 270), zoneMinutes);
  std::int64_t start = newMoons.front();
  for (std::int64_t day : newMoons) {
    if (day <= solstice) start = day;
  }
  return start;
}

// Whether the month from start to next (exclusive) holds a major term: the
// sun's longitude at local midnight crosses a multiple of 30 degrees.
bool HoldsMajorTerm(std::int64_t start, std::int64_t next, std::int32_t zoneMinutes) {
  const double offset = zoneMinutes * 60.0;
  const auto sector = [&](std::int64_t day) {
    return static_cast<int>(std::floor(SunLongitudeAt(day * 86400.0 - offset) / 30.0));
  };
  return sector(start) != sector(next);
}

}  // namespace

const std::vector<LunisolarCalendar::MonthStart>& LunisolarCalendar::MonthsFrom(
    std::int32_t year) const {
  if (const auto found = months_.find(year); found != months_.end()) return found->second;
  const std::int32_t zoneMinutes = zone_;
  const std::vector<std::int64_t> newMoons =
      NewMoonDays(DaysFromCivil({year, 11, 1}), DaysFromCivil({year + 1, 12, 31}), zoneMinutes);
  const std::int64_t first = EleventhMonth(year, newMoons, zoneMinutes);
  const std::int64_t last = EleventhMonth(year + 1, newMoons, zoneMinutes);
  std::vector<std::int64_t> starts;
  for (std::int64_t day : newMoons) {
    if (day >= first && day <= last) starts.push_back(day);
  }
  const bool leapYear = starts.size() == 14;  // 13 months and the next eleventh
  bool leapFound = false, newYearSeen = false;
  std::vector<MonthStart> months;
  std::int32_t number = 10;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    bool leap = false;
    if (leapYear && !leapFound && i > 0 && i + 1 < starts.size() &&
        !HoldsMajorTerm(starts[i], starts[i + 1], zoneMinutes)) {
      leap = leapFound = true;
    } else {
      number = number % 12 + 1;
    }
    // Months 11 and 12 before the New Year belong to the year that began
    // in this Gregorian year; the rest to the one that begins in the next.
    newYearSeen = newYearSeen || number == 1;
    months.push_back({starts[i], (newYearSeen ? year + 1 : year) + 2637, number, leap});
  }
  return months_.emplace(year, std::move(months)).first->second;
}

OtherDate LunisolarCalendar::DateOf(std::int64_t days) const {
  const std::int32_t year = CivilFromDays(days).Year;
  const std::vector<MonthStart>* run = &MonthsFrom(year);
  if (days < run->front().Day) run = &MonthsFrom(year - 1);
  const std::vector<MonthStart>& months = *run;
  for (std::size_t i = 0; i + 1 < months.size(); ++i) {
    if (days >= months[i].Day && days < months[i + 1].Day) {
      return {months[i].Year, months[i].Number, static_cast<std::int32_t>(days - months[i].Day) + 1,
              months[i].Leap};
    }
  }
  // Not reached: the months from the eleventh month of the year before run
  // past the end of this year.
  return {};
}

std::optional<std::int64_t> LunisolarCalendar::DaysOf(const OtherDate& date) const {
  const std::int32_t gregorian = date.Year - 2637;
  for (std::int32_t year : {gregorian - 1, gregorian}) {
    const std::vector<MonthStart>& months = MonthsFrom(year);
    for (std::size_t i = 0; i + 1 < months.size(); ++i) {
      const MonthStart& m = months[i];
      if (m.Year != date.Year || m.Number != date.Month || m.Leap != date.LeapMonth) continue;
      if (date.Day < 1 || date.Day > months[i + 1].Day - m.Day) return std::nullopt;
      return m.Day + date.Day - 1;
    }
  }
  return std::nullopt;
}

}  // namespace velmora
