/*
 * Draws the two sheet layouts on a canvas, taking positions from the sheet geometry and each
 * month's contents from the job's hooks, and wraps one printer document so that a failure abandons
 * it. DrawFrame's pen width stays on the canvas, so the month hooks draw with it.
 */
#include "engine/calendar_sheets.h"

#include "engine/canvas.h"
#include "engine/printer.h"

namespace velmora {

namespace {

void DrawFrame(TCanvas& canvas, const SheetFrames& f, std::int32_t left, std::int32_t top) {
  // Border 0 and any other value draw no frame.
  if (f.Border != 1 && f.Border != 2) return;
  const std::int32_t w = f.Frame.W;
  const std::int32_t h = f.Frame.H;
  canvas.Pen().SetWidth(BorderPenWidth(f.Border, f.DpiX));
  canvas.MoveTo(left, top);
  canvas.LineTo(left + w, top);
  canvas.LineTo(left + w, top + h);
  canvas.LineTo(left, top + h);
  canvas.LineTo(left, top);
}

void SetMonthFont(TCanvas& canvas, const CalendarFont& font) {
  // Without a colour, the canvas keeps whatever colour it had last, such as the heading's.
  if (font.Color) canvas.Font().SetColor(*font.Color);
  canvas.Font().SetSize(font.Size);
  canvas.Font().SetName(font.Name);
}

}  // namespace

void DrawYearSheet(TCanvas& canvas, const YearSheetJob& job) {
  const SheetFrames& f = job.Frames;
  const YearSheet sheet = YearOnPage(f.Frame, f.PageWidth, f.PageHeight);
  if (const auto heading = job.Heading ? job.Heading() : std::nullopt) {
    canvas.Font().SetName(heading->Font.Name);
    canvas.Font().SetSize(heading->Font.Size);
    if (heading->Font.Color) canvas.Font().SetColor(*heading->Font.Color);
    // The height of "2" stands for the heading's line height.
    const Point at = YearHeadingAt(f.PageWidth, sheet.Top, canvas.TextWidth(heading->Text),
                                   canvas.TextHeight("2"));
    canvas.TextOut(at.x, at.y, heading->Text);
  }
  // Set after the heading, so the months do not take on its face and size.
  SetMonthFont(canvas, job.MonthFont);
  std::int32_t top = sheet.Top;
  std::int32_t x = sheet.FirstRowLeft;
  for (std::int32_t row = 0; row < 4; ++row) {
    for (std::int32_t column = 0; column < 3; ++column) {
      DrawFrame(canvas, f, x, top);
      // Row 1, column 2 is place 5, June.
      job.Month(3 * row + column, x, top);
      x += f.Frame.W;
    }
    top += f.Frame.H;
    // Rows after the first start from their own left edge.
    x = sheet.LaterRowLeft;
    if (job.RowFinished) job.RowFinished();
  }
}

void DrawMonthSheets(TCanvas& canvas, const MonthSheetsJob& job) {
  const SheetFrames& f = job.Frames;
  const MonthSheet sheet = MonthPerPage(f.Frame, f.PageWidth, f.PageHeight);
  SetMonthFont(canvas, job.MonthFont);
  std::int32_t remaining = job.Selected;
  for (std::int32_t place = 0; place < job.Count; ++place) {
    DrawFrame(canvas, f, sheet.Left, sheet.Top);
    const bool drawn = job.Month(place, sheet.ux, sheet.uy);
    // With Selected 3 and places 2, 5 and 9 drawn, new sheets follow 2 and 5 but not 9, so no
    // blank sheet ends the document.
    if (place < job.Count - 1 && drawn) {
      if (remaining > 0) --remaining;
      if (remaining > 0) {
        job.NewSheet();
        if (job.SheetFinished) job.SheetFinished();
      }
    }
  }
}

void PrintDocument(TPrinter& printer, const std::string& title,
                   const std::function<void(TCanvas&)>& draw) {
  try {
    printer.BeginDoc(title);
    printer.Canvas().Pen().SetWidth(1);
    draw(printer.Canvas());
    printer.EndDoc();
  } catch (...) {
    // Abort before rethrowing, so the printer is free for the next document.
    printer.Abort();
    throw;
  }
}

}  // namespace velmora
