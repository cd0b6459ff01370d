// Drawing one month: the choice of month and year, and the seven templates.
#include "app/main_window.h"
#include "app/printer_metrics.h"
#include "app/printer_text.h"
#include "app/shared_state.h"
#include "engine/calendar_data.h"
#include "engine/month_drawing.h"
#include "engine/month_layout.h"
#include "engine/printer.h"
#include "engine/run_time.h"
#include "engine/text_placement.h"
#include "platform/dialogs.h"

// d is the column of the first day, 0 for Sunday to 6 for Saturday, and id is the number of days.
// MonthDrawn is set so that PrintHalfCal can tell a month reached drawing. The grid size comes
// from the spinners, the printer dpi and the printer font height, and the title comes from
// CurrentMonth, which FillMonth sets first.
void TForm1::FillMonthFrom(std::int32_t d, std::int32_t ux, std::int32_t uy, std::int32_t id) {
  MonthDrawn = true;
  const velmora::MonthGeometry g =
      velmora::MonthGrid(WUpDown->Position(), HUpDown->Position(), PrinterMetrics.DotsPerInchX,
                         PrinterMetrics.DotsPerInchY, Printer().Canvas().Font().Height());
  const std::string title = velmora::ComposeTitle(MonthNames->Strings(CurrentMonth),
                                                  PrintYearCheckBox->Checked(), YearText);
  // DrawMonth places all of its text through these two callbacks, which write on the printer.
  const velmora::TextPlacer onPrinter{
      [this](std::int32_t y, std::int32_t width, std::int32_t left, const std::string& text) {
        CenterOnPrinter(this, y, width, left, text);
      },
      [this](std::int32_t y, std::int32_t x, const std::string& text) {
        RightAlignOnPrinter(this, y, x, text);
      }};
  // The initials line is read only after the title is drawn; a line shorter
  // than seven characters leaves its last columns empty.
  velmora::DrawMonth(onPrinter, g, ux, uy, id, d, title,
                     [] { return velmora::InitialsOf(MonthNames->Strings(12)); }, {});
}

// There are seven fixed entry points, one per starting weekday, so that kTemplates can pick one by
// index.
void TForm1::FillMonthSun(TObject*, std::int32_t ux, std::int32_t uy, std::int32_t id) {
  FillMonthFrom(0, ux, uy, id);
}
void TForm1::FillMonthMon(TObject*, std::int32_t ux, std::int32_t uy, std::int32_t id) {
  FillMonthFrom(1, ux, uy, id);
}
void TForm1::FillMonthTue(TObject*, std::int32_t ux, std::int32_t uy, std::int32_t id) {
  FillMonthFrom(2, ux, uy, id);
}
void TForm1::FillMonthWed(TObject*, std::int32_t ux, std::int32_t uy, std::int32_t id) {
  FillMonthFrom(3, ux, uy, id);
}
void TForm1::FillMonthThu(TObject*, std::int32_t ux, std::int32_t uy, std::int32_t id) {
  FillMonthFrom(4, ux, uy, id);
}
void TForm1::FillMonthFri(TObject*, std::int32_t ux, std::int32_t uy, std::int32_t id) {
  FillMonthFrom(5, ux, uy, id);
}
void TForm1::FillMonthSat(TObject*, std::int32_t ux, std::int32_t uy, std::int32_t id) {
  FillMonthFrom(6, ux, uy, id);
}

namespace {
using Template = void (TForm1::*)(TObject*, std::int32_t, std::int32_t, std::int32_t);
// Sunday comes first. Callers index with weekday - 1, so weekdays run from 1 for Sunday to 7 for
// Saturday: weekday 4 picks FillMonthWed and d = 3.
constexpr Template kTemplates[7] = {
    &TForm1::FillMonthSun, &TForm1::FillMonthMon, &TForm1::FillMonthTue, &TForm1::FillMonthWed,
    &TForm1::FillMonthThu, &TForm1::FillMonthFri, &TForm1::FillMonthSat};
}  // namespace

// Skips box 0 (All), so checks[0] is January.
std::array<bool, 12> TForm1::MonthChecks() const {
  std::array<bool, 12> checks{};
  for (std::size_t i = 0; i < 12; ++i) checks[i] = MonthBoxes[i + 1]->Checked();
  return checks;
}

// CurrentMonth is stored before any early return. With the old-year box ticked, drawing goes to
// FillOldYearMonth before any built-in year is looked up.
void TForm1::FillMonth(TObject* Sender, std::int32_t ux, std::int32_t uy, std::int32_t im) {
  CurrentMonth = im;
  if (OldYearCheckBox->Checked()) {
    FillOldYearMonth(Sender, ux, uy, im);
    return;
  }
  // When the year group's index has no built-in year, nothing is drawn and YearText keeps its last
  // value.
  const auto year = velmora::BuiltInYearText(YearRadioGroup->ItemIndex());
  if (!year) return;
  YearText = *year;
  // YearText is updated even when the month index is out of range and the call draws nothing.
  if (im < 0 || im > 11) return;
  if (!velmora::MonthSelected(MonthBoxes[0]->Checked(), MonthChecks(), TypeRadioGroup->ItemIndex(),
                              im)) {
    return;
  }
  // The table gives the month's first weekday and its length, which pick the template and fill id.
  const velmora::MonthData month = *velmora::BuiltInMonth(YearRadioGroup->ItemIndex(), im);
  (this->*kTemplates[month.FirstWeekday - 1])(Sender, ux, uy, month.Days);
}

// Same selection rules as FillMonth, but the year comes from the edit and the weekday and length
// are computed rather than looked up.
void TForm1::FillOldYearMonth(TObject* Sender, std::int32_t ux, std::int32_t uy, std::int32_t im) {
  YearText = OldYearEdit->Text();
  if (im < 0 || im > 11) return;
  if (!velmora::MonthSelected(MonthBoxes[0]->Checked(), MonthChecks(), TypeRadioGroup->ItemIndex(),
                              im)) {
    return;
  }
  // std::stoi throws if the edit text does not begin with a number.
  const std::int32_t year = std::stoi(YearText);
  const std::int32_t length = velmora::OldYearMonthLength(year, im);
  const std::int32_t weekday = velmora::GregorianFirstWeekday(year, im);
  (this->*kTemplates[weekday - 1])(Sender, ux, uy, length);
  // Shown after each month is drawn, so a run over several months shows one message per month.
  ShowMessage(velmora::OldYearMessage(weekday, im, YearText));
}
