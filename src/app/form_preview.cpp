// The scaled sample month in the window.
#include "app/main_window.h"
#include "app/shared_state.h"
#include "engine/calendar_data.h"
#include "engine/sample_month.h"
#include "platform/application.h"

// Rebuilds the window preview from the current state of the controls; every settings handler ends
// by calling it.
void TForm1::NumberOfTags(TObject*) {
  velmora::SampleSettings settings;
  settings.Kind = TypeRadioGroup->ItemIndex();
  settings.WidthPosition = WUpDown->Position();
  settings.HeightPosition = HUpDown->Position();
  // When the group has no built-in year, the preview keeps the last YearText.
  if (const auto year = velmora::BuiltInYearText(YearRadioGroup->ItemIndex())) YearText = *year;
  settings.YearText = YearText;
  settings.Border = BorderRadioGroup->ItemIndex();
  settings.FontSize = FontDialog1.Font.Size;
  settings.FontName = FontDialog1.Font.Name;
  settings.PrintYear = PrintYearCheckBox->Checked();
  settings.WindowWidth = OuterWidth();
  settings.WindowHeight = OuterHeight();

  TCanvas& surface = Image2->Canvas();
  // The preview uses the font size chosen by SampleGrid rather than the dialog's size. It is
  // turned into a height at screen dpi, and text widths are measured on Image2's canvas with that
  // font.
  const std::int32_t previewSize = velmora::SampleGrid(settings).FontSize;
  const TFontSpec font{settings.FontName,
                       velmora::FontHeightForSize(previewSize, ScreenPixelsPerInch())};
  velmora::DrawSample(surface,
                      velmora::SampleMonth(settings, font.Height, [&](const std::string& s) {
                        return surface.TextWidthIn(font, s);
                      }));
}
