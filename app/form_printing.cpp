// The Print and Continue buttons and the two print jobs.
#include "calendar_data.h"
#include "main_window.h"
#include "print_log.h"
#include "printer.h"
#include "printer_metrics.h"
#include "run_time.h"
#include "shared_state.h"
#include "sheet_geometry.h"
#include "string_list.h"

namespace {

// Runs the drawing of a print document; a failure abandons the document so
// that the next job can begin one, and is then passed on to be shown.
template <typename Draw>
void PrintDocument(Draw draw) {
  TPrinter& printer = Printer();
  try {
    printer.BeginDoc("");
    // Each document begins with a one-dot pen, whatever width DrawFrame set during an earlier job.
    printer.Canvas().Pen().SetWidth(1);
    draw(printer.Canvas());
    printer.EndDoc();
  } catch (...) {
    printer.Abort();
    throw;
  }
}

// The done marker and the file write happen only after PrintDocument has returned; if the drawing
// threw, this is never reached and no log file is written.
void SaveLog(TStringList& log, const char* name) {
  log.Add(velmora::kPrintingDone);
  log.SaveToFile(MapDrivePath(name, HomeFolder(), WorkingFolder()));
}

}  // namespace

// Two separate tests on the same index: 0 prints the year on one page, 1 prints a month per page,
// and any other index, such as none selected, prints nothing.
void TForm1::PrintButtonClick(TObject* Sender) {
  if (TypeRadioGroup->ItemIndex() == 0) Print12Months(Sender);
  if (TypeRadioGroup->ItemIndex() == 1) PrintHalfCal(Sender);
}

// Replaces the settings controls with the ad and the Continue button. With yearOnPage false the
// year heading controls stay as they are. Repaint draws the ad at once, before the print job that
// both callers start next.
void TForm1::ShowPrintingScreen(bool yearOnPage) {
  ContinueButton->Show();
  for (TControl* c : std::initializer_list<TControl*>{
           TypeRadioGroup.get(), InfoRichEdit.get(), Image2.get(), FontButton.get(),
           ColorButton.get(), YearRadioGroup.get(), PrintYearCheckBox.get(), BorderRadioGroup.get(),
           MonthsSelectGroupBox.get()}) {
    c->Hide();
  }
  if (yearOnPage) {
    YearFontButton->Hide();
    YearColorButton->Hide();
    PrintYearAtTopCheckBox->Hide();
  }
  OldYearUpDown->Hide();
  OldYearEdit->Hide();
  OldYearLabel->Hide();
  OldYearCheckBox->Hide();
  AdRE->Show();
  AdRE->Repaint();
}

// Restores controls according to the current type rather than undoing exactly what was hidden:
// type 1 gets the month selection and old-year box, with its fields only when checked; other types
// get the year heading box, with its font and colour buttons only when checked.
void TForm1::ContinueButtonClick(TObject*) {
  AdRE->Hide();
  InfoRichEdit->Show();
  Image2->Show();
  ContinueButton->Hide();
  for (TControl* c : std::initializer_list<TControl*>{TypeRadioGroup.get(), YearRadioGroup.get(),
                                                      PrintYearCheckBox.get(), FontButton.get(),
                                                      BorderRadioGroup.get(), ColorButton.get()}) {
    c->Show();
  }
  if (TypeRadioGroup->ItemIndex() == 1) {
    MonthsSelectGroupBox->Show();
    OldYearCheckBox->Show();
    if (OldYearCheckBox->Checked()) {
      OldYearUpDown->Show();
      OldYearEdit->Show();
      OldYearLabel->Show();
    }
  } else {
    if (PrintYearAtTopCheckBox->Checked()) {
      YearFontButton->Show();
      YearColorButton->Show();
    }
    PrintYearAtTopCheckBox->Show();
  }
}

// Callers must run RefreshPrinterMetrics first, since the frame is converted to dots with the
// printer's X and Y resolution. The log header records the raw edit texts beside the computed
// frame, and the frame is returned for the page layout.
velmora::FrameSize TForm1::BeginPrintLog(TStringList& log) {
  const auto frame = velmora::FrameInDots(WUpDown->Position(), HUpDown->Position(),
                                          PrinterMetrics.DotsPerInchX, PrinterMetrics.DotsPerInchY);
  for (const auto& line : velmora::LogHeaderLines(
           {PrinterMetrics.PrinterName, KindNames->Strings(TypeRadioGroup->ItemIndex()),
            PrinterMetrics.PageWidth, PrinterMetrics.PageHeight, PrinterMetrics.DotsPerInchX,
            WEdit->Text(), HEdit->Text(), frame.W, frame.H})) {
    log.Add(line);
  }
  return frame;
}

