// The designed styles' layout, read as the list it is: where the picture,
// the title, the cells and their notes stand, and how they scale.
#include "engine/styled_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/calendar_data.h"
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

// A photo that runs off grows up and sideways into the bleed; every text,
// rule and fill stays where it was.
TEST(WallLayout, APictureThatRunsOffMovesNothingElse) {
  const auto style = velmora::WallStyle();
  velmora::WallMonth month = March();
  month.RunLeft = 120, month.RunTop = 90, month.RunRight = 70;
  const StyledSheet plain = velmora::LayOutWall(style, English(), March(), HalfWidth);
  const StyledSheet running = velmora::LayOutWall(style, English(), month, HalfWidth);
  EXPECT_EQ(running.Picture.Left, -120);
  EXPECT_EQ(running.Picture.Top, -90);
  EXPECT_EQ(running.Picture.Left + running.Picture.Width, kA4Width + 70);
  EXPECT_EQ(running.Picture.Top + running.Picture.Height, plain.Picture.Top + plain.Picture.Height);
  ASSERT_EQ(running.Texts.size(), plain.Texts.size());
  for (std::size_t i = 0; i < plain.Texts.size(); ++i) {
    EXPECT_EQ(running.Texts[i].Text, plain.Texts[i].Text);
    EXPECT_EQ(running.Texts[i].Area.Left, plain.Texts[i].Area.Left);
    EXPECT_EQ(running.Texts[i].Area.Top, plain.Texts[i].Area.Top);
  }
  ASSERT_EQ(running.Rules.size(), plain.Rules.size());
  for (std::size_t i = 0; i < plain.Rules.size(); ++i) {
    EXPECT_EQ(running.Rules[i].Y0, plain.Rules[i].Y0);
    EXPECT_EQ(running.Rules[i].X1, plain.Rules[i].X1);
  }
}

TEST(WallLayout, WeekendsAreTintedAndOnlyHolidaysColourTheNumber) {
  velmora::WallMonth month = March();
  month.Notes = {{26, "Good Friday", true}, {14, "Anna's birthday", false}};
  auto week = English();
  const StyledSheet sheet = velmora::LayOutWall(velmora::WallStyle(), week, month, HalfWidth);
  EXPECT_TRUE(Tinted(sheet, Day(sheet, 14)->Area));   // a Sunday
  EXPECT_FALSE(Tinted(sheet, Day(sheet, 17)->Area));  // a Wednesday
  EXPECT_EQ(Day(sheet, 26)->Color, week.HolidayColor);
  EXPECT_EQ(Day(sheet, 14)->Color, velmora::WallStyle().Ink);  // an event leaves it in ink
  // The names stand in their days' cells, under the number, in their colours.
  const SheetText* holiday = Find(sheet, "Good Friday", week.HolidayColor);
  ASSERT_NE(holiday, nullptr);
  EXPECT_GT(holiday->Area.Top, Day(sheet, 26)->Area.Top);
  EXPECT_EQ(holiday->Area.Left, Day(sheet, 26)->Area.Left);
  EXPECT_NE(Find(sheet, "Anna's birthday", week.EventColor), nullptr);
  // An event's own colour; a weekday's colour of the locale, which a
  // holiday's colour goes before.
  month.Notes = {{14, "Choir", false, 0x00A000}, {21, "Easter Sunday", true}};
  week.DayColors[0] = 0x0000C0;
  const StyledSheet coloured = velmora::LayOutWall(velmora::WallStyle(), week, month, HalfWidth);
  EXPECT_NE(Find(coloured, "Choir", 0x00A000), nullptr);
  EXPECT_EQ(Day(coloured, 14)->Color, 0x0000C0u);
  EXPECT_EQ(Day(coloured, 21)->Color, week.HolidayColor);
  EXPECT_EQ(Day(coloured, 15)->Color, velmora::WallStyle().Ink);
}

TEST(WallLayout, ACornerTextStandsOppositeTheNumberOnItsLine) {
  const auto style = velmora::WallStyle();
  for (bool rtl : {false, true}) {
    SCOPED_TRACE(rtl);
    velmora::WallMonth month = March();
    month.Corners = {{2, "1 Adar"}, {3, "2 \u25CB"}};
    auto week = English();
    week.RightToLeft = rtl;
    const StyledSheet sheet = velmora::LayOutWall(style, week, month, HalfWidth);
    const SheetText* number = Day(sheet, 2);
    const SheetText* corner = Find(sheet, "1 Adar", style.Quiet);
    ASSERT_NE(corner, nullptr);
    ASSERT_NE(Find(sheet, "2 \u25CB", style.Quiet), nullptr);
    EXPECT_EQ(corner->Alignment, rtl ? velmora::Align::Left : velmora::Align::Right);
    EXPECT_NE(corner->Alignment, number->Alignment);
    EXPECT_TRUE(Inside(corner->Area, number->Area));  // within the number's line, smaller
    EXPECT_LT(corner->Size, number->Size);
  }
  // A corner text too long for the room beside the number is cut.
  velmora::WallMonth month = March();
  month.Corners = {{9, std::string(200, 'x')}};
  const StyledSheet sheet = velmora::LayOutWall(style, English(), month, HalfWidth);
  bool cut = false;
  for (const SheetText& t : sheet.Texts) {
    if (t.Text.rfind("xxx", 0) == 0) {
      cut = t.Text.size() < 200;
      EXPECT_LT(HalfWidth(t.Text, t.Size, false) + HalfWidth("9", Day(sheet, 9)->Size, true),
                t.Area.Width);
    }
  }
  EXPECT_TRUE(cut);
}

