// The calendars beside the Gregorian: known dates both ways, every day of a
// span read back, and month names in their languages.
#include "holidays/other_calendars.h"

#include <gtest/gtest.h>

#include "holidays/civil_date.h"

namespace {

using velmora::CalendarSystem;
using velmora::CivilDate;
using velmora::OtherCalendar;
using velmora::OtherDate;

TEST(OtherCalendars, KnownDates) {
  struct Case {
    CalendarSystem System;
    CivilDate Gregorian;
    OtherDate Date;
  };
  for (const Case& c : {
           // Rosh Hashanah 5788; Passover 5787 (Nisan is the 8th month by
           // ICU's count, after Adar I and Adar).
           Case{CalendarSystem::Hebrew, {2027, 10, 2}, {5788, 1, 1}},
           Case{CalendarSystem::Hebrew, {2027, 4, 22}, {5787, 8, 15}},
           // Nowruz 1406; the Indian national calendar's 1 Chaitra 1949.
           Case{CalendarSystem::Persian, {2027, 3, 21}, {1406, 1, 1}},
           Case{CalendarSystem::Indian, {2027, 3, 22}, {1949, 1, 1}},
           // The Julian calendar, 13 days behind.
           Case{CalendarSystem::Julian, {2027, 1, 14}, {2027, 1, 1}},
           // The Chinese New Year of 2027 falls on 6 February (the Hong Kong
           // Observatory's tables); ICU's own Chinese calendar says the 7th.
           Case{CalendarSystem::Chinese, {2027, 2, 6}, {4664, 1, 1}},
           Case{CalendarSystem::Chinese, {2027, 2, 5}, {4663, 12, 29}},
           Case{CalendarSystem::Chinese, {2028, 6, 23}, {4665, 5, 1, true}},
       }) {
    SCOPED_TRACE(velmora::IsoText(c.Gregorian));
    OtherCalendar calendar(c.System);
    const std::int64_t days = velmora::DaysFromCivil(c.Gregorian);
    EXPECT_EQ(calendar.DateOf(days), c.Date);
    EXPECT_EQ(calendar.DaysOf(c.Date), days);
  }
}

TEST(OtherCalendars, EveryDayReadsBack) {
  for (const char* name : {"hebrew", "islamic", "islamic-civil", "persian", "chinese", "indian",
                           "coptic", "ethiopic", "julian"}) {
    SCOPED_TRACE(name);
    const auto system = velmora::CalendarSystemNamed(name);
    ASSERT_TRUE(system);
    OtherCalendar calendar(*system);
    const std::int64_t first = velmora::DaysFromCivil({2026, 12, 1});
    OtherDate previous = calendar.DateOf(first - 1);
    for (std::int64_t day = first; day < first + 420; day += 1) {
      const OtherDate date = calendar.DateOf(day);
      ASSERT_EQ(calendar.DaysOf(date), day) << date.Year << "-" << date.Month << "-" << date.Day;
      // Days count up by one, or start a month at 1.
      EXPECT_TRUE(date.Day == previous.Day + 1 || date.Day == 1);
      previous = date;
    }
  }
  EXPECT_FALSE(velmora::CalendarSystemNamed("mayan"));
}

TEST(OtherCalendars, DatesThatDoNotExist) {
  OtherCalendar hebrew(CalendarSystem::Hebrew);
  EXPECT_FALSE(hebrew.DaysOf({5788, 6, 1}));  // no Adar I in a common year
  EXPECT_TRUE(hebrew.DaysOf({5787, 6, 1}));
  OtherCalendar chinese(CalendarSystem::Chinese);
  EXPECT_FALSE(chinese.DaysOf({4664, 5, 1, true}));  // 2027 has no leap month
  EXPECT_FALSE(chinese.DaysOf({4664, 1, 31}));
}

TEST(OtherCalendars, MonthNamesInTheirLanguages) {
  const std::int64_t roshHashanah = velmora::DaysFromCivil({2027, 10, 2});
  OtherCalendar hebrew(CalendarSystem::Hebrew);
  EXPECT_EQ(hebrew.MonthName(roshHashanah, "he_IL.UTF-8"), "תשרי");
  EXPECT_EQ(hebrew.MonthName(roshHashanah, "en_US"), "Tishri");
  EXPECT_EQ(hebrew.YearText(roshHashanah, "en"), "5788");
  OtherCalendar chinese(CalendarSystem::Chinese);
  EXPECT_EQ(chinese.MonthName(velmora::DaysFromCivil({2027, 2, 6}), "zh_CN"), "正月");
  EXPECT_EQ(chinese.MonthName(velmora::DaysFromCivil({2027, 2, 5}), "zh_CN"), "腊月");
}

}  // namespace