// Only border choices 1 and 2 draw anything; for any other choice the pen is left untouched. The
// outline is drawn from the top-left corner clockwise and closes back on its start. The pen width
// it sets stays in effect for the drawing that follows.
void TForm1::DrawFrame(std::int32_t left, std::int32_t top, std::int32_t w, std::int32_t h) {
  const std::int32_t border = BorderRadioGroup->ItemIndex();
  if (border != 1 && border != 2) return;
  TCanvas& canvas = Printer().Canvas();
  canvas.Pen().SetWidth(velmora::BorderPenWidth(border, PrinterMetrics.DotsPerInchX));
  canvas.MoveTo(left, top);
  canvas.LineTo(left + w, top);
  canvas.LineTo(left + w, top + h);
  canvas.LineTo(left, top + h);
  canvas.LineTo(left, top);
}

// Draws twelve frames in a grid of four rows by three columns; the month index is 3 * row +
// column, so row 1, column 2 is month 5. FirstRowLeft applies only to the first row.
void TForm1::Print12Months(TObject* Sender) {
  ShowPrintingScreen(true);
  RefreshPrinterMetrics();
  TStringList log;
  const auto frame = BeginPrintLog(log);
  const auto sheet =
      velmora::YearOnPage(frame, PrinterMetrics.PageWidth, PrinterMetrics.PageHeight);

  PrintDocument([&](TCanvas& canvas) {
    if (PrintYearAtTopCheckBox->Checked()) {
      // If no built-in year text is returned, YearText keeps whatever value it already had.
      if (const auto year = velmora::BuiltInYearText(YearRadioGroup->ItemIndex())) YearText = *year;
      canvas.Font().SetName(FontDialog2.Font.Name);
      canvas.Font().SetSize(FontDialog2.Font.Size);
      canvas.Font().SetColor(ColorDialog2.Color);
      const auto at = velmora::YearHeadingAt(PrinterMetrics.PageWidth, sheet.Top,
                                             canvas.TextWidth(YearText), canvas.TextHeight("2"));
      canvas.TextOut(at.x, at.y, YearText);
    }
    // The month fonts are set again after the heading so that the heading's font does not carry
    // over into the months.
    canvas.Font().SetColor(ColorDialog1.Color);
    canvas.Font().SetSize(FontDialog1.Font.Size);
    canvas.Font().SetName(FontDialog1.Font.Name);
    std::int32_t top = sheet.Top;
    std::int32_t x = sheet.FirstRowLeft;
    for (std::int32_t row = 0; row < 4; ++row) {
      for (std::int32_t column = 0; column < 3; ++column) {
        DrawFrame(x, top, frame.W, frame.H);
        FillMonth(Sender, x, top, 3 * row + column);
        x += frame.W;
      }
      top += frame.H;
      // Each later row starts at LaterRowLeft and one frame height lower.
      x = sheet.LaterRowLeft;
      log.Add(velmora::kRowFinished);
    }
  });
  SaveLog(log, velmora::kYearOnPageLog);
}

// Draws all twelve months at the same place on the sheet. MonthDrawn is cleared before each
// FillMonth call and read afterwards, so only a month that FillMonth marks as drawn uses up a
// character of codes. A new page starts only while codes remain, and never after month 11, so no
// blank page is left at the end.
void TForm1::PrintHalfCal(TObject* Sender) {
  ShowPrintingScreen(false);
  RefreshPrinterMetrics();
  std::string codes = velmora::BuildMonthCodes(MonthBoxes[0]->Checked(), MonthChecks());
  TStringList log;
  const auto frame = BeginPrintLog(log);
  const auto sheet =
      velmora::MonthPerPage(frame, PrinterMetrics.PageWidth, PrinterMetrics.PageHeight);

  PrintDocument([&](TCanvas& canvas) {
    canvas.Font().SetSize(FontDialog1.Font.Size);
    canvas.Font().SetName(FontDialog1.Font.Name);
    for (std::int32_t im = 0; im < 12; ++im) {
      DrawFrame(sheet.Left, sheet.Top, frame.W, frame.H);
      MonthDrawn = false;
      FillMonth(Sender, sheet.ux, sheet.uy, im);
      if (im < 11 && MonthDrawn) {
        if (!codes.empty()) codes.erase(0, 1);
        if (!codes.empty()) {
          Printer().NewPage();
          log.Add(velmora::kMonthFinished);
        }
      }
    }
  });
  SaveLog(log, velmora::kMonthPerPageLog);
}
