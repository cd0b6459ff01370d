#pragma once
// The layout of the designed styles, as pure functions: from a month (wall)
// or a year (planner) and a style, the sheet as a list of fills, rules,
// texts and the picture's place, in printer dots. The drawing only renders
// that list; tests read it.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/month_run.h"
#include "engine/sheet_geometry.h"
#include "engine/style.h"

namespace velmora {

enum class Align { Left, Center, Right };

struct SheetText {
  std::string Text;
  Box Area;           // the text stands in it, at its top
  std::int32_t Size;  // the font's height in dots
  bool Bold = false;
  TColor Color = 0;
  Align Alignment = Align::Left;
  bool operator==(const SheetText&) const = default;
};

struct SheetFill {
  Box Area;
  TColor Color;
};

struct SheetRule {
  std::int32_t X0, Y0, X1, Y1;
  std::int32_t Width;
  TColor Color;
};

// A note the sheet does not show whole on a day: told only by the day's
// "+N" (hidden), or its name cut with "…" where it stands.
struct LeftOutNote {
  std::int32_t Day;        // the day, within the month
  std::string Text;        // the note's whole name
  bool Cut = false;        // cut, not hidden
  std::int32_t Place = 0;  // the month's place in the run (planner; 0 on a wall)
  bool operator==(const LeftOutNote&) const = default;
};

struct StyledSheet {
  Box Picture{0, 0, 0, 0};  // none when its width is 0
  std::vector<SheetFill> Fills;
  std::vector<SheetRule> Rules;
  std::vector<SheetText> Texts;
  // What it hides or cuts, in the order laid out: a hidden note once for
  // each day whose "+N" counts it.
  std::vector<LeftOutNote> LeftOut;
};

// The sheet laid out at one resolution drawn at another: every place and
// size times to / from, edges rounded so that what touches still touches.
// Sheets are laid out at the PDF's resolution and scaled, so that the
// screen and every file cut and wrap names at the same words.
StyledSheet ScaledSheet(const StyledSheet& sheet, std::int32_t to, std::int32_t from);

// The width in dots of a text set at a size (dots), bold or not.
using Measure = std::function<std::int32_t(const std::string&, std::int32_t size, bool bold)>;

// A holiday or an event: on one day, or through a run of days of the month
// (a range that crosses into the next month has a note in each).
struct DayNote {
  std::int32_t Day;  // the first day, within the month
  std::string Text;
  bool Holiday = false;
  // The colour of its calendar (its events file's); none for the week's
  // holiday or event colour.
  std::optional<TColor> Color;
  std::int32_t LastDay = 0;  // the last day within the month; 0 (or Day) for one day
  // Part of an event of several days, drawn as a range even where the
  // month holds one of them (the last day of one begun the month before).
  bool Range = false;
  bool Birthday = false;  // marked apart from other events
  bool operator==(const DayNote&) const = default;
};

// A calendar of events, as a legend names it: its name in its colour.
struct CalendarKey {
  std::string Name;
  TColor Color;
  bool operator==(const CalendarKey&) const = default;
};

// A small text in the corner of a day opposite its number: the day in
// another calendar, the moon's phase.
struct DayCorner {
  std::int32_t Day;
  std::string Text;
  bool operator==(const DayCorner&) const = default;
};

// What a sheet's days share: the names and the week's shape.
struct WeekShape {
  std::array<std::string, 7> Weekdays;  // Sunday first, as they are headed
  std::array<bool, 7> Weekend{true, false, false, false, false, false, true};  // Sunday first
  std::int32_t WeekStart = 0;  // the first column's day, 0 = Sunday
  bool WeekNumbers = false;
  std::string WeekHeader = "Wk";
  bool RightToLeft = false;
  TColor HolidayColor = 0x1B1BD0;
  TColor EventColor = 0xC0601F;
  // Weekdays whose numbers the locale's calendars print in a colour of
  // their own (Sunday first); a holiday's colour goes before it.
  std::array<std::optional<TColor>, 7> DayColors{};
};

// A month's title as the locale writes it: the month's name large and dark,
// the year lighter beside it, on the side the locale puts it.
struct MonthTitle {
  std::string Month, Year;
  bool YearFirst = false;  // "2027年 3月"
  bool operator==(const MonthTitle&) const = default;
};

struct WallMonth {
  std::int32_t Width, Height;  // the printable area, in dots
  std::int32_t Year, Month;    // Month 0 to 11
  std::string Title, YearText;
  bool Picture = false;
  std::vector<DayNote> Notes;       // the month's, a day's in the order written
  std::vector<CalendarKey> Legend;  // under the grid; none when empty
  bool YearFirst = false;           // the year before the month's name
  // How far the picture runs past the area on the left, the top and the
  // right (to the paper's edge and into the bleed), in dots.
  std::int32_t RunLeft = 0, RunTop = 0, RunRight = 0;
  std::vector<DayCorner> Corners;  // opposite the days' numbers
};

StyledSheet LayOutWall(const Style& style, const WeekShape& week, const WallMonth& month,
                       const Measure& measure);

// A planner of a run of months, a column each: January to December of a
// year, or any run such as September 2027 to August 2028.
struct PlannerYear {
  std::int32_t Width, Height;
  MonthRun Run;
  std::array<std::string, kMostMonths> Titles;          // each place's column heading
  std::array<std::vector<DayNote>, kMostMonths> Notes;  // by place
  std::vector<CalendarKey> Legend;
  std::int32_t FirstPlace = 0;  // the sheet's first column
  std::int32_t Columns = 12;    // columns on the sheet, at most 12
};

// The columns a planner sheet holds for a run of count months: the whole
// run when it has 12 months or fewer, else the run shared evenly between
// as few sheets of at most 12 as hold it. Names too long for a column are
// cut, never moved to another sheet.
std::int32_t PlannerColumns(std::int32_t count);

// A planner sheet: its columns from FirstPlace, under the years they hold
// ("2027", "2027–2028").
StyledSheet LayOutPlanner(const Style& style, const WeekShape& week, const PlannerYear& year,
                          const Measure& measure);

// The text cut at a word, with "…", to fit width; whole when it fits.
std::string CutToWidth(const std::string& text, std::int32_t width, std::int32_t size, bool bold,
                       const Measure& measure);

// The text broken at words into at most maxLines lines of width, a word
// too long for a line broken within it; when it does not all fit, the last
// line is cut with "…". Only what can fit is measured, so that a text of
// any length takes time in proportion to it.
std::vector<std::string> WrapToWidth(const std::string& text, std::int32_t width,
                                     std::int32_t maxLines, std::int32_t size, bool bold,
                                     const Measure& measure);

// A calendar's first sheet: a photo as large as the sheet allows, framed
// as the months' pictures are, above the calendar's title.
struct CoverSheet {
  std::int32_t Width, Height;  // the printable area, in dots
  std::string Title;
};

// The photo spans the printable width from the top, as a month's picture
// does, and the title stands centred in the band under it, as large as the
// band and the width allow.
StyledSheet LayOutCover(const Style& style, const CoverSheet& cover, const Measure& measure);

// The most a framing enlarges a photo.
inline constexpr std::int32_t kMostZoom = 10;

// How a photo is framed in its box (cover only): the point of the photo kept
// as near the box's centre as the crop allows, and an enlargement about it.
struct PictureFraming {
  // Shares of the photo's width and height, 0 to 1. None: a photo cropped
  // in width keeps its middle, and one cropped in height keeps more of its
  // top (the crop starts a third of the way down the excess), where heads
  // and horizons sit.
  std::optional<std::array<double, 2>> Focus;
  double Zoom = 1.0;  // 1 to kMostZoom: the part shown is that many times smaller
  bool operator==(const PictureFraming&) const = default;
};

// Where a picture of width by height pixels is drawn to cover the area
// (cropped as framed), or to fit inside it (centred, whole, framing
// ignored): the part of the picture shown and the box on the sheet.
struct PicturePlace {
  Box Source;  // in the picture's pixels
  Box Target;  // on the sheet
};
PicturePlace PlacePicture(const Box& area, std::int32_t width, std::int32_t height, bool cover,
                          const PictureFraming& framing = {});

// The pixels per inch a placed picture prints at on a sheet of dpi dots per
// inch: its own pixels shown against the inches they cover (the lesser of
// across and down). 0 for a picture not drawn.
std::int32_t PrintedPpi(const PicturePlace& place, std::int32_t dpi);

}  // namespace velmora
