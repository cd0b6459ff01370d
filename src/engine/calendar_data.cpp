/*
 * Answers month data for the month templates: a fixed table for the built-in years, a
 * divide-by-four rule for the old-year mode, and arithmetic for any Gregorian year. IsoWeeksOfRows
 * walks a Monday-first grid's rows through IsoWeek, which counts days with DayNumber. Weekdays
 * leave this file as 1 = Sunday.
 */
#include "engine/calendar_data.h"

#include "engine/run_time.h"

namespace velmora {

namespace {
// Starting at 1 gives the table MonthData's 1 = Sunday weekdays.
enum : std::int32_t { Sun = 1, Mon, Tue, Wed, Thu, Fri, Sat };

// First weekday and length of every month of 2014, 2015, 2016 and 2017.
constexpr MonthData kBuiltIn[4][12] = {
    {{Wed, 31},
     {Sat, 28},
     {Sat, 31},
     {Tue, 30},
     {Thu, 31},
     {Sun, 30},
     {Tue, 31},
     {Fri, 31},
     {Mon, 30},
     {Wed, 31},
     {Sat, 30},
     {Mon, 31}},
    {{Thu, 31},
     {Sun, 28},
     {Sun, 31},
     {Wed, 30},
     {Fri, 31},
     {Mon, 30},
     {Wed, 31},
     {Sat, 31},
     {Tue, 30},
     {Thu, 31},
     {Sun, 30},
     {Tue, 31}},
    {{Fri, 31},
     {Mon, 29},
     {Tue, 31},
     {Fri, 30},
     {Sun, 31},
     {Wed, 30},
     {Fri, 31},
     {Mon, 31},
     {Thu, 30},
     {Sat, 31},
     {Tue, 30},
     {Thu, 31}},
    {{Sun, 31},
     {Wed, 28},
     {Wed, 31},
     {Sat, 30},
     {Mon, 31},
     {Thu, 30},
     {Sat, 31},
     {Tue, 31},
     {Fri, 30},
     {Sun, 31},
     {Wed, 30},
     {Fri, 31}},
};

constexpr std::int32_t kOldYearLengths[12] = {31, 0, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}  // namespace

std::optional<std::string> BuiltInYearText(std::int32_t yearIndex) {
  if (yearIndex < 0 || yearIndex > 3) return std::nullopt;
  return IntToStr(2014 + yearIndex);
}

std::optional<MonthData> BuiltInMonth(std::int32_t yearIndex, std::int32_t im) {
  if (yearIndex < 0 || yearIndex > 3 || im < 0 || im > 11) return std::nullopt;
  return kBuiltIn[yearIndex][im];
}

std::int32_t OldYearMonthLength(std::int32_t year, std::int32_t im) {
  // Only divisibility by 4 is tested, unlike IsGregorianLeapYear; im must be 0 to 11, since the
  // table is read unchecked.
  if (im == 1) return year % 4 == 0 ? 29 : 28;
  return kOldYearLengths[im];
}

std::int32_t GregorianFirstWeekday(std::int32_t year, std::int32_t im) {
  // Sakamoto's method: 0 = Sunday.
  static constexpr std::int32_t offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count in the year before, so the leap day that comes after them does not
  // shift them.
  const std::int32_t y = im < 2 ? year - 1 : year;
  // The +1 inside is the month's first day; the +1 outside turns 0 = Sunday into 1 = Sunday.
  // January 2027: y = 2026, 2026 + 506 − 20 + 5 + 0 + 1 = 2518, 2518 % 7 = 5, so 6, a Friday.
  return (y + y / 4 - y / 100 + y / 400 + offsets[im] + 1) % 7 + 1;
}

bool IsGregorianLeapYear(std::int32_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

MonthData GregorianMonth(std::int32_t year, std::int32_t im) {
  static constexpr std::int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const std::int32_t days = im == 1 && IsGregorianLeapYear(year) ? 29 : lengths[im];
  return {GregorianFirstWeekday(year, im), days};
}

namespace {
// Days from 1 March of year 0 of the proleptic Gregorian calendar; month m
// is 1 to 12 and day may run over the month's ends.
std::int64_t DayNumber(std::int64_t y, std::int64_t m, std::int64_t day) {
  if (m <= 2) --y;
  // Floors the era for negative years, so yoe stays in 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy + day - 1;
}
// 0 = Monday to 6 = Sunday.
std::int64_t IsoWeekday(std::int64_t dayNumber) {
  // Day 0 comes out a Wednesday (2); adding 7 keeps days before it non-negative.
  return ((dayNumber + 2) % 7 + 7) % 7;
}
}  // namespace

std::int32_t IsoWeek(std::int32_t year, std::int32_t im, std::int32_t day) {
  const std::int64_t n = DayNumber(year, im + 1, day);
  // The week belongs to the year of its Thursday.
  const std::int64_t thursday = n - IsoWeekday(n) + 3;
  // The Thursday may lie in the year before or the year after; counting down from year + 1 finds
  // the year it belongs to. Friday 1 January 2027 has its Thursday on 31 December 2026, so it
  // falls in week 53.
  std::int32_t weekYear = year + 1;
  while (DayNumber(weekYear, 1, 1) > thursday) --weekYear;
  return static_cast<std::int32_t>((thursday - DayNumber(weekYear, 1, 1)) / 7 + 1);
}

std::vector<std::int32_t> IsoWeeksOfRows(std::int32_t year, std::int32_t im, std::int32_t d) {
  const std::int32_t days = GregorianMonth(year, im).Days;
  std::vector<std::int32_t> weeks;
  // first is the date under the row's Monday, before the 1st in row 0: d = 4 gives −3, then 4, 11,
  // 18 and 25, so January 2027 has five rows.
  for (std::int32_t first = 1 - d; first <= days; first += 7) {
    weeks.push_back(IsoWeek(year, im, first));
  }
  return weeks;
}

bool MonthSelected(bool all, const std::array<bool, 12>& months, std::int32_t kind,
                   std::int32_t im) {
  return all || months[static_cast<std::size_t>(im)] || kind == 0;
}

std::string OldYearMessage(std::int32_t weekday, std::int32_t im, const std::string& yearText) {
  return IntToStr(weekday) + "-" + IntToStr(im + 1) + "/01/" + yearText;
}

}  // namespace velmora
