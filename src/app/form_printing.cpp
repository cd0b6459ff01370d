// The Print and Continue buttons and the two print jobs.
#include "app/main_window.h"
#include "app/printer_metrics.h"
#include "app/shared_state.h"
#include "engine/calendar_data.h"
#include "engine/calendar_sheets.h"
#include "engine/print_log.h"
#include "engine/printer.h"
#include "engine/run_time.h"
#include "engine/sheet_geometry.h"
#include "engine/string_list.h"

namespace {

// The done marker goes in before saving, so a saved log ends with it.
void SaveLog(TStringList& log, const char* name) {
  log.Add(velmora::kPrintingDone);
  log.SaveToFile(velmora::MapDrivePath(name, velmora::HomeFolder(), velmora::WorkingFolder()));
}

}  // namespace

// Two separate tests, so an index other than 0 or 1 prints nothing.
void TForm1::PrintButtonClick(TObject* Sender) {
  if (TypeRadioGroup->ItemIndex() == 0) Print12Months(Sender);
  if (TypeRadioGroup->ItemIndex() == 1) PrintHalfCal(Sender);
}

// Hides the setup controls and shows the advert and Continue. Controls the advert covers are
// disabled until ContinueButtonClick enables them again.
void TForm1::ShowPrintingScreen(bool yearOnPage) {
  ContinueButton->Show();
  for (TControl* c : std::initializer_list<TControl*>{
           TypeRadioGroup.get(), InfoRichEdit.get(), Image2.get(), FontButton.get(),
           ColorButton.get(), YearRadioGroup.get(), PrintYearCheckBox.get(), BorderRadioGroup.get(),
           MonthsSelectGroupBox.get()}) {
    c->Hide();
  }
  // For Month per Page these three are already hidden by TypeRadioGroupClick.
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
  // The controls under the advert panel and Continue take no keys while
  // they cannot be seen: Space must not print again from a hidden button.
  for (TControl* c : CoveredControls()) c->SetEnabled(false);
  ContinueButton->SetFocus();
  AdRE->Repaint();
}

// ShowPrintingScreen and ContinueButtonClick share this list, so a control added here is both
// disabled and enabled again.
std::vector<TControl*> TForm1::CoveredControls() const {
  return {PrintButton.get(), ExitButton.get(), PrinterSetupButton.get(), WEdit.get(), HEdit.get(),
          WUpDown.get(),     HUpDown.get()};
}

// Shows the setup controls for the current kind, following the check boxes as they stand now.
void TForm1::ContinueButtonClick(TObject*) {
  for (TControl* c : CoveredControls()) c->SetEnabled(true);
  AdRE->Hide();
  InfoRichEdit->Show();
  Image2->Show();
  ContinueButton->Hide();
  for (TControl* c : std::initializer_list<TControl*>{TypeRadioGroup.get(), YearRadioGroup.get(),
                                                      PrintYearCheckBox.get(), FontButton.get(),
                                                      BorderRadioGroup.get(), ColorButton.get()}) {
    c->Show();
  }
  // Month per Page shows the month boxes and the old-year check box, and the year spinner only
  // when that box is ticked. Year on Page shows its year-at-top buttons only when that box is
  // ticked.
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
  // Back where the window starts: on Exit.
  ExitButton->SetFocus();
}

// The frame is computed once from the spinners and the printer dpi, then written into the header.
// It is returned so that printing uses the same dot sizes the log records.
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

// Bundles the frame with the page size, the horizontal dpi and the border index.
velmora::SheetFrames TForm1::Frames(const velmora::FrameSize& frame) const {
  return {frame, PrinterMetrics.PageWidth, PrinterMetrics.PageHeight, PrinterMetrics.DotsPerInchX,
          BorderRadioGroup->ItemIndex()};
}

// The old-year edit wins when ticked; otherwise the built-in year, or the last YearText if the
// index has none.
std::string TForm1::JobYear() const {
  if (OldYearCheckBox->Checked()) return OldYearEdit->Text();
  return velmora::BuiltInYearText(YearRadioGroup->ItemIndex()).value_or(YearText);
}

// The metrics are refreshed before BeginPrintLog reads them. Every callback captures by reference
// and is called only inside PrintDocument, before the log is saved.
void TForm1::Print12Months(TObject* Sender) {
  ShowPrintingScreen(true);
  RefreshPrinterMetrics();
  TStringList log;
  velmora::YearSheetJob job;
  job.Frames = Frames(BeginPrintLog(log));
  // Evaluated when the sheet asks for it, so the heading follows the check box and year as they
  // are then. It returns nullopt when the box is unticked.
  job.Heading = [this]() -> std::optional<velmora::YearHeading> {
    if (!PrintYearAtTopCheckBox->Checked()) return std::nullopt;
    if (const auto year = velmora::BuiltInYearText(YearRadioGroup->ItemIndex())) YearText = *year;
    return velmora::YearHeading{YearText,
                                {FontDialog2.Font.Name, FontDialog2.Font.Size, ColorDialog2.Color}};
  };
  job.MonthFont = {FontDialog1.Font.Name, FontDialog1.Font.Size, ColorDialog1.Color};
  job.Month = [&](std::int32_t im, std::int32_t ux, std::int32_t uy) {
    FillMonth(Sender, ux, uy, im);
  };
  // Adds one log line per finished row.
  job.RowFinished = [&] { log.Add(velmora::kRowFinished); };
  velmora::PrintDocument(Printer(), velmora::JobName(true, JobYear()),
                         [&](TCanvas& canvas) { velmora::DrawYearSheet(canvas, job); });
  SaveLog(log, velmora::kYearOnPageLog);
}

// Month per Page: each selected month gets its own sheet, and each finished sheet adds a log line.
void TForm1::PrintHalfCal(TObject* Sender) {
  ShowPrintingScreen(false);
  RefreshPrinterMetrics();
  // Selected is the length of this code string, one code per selected month.
  const std::string codes = velmora::BuildMonthCodes(MonthBoxes[0]->Checked(), MonthChecks());
  TStringList log;
  velmora::MonthSheetsJob job;
  job.Frames = Frames(BeginPrintLog(log));
  job.Selected = static_cast<std::int32_t>(codes.size());
  // The colour stays as the canvas holds it: the month colour once one was chosen.
  job.MonthFont = {FontDialog1.Font.Name, FontDialog1.Font.Size, std::nullopt};
  // MonthDrawn is reset before each call, so it comes back true only when FillMonthFrom ran.
  // FillMonth returns early for an unselected or out-of-range month.
  job.Month = [&](std::int32_t im, std::int32_t ux, std::int32_t uy) {
    MonthDrawn = false;
    FillMonth(Sender, ux, uy, im);
    return MonthDrawn;
  };
  job.NewSheet = [] { Printer().NewPage(); };
  job.SheetFinished = [&] { log.Add(velmora::kMonthFinished); };
  velmora::PrintDocument(Printer(), velmora::JobName(false, JobYear()),
                         [&](TCanvas& canvas) { velmora::DrawMonthSheets(canvas, job); });
  SaveLog(log, velmora::kMonthPerPageLog);
}
