/*
 * Checks the calendar data against the C library: the built-in year table for 2014 to 2017, the
 * month-length and first-weekday rules for 1901 to 2004, the Gregorian leap rule and ISO week
 * numbers. Reference turns mktime's answer into a MonthData of first weekday (Sunday 1 to Saturday
 * 7) and day count. The month-selection rule and the old-year message format are covered too.
 */
#include "engine/calendar_data.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using namespace velmora;

// An independent Gregorian reference: the C library's own calendar.
MonthData Reference(int year, int im) {
  std::tm first{};
  // Noon keeps a daylight-saving change from moving the normalised date to another day.
  first.tm_year = year - 1900, first.tm_mon = im, first.tm_mday = 1, first.tm_hour = 12;
  // mktime normalises the fields and fills in tm_wday, which is all that is read afterwards.
  std::mktime(&first);
  std::tm next{};
  // For December tm_mon is 12. mktime carries it into January of the next year, and day 0 then
  // steps back to 31 December.
  next.tm_year = year - 1900, next.tm_mon = im + 1, next.tm_mday = 0, next.tm_hour = 12;
  std::mktime(&next);  // day 0 of the next month: the last day of this one
  // tm_wday counts Sunday as 0, so adding 1 gives Sunday 1 through Saturday 7. Tuesday 1 February
  // 2000 gives 3.
  return {first.tm_wday + 1, next.tm_mday};
}

TEST(CalendarData, BuiltInTableIsTheGregorianCalendar) {
  // Table index 0 to 3 stands for the years 2014 to 2017.
  for (int index = 0; index < 4; ++index) {
    EXPECT_EQ(BuiltInYearText(index), std::to_string(2014 + index));
    for (int im = 0; im < 12; ++im) {
      EXPECT_EQ(BuiltInMonth(index, im), Reference(2014 + index, im)) << 2014 + index << "/" << im;
    }
  }
}

TEST(CalendarData, OutsideTheTableThereIsNothing) {
  EXPECT_FALSE(BuiltInYearText(-1));
  EXPECT_FALSE(BuiltInYearText(4));
  // Month index 12 is past December, so a valid year index does not help.
  EXPECT_FALSE(BuiltInMonth(1, 12));
  EXPECT_FALSE(BuiltInMonth(-1, 0));
}

TEST(CalendarData, BeforeTwoThousandFourRulesMatchGregorianForEveryMonth) {
  for (int year = 1901; year <= 2004; ++year) {
    for (int im = 0; im < 12; ++im) {
      const MonthData ref = Reference(year, im);
      EXPECT_EQ(OldYearMonthLength(year, im), ref.Days) << year << "/" << im;
      EXPECT_EQ(GregorianFirstWeekday(year, im), ref.FirstWeekday) << year << "/" << im;
    }
  }
}

TEST(CalendarData, OldYearExamples) {
  EXPECT_EQ(OldYearMonthLength(1999, 1), 28);
  EXPECT_EQ(OldYearMonthLength(2000, 1), 29);
  EXPECT_EQ(GregorianFirstWeekday(2000, 1), 3);  // Tuesday
  EXPECT_EQ(GregorianFirstWeekday(1999, 0), 6);  // Friday
  // The message is the weekday number, a dash, the 1-based month, "/01/" and the year text.
  // February is month index 1, so it appears as 2.
  EXPECT_EQ(OldYearMessage(3, 1, "2000"), "3-2/01/2000");
  EXPECT_EQ(OldYearMessage(6, 0, "1999"), "6-1/01/1999");
}

// In these cases every month is chosen when the third argument is 0 or the first flag is true.
// Otherwise the array decides month by month.
TEST(CalendarData, Selection) {
  std::array<bool, 12> none{};
  std::array<bool, 12> march{};
  march[2] = true;
  EXPECT_TRUE(MonthSelected(false, none, 0, 5));  // year on page: every month
  EXPECT_TRUE(MonthSelected(true, none, 1, 5));
  EXPECT_TRUE(MonthSelected(false, march, 1, 2));
  EXPECT_FALSE(MonthSelected(false, march, 1, 3));
}

TEST(CalendarData, GregorianLeapRule) {
  // The years cover each branch of the rule: divisible by 400 is leap, by 100 but not 400 is not,
  // and by 4 otherwise is.
  const std::pair<int, bool> years[] = {{1600, true}, {1700, false}, {1900, false}, {2000, true},
                                        {2024, true}, {2027, false}, {2100, false}, {2400, true}};
  for (const auto& [year, leap] : years) {
    EXPECT_EQ(velmora::IsGregorianLeapYear(year), leap) << year;
    EXPECT_EQ(velmora::GregorianMonth(year, 1).Days, leap ? 29 : 28) << year;
  }
}

TEST(CalendarData, IsoWeeksOfRows) {
  // 2027 begins on a Friday in ISO week 53 of 2026; 2021's first row is week 53 of 2020.
  EXPECT_EQ(velmora::IsoWeeksOfRows(2027, 0, 4), (std::vector<std::int32_t>{53, 1, 2, 3, 4}));
  EXPECT_EQ(velmora::IsoWeeksOfRows(2026, 11, 1).back(), 53);  // 28 Dec 2026 to 3 Jan 2027
  // Thursday 31 December 2020 belongs to ISO week 53.
  EXPECT_EQ(velmora::IsoWeek(2020, 11, 31), 53);
  EXPECT_EQ(velmora::IsoWeek(2019, 11, 30), 1);  // Monday 30 December 2019 is in 2020's week 1
  // 4 January is in week 1 by the ISO definition, whatever weekday it falls on.
  EXPECT_EQ(velmora::IsoWeek(2021, 0, 4), 1);
}

}  // namespace
