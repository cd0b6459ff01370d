// Day counts and the Easter computus, against published dates.
#include "holidays/civil_date.h"

#include <gtest/gtest.h>

namespace {

using velmora::CivilDate;
using velmora::CivilFromDays;
using velmora::DaysFromCivil;

TEST(CivilDate, DaysAndWeekdaysOfKnownDays) {
  struct Case {
    CivilDate Date;
    std::int64_t Days;
    std::int32_t Weekday;  // 0 = Sunday
  };
  for (const Case& c :
       {Case{{1970, 1, 1}, 0, 4}, Case{{1969, 12, 31}, -1, 3}, Case{{2000, 2, 29}, 11016, 2},
        Case{{1900, 3, 1}, -25508, 4}, Case{{1583, 1, 1}, -141349, 6},
        Case{{2027, 10, 2}, 21093, 6}, Case{{9999, 12, 31}, 2932896, 5}}) {
    SCOPED_TRACE(velmora::IsoText(c.Date));
    EXPECT_EQ(DaysFromCivil(c.Date), c.Days);
    EXPECT_EQ(CivilFromDays(c.Days), c.Date);
    EXPECT_EQ(velmora::WeekdayOf(c.Days), c.Weekday);
  }
}

TEST(CivilDate, JulianDatesAreThirteenDaysBehindInThisCentury) {
  // The Julian 1 January 2027 is the Gregorian 14 January; before 1900 the
  // gap was twelve days (the Julian 1800 and 1900 are leap years).
  EXPECT_EQ(velmora::DaysFromJulian({2027, 1, 1}), DaysFromCivil({2027, 1, 14}));
  EXPECT_EQ(velmora::DaysFromJulian({1899, 1, 1}), DaysFromCivil({1899, 1, 13}));
  EXPECT_EQ(velmora::DaysFromJulian({1582, 10, 5}), DaysFromCivil({1582, 10, 15}));
}

// Meeus, Astronomical Algorithms, ch. 8, gives the Gregorian examples 1818,
// 1954, 1991, 1992, 1993, 2000 and the Julian ones 179, 711, 1243; the rest
// are the Easter Sundays of the church calendars.
TEST(CivilDate, WesternEaster) {
  struct Case {
    std::int32_t Year;
    CivilDate Easter;
  };
  for (const Case& c :
       {Case{1818, {1818, 3, 22}}, Case{1954, {1954, 4, 18}}, Case{1991, {1991, 3, 31}},
        Case{1992, {1992, 4, 19}}, Case{1993, {1993, 4, 11}}, Case{2000, {2000, 4, 23}},
        Case{2008, {2008, 3, 23}}, Case{2011, {2011, 4, 24}}, Case{2027, {2027, 3, 28}},
        Case{2031, {2031, 4, 13}}, Case{2038, {2038, 4, 25}}}) {
    EXPECT_EQ(CivilFromDays(velmora::WesternEaster(c.Year)), c.Easter) << c.Year;
  }
}

TEST(CivilDate, OrthodoxEasterIsTheJulianComputusInGregorianDays) {
  // Meeus's Julian examples, as Julian dates.
  EXPECT_EQ(velmora::OrthodoxEaster(179), velmora::DaysFromJulian({179, 4, 12}));
  EXPECT_EQ(velmora::OrthodoxEaster(711), velmora::DaysFromJulian({711, 4, 12}));
  EXPECT_EQ(velmora::OrthodoxEaster(1243), velmora::DaysFromJulian({1243, 4, 12}));
  struct Case {
    std::int32_t Year;
    CivilDate Easter;
  };
  for (const Case& c :
       {Case{2010, {2010, 4, 4}}, Case{2024, {2024, 5, 5}}, Case{2027, {2027, 5, 2}},
        Case{2031, {2031, 4, 13}}, Case{2038, {2038, 4, 25}}}) {
    EXPECT_EQ(CivilFromDays(velmora::OrthodoxEaster(c.Year)), c.Easter) << c.Year;
  }
}

}  // namespace
