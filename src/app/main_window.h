#pragma once
// The main window: every control and dialog, the start-up, the settings
// handlers, the month templates, the print jobs and the sample preview.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/calendar_sheets.h"
#include "engine/sheet_geometry.h"
#include "engine/string_list.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

class TForm1 : public TForm {
 public:
  // Builds every control in creation order, runs FormCreate (a failure there
  // is shown and start-up goes on) and leaves the window ready to show.
  TForm1();
  ~TForm1() override;

  // Start-up.
  void FormCreate(TObject* Sender);
  void FillInfoRe(TObject* Sender);

  // Settings.
  void WUpDownClick(TObject* Sender, TUDBtnType Button);
  void HUpDownClick(TObject* Sender, TUDBtnType Button);
  void PrinterSetupButtonClick(TObject* Sender);
  void FontButtonClick(TObject* Sender);
  void ColorButtonClick(TObject* Sender);
  void PrintYearCheckBoxClick(TObject* Sender);
  void BorderRadioGroupClick(TObject* Sender);
  void TypeRadioGroupClick(TObject* Sender);
  void PrintYearAtTopCheckBoxClick(TObject* Sender);
  void YearFontButtonClick(TObject* Sender);
  void YearColorButtonClick(TObject* Sender);
  void OldYearCheckBoxClick(TObject* Sender);
  void ExitButtonClick(TObject* Sender);

  // Printing.
  void PrintButtonClick(TObject* Sender);
  void ContinueButtonClick(TObject* Sender);
  void Print12Months(TObject* Sender);
  void PrintHalfCal(TObject* Sender);

  // Months.
  void FillMonth(TObject* Sender, std::int32_t ux, std::int32_t uy, std::int32_t im);
  void FillMonthSun(TObject* Sender, std::int32_t ux, std::int32_t uy, std::int32_t id);
  void FillMonthMon(TObject* Sender, std::int32_t ux, std::int32_t uy, std::int32_t id);
  void FillMonthTue(TObject* Sender, std::int32_t ux, std::int32_t uy, std::int32_t id);
  void FillMonthWed(TObject* Sender, std::int32_t ux, std::int32_t uy, std::int32_t id);
  void FillMonthThu(TObject* Sender, std::int32_t ux, std::int32_t uy, std::int32_t id);
  void FillMonthFri(TObject* Sender, std::int32_t ux, std::int32_t uy, std::int32_t id);
  void FillMonthSat(TObject* Sender, std::int32_t ux, std::int32_t uy, std::int32_t id);

  // Preview.
  void NumberOfTags(TObject* Sender);

  // Controls, in creation order.
  std::unique_ptr<TImage> Image1;
  std::unique_ptr<TImage> Image2;
  std::unique_ptr<TLabel> OldYearLabel;
  std::unique_ptr<TButton> ExitButton;
  std::unique_ptr<TButton> PrintButton;
  std::unique_ptr<TStatusBar> StatusBar1;
  std::unique_ptr<TStaticText> StaticText1;
  std::unique_ptr<TStaticText> StaticText2;
  std::unique_ptr<TEdit> WEdit;
  std::unique_ptr<TUpDown> WUpDown;
  std::unique_ptr<TStaticText> StaticText3;
  std::unique_ptr<TEdit> HEdit;
  std::unique_ptr<TUpDown> HUpDown;
  std::unique_ptr<TButton> PrinterSetupButton;
  std::unique_ptr<TRichEdit> AdRE;
  std::unique_ptr<TButton> ContinueButton;
  std::unique_ptr<TRadioGroup> TypeRadioGroup;
  std::unique_ptr<TRichEdit> InfoRichEdit;
  std::unique_ptr<TButton> FontButton;
  std::unique_ptr<TRadioGroup> YearRadioGroup;
  std::unique_ptr<TCheckBox> PrintYearCheckBox;
  std::unique_ptr<TRadioGroup> BorderRadioGroup;
  std::unique_ptr<TGroupBox> MonthsSelectGroupBox;
  std::unique_ptr<TButton> ColorButton;
  std::unique_ptr<TCheckBox> PrintYearAtTopCheckBox;
  std::unique_ptr<TButton> YearFontButton;
  std::unique_ptr<TButton> YearColorButton;
  std::unique_ptr<TEdit> OldYearEdit;
  std::unique_ptr<TUpDown> OldYearUpDown;
  std::unique_ptr<TCheckBox> OldYearCheckBox;
  // CheckBox00 "All", then CheckBox01 (Jan) to CheckBox12 (Dec).
  std::array<std::unique_ptr<TCheckBox>, 13> MonthBoxes;

  TPrinterSetupDialog PrinterSetupDialog1;
  TFontDialog FontDialog1;
  TColorDialog ColorDialog1;
  TFontDialog FontDialog2;
  TColorDialog ColorDialog2;

 private:
  void CreateControls();
  void NameForScreenReaders();
  void FillMonthFrom(std::int32_t d, std::int32_t ux, std::int32_t uy, std::int32_t id);
  void FillOldYearMonth(TObject* Sender, std::int32_t ux, std::int32_t uy, std::int32_t im);
  void ShowPrintingScreen(bool yearOnPage);
  std::vector<TControl*> CoveredControls() const;
  velmora::SheetFrames Frames(const velmora::FrameSize& frame) const;
  // The year a job prints, for its name.
  std::string JobYear() const;
  // A new print log's first seven lines; returns the frame in dots.
  velmora::FrameSize BeginPrintLog(TStringList& log);
  void LoadMonthsFile();
  std::array<bool, 12> MonthChecks() const;
};

extern TForm1* Form1;
