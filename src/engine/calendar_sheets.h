#pragma once
// The sheets of both kinds of calendar, drawn through the platform's canvas:
// the frames, their order and the sheets' changes. What goes inside a frame,
// the year heading's text and what is noted after each row or sheet come
// from hooks, so the window keeps its own rules and the command line its
// own, while the drawing itself exists once. No widgets.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/color.h"
#include "engine/sheet_geometry.h"

class TCanvas;
class TPrinter;

namespace velmora {

struct SheetFrames {
  FrameSize Frame;
  std::int32_t PageWidth, PageHeight, DpiX;
  std::int32_t Border;  // 0 "(none)", 1 thin, 2 heavy
};

// A font as the calendar sets it on the canvas: the colour first when one is
// given, then the size in points, then the face.
struct CalendarFont {
  std::string Name;
  std::int32_t Size;
  std::optional<TColor> Color;
};

struct YearHeading {
  std::string Text;
  CalendarFont Font;  // set face, size, colour: in that order
};

struct YearSheetJob {
  SheetFrames Frames;
  // Asked once the document is open; none draws no heading.
  std::function<std::optional<YearHeading>()> Heading;
  CalendarFont MonthFont;
  // Draws month im in the frame whose left edge is ux, its rows counted from uy.
  std::function<void(std::int32_t im, std::int32_t ux, std::int32_t uy)> Month;
  std::function<void()> RowFinished;
};

// Four rows of three frames centred on the page, January top left, each
// frame's border drawn before its month.
void DrawYearSheet(TCanvas& canvas, const YearSheetJob& job);

struct MonthSheetsJob {
  SheetFrames Frames;
  std::int32_t Selected;    // how many months will be drawn
  std::int32_t Count = 12;  // the months passed over: a year, or a run of them
  CalendarFont MonthFont;
  // As for the year sheet, the month by its place in the run; returns
  // whether it drew the month.
  std::function<bool(std::int32_t place, std::int32_t ux, std::int32_t uy)> Month;
  std::function<void()> NewSheet;       // starts the next sheet
  std::function<void()> SheetFinished;  // after each change of sheet
};

// One frame standing on the bottom of every sheet; the months are passed
// over in order, the frame drawn on every pass, and a new sheet begun
// after a drawn month while selected months remain.
void DrawMonthSheets(TCanvas& canvas, const MonthSheetsJob& job);

// Runs one print document on the printer: begins it with the title, pen
// width 1, draws, ends it. A failure abandons the document, so that nothing
// is delivered and the next one can begin, and is passed on.
void PrintDocument(TPrinter& printer, const std::string& title,
                   const std::function<void(TCanvas&)>& draw);

}  // namespace velmora
