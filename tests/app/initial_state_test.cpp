// The main window as it first appears.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "app/printer_metrics.h"
#include "app/shared_state.h"
#include "app/window_texts.h"
#include "support/app_fixture.h"

namespace {

// Adds nothing to the fixture: each test reads the window as the fixture leaves it once the window
// is made.
class InitialStateTest : public AppFixture {};

// One row of the design table: where a control sits and how big it is, its caption as CaptionOf
// reads it, whether it shows, and its hint; name only labels failures through SCOPED_TRACE.
struct Expected {
  const char* name;
  TControl* control;
  int left, top, width, height;
  std::string caption;
  bool visible;
  std::string hint;
};

// Picks the text a user sees for each control kind, which for an edit is its Text rather than a
// caption; any other kind, such as an image, up-down or status bar, gives "", and the table's rows
// for those expect exactly that.
std::string CaptionOf(TControl* c) {
  if (auto* b = dynamic_cast<TButton*>(c)) return b->Caption();
  if (auto* l = dynamic_cast<TLabel*>(c)) return l->Caption();
  if (auto* s = dynamic_cast<TStaticText*>(c)) return s->Caption();
  if (auto* e = dynamic_cast<TEdit*>(c)) return e->Text();
  if (auto* r = dynamic_cast<TRadioGroup*>(c)) return r->Caption();
  if (auto* g = dynamic_cast<TGroupBox*>(c)) return g->Caption();
  if (auto* x = dynamic_cast<TCheckBox*>(c)) return x->Caption();
  return "";
}

TEST_F(InitialStateTest, EveryControlAsDesigned) {
  TForm1& f = *form;
  EXPECT_EQ(f.Caption(), "Tarnwick, Inc. Velmora");
  EXPECT_EQ(f.ClientWidth(), 632);
  EXPECT_EQ(f.ClientHeight(), 453);
  // Rows with visible false are controls that are shown only later, such as Continue and the
  // advert on the printing screen; the trailing spaces in some button captions are part of the
  // expected text.
  const Expected table[] = {
      {"Image1", f.Image1.get(), 16, 8, 130, 130, "", true, ""},
      {"Image2", f.Image2.get(), 376, 160, 249, 225, "", true, ""},
      {"OldYearLabel", f.OldYearLabel.get(), 264, 304, 22, 13, "Year", false, ""},
      {"ExitButton", f.ExitButton.get(), 8, 408, 75, 25, "Exit", true, "end program"},
      {"PrintButton", f.PrintButton.get(), 8, 376, 129, 25, "6.  Print                         ",
       true, "Will Print your calendar as you have selected the options."},
      {"StatusBar1", f.StatusBar1.get(), 0, 434, 632, 19, "", true, ""},
      {"StaticText1", f.StaticText1.get(), 16, 184, 120, 17, "2.  Month Size in inches:", true,
       "Use the up/down arrows to set the size of the frame that the month of the calendar will "
       "print"},
      {"StaticText2", f.StaticText2.get(), 32, 204, 32, 17, "Width", true, ""},
      {"WEdit", f.WEdit.get(), 72, 200, 57, 21, "2.000", true, ""},
      {"WUpDown", f.WUpDown.get(), 129, 200, 16, 21, "", true, ""},
      {"StaticText3", f.StaticText3.get(), 32, 228, 35, 17, "Height", true, ""},
      {"HEdit", f.HEdit.get(), 72, 224, 57, 21, "1.500", true, ""},
      {"HUpDown", f.HUpDown.get(), 129, 224, 16, 21, "", true, ""},
      {"PrinterSetupButton", f.PrinterSetupButton.get(), 16, 144, 129, 25,
       "1.  Printer Setup         ", true, "Select the paper size and number of copies"},
      {"AdRE", f.AdRE.get(), 0, 0, 632, 408, "", false, ""},
      {"ContinueButton", f.ContinueButton.get(), 8, 408, 129, 25, "Continue", false,
       "When printing is complete click to return to set up another calendar."},
      {"TypeRadioGroup", f.TypeRadioGroup.get(), 8, 256, 137, 57, "3. Kind of Calendar", true,
       "Selects the kind of calendar that will be created."},
      {"InfoRichEdit", f.InfoRichEdit.get(), 208, 0, 417, 153, "", true, ""},
      {"FontButton", f.FontButton.get(), 8, 344, 65, 25, "4.  Font", true,
       "Select the font and size that will be used to print the calendar, some fonts may not print "
       "in all sizes."},
      {"YearRadioGroup", f.YearRadioGroup.get(), 145, 388, 141, 44, "Year", true,
       "Year to use for Calander"},
      {"PrintYearCheckBox", f.PrintYearCheckBox.get(), 152, 232, 105, 17, "Print Year", true,
       "if checked will print month year at the top of each month"},
      {"BorderRadioGroup", f.BorderRadioGroup.get(), 152, 160, 105, 65, "Border", true,
       "Select how you want the border to print."},
      {"MonthsSelectGroupBox", f.MonthsSelectGroupBox.get(), 264, 160, 105, 137, "Months to Print",
       false, ""},
      {"ColorButton", f.ColorButton.get(), 80, 344, 65, 25, "5. Color", true, ""},
      {"PrintYearAtTopCheckBox", f.PrintYearAtTopCheckBox.get(), 152, 256, 105, 17,
       "Print Year At Top", true, "if checked will print year at top of full year calendar"},
      {"YearFontButton", f.YearFontButton.get(), 152, 328, 105, 25, "Year at Top Font", false, ""},
      {"YearColorButton", f.YearColorButton.get(), 152, 360, 105, 25, "Year at Top Color", false,
       ""},
      {"OldYearEdit", f.OldYearEdit.get(), 312, 304, 41, 21, "1999", false, ""},
      {"OldYearUpDown", f.OldYearUpDown.get(), 353, 304, 16, 21, "", false, ""},
      {"OldYearCheckBox", f.OldYearCheckBox.get(), 152, 280, 105, 17, "Year before 2004", false,
       ""},
  };
  // SCOPED_TRACE adds the control's name to every failure inside this iteration, so a wrong field
  // still names its row.
  for (const Expected& e : table) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.control->Left(), e.left);
    EXPECT_EQ(e.control->Top(), e.top);
    EXPECT_EQ(e.control->Width(), e.width);
    EXPECT_EQ(e.control->Height(), e.height);
    EXPECT_EQ(CaptionOf(e.control), e.caption);
    EXPECT_EQ(e.control->Visible(), e.visible);
    EXPECT_EQ(e.control->Hint(), e.hint);
  }
  EXPECT_EQ(f.TypeRadioGroup->Items(),
            (std::vector<std::string>{"Year on Page", "Month per Page"}));
  EXPECT_EQ(f.TypeRadioGroup->ItemIndex(), 0);
  EXPECT_EQ(f.YearRadioGroup->Columns(), 2);
  EXPECT_EQ(f.YearRadioGroup->ItemIndex(), 1);
  EXPECT_EQ(f.BorderRadioGroup->Items(),
            (std::vector<std::string>{"(none)", "Box - Thin", "Box - Heavy"}));
  EXPECT_EQ(f.BorderRadioGroup->ItemIndex(), 1);
  EXPECT_TRUE(f.PrintYearCheckBox->Checked());
  EXPECT_FALSE(f.PrintYearAtTopCheckBox->Checked());
  EXPECT_FALSE(f.OldYearCheckBox->Checked());
  // Positions count sixteenths of an inch: 32 shows as "2.000" in WEdit and 24 as "1.500" in
  // HEdit, so Min 8 is half an inch and Max 128 is eight inches.
  EXPECT_EQ(f.WUpDown->Position(), 32);
  EXPECT_EQ(f.WUpDown->Min(), 8);
  EXPECT_EQ(f.WUpDown->Max(), 128);
  EXPECT_EQ(f.HUpDown->Position(), 24);
  EXPECT_EQ(f.HUpDown->Max(), 160);
  // The old-year spinner spans 1901 to 2004 and starts on 1999, matching OldYearEdit's "1999" in
  // the table.
  EXPECT_EQ(f.OldYearUpDown->Position(), 1999);
  EXPECT_EQ(f.OldYearUpDown->Min(), 1901);
  EXPECT_EQ(f.OldYearUpDown->Max(), 2004);
  EXPECT_TRUE(f.InfoRichEdit->ReadOnly());
  EXPECT_FALSE(f.AdRE->ReadOnly());
}

