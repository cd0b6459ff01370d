// What each settings control does, with scripted dialogs.
#include <gtest/gtest.h>

#include "app/printer_metrics.h"
#include "app/shared_state.h"
#include "app/size_text.h"
#include "engine/printer.h"
#include "support/app_fixture.h"

namespace {

class SettingsTest : public AppFixture {
 protected:
  void SwitchTo(int kind) { form->TypeRadioGroup->Select(kind); }
  // Gives the width and height texts shown beside the two up-downs.
  std::pair<std::string, std::string> Sizes() { return {form->WEdit->Text(), form->HEdit->Text()}; }
};

TEST(SizeText, Table) {
  // Positions are sixteenths of an inch, shown with three decimals cut rather than rounded and no
  // leading zero below one: 9 is 0.5625, shown ".562", and 127 is 7.9375, shown "7.937".
  const std::pair<int, const char*> cases[] = {
      {8, ".500"},   {9, ".562"},   {12, ".750"},   {16, "1.000"},  {24, "1.500"},
      {32, "2.000"}, {33, "2.062"}, {127, "7.937"}, {128, "8.000"}, {160, "10.000"}};
  for (const auto& [position, text] : cases)
    EXPECT_EQ(velmora::SizeText(position), text) << position;
}

TEST_F(SettingsTest, WidthSteppedDownToItsEnd) {
  std::vector<std::string> shown;
  // The width starts at 32, so 24 presses take it from 31 down to 8, one redraw each.
  for (int p = 31; p >= 8; --p) {
    form->WUpDown->Press(TUDBtnType::btPrev);
    shown.push_back(form->WEdit->Text());
  }
  EXPECT_EQ(shown.front(), "1.937");
  EXPECT_EQ(shown[1], "1.875");
  EXPECT_EQ(shown[shown.size() - 2], ".562");
  EXPECT_EQ(shown.back(), ".500");
  EXPECT_EQ(PreviewRedraws(), 24);
  // A press at 8 neither moves the position nor redraws.
  form->WUpDown->Press(TUDBtnType::btPrev);
  EXPECT_EQ(form->WUpDown->Position(), 8);
  EXPECT_EQ(PreviewRedraws(), 24);
  // The height starts at 24, and 136 presses bring it to 160, shown as "10.000".
  for (int p = 24; p < 160; ++p) form->HUpDown->Press(TUDBtnType::btNext);
  EXPECT_EQ(form->HEdit->Text(), "10.000");
}

TEST_F(SettingsTest, KindSwitchSetsSizesAndFontAndRedrawsThreeTimes) {
  // Month-per-page takes 127 by 76 sixteenths and a 24-point font, three times the year's 8, with
  // three redraws for the switch.
  SwitchTo(1);
  EXPECT_EQ(Sizes(), std::make_pair(std::string("7.937"), std::string("4.750")));
  EXPECT_EQ(form->WUpDown->Position(), 127);
  EXPECT_EQ(form->HUpDown->Position(), 76);
  EXPECT_EQ(form->FontDialog1.Font.Size, 24);
  EXPECT_EQ(PreviewRedraws(), 3);
  EXPECT_TRUE(form->MonthsSelectGroupBox->Visible());
  EXPECT_TRUE(form->OldYearCheckBox->Visible());
  EXPECT_FALSE(form->PrintYearAtTopCheckBox->Visible());
  EXPECT_FALSE(form->OldYearEdit->Visible());
  // The printer canvas keeps its font until the next job.
  EXPECT_EQ(Printer().Canvas().Font().Size(), 8);

  form->WUpDown->Press(TUDBtnType::btPrev);
  SwitchTo(0);
  EXPECT_EQ(Sizes(), std::make_pair(std::string("2.000"), std::string("1.500")));
  EXPECT_EQ(form->FontDialog1.Font.Size, 8);
  // 3 redraws for the first switch, 1 for the press and 3 for the switch back make 7. The year
  // sizes return to 32 by 24 whatever the press changed.
  EXPECT_EQ(PreviewRedraws(), 7);
  EXPECT_FALSE(form->MonthsSelectGroupBox->Visible());
  EXPECT_FALSE(form->OldYearCheckBox->Visible());
  EXPECT_TRUE(form->PrintYearAtTopCheckBox->Visible());
}

TEST_F(SettingsTest, KindSwitchOnOtherPages) {
  struct Case {
    FakeDevice device;
    bool landscape;
    int width, height;
  };
  const Case cases[] = {
      {{"Laser", 4800, 6360, 600, 600}, true, 128, 60},  // 159 held at 128
      {{"Tiny", 500, 500, 600, 600}, false, 8, 12},      // under an inch: -1 and -4
  };
  for (const auto& c : cases) {
    // Start replaces the printer with the one device given. Landscape is applied through a
    // scripted setup dialog before the switch.
    Start({c.device});
    if (c.landscape) {
      TPrinterSetup setup = printer().Setup();
      setup.Orientation = TPrinterOrientation::Landscape;
      dialogs.printerSetups.push_back(setup);
      form->PrinterSetupButton->Click();
    }
    SwitchTo(1);
    EXPECT_EQ(form->WUpDown->Position(), c.width) << c.device.Name;
    EXPECT_EQ(form->HUpDown->Position(), c.height) << c.device.Name;
  }
}

TEST_F(SettingsTest, FontChangedInMonthPerPageComesBackDividedByThree) {
  SwitchTo(1);
  dialogs.fonts.push_back(TFontChoice{"DejaVu Serif", 20});
  form->FontButton->Click();
  EXPECT_EQ(Printer().Canvas().Font().Size(), 20);
  EXPECT_EQ(Printer().Canvas().Font().Name(), "DejaVu Serif");
  SwitchTo(0);
  // 20 points divided by three in integers is 6.
  EXPECT_EQ(form->FontDialog1.Font.Size, 6);
}

// The year-at-top box governs the year font and colour buttons, and the old-year box governs its
// edit, up-down and label. Each set shows only in its own kind, and both boxes keep their ticks
// across switches.
TEST_F(SettingsTest, DependentControlsFollowTheirBoxesAcrossSwitches) {
  form->PrintYearAtTopCheckBox->Click();
  EXPECT_TRUE(form->YearFontButton->Visible());
  EXPECT_TRUE(form->YearColorButton->Visible());
  SwitchTo(1);
  EXPECT_FALSE(form->YearFontButton->Visible());
  form->OldYearCheckBox->Click();
  EXPECT_TRUE(form->OldYearEdit->Visible());
  EXPECT_TRUE(form->OldYearUpDown->Visible());
  EXPECT_TRUE(form->OldYearLabel->Visible());
  SwitchTo(0);
  EXPECT_TRUE(form->YearFontButton->Visible());
  EXPECT_TRUE(form->YearColorButton->Visible());
  EXPECT_FALSE(form->OldYearEdit->Visible());
  EXPECT_TRUE(form->OldYearCheckBox->Checked());
  SwitchTo(1);
  EXPECT_TRUE(form->OldYearEdit->Visible());
  form->OldYearCheckBox->Click();
  EXPECT_FALSE(form->OldYearLabel->Visible());
}

TEST_F(SettingsTest, RedrawsPerHandler) {
  const int start = PreviewRedraws();
  form->YearRadioGroup->Select(3);
  form->MonthBoxes[4]->Click();
  form->PrintYearAtTopCheckBox->Click();
  form->YearFontButton->Click();
  form->YearColorButton->Click();
  // None of these five handlers redraws the preview.
  EXPECT_EQ(PreviewRedraws(), start);
  form->PrintYearCheckBox->Click();
  EXPECT_EQ(PreviewRedraws(), start + 1);
  // With the year unticked, the preview title drops the year.
  EXPECT_EQ(Texts(preview())[0], "MONTH");
  form->BorderRadioGroup->Select(0);
  form->FontButton->Click();
  form->ColorButton->Click();
  form->PrinterSetupButton->Click();
  // Border, font, colour and printer setup each redraw once, even with their dialogs cancelled:
  // four more.
  EXPECT_EQ(PreviewRedraws(), start + 5);
}

TEST_F(SettingsTest, CancelledColourDialogAppliesBlack) {
  // With no scripted colour, the dialog is cancelled and applies the colour it holds, black at
  // first, to the image's font and pen and to the printer font.
  form->ColorButton->Click();
  ASSERT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Color).size(), 1u);
  EXPECT_EQ(form->Image2->Canvas().Font().Color(), clBlack);
  EXPECT_EQ(form->Image2->Canvas().Pen().Color(), clBlack);
  EXPECT_EQ(Printer().Canvas().Font().Color(), clBlack);
  dialogs.colors.push_back(RGB(0, 0, 200));
  form->ColorButton->Click();
  EXPECT_EQ(Printer().Canvas().Pen().Color(), RGB(0, 0, 200));
  const auto& last = preview().back();
  EXPECT_EQ(last.color, RGB(0, 0, 200));
  form->ColorButton->Click();  // cancelled: the colour already held stays
  EXPECT_EQ(form->Image2->Canvas().Pen().Color(), RGB(0, 0, 200));
}