TEST(WallLayout, AYearTextTooLongForTheTitleLineIsSetSmaller) {
  velmora::WallMonth month = March();
  const StyledSheet plain = velmora::LayOutWall(velmora::WallStyle(), English(), month, HalfWidth);
  month.YearText = "2027   Adar I 5787 \u2013 Adar II 5787, and a good deal more to say";
  const StyledSheet sheet = velmora::LayOutWall(velmora::WallStyle(), English(), month, HalfWidth);
  const SheetText* year = Find(sheet, month.YearText, velmora::WallStyle().Quiet);
  const SheetText* plainYear = Find(plain, "2027", velmora::WallStyle().Quiet);
  ASSERT_NE(year, nullptr);
  ASSERT_NE(plainYear, nullptr);
  EXPECT_LT(year->Size, plainYear->Size);
  EXPECT_LE(HalfWidth(year->Text, year->Size, false), year->Area.Width);
  EXPECT_LE(year->Area.Left + year->Area.Width, kA4Width);
  // On the title's line: both end where the title does.
  EXPECT_EQ(year->Area.Top + year->Area.Height, plainYear->Area.Top + plainYear->Area.Height);
}

// The texts of a day's cell below its number, top to bottom.
std::vector<const SheetText*> CellTexts(const StyledSheet& sheet, std::int32_t day) {
  const SheetText* number = Day(sheet, day);
  std::vector<const SheetText*> found;
  for (const SheetText& t : sheet.Texts) {
    if (&t != number && t.Area.Left == number->Area.Left && t.Area.Top > number->Area.Top &&
        t.Area.Top < number->Area.Top + 4 * number->Size) {
      found.push_back(&t);
    }
  }
  std::sort(found.begin(), found.end(),
            [](const SheetText* a, const SheetText* b) { return a->Area.Top < b->Area.Top; });
  return found;
}

TEST(WallLayout, NamesWrapOntoTheLinesTheCellHoldsAndWhatDoesNotFitIsCounted) {
  const auto week = English();
  const struct {
    std::vector<DayNote> notes;
    std::vector<std::string> lines;  // what the 10th's cell shows
  } cases[] = {
      {{{10, "Dentist", false}}, {"Dentist"}},
      // Onto as many lines as it needs, at its words.
      {{{10, "Annual general meeting", false}}, {"Annual general", "meeting"}},
      // A name too long for the cell's three lines: "…" on the last only.
      {{{10, "Annual general meeting of the allotment society", false}},
       {"Annual general", "meeting of the", "allotment\xE2\x80\xA6"}},
      {{{10, std::string(80, 'x') + " y", false}},
       {std::string(15, 'x'), std::string(15, 'x'), std::string(14, 'x') + "\xE2\x80\xA6"}},
      // Each note keeps a line before any takes a second.
      {{{10, "Choir practice in the old church", false}, {10, "Dentist", false}},
       {"Choir practice", "in the old\xE2\x80\xA6", "Dentist"}},
      // More than the cell's lines: set smaller, as the style allows.
      {{{10, "One", false}, {10, "Two", false}, {10, "Three", false}, {10, "Four", false}},
       {"One", "Two", "Three", "Four"}},
      // Too many even so: those left out counted on the last line.
      {{{10, "One", false},
        {10, "Two", false},
        {10, "Three", false},
        {10, "Four", false},
        {10, "Five", false},
        {10, "Six", false}},
       {"One", "Two", "Three", "+3"}},
  };
  for (const auto& c : cases) {
    velmora::WallMonth month = March();
    month.Notes = c.notes;
    const StyledSheet sheet = velmora::LayOutWall(velmora::WallStyle(), week, month, HalfWidth);
    std::vector<std::string> lines;
    for (const SheetText* t : CellTexts(sheet, 10)) {
      lines.push_back(t->Text);
      EXPECT_LE(HalfWidth(t->Text, t->Size, false), t->Area.Width) << t->Text;
    }
    EXPECT_EQ(lines, c.lines) << c.notes.front().Text;
  }
}

TEST(WallLayout, ARangeIsOneBarPerWeekRowWithItsNameOnceInEach) {
  // 12 to 20 July 2027, Monday to Tuesday: two rows of a Sunday-first grid.
  auto week = English();
  velmora::WallMonth july{kA4Width, kA4Height, 2027, 6, "July", "2027", true, {}};
  july.Notes = {{12, "Summer house", false, 0x00A000, 20},
                {19, "Erik away", false, std::nullopt, 30},
                {19, "Dentist", false}};
  for (const bool rtl : {false, true}) {
    week.RightToLeft = rtl;
    const StyledSheet sheet = velmora::LayOutWall(velmora::WallStyle(), week, july, HalfWidth);
    std::vector<const SheetText*> names;
    for (const SheetText& t : sheet.Texts) {
      if (t.Text == "Summer house") names.push_back(&t);
    }
    ASSERT_EQ(names.size(), 2u) << rtl;  // once in each row, never per day
    EXPECT_EQ(names[0]->Color, 0x00A000u);
    // The bar under each name runs from its first day's cell to its last's
    // in that row, pale in the event's colour; a break between the rows.
    const auto barUnder = [&](const SheetText* name) -> const velmora::SheetFill* {
      for (const velmora::SheetFill& fill : sheet.Fills) {
        if (fill.Color != velmora::WallStyle().WeekendTint && Inside(name->Area, fill.Area) &&
            fill.Area.Width > name->Area.Width / 2) {
          return &fill;
        }
      }
      return nullptr;
    };
    const velmora::SheetFill* first = barUnder(names[0]);
    const velmora::SheetFill* second = barUnder(names[1]);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const SheetText* d12 = Day(sheet, 12);
    const SheetText* d17 = Day(sheet, 17);
    const SheetText* d20 = Day(sheet, 20);
    const SheetText* d18 = Day(sheet, 18);
    const auto spans = [](const velmora::SheetFill* bar, const SheetText* a, const SheetText* b) {
      const std::int32_t lo = std::min(a->Area.Left, b->Area.Left);
      const std::int32_t hi = std::max(a->Area.Left + a->Area.Width, b->Area.Left + b->Area.Width);
      return bar->Area.Left <= lo && bar->Area.Left + bar->Area.Width >= hi;
    };
    EXPECT_TRUE(spans(first, d12, d17)) << rtl;
    EXPECT_TRUE(spans(second, d18, d20)) << rtl;
    EXPECT_GT(first->Area.Top, d12->Area.Top);
    // Right to left the bar runs from the right: the 12th right of the 17th.
    EXPECT_EQ(d12->Area.Left > d17->Area.Left, rtl);
    // The overlapping range has a lane of its own; the day's own note
    // stands under both lanes.
    const SheetText* erik = Find(sheet, "Erik away", week.EventColor);
    const SheetText* dentist = Find(sheet, "Dentist", week.EventColor);
    ASSERT_NE(erik, nullptr);
    ASSERT_NE(dentist, nullptr);
    EXPECT_GT(erik->Area.Top, names[1]->Area.Top);
    EXPECT_GT(dentist->Area.Top, erik->Area.Top);
    EXPECT_EQ(Day(sheet, 19)->Color, velmora::WallStyle().Ink);
  }
}

