// Region holidays, another calendar and the moon put into a calendar, and
// the listings velmora-print prints.
#include "compose/region_holidays.h"

#include <gtest/gtest.h>

#include "compose/option_values.h"
#include "engine/style.h"

namespace {

using velmora::CalendarSpec;

// Region codes are matched without regard to case, so "de-by" and "DE-BY" yield one entry; an
// unknown code throws UsageError instead of being dropped.
TEST(RegionHolidays, UnknownCodesNameTheClosest) {
  EXPECT_EQ(velmora::CheckedRegionCodes({"de-by", "SE", "DE-BY"}),
            (std::vector<std::string>{"DE-BY", "SE"}));
  try {
    velmora::CheckedRegionCodes({"DE-BX"});
    // Reached only when no exception was thrown; ADD_FAILURE records the failure and lets the test
    // continue.
    ADD_FAILURE();
  } catch (const velmora::UsageError& error) {
    EXPECT_STREQ(error.what(),
                 "unknown region \"DE-BX\"; did you mean DE-BB, DE-BE, DE-BW or DE-BY?");
  }
  // A name far from every code still throws; only the error type is checked here, not the
  // suggestions.
  EXPECT_THROW(velmora::CheckedRegionCodes({"Atlantis"}), velmora::UsageError);
}

// With observances on, public holidays set the HolidayDays flag, while observances such as eves
// become plain notes.
TEST(RegionHolidays, PublicOnesAreMarkedObservancesOnlyWritten) {
  CalendarSpec spec;
  spec.Year = 2027;
  velmora::AddHolidays(spec, velmora::RegionHolidays({"SE"}, 2027, "", true));
  // HolidayDays takes a zero-based month but the day of the month as it stands, so [0][6] is 6
  // January.
  EXPECT_TRUE(spec.HolidayDays[0][6]);   // Trettondedag jul
  EXPECT_FALSE(spec.HolidayDays[0][5]);  // Trettondagsafton, an eve
  const auto& january = spec.Notes[0];
  const auto eve = std::find_if(january.begin(), january.end(),
                                [](const velmora::DayNote& n) { return n.Day == 5; });
  ASSERT_NE(eve, january.end());
  EXPECT_EQ(eve->Text, "Trettondagsafton");
  EXPECT_FALSE(eve->Holiday);
  EXPECT_EQ(eve->Color, velmora::WallStyle().Quiet);  // quieter than any event's
  // Each event line is the day number, two spaces, then the holiday's name.
  EXPECT_EQ(spec.EventLines[0].front(), "1  Nyårsdagen");

  // With observances off, every holiday returned is public.
  const auto without = velmora::RegionHolidays({"SE"}, 2027, "", false);
  EXPECT_TRUE(std::all_of(without.begin(), without.end(),
                          [](const velmora::Holiday& h) { return h.Public; }));
  // The empty language gives the region's own names (Nyårsdagen); "en" gives English ones.
  EXPECT_EQ(velmora::RegionHolidays({"SE"}, 2027, "en", false).front().Name, "New Year's Day");
}

TEST(RegionHolidays, Listings) {
  const std::string holidays =
      velmora::HolidayListing(velmora::RegionHolidays({"DE-BY"}, 2027, "", false));
  // Each listing line is an ISO date, a tab and the name; 37 characters cover the first line and
  // the start of the second.
  EXPECT_EQ(holidays.substr(0, 37), "2027-01-01\tNeujahr\n2027-01-06\tHeilige");
  const std::string regions = velmora::RegionListing("en");
  EXPECT_NE(regions.find("DE\tGermany\nDE-BB\tBrandenburg\n"), std::string::npos);
  EXPECT_NE(regions.find("\nGB-SCT\tScotland\n"), std::string::npos);
  EXPECT_FALSE(velmora::RegionNotes({"CN"}).empty());
  EXPECT_TRUE(velmora::RegionNotes({"SE"}).empty());
  // Only the language part of a locale is kept, and "C" has none.
  EXPECT_EQ(velmora::LanguageOf("de_CH.UTF-8"), "de");
  EXPECT_EQ(velmora::LanguageOf("C"), "");
}

TEST(RegionHolidays, TheHebrewCalendarInTheCorners) {
  CalendarSpec spec;
  spec.Year = 2027;
  velmora::AddOtherCalendar(spec, velmora::CalendarSystem::Hebrew, "he_IL");
  // Corners are indexed by month minus one; "none" marks a day without a corner text.
  const auto corner = [&](std::int32_t month, std::int32_t day) {
    for (const auto& c : spec.Corners[static_cast<std::size_t>(month - 1)]) {
      if (c.Day == day) return c.Text;
    }
    return std::string("none");
  };
  // A Hebrew month's first day names its month and year, and later days show only the number.
  EXPECT_EQ(corner(10, 2), "1 תשרי");  // Rosh Hashanah 5788
  EXPECT_EQ(corner(10, 3), "2");
  EXPECT_EQ(corner(10, 1), "29 אלול");  // the sheet's first cell names its month
  EXPECT_EQ(spec.TitleAdditions[9], "אלול 5787 – תשרי 5788");
  // The February title ends with 5787.
  EXPECT_EQ(spec.TitleAdditions[1].find("5787"), spec.TitleAdditions[1].size() - 4);
}

TEST(RegionHolidays, TheMoonInTheZoneMirroredInTheSouth) {
  CalendarSpec spec;
  spec.Year = 2027;
  spec.Style = velmora::StyleKind::Wall;
  velmora::AddOtherCalendar(spec, velmora::CalendarSystem::Julian, "en");
  velmora::AddMoon(spec, "UTC", false);
  const auto has = [&](std::int32_t month, std::int32_t day, const std::string& text) {
    for (const auto& c : spec.Corners[static_cast<std::size_t>(month - 1)]) {
      if (c.Day == day) return c.Text == text;
    }
    return false;
  };
  // The moon's symbol goes before the Julian day in the same corner; 22 January is 9 January in
  // the Julian calendar, 13 days behind.
  EXPECT_TRUE(has(1, 22, "\u25CB 9"));  // the full moon before the Julian day
  EXPECT_TRUE(has(2, 20, "\u25CB 7"));
  CalendarSpec south;
  south.Year = 2027;
  south.Style = velmora::StyleKind::Planner;
  // In a planner the phases go into notes, not corners, and the final true mirrors them for the
  // south.
  velmora::AddMoon(south, "UTC", true);
  const auto& january = south.Notes[0];
  EXPECT_TRUE(std::any_of(january.begin(), january.end(), [](const velmora::DayNote& n) {
    // The first quarter, lit on the left, written quietly.
    return n.Day == 15 && n.Text == "\u25D1" && n.Color == velmora::PlannerStyle().Quiet;
  }));
}

}  // namespace
