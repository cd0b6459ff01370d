#pragma once
// The Chinese lunisolar calendar as China's standard (GB/T 33661-2017) and
// the Hong Kong Observatory compute it: a month begins on the day of the new
// moon at the calendar's meridian (UTC+8 for China, UTC+9 for Korea); the
// month holding the winter solstice is the eleventh; in a year of thirteen
// months between two eleventh months, the first month holding no major solar
// term (the sun at a multiple of 30 degrees) is the leap month, numbered as
// the month before it. Moments come from astronomy.h. ICU's Chinese calendar
// computes the new moon less precisely and puts some months a day late
// (February 2027), so the calendar is computed here. Pure functions; any
// thread.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "holidays/other_calendars.h"

namespace velmora {

// The calendar at a zone (minutes from UT). It keeps the months it has
// computed, so one object is used by one thread at a time.
class LunisolarCalendar {
 public:
  explicit LunisolarCalendar(std::int32_t zoneMinutes) : zone_(zoneMinutes) {}

  // The date of a day count; the year counts as ICU's Chinese extended year
  // does (Gregorian year + 2637 from the New Year on).
  OtherDate DateOf(std::int64_t days) const;
  // The day of a date; none when the year has no such month or the month
  // no such day.
  std::optional<std::int64_t> DaysOf(const OtherDate& date) const;

 private:
  struct MonthStart {
    std::int64_t Day;
    std::int32_t Year, Number;
    bool Leap;
  };
  // The months from the eleventh month of a Gregorian year to the eleventh
  // of the next, the latter included as the last entry.
  const std::vector<MonthStart>& MonthsFrom(std::int32_t year) const;

  std::int32_t zone_;
  mutable std::map<std::int32_t, std::vector<MonthStart>> months_;
};

}  // namespace velmora