// Whether a text shows a name: whole, or its beginning (wrapped, or cut
// with "…").
bool Shows(const std::string& text, const std::string& name) {
  const std::string ellipsis = "\xE2\x80\xA6";
  const std::string kept =
      text.ends_with(ellipsis) ? text.substr(0, text.size() - ellipsis.size()) : text;
  return !kept.empty() && name.rfind(kept, 0) == 0;
}

// Every day of every note: its name stands in the day's week row (a day's
// own note in its cell), or the day's "+N" counts it and the sheet tells it
// hidden on that day; a "+N" counts exactly what the sheet tells.
void ExpectNothingLostSilently(const StyledSheet& sheet, const velmora::WallMonth& month,
                               const std::string& label) {
  const SheetText* first = Day(sheet, 1);
  const SheetText* week = Day(sheet, 8);
  ASSERT_TRUE(first != nullptr && week != nullptr) << label;
  const std::int32_t rowHeight = week->Area.Top - first->Area.Top;
  const std::int32_t days = velmora::GregorianMonth(month.Year, month.Month).Days;
  for (std::int32_t n = 1; n <= days; ++n) {
    const SheetText* number = Day(sheet, n);
    const auto inRow = [&](const SheetText& t) {
      return t.Area.Top >= number->Area.Top && t.Area.Top < number->Area.Top + rowHeight;
    };
    const auto inCell = [&](const SheetText& t) {
      return inRow(t) && t.Area.Left >= number->Area.Left &&
             t.Area.Left < number->Area.Left + number->Area.Width;
    };
    std::multiset<std::string> told;
    for (const velmora::LeftOutNote& note : sheet.LeftOut) {
      if (!note.Cut && note.Day == n) told.insert(note.Text);
    }
    std::int32_t more = 0;
    for (const SheetText& t : sheet.Texts) {
      if (t.Bold && t.Text.rfind("+", 0) == 0 && inCell(t)) more = std::stoi(t.Text.substr(1));
    }
    EXPECT_EQ(more, static_cast<std::int32_t>(told.size())) << label << ", the " << n << "th";
    for (const DayNote& note : month.Notes) {
      const bool range = note.Range || note.LastDay > note.Day;
      if (note.Day > n || std::max(note.Day, note.LastDay) < n) continue;
      const auto hidden = told.find(note.Text);
      if (hidden != told.end()) {
        told.erase(hidden);
        continue;
      }
      EXPECT_TRUE(std::any_of(sheet.Texts.begin(), sheet.Texts.end(),
                              [&](const SheetText& t) {
                                return !t.Bold && (range ? inRow(t) : inCell(t)) &&
                                       Shows(t.Text, note.Text);
                              }))
          << label << ": " << note.Text << " is neither named nor counted on the " << n << "th";
    }
    EXPECT_TRUE(told.empty()) << label << ": told hidden on the " << n
                              << "th, not on it: " << *told.begin();
  }
}

TEST(WallLayout, EveryDayOfEveryNoteIsNamedInItsRowOrCountedInItsCell) {
  // May 2027: three overlapping ranges and single days in their week, a
  // weekly evening.
  std::vector<DayNote> may = {{12, "Grandparents visiting", false, 0x00A000, 16},
                              {13, "Print conference", false, 0xA00000, 15},
                              {14, "School project week", false, std::nullopt, 19},
                              {13, "Dentist", false},
                              {15, "Anna (40)", false},
                              {16, "Report due", false}};
  for (const std::int32_t d : {5, 12, 19, 26}) may.push_back({d, "18:30 Choir", false});
  // Thirty ranges over one week, and one day of 2,000 events.
  std::vector<DayNote> ranges;
  for (std::int32_t k = 0; k < 30; ++k) {
    ranges.push_back({8 + k % 5, "Range " + std::to_string(k), false, std::nullopt, 12 + k % 4});
  }
  std::vector<DayNote> crowd = {{1, "All month", false, std::nullopt, 31, true}};
  for (std::int32_t k = 0; k < 2000; ++k) crowd.push_back({20, "Event " + std::to_string(k)});
  const struct {
    const char* name;
    const std::vector<DayNote>& notes;
  } cases[] = {{"May", may}, {"thirty ranges", ranges}, {"2,000 on a day", crowd}};
  for (const auto& c : cases) {
    // A4, A3, and a sheet so low that a cell has no line under its number.
    for (const auto& [width, height] :
         {std::pair{kA4Width, kA4Height}, {kA3Width, kA3Height}, {kA4Width, kA4Height / 3}}) {
      for (const bool picture : {true, false}) {
        // Sunday first, Monday first, and Monday first right to left.
        for (const std::int32_t start : {0, 1, 2}) {
          auto week = English();
          week.WeekStart = std::min(start, 1);
          week.RightToLeft = start == 2;
          velmora::WallMonth month{width, height, 2027, 4, "May", "2027", picture, c.notes};
          const StyledSheet sheet =
              velmora::LayOutWall(velmora::WallStyle(), week, month, HalfWidth);
          ExpectNothingLostSilently(sheet, month,
                                    std::string(c.name) + " " + std::to_string(height) +
                                        (picture ? " with a photo" : "") +
                                        (start ? " from Monday" : " from Sunday") +
                                        (start == 2 ? " right to left" : ""));
        }
      }
    }
  }
}

