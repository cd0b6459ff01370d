#pragma once
// A calendar for any Gregorian year, with any first day of the week, week
// numbers and names in any language: what the command line prints. It draws
// through the same sheets and months as the window. No widgets, no Qt.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/calendar_sheets.h"
#include "engine/month_layout.h"
#include "engine/month_run.h"
#include "engine/picture_reader.h"
#include "engine/style.h"
#include "engine/styled_layout.h"

class TPrinter;

namespace velmora {

struct CalendarNames {
  std::array<std::string, 12> Titles;
  Initials SundayFirst;  // the initials from Sunday to Saturday
  // The weekdays' short and long names, Sunday first ("Sun", "Sunday").
  std::array<std::string, 7> ShortSundayFirst, LongSundayFirst;
  // The year's text direction, and the days of the weekend (Sunday first).
  bool RightToLeft = false;
  std::array<bool, 7> Weekend{true, false, false, false, false, false, true};
  // The designed styles' words of the locale: the title of each place of
  // the calendar's run with its own year (none: Titles and the year), the
  // week column's header, and the weekdays whose numbers have a colour of
  // their own (Sunday first).
  std::optional<std::array<MonthTitle, kMostMonths>> RunTitles;
  std::string WeekHeader = "Wk";
  std::array<std::optional<TColor>, 7> DayColors{};
};

enum class NameWidth { Narrow, Short, Long };

// The window's built-in names: "JANUARY" and so on, "S M T W T F S".
CalendarNames BuiltInNames();
// Names from the lines of a month-names file (at least 13).
CalendarNames NamesFromLines(const std::vector<std::string>& lines);

// The font the window starts with, for the calendar and for the heading.
inline const CalendarFont kStartFont{"MS Sans Serif", 8, clBlack};

// Every place of a run chosen.
constexpr std::array<bool, kMostMonths> AllPlaces() {
  std::array<bool, kMostMonths> all{};
  all.fill(true);
  return all;
}

// A calendar of a year sheet (January to December of Year), or of a run of
// months (month sheets, the planner) from FirstMonth of Year, Count long.
// What differs by month is indexed by place in the run (0 to Count - 1).
struct CalendarSpec {
  std::int32_t Year = 2027;
  std::int32_t FirstMonth = 0;  // 0 = January; a year sheet's is always 0
  std::int32_t Count = 12;      // 1 to kMostMonths; a year sheet's is always 12
  bool YearOnPage = true;
  std::array<bool, kMostMonths> Months = AllPlaces();  // the places printed
  std::optional<SizePositions> Size;                   // none: the window's start-up size
  bool Fit = false;                                    // the largest size that fits instead
  bool FontFollowsFrame = false;  // a fitted frame scales the font from its start size
  std::int32_t Border = 1;
  CalendarFont Font = kStartFont;       // for a month per page, three times the size
  std::optional<CalendarFont> Heading;  // the year above a year sheet
  bool YearInTitle = true;
  CalendarNames Names = BuiltInNames();
  std::int32_t WeekStart = 0;  // the first column's weekday, 0 = Sunday
  bool WeekNumbers = false;    // ISO weeks; they need Monday first

  // The look: the window's classic month frames, or a designed style; the
  // weekday names of the header (narrow for classic, short for the others
  // unless given).
  StyleKind Style = StyleKind::Classic;
  std::string StyleFace;  // the designed style's family instead of its own; "" for its own
  std::optional<NameWidth> WeekdayNames;
  bool PictureCover = true;  // fill the wall's picture area (else fit inside it)
  // Each place's photo in the wall's area, when covering.
  std::array<PictureFraming, kMostMonths> Framing;
  // How far the wall's photo runs past the printable area, to the left, the
  // top and the right, in points: to the paper's edge and into the bleed.
  std::array<double, 3> PictureRunOff{};

