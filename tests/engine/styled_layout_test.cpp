// The designed styles' layout, read as the list it is: where the picture,
// the title, the cells and their notes stand, and how they scale.
#include "engine/styled_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/utf8.h"

namespace {

using velmora::Box;
using velmora::DayNote;
using velmora::SheetText;
using velmora::StyledSheet;

// Every character half as wide as the size, bold or not.
std::int32_t HalfWidth(const std::string& text, std::int32_t size, bool) {
  return static_cast<std::int32_t>(velmora::Utf8CodePoints(text).size()) * size / 2;
}

velmora::WeekShape English() {
  velmora::WeekShape week;
  week.Weekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  return week;
}

// A4 and A3 printable areas at 600 dots per inch.
constexpr std::int32_t kA4Width = 4658, kA4Height = 6717;
constexpr std::int32_t kA3Width = 6780, kA3Height = 9630;

velmora::WallMonth March(std::int32_t width = kA4Width, std::int32_t height = kA4Height) {
  return {width, height, 2027, 2, "March", "2027", true, {}};
}

const SheetText* Find(const StyledSheet& sheet, const std::string& text, TColor color) {
  for (const SheetText& t : sheet.Texts) {
    if (t.Text == text && t.Color == color) return &t;
  }
  return nullptr;
}

const SheetText* Day(const StyledSheet& sheet, std::int32_t day) {
  for (const SheetText& t : sheet.Texts) {
    if (t.Text == std::to_string(day) && t.Bold) return &t;
  }
  return nullptr;
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top &&
         inner.Left + inner.Width <= outer.Left + outer.Width &&
         inner.Top + inner.Height <= outer.Top + outer.Height;
}

bool Tinted(const StyledSheet& sheet, const Box& area) {
  return std::any_of(sheet.Fills.begin(), sheet.Fills.end(),
                     [&](const velmora::SheetFill& fill) { return Inside(area, fill.Area); });
}

TEST(WallLayout, APictureOnTopThenTheTitleThenTheGrid) {
  const auto style = velmora::WallStyle();
  const StyledSheet sheet = velmora::LayOutWall(style, English(), March(), HalfWidth);
  EXPECT_EQ(sheet.Picture.Left, 0);
  EXPECT_EQ(sheet.Picture.Top, 0);
  EXPECT_EQ(sheet.Picture.Width, kA4Width);  // as wide as the grid
  const SheetText* title = Find(sheet, "March", style.Ink);
  const SheetText* year = Find(sheet, "2027", style.Quiet);
  ASSERT_NE(title, nullptr);
  ASSERT_NE(year, nullptr);
  EXPECT_GT(title->Area.Top, sheet.Picture.Height);
  EXPECT_TRUE(title->Bold);
  EXPECT_FALSE(year->Bold);  // the year lighter, beside the name
  EXPECT_GT(year->Area.Left, title->Area.Left + HalfWidth("March", title->Size, true) - 1);
  // 1 March 2027 is a Monday: the second column of the first row.
  const SheetText* first = Day(sheet, 1);
  const SheetText* eighth = Day(sheet, 8);
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->Area.Top, title->Area.Top);
  EXPECT_EQ(eighth->Area.Left, first->Area.Left);
  EXPECT_GT(eighth->Area.Top, first->Area.Top);
  // Neighbouring days fill the first and last rows in grey: 28 February
  // before, 1 to 3 April after.
  EXPECT_NE(Find(sheet, "28", style.Faint), nullptr);
  EXPECT_NE(Find(sheet, "3", style.Faint), nullptr);
  EXPECT_EQ(Find(sheet, "4", style.Faint), nullptr);
}

TEST(WallLayout, WithoutPicturesTheGridTakesTheSheet) {
  velmora::WallMonth month = March();
  month.Picture = false;
  const StyledSheet bare = velmora::LayOutWall(velmora::WallStyle(), English(), month, HalfWidth);
  const StyledSheet pictured =
      velmora::LayOutWall(velmora::WallStyle(), English(), March(), HalfWidth);
  EXPECT_EQ(bare.Picture.Width, 0);
  EXPECT_LT(Day(bare, 1)->Area.Top, Day(pictured, 1)->Area.Top);
}