TEST(WallLayout, ACellWithNoLineUnderItsNumberCountsBesideIt) {
  // A style whose numbers fill the cells.
  auto style = velmora::WallStyle();
  style.DayShare = 0.7;
  velmora::WallMonth month{kA4Width, kA4Height, 2027, 4, "May", "2027", true, {}};
  month.Notes = {{12, "Choir", false}};
  const StyledSheet sheet = velmora::LayOutWall(style, English(), month, HalfWidth);
  const SheetText* number = Day(sheet, 12);
  const SheetText* more = Find(sheet, "+1", velmora::WallStyle().Quiet);
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->Area.Top + more->Size, number->Area.Top + number->Size);
  EXPECT_GT(more->Area.Left, number->Area.Left);
  EXPECT_EQ(sheet.LeftOut, (std::vector<velmora::LeftOutNote>{{12, "Choir"}}));
}

TEST(WallLayout, ARangeTakesAFreeLaneInEachRowAndACrowdedRowSetsItsNotesSmaller) {
  // Monday first, a photo: the 17th to the 19th have room for the third
  // range's bar once the first two end, and the 12th for its weekly note.
  auto week = English();
  week.WeekStart = 1;
  velmora::WallMonth month{kA3Width, kA3Height, 2027, 4, "May", "2027", true, {}};
  month.Notes = {{12, "Grandparents visiting", false, std::nullopt, 16},
                 {13, "Print conference", false, std::nullopt, 15},
                 {14, "School project week", false, std::nullopt, 19},
                 {12, "Choir", false}};
  const StyledSheet sheet = velmora::LayOutWall(velmora::WallStyle(), week, month, HalfWidth);
  const SheetText* seventeenth = Day(sheet, 17);
  const auto school = std::find_if(sheet.Texts.begin(), sheet.Texts.end(), [&](const SheetText& t) {
    return Shows(t.Text, "School project week") && t.Area.Top > seventeenth->Area.Top;
  });
  ASSERT_NE(school, sheet.Texts.end());
  const SheetText* choir = Find(sheet, "Choir", week.EventColor);
  ASSERT_NE(choir, nullptr);
  EXPECT_LT(school->Area.Top, Day(sheet, 24)->Area.Top);
  const StyledSheet bare = velmora::LayOutWall(
      velmora::WallStyle(), week,
      {kA3Width, kA3Height, 2027, 4, "May", "2027", true, {{5, "Choir", false}}}, HalfWidth);
  const SheetText* alone = Find(bare, "Choir", week.EventColor);
  ASSERT_NE(alone, nullptr);
  // Smaller in the crowded row, no smaller than the style allows.
  EXPECT_LT(choir->Size, alone->Size);
  EXPECT_GE(choir->Size, alone->Size * velmora::WallStyle().LeastNote - 1);
}

TEST(WallLayout, ALegendUnderTheGridNamesEachCalendarInItsColour) {
  auto week = English();
  for (const bool rtl : {false, true}) {
    week.RightToLeft = rtl;
    velmora::WallMonth month = March();
    month.Legend = {{"Family", 0x00A000}, {"Office", 0x0000C0}};
    const StyledSheet sheet = velmora::LayOutWall(velmora::WallStyle(), week, month, HalfWidth);
    const SheetText* family = Find(sheet, "Family", 0x00A000);
    const SheetText* office = Find(sheet, "Office", 0x0000C0);
    ASSERT_NE(family, nullptr);
    ASSERT_NE(office, nullptr);
    // Under the last row, on the sheet, one after the other in reading order.
    const velmora::SheetRule& last = *std::max_element(
        sheet.Rules.begin(), sheet.Rules.end(),
        [](const velmora::SheetRule& a, const velmora::SheetRule& b) { return a.Y0 < b.Y0; });
    EXPECT_GT(family->Area.Top, last.Y0) << rtl;
    EXPECT_LE(family->Area.Top + family->Size, kA4Height) << rtl;
    EXPECT_EQ(office->Area.Left > family->Area.Left, !rtl);
    // A swatch of each colour beside its name.
    for (const TColor color : {TColor{0x00A000}, TColor{0x0000C0}}) {
      EXPECT_TRUE(std::any_of(
          sheet.Fills.begin(), sheet.Fills.end(),
          [&](const velmora::SheetFill& f) { return f.Color == color && f.Area.Top > last.Y0; }))
          << rtl;
    }
  }
}

