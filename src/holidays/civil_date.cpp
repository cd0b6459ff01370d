/*
 * Converts proleptic Gregorian dates to and from day counts since 1970-01-01, and from those
 * counts derives weekdays, month lengths, Julian-calendar days and the Western and Orthodox Easter
 * Sundays.
 */
#include "holidays/civil_date.h"

#include <cstdio>

namespace velmora {

// The era arithmetic of the proleptic Gregorian calendar: 400-year eras of
// 146097 days, years counted from March so that the leap day comes last.
std::int64_t DaysFromCivil(const CivilDate& date) {
  // January and February count as months 11 and 12 of the year before. 1970-01-01 thus gives y
  // 1969, era 4, yoe 369, mp 10, doy 306 and doe 135080, and 4 × 146097 + 135080 − 719468 = 0.
  const std::int64_t y = date.Year - (date.Month <= 2 ? 1 : 0);
  // Taking 399 off first makes the division floor for negative years.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (date.Month + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + date.Day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(std::int64_t days) {
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const auto day = static_cast<std::int32_t>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts months from March, so 10 and 11 are January and February, whose year the next line
  // raises by one.
  const auto month = static_cast<std::int32_t>(mp < 10 ? mp + 3 : mp - 9);
  const auto year = static_cast<std::int32_t>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// % keeps the sign of days, giving -6 to 6, and adding 11 keeps the sum positive: day 0 gives 4,
// Thursday, and day -1 gives 3, Wednesday.
std::int32_t WeekdayOf(std::int64_t days) {
  // 1970-01-01 was a Thursday.
  return static_cast<std::int32_t>(((days % 7) + 11) % 7);
}

std::int32_t DaysInMonth(std::int32_t year, std::int32_t month) {
  static constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // month must lie from 1 to 12, as it indexes kDays directly.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::int64_t DaysFromJulian(const CivilDate& date) {
  // The Julian Day Number of the date (Meeus, Astronomical Algorithms, ch. 7),
  // less that of 1970-01-01.
  const std::int64_t a = (14 - date.Month) / 12;
  const std::int64_t y = date.Year + 4800 - a;
  const std::int64_t m = date.Month + 12 * a - 3;
  const std::int64_t jdn = date.Day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
  // Julian 1969-12-19 gives jdn 2440588 and so day 0.
  return jdn - 2440588;
}

std::int64_t WesternEaster(std::int32_t year) {
  // The anonymous Gregorian algorithm (Meeus, ch. 8).
  const std::int32_t a = year % 19, b = year / 100, c = year % 100;
  const std::int32_t d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  const std::int32_t h = (19 * a + b - d - g + 15) % 30;
  const std::int32_t i = c / 4, k = c % 4;
  const std::int32_t l = (32 + 2 * e + 2 * i - h - k) % 7;
  const std::int32_t m = (a + 11 * h + 22 * l) / 451;
  const std::int32_t month = (h + l - 7 * m + 114) / 31;
  const std::int32_t day = (h + l - 7 * m + 114) % 31 + 1;
  // For 2027, a = 13, h = 1, l = 5 and m = 0, so the sum 120 gives month 3, day 28.
  return DaysFromCivil({year, month, day});
}

std::int64_t OrthodoxEaster(std::int32_t year) {
  // The Julian computus (Meeus, ch. 8), a Julian date turned Gregorian.
  const std::int32_t a = year % 4, b = year % 7, c = year % 19;
  const std::int32_t d = (19 * c + 15) % 30;
  const std::int32_t e = (2 * a + 4 * b - d + 34) % 7;
  const std::int32_t month = (d + e + 114) / 31;
  const std::int32_t day = (d + e + 114) % 31 + 1;
  // For 2027, d = 22 and e = 6 give Julian April 19, which DaysFromJulian turns into the count of
  // Gregorian May 2.
  return DaysFromJulian({year, month, day});
}

std::string IsoText(const CivilDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
  return text;
}

}  // namespace velmora
