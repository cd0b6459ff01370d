#pragma once
// Dates of the proleptic Gregorian calendar as day counts, and the Easter
// dates the holiday rules count from. Pure functions; any thread.
#include <compare>
#include <cstdint>
#include <string>

namespace velmora {

struct CivilDate {
  std::int32_t Year = 1970, Month = 1, Day = 1;  // Month 1 to 12
  auto operator<=>(const CivilDate&) const = default;
};

// Days since 1970-01-01 (negative before it), and back.
std::int64_t DaysFromCivil(const CivilDate& date);
CivilDate CivilFromDays(std::int64_t days);

// 0 = Sunday to 6 = Saturday.
std::int32_t WeekdayOf(std::int64_t days);
std::int32_t DaysInMonth(std::int32_t year, std::int32_t month);

// The day count of a date of the Julian calendar.
std::int64_t DaysFromJulian(const CivilDate& date);

// Easter Sunday of the Gregorian computus, and of the Julian computus that the
// Orthodox churches keep, both as Gregorian day counts.
std::int64_t WesternEaster(std::int32_t year);
std::int64_t OrthodoxEaster(std::int32_t year);

// "2027-03-28".
std::string IsoText(const CivilDate& date);

}  // namespace velmora