TEST_F(SettingsTest, PrinterSetupReadsTheMetricsEvenWhenCancelled) {
  Start({StandardDevice("A"), {"B", 2400, 3000, 300, 300}});
  form->PrinterSetupButton->Click();
  // A cancelled printer setup still redraws once.
  EXPECT_EQ(PreviewRedraws(), 1);
  TPrinterSetup setup = printer().Setup();
  setup.Index = 1;
  dialogs.printerSetups.push_back(setup);
  form->PrinterSetupButton->Click();
  // Picking device 1 in the setup dialog loads its metrics.
  EXPECT_EQ(PrinterMetrics.PrinterName, "B");
  EXPECT_EQ(PrinterMetrics.DotsPerInchX, 300);
}

TEST_F(SettingsTest, FailureAfterPrinterSetupIsShownWithoutRedraw) {
  printer().FailAt(RecordingPrinter::Call::PageHeight, "Printer selected is not valid");
  form->PrinterSetupButton->Click();
  // The error text gets a full stop, and the preview is not redrawn after the failed metrics read.
  EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Error),
            std::vector<std::string>{"Printer selected is not valid."});
  EXPECT_EQ(dialogs.shown.back().caption, "app_tests");
  EXPECT_EQ(PreviewRedraws(), 0);
}

TEST_F(SettingsTest, OnlyFaceAndSizeOfTheFontAreTaken) {
  dialogs.fonts.push_back(TFontChoice{"DejaVu Serif", 12});
  form->FontButton->Click();
  const auto texts = std::find_if(preview().begin(), preview().end(), [](const RecordedStep& s) {
    return s.kind == RecordedStep::Text;
  });
  ASSERT_NE(texts, preview().end());
  // A 12-point choice gives height -16, which matches 12 * 96 / 72. Only face and size reach the
  // preview font.
  EXPECT_EQ(texts->font, (TFontSpec{"DejaVu Serif", -16}));
}

TEST_F(SettingsTest, ExitClosesTheWindow) {
  form->ShowWindow();
  // The window is shown first, so Exit has a visible window to close.
  form->ExitButton->Click();
  EXPECT_FALSE(form->Visible());
}

}  // namespace
