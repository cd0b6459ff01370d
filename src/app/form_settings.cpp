// What each settings control does.
#include "app/main_window.h"
#include "app/printer_metrics.h"
#include "app/size_text.h"
#include "engine/printer.h"
#include "engine/sheet_geometry.h"

// The arrow type is ignored, which lets TypeRadioGroupClick call this with btNext just to sync the
// edit text and the preview.
void TForm1::WUpDownClick(TObject* Sender, TUDBtnType) {
  WEdit->SetText(velmora::SizeText(WUpDown->Position()));
  NumberOfTags(Sender);
}

void TForm1::HUpDownClick(TObject* Sender, TUDBtnType) {
  HEdit->SetText(velmora::SizeText(HUpDown->Position()));
  NumberOfTags(Sender);
}

// Execute's result is not checked, so the metrics and preview refresh even when the dialog is
// cancelled.
void TForm1::PrinterSetupButtonClick(TObject* Sender) {
  PrinterSetupDialog1.Execute();
  RefreshPrinterMetrics();
  NumberOfTags(Sender);
}

// The dialog's font is copied to the printer canvas whatever Execute returns.
void TForm1::FontButtonClick(TObject* Sender) {
  FontDialog1.Execute();
  TFont& font = Printer().Canvas().Font();
  font.SetSize(FontDialog1.Font.Size);
  font.SetName(FontDialog1.Font.Name);
  NumberOfTags(Sender);
}

// The colour goes to both the font and the pen on the preview and printer canvases; brushes keep
// their colour.
void TForm1::ColorButtonClick(TObject* Sender) {
  ColorDialog1.Execute();
  const TColor color = ColorDialog1.Color;
  TCanvas& preview = Image2->Canvas();
  TCanvas& printer = Printer().Canvas();
  preview.Font().SetColor(color);
  printer.Font().SetColor(color);
  preview.Pen().SetColor(color);
  printer.Pen().SetColor(color);
  NumberOfTags(Sender);
}

void TForm1::PrintYearCheckBoxClick(TObject* Sender) {
  NumberOfTags(Sender);
}

void TForm1::BorderRadioGroupClick(TObject* Sender) {
  NumberOfTags(Sender);
}

// Switches the kind. It rescales the font, resets both spinners, shows and hides the controls for
// that kind, and then syncs the edits and redraws.
void TForm1::TypeRadioGroupClick(TObject* Sender) {
  if (TypeRadioGroup->ItemIndex() == 1) {
    // The size is tripled for Month per Page and divided by 3 on the way back. 10 gives 30 and
    // then 10 again, but 32 picked while in Month per Page returns as 10.
    FontDialog1.Font.Size = FontDialog1.Font.Size * 3;
    const velmora::SizePositions size =
        velmora::MonthPerPageSize(PrinterMetrics.PageWidth, PrinterMetrics.PageHeight,
                                  PrinterMetrics.DotsPerInchX, PrinterMetrics.DotsPerInchY);
    WUpDown->SetPosition(size.Width);
    HUpDown->SetPosition(size.Height);
    MonthsSelectGroupBox->Show();
    YearFontButton->Hide();
    YearColorButton->Hide();
    PrintYearAtTopCheckBox->Hide();
    OldYearCheckBox->Show();
    // Brings the old-year spinner, edit and label into line with the box's current tick.
    OldYearCheckBoxClick(Sender);
  } else {
    FontDialog1.Font.Size = FontDialog1.Font.Size / 3;
    WUpDown->SetPosition(velmora::kYearOnPageSize.Width);
    HUpDown->SetPosition(velmora::kYearOnPageSize.Height);
    MonthsSelectGroupBox->Hide();
    // Brings the year-at-top font and colour buttons into line with that box's tick.
    PrintYearAtTopCheckBoxClick(Sender);
    PrintYearAtTopCheckBox->Show();
    OldYearCheckBox->Hide();
    OldYearUpDown->Hide();
    OldYearEdit->Hide();
    OldYearLabel->Hide();
  }
  // Setting positions in code does not rewrite the edits, so the click handlers are called to do
  // it.
  WUpDownClick(WUpDown.get(), TUDBtnType::btNext);
  HUpDownClick(HUpDown.get(), TUDBtnType::btNext);
  NumberOfTags(Sender);
}

void TForm1::PrintYearAtTopCheckBoxClick(TObject*) {
  const bool shown = PrintYearAtTopCheckBox->Checked();
  YearFontButton->SetVisible(shown);
  YearColorButton->SetVisible(shown);
}

// FontDialog2 and ColorDialog2 are read only when the year heading is printed.
void TForm1::YearFontButtonClick(TObject*) {
  FontDialog2.Execute();
}

void TForm1::YearColorButtonClick(TObject*) {
  ColorDialog2.Execute();
}

// The spinner, edit and label are visible exactly when the box is ticked.
void TForm1::OldYearCheckBoxClick(TObject*) {
  const bool shown = OldYearCheckBox->Checked();
  OldYearUpDown->SetVisible(shown);
  OldYearEdit->SetVisible(shown);
  OldYearLabel->SetVisible(shown);
}

void TForm1::ExitButtonClick(TObject*) {
  Close();
}
