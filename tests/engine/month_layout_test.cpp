/*
 * Checks the month grid sizes, the placement of each text for a month, and title and initial
 * handling. Width25 gives every byte 25 dots, so each right-aligned x can be checked by hand. The
 * MonthGrid arguments come first, then the place, day count and weekday for MonthLayout and
 * MonthBody.
 */
#include "engine/month_layout.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/whole_month_layout.h"

namespace {

using velmora::MonthGrid;
using velmora::MonthLayout;
using velmora::TextPlacement;

// Every character 25 dots wide: a fixed rule that makes every x checkable.
std::int32_t Width25(const std::string& s) {
  // Counts bytes, not characters: "31" is 50 dots wide.
  return static_cast<std::int32_t>(s.size()) * 25;
}

std::string Dump(const std::vector<TextPlacement>& placements) {
  std::ostringstream out;
  for (const auto& p : placements) out << p.x << "," << p.y << " " << p.text << "\n";
  return out.str();
}

TEST(MonthLayout, WorkedExampleWednesday31) {
  // With these arguments the k-th column's right edge is 162 * k from the month's left. Text rows
  // are 100 apart, with the title on the first row below the top, the initials on the second and
  // days from the third.
  const auto g = MonthGrid(32, 24, 600, 600, -50);
  EXPECT_EQ(g.MonthWidth, 1200);
  EXPECT_EQ(g.MonthHeight, 900);
  EXPECT_EQ(g.LineHeight, 100);
  EXPECT_EQ(g.ColumnStep, 162);
  // Month at (1000, 2000), 31 days, first weekday 3. The title is 12 * 25 = 300 wide, so it is
  // centred at 1000 + (1200 - 300) / 2 = 1450.
  const auto layout =
      MonthLayout(1000, 2000, 31, 3, 32, 24, 600, 600, -50, "JANUARY 2014", "SMTWTFS", Width25);
  // Golden dump: title, the initials ending at 162 * k, days from column 4.
  EXPECT_EQ(Dump(layout),
            "1450,2100 JANUARY 2014\n"
            "1137,2200 S\n1299,2200 M\n1461,2200 T\n1623,2200 W\n1785,2200 T\n1947,2200 F\n"
            "2109,2200 S\n"
            "1623,2300 1\n1785,2300 2\n1947,2300 3\n2109,2300 4\n"
            "1137,2400 5\n1299,2400 6\n1461,2400 7\n1623,2400 8\n1785,2400 9\n1922,2400 10\n"
            "2084,2400 11\n"
            "1112,2500 12\n1274,2500 13\n1436,2500 14\n1598,2500 15\n1760,2500 16\n1922,2500 17\n"
            "2084,2500 18\n"
            "1112,2600 19\n1274,2600 20\n1436,2600 21\n1598,2600 22\n1760,2600 23\n1922,2600 24\n"
            "2084,2600 25\n"
            "1112,2700 26\n1274,2700 27\n1436,2700 28\n1598,2700 29\n1760,2700 30\n1922,2700 31\n");
  // "1" ends at ux + 648 on uy + 300, "31" at ux + 972 on uy + 700.
  EXPECT_EQ(layout[8].x + Width25("1"), 1000 + 648);
  EXPECT_EQ(layout.back().x + Width25("31"), 1000 + 972);
}

// d is the first weekday, counted from Sunday as 0, and id is the number of days. Rows count from
// the month's top in pitches of 100, and columns from 1.
struct LastDaysCase {
  const char* name;
  std::int32_t d, id;
  // (day, row, column) of the last days
  std::vector<std::tuple<std::string, int, int>> expected;
  int lastRow;
};

class LastDaysTest : public ::testing::TestWithParam<LastDaysCase> {};

TEST_P(LastDaysTest, RowsAndColumns) {
  const auto& c = GetParam();
  const auto g = MonthGrid(32, 24, 600, 600, -50);
  const auto body = velmora::MonthBody(g, 0, 0, c.id, c.d, "SMTWTFS");
  // Seven initials come first, then never fewer than 28 days. A 20-day month still gives 35
  // entries.
  ASSERT_EQ(body.size(), 7u + static_cast<std::size_t>(c.id < 28 ? 28 : c.id));
  for (const auto& [day, row, column] : c.expected) {
    // Starting past the seven initials means only day numbers are searched.
    const auto it =
        std::find_if(body.begin() + 7, body.end(), [&](const auto& t) { return t.text == day; });
    ASSERT_NE(it, body.end()) << day;
    EXPECT_EQ(it->y, row * 100) << day;
    // Days are right-aligned, so the right edge, not x, names the column.
    EXPECT_EQ(it->right, column * 162) << day;
  }
  EXPECT_EQ(body.back().y / 100, c.lastRow);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, LastDaysTest,
    ::testing::Values(
        LastDaysCase{"Sun28FillsRowsThreeToSix", 0, 28, {{"1", 3, 1}, {"28", 6, 7}}, 6},
        LastDaysCase{"Fri30EndsRowSeven", 5, 30, {{"1", 3, 6}, {"30", 7, 7}}, 7},
        LastDaysCase{"Fri31ReachesRowEight", 5, 31, {{"31", 8, 1}}, 8},
        LastDaysCase{"Sat29EndsRowSeven", 6, 29, {{"1", 3, 7}, {"29", 7, 7}}, 7},
        LastDaysCase{"Sat31", 6, 31, {{"30", 8, 1}, {"31", 8, 2}}, 8},
        LastDaysCase{"IdBelow28StillDraws28", 0, 20, {{"28", 6, 7}}, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MonthLayout, HundredthsAreTruncatedBeforeDots) {
  // 33 gives 1236 rather than the 1237.5 of scaling 32 → 1200, so the size is cut down before it
  // is turned into dots.
  EXPECT_EQ(MonthGrid(9, 24, 203, 203, 0).MonthWidth, 113);
  EXPECT_EQ(MonthGrid(33, 24, 600, 600, 0).MonthWidth, 1236);
}

TEST(MonthLayout, TallFontSetsThePitch) {
  // The pitch stays 100 for fonts up to 99 high and grows to match a taller font, whatever its
  // sign.
  EXPECT_EQ(MonthGrid(32, 24, 600, 600, -120).LineHeight, 120);
  EXPECT_EQ(MonthGrid(32, 24, 600, 600, 120).LineHeight, 120);
  EXPECT_EQ(MonthGrid(32, 24, 600, 600, -99).LineHeight, 100);
}

TEST(MonthLayout, WideTitleStartsLeftOfTheFrame) {
  // A title 101 dots wider than the month: the halved excess truncates to 50.
  const auto width = [](const std::string& s) { return s == "WIDE" ? 1301 : 10; };
  const auto layout = MonthLayout(500, 0, 31, 0, 32, 24, 600, 600, -50, "WIDE", "SMTWTFS", width);
  EXPECT_EQ(layout[0].x, 450);
}

TEST(MonthLayout, TitleComposition) {
  // The month name is trimmed. The year follows after two spaces only when the flag is set and the
  // year text is not empty.
  EXPECT_EQ(velmora::ComposeTitle("  MAY ", true, "2015"), "MAY  2015");
  EXPECT_EQ(velmora::ComposeTitle("  MAY ", false, "2015"), "MAY");
  EXPECT_EQ(velmora::ComposeTitle("MAY", true, ""), "MAY");
}

TEST(MonthLayout, InitialsAreTakenCharacterByCharacter) {
  const auto g = MonthGrid(32, 24, 600, 600, -50);
  const auto initials = [&](const std::string& line) {
    std::vector<std::string> out;
    for (const auto& t : velmora::MonthBody(g, 0, 0, 28, 0, line)) {
      if (out.size() < 7) out.push_back(t.text);
    }
    return out;
  };
  using V = std::vector<std::string>;
  // Each character of the line is one initial, spaces included. Only the first seven are used, and
  // a two-byte UTF-8 sequence stays one initial.
  EXPECT_EQ(initials("S M T W T F S"), (V{"S", " ", "M", " ", "T", " ", "W"}));
  EXPECT_EQ(initials("SMTWTFSX"), (V{"S", "M", "T", "W", "T", "F", "S"}));
  // A line of six characters leaves the seventh initial empty.
  EXPECT_EQ(initials("\xC3\x84MTWTF"), (V{"\xC3\x84", "M", "T", "W", "T", "F", ""}));
}

}  // namespace
