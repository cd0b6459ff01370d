/*
 * Checks the on-screen sample month. SampleGrid works out the frame width W, height H, column step
 * C and preview font size from the settings. SampleMonth lists the steps: fill the window, set the
 * pen width, outline the frame, set the font, then draw the centred title, the seven initials and
 * the days. Ends turns each text step into where it ends, because every text is placed by its
 * right edge, apart from the centred title.
 */
#include "engine/sample_month.h"

#include <gtest/gtest.h>

#include "engine/canvas.h"

namespace {

using velmora::SampleStep;

// Five dots a byte, so "31" ends 10 dots after its x.
std::int32_t Width5(const std::string& s) {
  return static_cast<std::int32_t>(s.size()) * 5;
}

// The text steps as (x + width, y, text): where each text ends.
std::vector<std::tuple<int, int, std::string>> Ends(const std::vector<SampleStep>& steps) {
  std::vector<std::tuple<int, int, std::string>> ends;
  for (const auto& s : steps) {
    if (s.kind == SampleStep::Text) ends.emplace_back(s.x + Width5(s.text), s.y, s.text);
  }
  return ends;
}

TEST(SampleMonth, StartUpExample) {
  velmora::SampleSettings s;
  s.YearText = "2015";
  s.WindowWidth = 640, s.WindowHeight = 480;
  const auto g = velmora::SampleGrid(s);
  EXPECT_EQ(g.S, 100);
  EXPECT_EQ(g.W, 200);
  EXPECT_EQ(g.H, 150);
  EXPECT_EQ(g.C, 27);
  EXPECT_EQ(g.FontSize, 8);
  const auto steps = velmora::SampleMonth(s, velmora::FontHeightForSize(8, 96), Width5);
  // One fill, six pen and outline steps, one font, one title, seven initials and 31 days.
  ASSERT_EQ(steps.size(), 1u + 6u + 1u + 1u + 7u + 31u);
  EXPECT_EQ(steps[0], (SampleStep{SampleStep::Fill, 640, 480}));
  EXPECT_EQ(steps[1], (SampleStep{SampleStep::PenWidth, 0, 0, 2}));
  EXPECT_EQ(steps[2], (SampleStep{SampleStep::MoveTo, 0, 0}));
  EXPECT_EQ(steps[3], (SampleStep{SampleStep::LineTo, 0, 150}));
  EXPECT_EQ(steps[4], (SampleStep{SampleStep::LineTo, 200, 150}));
  EXPECT_EQ(steps[5], (SampleStep{SampleStep::LineTo, 200, 0}));
  EXPECT_EQ(steps[6], (SampleStep{SampleStep::LineTo, 0, 0}));
  EXPECT_EQ(steps[7], (SampleStep{SampleStep::Font, 0, 0, 8, "MS Sans Serif"}));
  // The title "MONTH 2015" is 50 wide, so it starts at (200 - 50) / 2 = 75. It sits on the first
  // row at the pitch of 16.
  EXPECT_EQ(steps[8], (SampleStep{SampleStep::Text, (200 - 50) / 2, 16, 0, "MONTH 2015"}));
  const auto ends = Ends(steps);
  for (int k = 1; k <= 7; ++k) {
    // ends[0] is the title, so ends[1] to ends[7] are the initials, each ending at C * k.
    EXPECT_EQ(std::get<0>(ends[static_cast<std::size_t>(k)]), 27 * k);
    EXPECT_EQ(std::get<1>(ends[static_cast<std::size_t>(k)]), 32);
  }
  EXPECT_EQ(ends[8], std::make_tuple(27, 48, std::string("1")));
  // Day 1 ends at the first column on row 48, so the month starts in the first column. Days 29 to
  // 31 fill the first three columns of row 112 = 7 * 16.
  EXPECT_EQ(ends.back(), std::make_tuple(81, 112, std::string("31")));
}

TEST(SampleMonth, MonthPerPageExample) {
  velmora::SampleSettings s;
  s.Kind = 1, s.WidthPosition = 127, s.HeightPosition = 76, s.FontSize = 24;
  const auto g = velmora::SampleGrid(s);
  EXPECT_EQ(g.W, 264);
  EXPECT_EQ(g.H, 158);
  EXPECT_EQ(g.C, 35);
  // In month per page the preview font is smaller than the setting: 24 becomes 8 here, and 2
  // becomes 0 further down.
  EXPECT_EQ(g.FontSize, 8);
  const auto steps = velmora::SampleMonth(s, -11, Width5);
  EXPECT_EQ(steps[4], (SampleStep{SampleStep::LineTo, 264, 158}));
  EXPECT_EQ(std::get<1>(Ends(steps)[1]), 34);  // initials at 2 * 17
}

TEST(SampleMonth, LineHeightCases) {
  velmora::SampleSettings s;
  s.PrintYear = false;
  const auto titleOf = [](const std::vector<SampleStep>& steps) {
    return *std::find_if(steps.begin(), steps.end(),
                         [](auto& x) { return x.kind == SampleStep::Text; });
  };
  // 20 points on a 96 dots-per-inch screen: Height -27 sets the pitch.
  s.FontSize = 20;
  const auto tall = velmora::SampleMonth(s, velmora::FontHeightForSize(20, 96), Width5);
  // A font height of -27 is taller than the default pitch, so the title sits at 27 and the seventh
  // row at 7 * 27.
  EXPECT_EQ(titleOf(tall).y, 27);
  EXPECT_EQ(titleOf(tall).text, "MONTH");
  EXPECT_EQ(tall.back().y, 7 * 27);
  // 2 points in month per page: a preview font of 0 points, rows at H div 9.
  s.Kind = 1, s.FontSize = 2;
  EXPECT_EQ(velmora::SampleGrid(s).FontSize, 0);
  // With no font height the rows come from the frame alone. Here H is 50, and 50 / 9 is 5 in
  // integer division.
  EXPECT_EQ(titleOf(velmora::SampleMonth(s, 0, Width5)).y, 50 / 9);
  // The largest year-on-page frame.
  s.Kind = 0, s.FontSize = 8, s.WidthPosition = 128, s.HeightPosition = 160;
  const auto big = velmora::SampleGrid(s);
  EXPECT_EQ(big.W, 800);
  EXPECT_EQ(big.C, 108);
  EXPECT_EQ(titleOf(velmora::SampleMonth(s, -11, Width5)).y, 111);
}

TEST(SampleMonth, NarrowFrameTitleStartsLeftOfZero) {
  velmora::SampleSettings s;
  s.Kind = 1, s.WidthPosition = 8, s.YearText = "2015";
  // A frame only 16 wide has a column step of 2, narrower than any day number.
  EXPECT_EQ(velmora::SampleGrid(s).C, 2);
  const auto steps = velmora::SampleMonth(s, -11, Width5);
  // The 50-dot title is wider than the frame, so it starts left of the frame at a negative x.
  EXPECT_EQ(steps[8].x, (16 - 50) / 2);  // -17, truncated toward zero
}

}  // namespace
