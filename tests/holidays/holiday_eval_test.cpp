// A region's holidays in a year: moves, substitutes that step over other
// holidays, the day between two holidays, the years a rule holds, names.
#include "holidays/holiday_eval.h"

#include <gtest/gtest.h>

namespace {

using velmora::CivilDate;
using velmora::Holiday;

velmora::RegionRules Rules(const std::string& lines) {
  return velmora::ParseRegionRules(
      "region XX\nname en: Test\nlanguage en\nsource a test\n"
      "substitute-name en: {} (substitute day) | de: {} (Ersatztag)\n" +
      lines);
}

std::vector<std::string> Listed(const std::vector<Holiday>& holidays) {
  std::vector<std::string> lines;
  for (const Holiday& h : holidays) {
    lines.push_back(velmora::IsoText(h.Date) + (h.Public ? " " : " (o) ") + h.Name);
  }
  return lines;
}

using Lines = std::vector<std::string>;

TEST(HolidayEval, SubstitutesStepOverHolidaysAndEachOther) {
  // Christmas on a Saturday and Boxing Day on a Sunday, as in 2021: the
  // Monday goes to Christmas, Boxing Day's substitute steps on to Tuesday.
  const auto rules = Rules(
      "public 12-25 substitute=sat>mon,sun>mon = en: Christmas Day\n"
      "public 12-26 substitute=sat>mon,sun>mon = en: Boxing Day\n");
  EXPECT_EQ(Listed(velmora::HolidaysInYear(rules, 2021, "en")),
            (Lines{"2021-12-25 Christmas Day", "2021-12-26 Boxing Day",
                   "2021-12-27 Christmas Day (substitute day)",
                   "2021-12-28 Boxing Day (substitute day)"}));
  // Christmas on a Sunday (2022): Monday is Boxing Day, so Tuesday.
  EXPECT_EQ(Listed(velmora::HolidaysInYear(rules, 2022, "de")),
            (Lines{"2022-12-25 Christmas Day", "2022-12-26 Boxing Day",
                   "2022-12-27 Christmas Day (Ersatztag)"}));
}

TEST(HolidayEval, ANearestWeekdaySubstituteCanFallInTheYearBefore) {
  // New Year's Day 2022 was a Saturday: kept on Friday 31 December 2021.
  const auto rules = Rules("public 01-01 substitute=sat>fri,sun>mon = en: New Year's Day\n");
  EXPECT_EQ(Listed(velmora::HolidaysInYear(rules, 2021, "en")),
            (Lines{"2021-01-01 New Year's Day", "2021-12-31 New Year's Day (substitute day)"}));
  EXPECT_EQ(Listed(velmora::HolidaysInYear(rules, 2022, "en")),
            (Lines{"2022-01-01 New Year's Day"}));
}

TEST(HolidayEval, AMovedHolidayLeavesItsOwnDay) {
  const auto rules = Rules("public 01-26 move=sat>mon,sun>mon = en: Australia Day\n");
  EXPECT_EQ(Listed(velmora::HolidaysInYear(rules, 2025, "en")),
            (Lines{"2025-01-27 Australia Day"}));  // the 26th was a Sunday
  EXPECT_EQ(Listed(velmora::HolidaysInYear(rules, 2027, "en")),
            (Lines{"2027-01-26 Australia Day"}));
}

TEST(HolidayEval, TheDayBetweenTwoHolidaysIsOneWhereTheRegionSaysSo) {
  const std::string lines =
      "public 09/mon#3 = en: Respect for the Aged Day\n"
      "public sun:180@+9 = en: Autumnal Equinox Day\n";
  // 2026: Monday the 21st and Wednesday the 23rd.
  EXPECT_EQ(
      Listed(velmora::HolidaysInYear(Rules(lines + "bridge en: Citizens' holiday\n"), 2026, "en")),
      (Lines{"2026-09-21 Respect for the Aged Day", "2026-09-22 Citizens' holiday",
             "2026-09-23 Autumnal Equinox Day"}));
  EXPECT_EQ(velmora::HolidaysInYear(Rules(lines), 2026, "en").size(), 2u);
}

TEST(HolidayEval, RulesHoldOnlyInTheirYears) {
  const auto rules = Rules(
      "public wed<=11-22 until=1994 = en: Day of Repentance and Prayer\n"
      "public 06-19 from=2021 = en: Juneteenth\n");
  EXPECT_EQ(Listed(velmora::HolidaysInYear(rules, 1994, "en")),
            (Lines{"1994-11-16 Day of Repentance and Prayer"}));
  EXPECT_TRUE(velmora::HolidaysInYear(rules, 1995, "en").empty());
  EXPECT_TRUE(velmora::HolidaysInYear(rules, 2020, "en").empty());
  EXPECT_EQ(Listed(velmora::HolidaysInYear(rules, 2021, "en")), (Lines{"2021-06-19 Juneteenth"}));
}

TEST(HolidayEval, ObservancesAreMarkedAndSortAfterHolidaysOnTheirDay) {
  const auto rules = Rules(
      "observance 12-24 = sv: Julafton | en: Christmas Eve\n"
      "public 12-25 = sv: Juldagen | en: Christmas Day\n"
      "observance 12-25 = sv: Något | en: Something\n");
  EXPECT_EQ(Listed(velmora::HolidaysInYear(rules, 2027, "sv")),
            (Lines{"2027-12-24 (o) Julafton", "2027-12-25 Juldagen", "2027-12-25 (o) Något"}));
}

}  // namespace