TEST(WallLayout, OneTypeForEveryMonthAndOnA3TheHeightsRatio) {
  const auto style = velmora::WallStyle();
  auto week = English();
  week.WeekNumbers = true;
  // February 2026 has four rows of a Sunday-first grid, March 2027 five,
  // January 2027 six.
  const velmora::WallMonth months[] = {{kA4Width, kA4Height, 2026, 1, "February", "2026", true, {}},
                                       {kA4Width, kA4Height, 2027, 2, "March", "2027", true, {}},
                                       {kA4Width, kA4Height, 2027, 0, "January", "2027", true, {}}};
  const auto sizes = [&](const velmora::WallMonth& month) {
    velmora::WallMonth noted = month;
    noted.Notes = {{5, "Dentist", false}};
    const StyledSheet sheet = velmora::LayOutWall(style, week, noted, HalfWidth);
    const SheetText* header = Find(sheet, "Wk", style.Quiet);
    std::int32_t weekNumber = 0;
    for (const SheetText& t : sheet.Texts) {
      if (t.Color == style.Quiet && t.Area.Left == header->Area.Left && &t != header) {
        weekNumber = t.Size;
      }
    }
    EXPECT_LE(header->Size, weekNumber) << month.Title;
    return std::vector<std::int32_t>{Day(sheet, 5)->Size,
                                     Find(sheet, "Dentist", week.EventColor)->Size, weekNumber,
                                     header->Size};
  };
  const std::vector<std::int32_t> four = sizes(months[0]);
  EXPECT_EQ(sizes(months[1]), four);
  EXPECT_EQ(sizes(months[2]), four);
  velmora::WallMonth a3 = months[2];
  a3.Width = kA3Width;
  a3.Height = kA3Height;
  const std::vector<std::int32_t> large = sizes(a3);
  for (std::size_t i = 0; i < four.size(); ++i) {
    EXPECT_NEAR(large[i], four[i] * static_cast<double>(kA3Height) / kA4Height, 1.0) << i;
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
    velmora::PlannerYear planner{9630, 6780, velmora::MonthRun::Year(year), {}, {}};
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

TEST(PlannerLayout, OverlappingRangesBothShowAndFullDaysCountTheRest) {
  const auto style = velmora::PlannerStyle();
  const auto week = English();
  velmora::PlannerYear planner{9630, 6780, velmora::MonthRun::Year(2027), {}, {}};
  planner.Notes[6] = {{19, "Erik", false, std::nullopt, 30},
                      {22, "Office closed", false, std::nullopt, 31},
                      {5, "Choir", false},
                      {5, "Dentist", false},
                      {5, "Sauna", false},
                      {5, "Piano", false},
                      {5, "Tennis", false}};
  const StyledSheet sheet = velmora::LayOutPlanner(style, week, planner, HalfWidth);
  std::map<std::string, const SheetText*> texts;
  for (const SheetText& t : sheet.Texts) texts[t.Text] = &t;
  ASSERT_TRUE(texts.count("Erik"));
  // The longer name wraps down the rows of its run.
  ASSERT_TRUE(texts.count("Office"));
  ASSERT_TRUE(texts.count("closed"));
  EXPECT_LT(texts["Office"]->Area.Top, texts["closed"]->Area.Top);
  // Each in its first day's row, and a bar for each, side by side.
  EXPECT_LT(texts["Erik"]->Area.Top, texts["Office"]->Area.Top);
  std::vector<Box> bars;
  for (const velmora::SheetFill& fill : sheet.Fills) {
    if (fill.Color == week.EventColor) bars.push_back(fill.Area);
  }
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_NE(bars[0].Left, bars[1].Left);
  EXPECT_GT(bars[0].Height, 5 * bars[0].Width);  // down through the days
  // The 5th: the notes that fit (the first at least cut), then how many
  // are left out.
  int shown = 0;
  std::string more;
  for (const SheetText& t : sheet.Texts) {
    if (t.Color == week.EventColor && t.Text != "Erik" && t.Text != "Office" &&
        t.Text != "closed") {
      ++shown;
    }
    if (t.Text.rfind("+", 0) == 0) more = t.Text;
  }
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 5);
  EXPECT_EQ(more, "+" + std::to_string(5 - shown));
  // Those the "+N" counts are told, each once, on their day.
  std::vector<std::string> hidden;
  for (const velmora::LeftOutNote& note : sheet.LeftOut) {
    if (note.Cut) continue;
    EXPECT_EQ(note.Day, 5);
    EXPECT_EQ(note.Place, 6);
    hidden.push_back(note.Text);
  }
  const std::vector<std::string> all{"Choir", "Dentist", "Sauna", "Piano", "Tennis"};
  EXPECT_EQ(hidden, std::vector<std::string>(all.end() - (5 - shown), all.end()));
}

TEST(PlannerLayout, ThirtyRangesAndTwoThousandNotesStayInTheirColumnAndAreCounted) {
  const auto week = English();
  velmora::PlannerYear planner{9630, 6780, velmora::MonthRun::Year(2027), {}, {}};
  auto& may = planner.Notes[4];
  for (std::int32_t k = 0; k < 30; ++k) {
    may.push_back({8 + k % 5, "Range " + std::to_string(k), false, std::nullopt, 12 + k % 4});
  }
  for (std::int32_t k = 0; k < 2000; ++k) may.push_back({20, "Event " + std::to_string(k)});
  const StyledSheet sheet =
      velmora::LayOutPlanner(velmora::PlannerStyle(), week, planner, HalfWidth);
  // The bars that fit stand in May's column; the others' days count them.
  const std::int32_t left = 9630 * 4 / 12, right = 9630 * 5 / 12;
  std::int32_t bars = 0;
  for (const velmora::SheetFill& fill : sheet.Fills) {
    if (fill.Color != week.EventColor) continue;
    ++bars;
    EXPECT_GE(fill.Area.Left, left);
    EXPECT_LE(fill.Area.Left + fill.Area.Width, right);
  }
  EXPECT_GT(bars, 0);
  EXPECT_LT(bars, 30);
  // Every "+N" counts exactly what the sheet tells hidden.
  std::int32_t counted = 0, told = 0;
  for (const SheetText& t : sheet.Texts) {
    if (t.Bold && t.Text.rfind("+", 0) == 0) counted += std::stoi(t.Text.substr(1));
  }
  std::map<std::int32_t, std::int32_t> byDay;
  for (const velmora::LeftOutNote& note : sheet.LeftOut) {
    if (note.Cut) continue;
    ++told;
    ++byDay[note.Day];
  }
  EXPECT_EQ(counted, told);
  EXPECT_GE(byDay[20], 1990);
  // Each range without a bar is counted on the days after its first.
  std::set<std::string> ranges, countedLater;
  for (const DayNote& note : may) {
    if (note.LastDay > note.Day) ranges.insert(note.Text);
  }
  for (const velmora::LeftOutNote& note : sheet.LeftOut) {
    const auto range =
        std::find_if(may.begin(), may.end(), [&](const DayNote& n) { return n.Text == note.Text; });
    if (!note.Cut && ranges.count(note.Text) && note.Day > range->Day) {
      countedLater.insert(note.Text);
    }
  }
  EXPECT_EQ(static_cast<std::int32_t>(countedLater.size()),
            static_cast<std::int32_t>(ranges.size()) - bars);
}

TEST(PlannerLayout, AYearIsOneSheetAndANameTooLongForItsColumnIsCutAndTold) {
  const auto style = velmora::PlannerStyle();
  const struct {
    const char* name;
    bool cut;
  } cases[] = {
      {"Easter", false},
      {"Kristi himmelsfärdsdag", true},
      {"Bundesverfassungsgerichtsfeiertagsgrusskarten", true},
  };
  for (const auto& c : cases) {
    velmora::PlannerYear planner{9630, 6780, velmora::MonthRun::Year(2027), {}, {}};
    planner.Notes[5] = {{23, c.name, true}};
    EXPECT_EQ(velmora::PlannerColumns(planner.Run.Count), 12) << c.name;
    const StyledSheet sheet = velmora::LayOutPlanner(style, English(), planner, HalfWidth);
    const auto drawn = std::find_if(sheet.Texts.begin(), sheet.Texts.end(), [](const SheetText& t) {
      return t.Color == English().HolidayColor && t.Size < 100;
    });
    ASSERT_NE(drawn, sheet.Texts.end()) << c.name;
    EXPECT_LE(HalfWidth(drawn->Text, drawn->Size, false), drawn->Area.Width) << c.name;
    EXPECT_EQ(drawn->Text.ends_with("\xE2\x80\xA6"), c.cut) << drawn->Text;
    const std::vector<velmora::LeftOutNote> cut{{23, c.name, true, 5}};
    EXPECT_EQ(sheet.LeftOut, c.cut ? cut : std::vector<velmora::LeftOutNote>{}) << c.name;
  }
  // The second half year's sheet of a longer run heads July first.
  velmora::PlannerYear half{9630, 6780, velmora::MonthRun::Year(2027), {}, {}};
  half.Titles[6] = "July";
  half.Columns = 6;
  half.FirstPlace = 6;
  const StyledSheet sheet = velmora::LayOutPlanner(style, English(), half, HalfWidth);
  EXPECT_NE(Find(sheet, "July", style.Ink), nullptr);
}

TEST(PlannerLayout, ARangesNameStandsAtItsFirstDay) {
  // 12 to 16 May, beside a weekly event on the 12th; 1 to 5 November.
  velmora::PlannerYear planner{9630, 6780, velmora::MonthRun::Year(2027), {}, {}};
  planner.Notes[4] = {{12, "Choir", false}, {12, "Grandparents visiting", false, 0x00A000, 16}};
  planner.Notes[10] = {{1, "Autumn break", true, std::nullopt, 5}};
  const StyledSheet sheet =
      velmora::LayOutPlanner(velmora::PlannerStyle(), English(), planner, HalfWidth);
  // The row of a day in a column: its number's text.
  const auto numberOf = [&](std::int32_t day, const SheetText& near) {
    const SheetText* best = nullptr;
    for (const SheetText& t : sheet.Texts) {
      if (!t.Bold || t.Text != std::to_string(day)) continue;
      if (best == nullptr ||
          std::abs(t.Area.Left - near.Area.Left) < std::abs(best->Area.Left - near.Area.Left)) {
        best = &t;
      }
    }
    return best;
  };
  for (const auto& [name, day] :
       {std::pair{"Grandparents visiting", 12}, std::pair{"Autumn break", 1}}) {
    const auto text = std::find_if(sheet.Texts.begin(), sheet.Texts.end(),
                                   [&](const SheetText& t) { return Shows(t.Text, name); });
    ASSERT_NE(text, sheet.Texts.end()) << name;
    const SheetText* number = numberOf(day, *text);
    ASSERT_NE(number, nullptr);
    EXPECT_LT(std::abs(text->Area.Top + text->Size - number->Area.Top - number->Size), number->Size)
        << name;
  }
}

// Day numbers by column: each column's count of days, left to right.
std::vector<int> ColumnLengths(const StyledSheet& sheet) {
  std::map<std::int32_t, int> days;
  for (const SheetText& t : sheet.Texts) {
    if (t.Bold && !t.Text.empty() && t.Text.size() <= 2) ++days[t.Area.Left];
  }
  std::vector<int> lengths;
  for (const auto& [x, n] : days) lengths.push_back(n);
  return lengths;
}

TEST(PlannerLayout, ASchoolYearHasEachMonthOfItsOwnYear) {
  const auto style = velmora::PlannerStyle();
  const velmora::MonthRun run{2027, 8, 12};  // September 2027 to August 2028
  velmora::PlannerYear planner{9630, 6780, run, {}, {}};
  planner.Titles[0] = "September";
  planner.Titles[11] = "August";
  planner.Notes[5] = {{29, "Leap day", false}};  // February 2028
  const StyledSheet sheet = velmora::LayOutPlanner(style, English(), planner, HalfWidth);
  EXPECT_NE(Find(sheet,
                 "2027\xE2\x80\x93"
                 "2028",
                 style.Ink),
            nullptr);
  EXPECT_EQ(ColumnLengths(sheet),
            (std::vector<int>{30, 31, 30, 31, 31, 29, 31, 30, 31, 30, 31, 31}));
  const SheetText* september = Find(sheet, "September", style.Ink);
  const SheetText* august = Find(sheet, "August", style.Ink);
  ASSERT_NE(september, nullptr);
  ASSERT_NE(august, nullptr);
  EXPECT_LT(september->Area.Left, august->Area.Left);
  EXPECT_TRUE(std::any_of(sheet.Texts.begin(), sheet.Texts.end(),
                          [](const SheetText& t) { return t.Text.rfind("Leap", 0) == 0; }));
}

TEST(PlannerLayout, ARunIsSharedEvenlyBetweenSheetsOfAtMostTwelve) {
  const struct {
    std::int32_t count;
    std::int32_t columns;
  } cases[] = {
      {12, 12}, {5, 5},   {1, 1}, {13, 7},  // seven, then six
      {16, 8},  {24, 12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(velmora::PlannerColumns(c.count), c.columns) << c.count;
  }
}

TEST(PlannerLayout, EachSheetIsTitledWithTheYearsOfItsColumns) {
  const auto style = velmora::PlannerStyle();
  const std::string dash = "\xE2\x80\x93";
  const struct {
    velmora::MonthRun run;
    std::int32_t columns, firstPlace;
    std::string title;
    std::vector<int> lengths;
  } cases[] = {
      {{2027, 8, 16}, 8, 0, "2027" + dash + "2028", {30, 31, 30, 31, 31, 29, 31, 30}},
      {{2027, 8, 16}, 8, 8, "2028", {31, 30, 31, 31, 30, 31, 30, 31}},
      {{2027, 0, 13}, 7, 7, "2027" + dash + "2028", {31, 30, 31, 30, 31, 31}},  // a shorter last
      {{2027, 11, 24},
       12,
       12,
       "2028" + dash + "2029",
       {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30}},
  };
  for (const auto& c : cases) {
    velmora::PlannerYear planner{9630, 6780, c.run, {}, {}};
    planner.Columns = c.columns;
    planner.FirstPlace = c.firstPlace;
    const StyledSheet sheet = velmora::LayOutPlanner(style, English(), planner, HalfWidth);
    EXPECT_NE(Find(sheet, c.title, style.Ink), nullptr) << c.title << " " << c.firstPlace;
    EXPECT_EQ(ColumnLengths(sheet), c.lengths) << c.title << " " << c.firstPlace;
  }
}

TEST(CoverLayout, ALargePhotoAboveATitleThatFitsItsBand) {
  const auto style = velmora::WallStyle();
  const struct {
    std::int32_t width, height;
    std::string title;
  } cases[] = {
      {kA4Width, kA4Height, "2027"},
      {kA3Width, kA3Height, "2027"},
      {kA4Height, kA4Width,
       "2027\xE2\x80\x93"
       "2028"},  // landscape
      {kA4Width, kA4Height, "For Grandma and Grandpa, with love from all of us in Lund"},
      {kA4Width, kA4Height, ""},
  };
  for (const auto& c : cases) {
    const StyledSheet sheet = velmora::LayOutCover(style, {c.width, c.height, c.title}, HalfWidth);
    // The photo as the months' pictures stand: from the top, the printable
    // width, and most of the sheet.
    EXPECT_EQ(sheet.Picture.Left, 0) << c.title;
    EXPECT_EQ(sheet.Picture.Top, 0) << c.title;
    EXPECT_EQ(sheet.Picture.Width, c.width) << c.title;
    EXPECT_GT(sheet.Picture.Height, c.height * 3 / 4) << c.title;
    ASSERT_EQ(sheet.Texts.size(), 1u) << c.title;
    const SheetText& title = sheet.Texts[0];
    EXPECT_EQ(title.Text, c.title);
    EXPECT_EQ(title.Alignment, velmora::Align::Center);
    EXPECT_EQ(title.Area.Left, 0);
    EXPECT_EQ(title.Area.Width, c.width);
    // Under the photo, in the middle of the band, inside the sheet.
    const std::int32_t above = title.Area.Top - sheet.Picture.Height;
    const std::int32_t below = c.height - title.Area.Top - title.Size;
    EXPECT_GT(above, 0) << c.title;
    EXPECT_GT(below, 0) << c.title;
    EXPECT_LE(std::abs(above - below), title.Size) << c.title;
    EXPECT_LE(HalfWidth(c.title, title.Size, true), c.width * 9 / 10) << c.title;
    // Set large: a short title at the style's size, far above a month's name.
    if (c.title.size() <= 8 && !c.title.empty()) {
      EXPECT_EQ(title.Size,
                static_cast<std::int32_t>(std::lround(c.height * style.CoverTitleShare)))
          << c.title;
    }
  }
}

TEST(WrapToWidth, LinesAtWordsAndAnEllipsisOnlyOnTheLast) {
  const std::string e = "\xE2\x80\xA6";
  const struct {
    std::string text;
    std::int32_t width, lines;
    std::vector<std::string> wrapped;
  } cases[] = {
      {"Birthday", 40, 3, {"Birthday"}},
      {"Annual general meeting", 60, 3, {"Annual", "general", "meeting"}},
      {"Annual general meeting", 100, 3, {"Annual general", "meeting"}},
      {"Annual general meeting", 60, 2, {"Annual", "general" + e}},
      {"Zahnarzttermin", 30, 3, {"Zahnar", "ztterm", "in"}},  // a long word, broken
      {"Zahnarzttermin heute", 30, 2, {"Zahnar", "ztter" + e}},
      {"  two  spaces ", 40, 3, {"two", "spaces"}},
      {"Birthday", 40, 0, {}},
      {"元日 振替休日", 25, 2, {"元日", "振替休日"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(velmora::WrapToWidth(c.text, c.width, c.lines, 10, false, HalfWidth), c.wrapped)
        << c.text << " in " << c.width << " x " << c.lines;
  }
}

TEST(WrapToWidth, ALongNameIsMeasuredOnlyWhereItCanShow) {
  // 40,000 characters into two lines of 60: what is measured is no longer
  // than the lines could hold, and the result fits.
  const std::string name(40000, 'a');
  std::size_t longest = 0;
  const velmora::Measure counting = [&](const std::string& text, std::int32_t size, bool bold) {
    longest = std::max(longest, text.size());
    return HalfWidth(text, size, bold);
  };
  const auto lines = velmora::WrapToWidth(name, 60, 2, 10, false, counting);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_LE(HalfWidth(lines[1], 10, false), 60);
  EXPECT_LT(longest, 200u);
  longest = 0;
  EXPECT_LE(HalfWidth(velmora::CutToWidth(name, 60, 10, false, counting), 10, false), 60);
  EXPECT_LT(longest, 200u);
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

TEST(PlacePicture, CoverCropsAsFramedContainFitsInside) {
  using Framing = velmora::PictureFraming;
  const Box wide{0, 0, 300, 100};
  const Box wall{10, 20, 300, 200};  // the wall's landscape box
  const auto focus = [](double x, double y, double zoom = 1) {
    return Framing{std::array<double, 2>{x, y}, zoom};
  };
  const struct {
    const char* what;
    Box area;
    std::int32_t width, height;
    bool cover;
    Framing framing;
    Box source, target;
  } cases[] = {
      {"cropped in height: a third of the excess above",
       wide,
       600,
       400,
       true,
       {},
       {0, 67, 600, 200},
       wide},
      {"cropped in width: the middle", wide, 900, 100, true, {}, {300, 0, 300, 100}, wide},
      {"small: its own pixels, the page scales it", wide, 30, 20, true, {}, {0, 3, 30, 10}, wide},
      {"a tall photo's top edge", wall, 300, 600, true, focus(0.5, 0), {0, 0, 300, 200}, wall},
      {"a tall photo's bottom edge", wall, 300, 600, true, focus(0.5, 1), {0, 400, 300, 200}, wall},
      {"a tall photo, unframed", wall, 300, 600, true, {}, {0, 133, 300, 200}, wall},
      {"a focus kept at the centre",
       wide,
       600,
       400,
       true,
       focus(0.5, 0.4),
       {0, 60, 600, 200},
       wide},
      {"a focus near the edge: as near as the crop allows",
       wide,
       900,
       100,
       true,
       focus(0.1, 0.5),
       {0, 0, 300, 100},
       wide},
      {"zoom 2 about the focus",
       wide,
       600,
       400,
       true,
       focus(0.25, 0.5, 2),
       {0, 150, 300, 100},
       wide},
      {"zoom 2 about what is shown unzoomed",
       wide,
       600,
       400,
       true,
       focus(0.5, 0.5, 2),
       {150, 150, 300, 100},
       wide},
      {"zoom 2, unframed", wide, 600, 400, true, {std::nullopt, 2}, {150, 117, 300, 100}, wide},
      {"a line of pixels: one pixel shown", wall, 1, 40000, true, {}, {0, 13333, 1, 1}, wall},
      {"contain: whole and centred",
       wide,
       600,
       400,
       false,
       {},
       {0, 0, 600, 400},
       {75, 0, 150, 100}},
      {"contain ignores the framing",
       wide,
       600,
       400,
       false,
       focus(0, 0, 3),
       {0, 0, 600, 400},
       {75, 0, 150, 100}},
      {"contain, a panorama", wide, 900, 100, false, {}, {0, 0, 900, 100}, {0, 33, 300, 33}},
      {"contain, a line of pixels: a dot wide",
       wall,
       1,
       40000,
       false,
       {},
       {0, 0, 1, 40000},
       {159, 20, 1, 200}},
  };
  const auto same = [](const Box& a, const Box& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
  };
  const auto text = [](const Box& b) {
    return std::to_string(b.Left) + "," + std::to_string(b.Top) + " " + std::to_string(b.Width) +
           "x" + std::to_string(b.Height);
  };
  for (const auto& c : cases) {
    const velmora::PicturePlace place =
        velmora::PlacePicture(c.area, c.width, c.height, c.cover, c.framing);
    EXPECT_TRUE(same(place.Source, c.source)) << c.what << ": " << text(place.Source);
    EXPECT_TRUE(same(place.Target, c.target)) << c.what << ": " << text(place.Target);
  }
}

TEST(PlacePicture, PrintedPpiIsTheLesserOfAcrossAndDown) {
  const struct {
    Box source, target;
    std::int32_t dpi, ppi;
  } cases[] = {
      {{0, 0, 300, 200}, {0, 0, 3000, 2000}, 300, 30},      // a small photo on a big box
      {{0, 0, 4000, 3000}, {0, 0, 2000, 1500}, 600, 1200},  // a camera's photo
      {{0, 0, 100, 100}, {0, 0, 100, 200}, 100, 50},        // stretched down: the softer way
      {{0, 0, 300, 200}, {0, 0, 0, 0}, 300, 0},             // not drawn
  };
  for (const auto& c : cases) {
    EXPECT_EQ(velmora::PrintedPpi({c.source, c.target}, c.dpi), c.ppi)
        << c.source.Width << " on " << c.target.Width;
  }
}

}  // namespace