  // Days with holidays and with events: their numbers in their colours (and
  // bold in classic); holidays win. Colours are blue, green, red bytes.
  std::array<std::array<bool, 32>, kMostMonths> HolidayDays{};
  std::array<std::array<bool, 32>, kMostMonths> EventDays{};
  TColor HolidayColor = 0x1B1BD0;  // a clear red
  TColor EventColor = 0xC0601F;    // a clear blue
  // What the designed styles write in the days, place by place, the events
  // files' calendars for a legend, in the order given, and (wall) what
  // stands in the corners opposite the days' numbers, with what the title
  // adds after the year (another calendar's months).
  std::array<std::vector<DayNote>, kMostMonths> Notes;
  std::vector<CalendarKey> EventCalendars;
  bool Legend = true;  // the calendars named under the grid, when there are two or more
  std::array<std::vector<DayCorner>, kMostMonths> Corners;
  std::array<std::string, kMostMonths> TitleAdditions;
  // For a month per page, the lines listed above each month ("14  Birthday")
  // and the picture drawn above them (a file; empty for none).
  std::array<std::vector<std::string>, kMostMonths> EventLines;
  std::array<std::string, kMostMonths> Pictures;
  std::int32_t PictureDpi = 300;  // pictures are drawn no larger than their pixels at this
  // A first sheet of month sheets: a picture (a file; empty for none),
  // framed as the wall's are, under the calendar's title (empty for the
  // run's years).
  std::string Cover;
  std::string CoverTitle;
  PictureFraming CoverFraming;

  MonthRun Run() const { return {Year, FirstMonth, Count}; }
};

// The calendar's title: the years of its run ("2027", "2027–2028").
std::string RunYears(const CalendarSpec& spec);

// The place a cover's picture reports as its month's.
inline constexpr std::int32_t kCoverPlace = -1;

// A picture as it was printed: its month's place in the run (kCoverPlace
// for the cover), its file, the pixels per inch it printed at (see
// PrintedPpi), the photo's upright size, and where it went: the part shown
// and its box, in the printer's dots from the printable area's corner.
struct PrintedPicture {
  std::int32_t Month;
  std::string File;
  std::int32_t Ppi;
  PicturePlace Place{};
  PictureSize Size{};
};

// Photos printed at fewer pixels per inch than this look soft.
inline constexpr std::int32_t kSharpPicturePpi = 150;

// The warning for a picture printed below kSharpPicturePpi, naming the file,
// its month (monthName) and its resolution; empty for a sharp one.
std::string ResolutionWarning(const PrintedPicture& picture, const std::string& monthName);

// A note a designed sheet tells only by a day's "+N", or cuts with "…":
// the sheet (from 0, a cover counted), the day and the note's whole name.
struct UntoldNote {
  std::int32_t Sheet;
  std::int32_t Year, Month, Day;  // Month 0 to 11
  std::string Text;
  bool Cut = false;
  bool operator==(const UntoldNote&) const = default;
};

struct CalendarResult {
  std::int32_t LinesLeftOut = 0;         // event lines that did not fit above their month
  std::vector<PrintedPicture> Pictures;  // in the order of the sheets
  std::vector<UntoldNote> Untold;        // in the order of the sheets and of their layout
};

// The largest frame whose sheet of the calendar's kind fits the printable area,
// with room above the block for a year heading.
SizePositions LargestFrameFor(const CalendarSpec& spec, std::int32_t pageWidth,
                              std::int32_t pageHeight, std::int32_t dpiX, std::int32_t dpiY);

// The frame a calendar prints on the printer's page.
SizePositions FrameSizeFor(const CalendarSpec& spec, std::int32_t pageWidth,
                           std::int32_t pageHeight, std::int32_t dpiX, std::int32_t dpiY);

// Whether the calendar's font fits the frame: a line of the month's text no
// taller than a ninth of the frame, so that its lines stay inside it.
bool FontFitsFrame(const CalendarSpec& spec, SizePositions frame, std::int32_t dpiY);

// The designed style of the calendar, with its face.
Style StyleOf(const CalendarSpec& spec);

class PictureReader;

// Prints the calendar as one document named after it; a failure abandons
// the document and is passed on. The calendar's pictures are read with pictures
// (a calendar with pictures and no reader fails); the wall's are read on
// worker threads, every core's, a few sheets ahead of the drawing, in the
// order of the sheets, so the first sheet's photo is read first.
CalendarResult PrintCalendar(TPrinter& printer, const CalendarSpec& spec,
                             const PictureReader* pictures = nullptr);

}  // namespace velmora
