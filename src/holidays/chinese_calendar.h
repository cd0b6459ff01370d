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
#include <optional>

#include "holidays/other_calendars.h"

namespace velmora {

// The date of a day count at a zone (minutes from UT); the year counts as
// ICU's Chinese extended year does (Gregorian year + 2637 from the New Year on).
OtherDate LunisolarDateOf(std::int64_t days, std::int32_t zoneMinutes);

// The day of a date; none when the year has no such month or the month no
// such day.
std::optional<std::int64_t> LunisolarDaysOf(const OtherDate& date, std::int32_t zoneMinutes);

}  // namespace velmora