TEST(WallLayout, WeekendsAreTintedAndHolidaysAndEventsHaveTheirColours) {
  velmora::WallMonth month = March();
  month.Notes = {{26, "Good Friday", true}, {14, "Anna's birthday", false}};
  const auto week = English();
  const StyledSheet sheet = velmora::LayOutWall(velmora::WallStyle(), week, month, HalfWidth);
  EXPECT_TRUE(Tinted(sheet, Day(sheet, 14)->Area));   // a Sunday
  EXPECT_FALSE(Tinted(sheet, Day(sheet, 17)->Area));  // a Wednesday
  EXPECT_EQ(Day(sheet, 26)->Color, week.HolidayColor);
  EXPECT_EQ(Day(sheet, 14)->Color, week.EventColor);
  EXPECT_NE(week.HolidayColor, week.EventColor);
  // The names stand in their days' cells, under the number.
  const SheetText* holiday = Find(sheet, "Good Friday", week.HolidayColor);
  ASSERT_NE(holiday, nullptr);
  EXPECT_GT(holiday->Area.Top, Day(sheet, 26)->Area.Top);
  EXPECT_EQ(holiday->Area.Left, Day(sheet, 26)->Area.Left);
}

TEST(WallLayout, NotesAreCutAtAWordAndWhatDoesNotFitIsCounted) {
  velmora::WallMonth month = March();
  for (int i = 0; i < 9; ++i) month.Notes.push_back({10, "Meeting " + std::to_string(i), false});
  month.Notes.push_back({11, "A dentist appointment with a very long name indeed", false});
  const auto week = English();
  const StyledSheet sheet = velmora::LayOutWall(velmora::WallStyle(), week, month, HalfWidth);
  int shown = 0;
  std::string more;
  for (const SheetText& t : sheet.Texts) {
    if (t.Text.rfind("Meeting", 0) == 0) ++shown;
    if (t.Text.rfind("+", 0) == 0) more = t.Text;
  }
  EXPECT_GT(shown, 0);
  EXPECT_EQ(more, "+" + std::to_string(9 - shown));
  for (const SheetText& t : sheet.Texts) {
    if (t.Text.rfind("A dentist", 0) == 0) {
      EXPECT_EQ(t.Text.substr(t.Text.size() - 3), "\xE2\x80\xA6");
      EXPECT_NE(t.Text[t.Text.size() - 4], ' ');  // cut at a word, not after a space
      EXPECT_LE(HalfWidth(t.Text, t.Size, false), t.Area.Width);
    }
  }
}

TEST(WallLayout, RightToLeftTheSecondStandsLeftOfTheFirst) {
  auto week = English();
  week.RightToLeft = true;
  week.WeekNumbers = true;
  const StyledSheet sheet = velmora::LayOutWall(velmora::WallStyle(), week, March(), HalfWidth);
  EXPECT_LT(Day(sheet, 2)->Area.Left, Day(sheet, 1)->Area.Left);
  EXPECT_EQ(Day(sheet, 1)->Alignment, velmora::Align::Right);
  // The week numbers' column is on the right.
  const SheetText* week10 = Find(sheet, "9", velmora::WallStyle().Quiet);
  ASSERT_NE(week10, nullptr);
  EXPECT_GT(week10->Area.Left, Day(sheet, 1)->Area.Left);
}

TEST(WallLayout, OnA3EverythingIsRootTwoLarger) {
  const auto style = velmora::WallStyle();
  const StyledSheet a4 = velmora::LayOutWall(style, English(), March(), HalfWidth);
  const StyledSheet a3 =
      velmora::LayOutWall(style, English(), March(kA3Width, kA3Height), HalfWidth);
  const double title =
      static_cast<double>(Find(a3, "March", style.Ink)->Size) / Find(a4, "March", style.Ink)->Size;
  const double day = static_cast<double>(Day(a3, 1)->Size) / Day(a4, 1)->Size;
  EXPECT_NEAR(title, std::sqrt(2.0), 0.03);
  EXPECT_NEAR(day, std::sqrt(2.0), 0.05);
}

