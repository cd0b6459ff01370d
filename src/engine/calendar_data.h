#pragma once
// Calendar data for the month templates: the built-in years 2014 to 2017 and
// the rules for the years 1901 to 2004. Pure.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Weekdays count 1 = Sunday to 7 = Saturday.
struct MonthData {
  std::int32_t FirstWeekday;
  std::int32_t Days;
  bool operator==(const MonthData&) const = default;
};

// The year text of the year radio group's item: "2014" to "2017", or nothing
// for an index outside 0 to 3.
std::optional<std::string> BuiltInYearText(std::int32_t yearIndex);

// Month im (0 to 11) of the built-in year at yearIndex (0 to 3).
std::optional<MonthData> BuiltInMonth(std::int32_t yearIndex, std::int32_t im);

// Length of month im in the before-2004 mode: February has 29 days when the
// year divides by 4.
std::int32_t OldYearMonthLength(std::int32_t year, std::int32_t im);

// Weekday (1 = Sunday) of the first day of month im + 1 of a Gregorian year.
std::int32_t GregorianFirstWeekday(std::int32_t year, std::int32_t im);

// The Gregorian calendar for any year from 1583 on: a leap year divides by 4,
// except the years that divide by 100 and not by 400 (1900, 2100).
bool IsGregorianLeapYear(std::int32_t year);
MonthData GregorianMonth(std::int32_t year, std::int32_t im);

// The ISO 8601 week (1 to 53) of a date; day may lie before the 1st or after
// the month's end, counting into the months around it.
std::int32_t IsoWeek(std::int32_t year, std::int32_t im, std::int32_t day);

// The ISO week of every week row of month im of a Monday-first grid whose
// day 1 stands in column d + 1.
std::vector<std::int32_t> IsoWeeksOfRows(std::int32_t year, std::int32_t im, std::int32_t d);

// Whether month im is printed: "All" checked, its own box checked, or the
// kind is "Year on Page" (0).
bool MonthSelected(bool all, const std::array<bool, 12>& months, std::int32_t kind,
                   std::int32_t im);

// The message shown after a before-2004 month: "w-m/01/yyyy".
std::string OldYearMessage(std::int32_t weekday, std::int32_t im, const std::string& yearText);

}  // namespace velmora