// The layout formula worked through: All sits alone at top 16; Jan to Jun (i 1 to 6) stack at left
// 8 from top 32 in steps of 16; Jul to Dec reuse the same tops at left 56, so Jul (i 7) gives
// (7-1)%6 = 0 and top 32. Feb alone is 49 wide, and only All starts checked.
TEST_F(InitialStateTest, MonthBoxes) {
  const char* captions[13] = {"All", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (std::size_t i = 0; i < 13; ++i) {
    const TCheckBox& box = *form->MonthBoxes[i];
    EXPECT_EQ(box.Caption(), captions[i]);
    EXPECT_EQ(box.Checked(), i == 0) << i;
    EXPECT_EQ(box.Left(), i >= 7 ? 56 : 8) << i;
    EXPECT_EQ(box.Top(), i == 0 ? 16 : 32 + 16 * static_cast<int>((i - 1) % 6)) << i;
    EXPECT_EQ(box.Width(), i == 0 ? 33 : (i == 2 ? 49 : 41)) << i;
  }
}

// Reads state the window sets outside its controls: the three status panels, the starting values
// of the font and colour dialogs, and the shared name lists.
TEST_F(InitialStateTest, StatusBarDialogsAndLists) {
  const auto& panels = form->StatusBar1->Panels();
  ASSERT_EQ(panels.size(), 3u);
  EXPECT_EQ(panels[0].Width, 375);
  EXPECT_EQ(panels[0].Text, "Copyright (C) 2013 Tarnwick, Inc. www.tarnwick.example");
  EXPECT_EQ(panels[1].Text, "Version 2.0j");
  EXPECT_EQ(panels[2].Text, "12-17-2013");
  EXPECT_EQ(form->FontDialog1.Font.Name, "MS Sans Serif");
  EXPECT_EQ(form->FontDialog1.Font.Size, 8);
  EXPECT_EQ(form->FontDialog2.Font.Size, 8);
  EXPECT_EQ(form->ColorDialog1.Color, clBlack);
  EXPECT_EQ(form->ColorDialog2.Color, clBlack);
  EXPECT_EQ(KindNames->Lines(), (std::vector<std::string>{"Standard", "Rounded Corners"}));
  EXPECT_EQ(MonthNames->Count(), 13);
  EXPECT_EQ(MonthNames->Strings(0), "JANUARY");
  // Entry 12 follows the twelve month names and holds the weekday initials, which is why the list
  // has 13 entries.
  EXPECT_EQ(MonthNames->Strings(12), "SMTWTFS");
  EXPECT_EQ(PrinterMetrics.PrinterName, "Office Laser");
  EXPECT_EQ(YearText, "2015");  // set by the first preview
}

// Spot-checks three of the sixteen information lines and checks the advert in full, blank lines
// included, so any change to the wording or line breaks shows up here.
TEST_F(InitialStateTest, InformationAndAdvertTexts) {
  const auto& info = form->InfoRichEdit->Lines();
  ASSERT_EQ(info.size(), 16u);
  EXPECT_EQ(info[6], "To use this software:");
  EXPECT_EQ(
      info[11],
      "4. Font  -- select the size and style of type to print.  Do not make it too large or it "
      "will not fit.  Print on scrap paper first.");
  EXPECT_EQ(
      info[15],
      "Thanks for using this software and be sure and visit www.tarnwick.example to see all our "
      "great products.");
  EXPECT_EQ(form->AdRE->Lines(),
            (std::vector<std::string>{
                "", "Visit www.tarnwick.example/glimmerset", "to learn about \"Glimmerset\" cdrom",
                "and about the unlimited number of background/accent papers",
                "you can print, as easily as this calendar.", "", "",
                "Wait for Printing to complete, before pressing Continue.", ""}));
}

// Only the status bar follows the new client size: its top is 600 - 19 = 581 and its width is 800,
// while the advert keeps its designed 632 by 408.
TEST_F(InitialStateTest, ResizingMovesOnlyTheStatusBar) {
  form->ShowWindow();
  form->SetClientSize(800, 600);
  EXPECT_EQ(form->StatusBar1->Top(), 600 - 19);
  EXPECT_EQ(form->StatusBar1->Width(), 800);
  EXPECT_EQ(form->AdRE->Width(), 632);
  EXPECT_EQ(form->AdRE->Height(), 408);
}

// Shows and activates the window so that focus and key events behave as they do on screen; the
// Exit button holds the focus first.
TEST_F(InitialStateTest, ExitHoldsTheFocusAndEnterPressesIt) {
  form->ShowWindow();
  QWidget* window = form->Handle();
  window->activateWindow();
  QApplication::processEvents();
  EXPECT_TRUE(form->ExitButton->Focused());
  // Tab visits the shown controls that take the focus, in tab order.
  const std::pair<const char*, TControl*> order[] = {
      {"PrintButton", form->PrintButton.get()},
      {"WEdit", form->WEdit.get()},
      {"HEdit", form->HEdit.get()},
      {"PrinterSetupButton", form->PrinterSetupButton.get()},
      {"TypeRadioGroup", form->TypeRadioGroup.get()},
      {"InfoRichEdit", form->InfoRichEdit.get()},
      {"FontButton", form->FontButton.get()},
      {"YearRadioGroup", form->YearRadioGroup.get()},
      {"PrintYearCheckBox", form->PrintYearCheckBox.get()},
      {"BorderRadioGroup", form->BorderRadioGroup.get()},
      {"ColorButton", form->ColorButton.get()},
      {"PrintYearAtTopCheckBox", form->PrintYearAtTopCheckBox.get()},
      {"ExitButton", form->ExitButton.get()},
  };
  // Each Tab goes to whichever widget holds the focus at that moment, so controls that are hidden
  // or take no focus, such as Continue and the up-downs, are skipped; the last Tab wraps back to
  // Exit.
  for (const auto& [name, control] : order) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(focused, &tab);
    EXPECT_TRUE(control->Focused()) << name;
  }
  // Enter on the focused Exit button presses it, which closes the window; processEvents lets the
  // close finish before the check.
  form->ExitButton->SetFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(QApplication::focusWidget(), &enter);
  QApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
}

// Starts the fixture with no printer: the window reports the missing default printer once and
// still fills its lists, its advert and its first preview.
TEST_F(InitialStateTest, WithoutAPrinterTheWindowStillComesUpWhole) {
  Start({}, -1);
  EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Error),
            std::vector<std::string>{"There is no default printer currently selected."});
  EXPECT_EQ(KindNames->Count(), 2);
  EXPECT_EQ(MonthNames->Count(), 13);
  EXPECT_EQ(form->AdRE->Lines().size(), 9u);
  EXPECT_EQ(form->Image2->Pixel(100, 0), clBlack);  // the first preview was drawn
  // The kind switch works from a resolution of 0: the narrow-page bounds.
  form->TypeRadioGroup->Select(1);
  // Month per Page clamps the sizes to the narrow-page bounds: .500 is 8 sixteenths and .750 is
  // 12.
  EXPECT_EQ(form->WEdit->Text(), ".500");
  EXPECT_EQ(form->HEdit->Text(), ".750");
}

}  // namespace