TEST(PlannerLayout, TwelveColumnsOfTheTrueMonthLengths) {
  const auto style = velmora::PlannerStyle();
  auto week = English();
  week.WeekNumbers = true;
  for (const auto& [year, february] : {std::pair{2027, 28}, std::pair{2028, 29}}) {
    velmora::PlannerYear planner{9630, 6780, year, {}, {}};
    planner.Notes[4] = {{1, "Labour Day", true}};
    const StyledSheet sheet = velmora::LayOutPlanner(style, week, planner, HalfWidth);
    // Day numbers by column (the x of their area).
    std::map<std::int32_t, int> days;
    for (const SheetText& t : sheet.Texts) {
      if (t.Bold && !t.Text.empty() && t.Text.size() <= 2) ++days[t.Area.Left];
    }
    ASSERT_EQ(days.size(), 12u) << year;
    std::vector<int> lengths;
    for (const auto& [x, n] : days) lengths.push_back(n);
    EXPECT_EQ(lengths, (std::vector<int>{31, february, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}));
    // The holiday in its day's row, in the holiday colour.
    const SheetText* holiday = nullptr;
    const SheetText* first = nullptr;
    for (const SheetText& t : sheet.Texts) {
      if (t.Text.rfind("Lab", 0) == 0) holiday = &t;  // cut to fit beside a week number
      if (t.Text == "1" && t.Color == week.HolidayColor) first = &t;
    }
    ASSERT_NE(holiday, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(holiday->Color, week.HolidayColor);
    EXPECT_LT(std::abs(holiday->Area.Top + holiday->Size - first->Area.Top - first->Size),
              first->Size);
  }
}

TEST(CutToWidth, AtAWordWithAnEllipsis) {
  const struct {
    const char* text;
    std::int32_t width;
    const char* cut;
  } cases[] = {
      {"Birthday", 40, "Birthday"},                        // fits
      {"Dentist appointment", 50, "Dentist\xE2\x80\xA6"},  // at the word
      {"Zahnarzttermin", 30, "Zahna\xE2\x80\xA6"},         // one long word: within it
      {"Ski trip", 2, ""},                                 // nothing fits
      {"元日 振替休日", 25, "元日\xE2\x80\xA6"},           // any script
  };
  for (const auto& c : cases) {
    EXPECT_EQ(velmora::CutToWidth(c.text, c.width, 10, false, HalfWidth), c.cut) << c.text;
  }
}

TEST(PlacePicture, CoverCropsAboutTheCentreContainFitsInside) {
  const Box area{0, 0, 300, 100};
  const struct {
    std::int32_t width, height;
    bool cover;
    Box source, target;
  } cases[] = {
      {600, 400, true, {0, 100, 600, 200}, {0, 0, 300, 100}},  // landscape, cropped
      {900, 100, true, {300, 0, 300, 100}, {0, 0, 300, 100}},  // a panorama, cropped
      {30, 20, true, {0, 5, 30, 10}, {0, 0, 300, 100}},        // small: scaled up
      {600, 400, false, {0, 0, 600, 400}, {75, 0, 150, 100}},  // contained, centred
      {900, 100, false, {0, 0, 900, 100}, {0, 33, 300, 33}},   // a panorama, inside
  };
  for (const auto& c : cases) {
    const velmora::PicturePlace place = velmora::PlacePicture(area, c.width, c.height, c.cover);
    const auto same = [](const Box& a, const Box& b) {
      return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
    };
    EXPECT_TRUE(same(place.Source, c.source)) << c.width << "x" << c.height << " " << c.cover;
    EXPECT_TRUE(same(place.Target, c.target)) << c.width << "x" << c.height << " " << c.cover;
  }
}

}  // namespace
