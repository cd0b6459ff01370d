// The window from the keyboard and through a screen reader.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QWheelEvent>
#include <QWidget>

#include "support/app_fixture.h"

namespace {

// Drives the window with real key and wheel events sent to whichever widget has the focus, and
// finds widgets by their accessible names.
class KeyboardTest : public AppFixture {
 protected:
  // Shows the window and gives the edit the focus, as a click on it does.
  void Focus(TEdit& edit) {
    // The window must be shown and active before SetFocus can move the focus; the assertion stops
    // the test when it does not.
    form->ShowWindow();
    form->Handle()->activateWindow();
    QApplication::processEvents();
    edit.SetFocus();
    ASSERT_TRUE(edit.Focused());
  }
  static void Key(Qt::Key key) {
    // Sends only the press, which is enough for the edits' stepping; a button's click also needs
    // the release, as the printing-screen test sends it.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
  }
  template <typename W = QWidget>
  W* Widget(const std::string& accessibleName) {
    // Returns the first child of type W with that accessible name, or null; "Width" names both a
    // label and the edit, so callers narrow W to QLineEdit to reach the edit.
    for (W* w : form->Handle()->findChildren<W*>()) {
      if (w->accessibleName().toStdString() == accessibleName) return w;
    }
    return nullptr;
  }
};

TEST_F(KeyboardTest, UpAndDownOnTheSizeEditsStepTheSpinnersLikeTheArrows) {
  Focus(*form->WEdit);
  const int redraws = PreviewRedraws();
  // Each Up steps WUpDown by one sixteenth and redraws the preview once: 32 becomes 34, and 34/16
  // = 2.125.
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  EXPECT_EQ(form->WUpDown->Position(), 34);
  EXPECT_EQ(form->WEdit->Text(), "2.125");
  EXPECT_EQ(PreviewRedraws(), redraws + 2);
  // The print log written when printing carries the new width, showing that the stepped value
  // reaches the printed calendar.
  form->PrintButton->Click();
  EXPECT_NE(folder->Read("_~Velmora.Txt").find("Cal size in inches is W =2.125 L =1.500\r\n"),
            std::string::npos);

  form->ContinueButtonClick(nullptr);
  Focus(*form->HEdit);
  // Twenty steps down from 24 would pass zero; the height stops at its lowest value, .750.
  for (int i = 0; i < 20; ++i) Key(Qt::Key_Down);  // held at the bottom
  EXPECT_EQ(form->HEdit->Text(), ".750");
}

TEST_F(KeyboardTest, TheWheelStepsOneNotchAtATime) {
  QWidget* edit = Widget<QLineEdit>("Width");
  ASSERT_NE(edit, nullptr);
  const auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit, &event);
  };
  // One notch of 120 is one step, 33/16 = 2.0625, shown to three places as 2.062; smaller deltas
  // add up until they make a notch, and -240 takes two steps back to 2.000.
  wheel(120);
  EXPECT_EQ(form->WEdit->Text(), "2.062");
  wheel(60);  // half a notch of a fine wheel: nothing yet
  EXPECT_EQ(form->WEdit->Text(), "2.062");
  wheel(60);
  EXPECT_EQ(form->WEdit->Text(), "2.125");
  wheel(-240);
  EXPECT_EQ(form->WEdit->Text(), "2.000");
}

TEST_F(KeyboardTest, TheOldYearEditStepsItsYear) {
  // The old-year edit starts hidden; choosing Month per Page and ticking its box shows it, so that
  // Focus can then give it the focus.
  form->TypeRadioGroup->Select(1);
  form->OldYearCheckBox->Click();
  Focus(*form->OldYearEdit);
  Key(Qt::Key_Up);
  EXPECT_EQ(form->OldYearEdit->Text(), "2000");
}

std::string SpokenName(QWidget* w) {
  // Reads the name Qt's accessibility layer reports, or "" when the widget has no interface, so a
  // missing interface fails as a wrong name rather than a crash.
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a != nullptr ? a->text(QAccessible::Name).toStdString() : "";
}

TEST_F(KeyboardTest, EveryControlHasAnAccessibleName) {
  const std::pair<TControl*, const char*> names[] = {
      {form->Image1.get(), "Logo"},
      {form->Image2.get(), "Preview"},
      {form->OldYearLabel.get(), "Year"},
      {form->ExitButton.get(), "Exit"},
      {form->PrintButton.get(), "6.  Print"},
      {form->StatusBar1.get(), "Status bar"},
      {form->StaticText1.get(), "2.  Month Size in inches:"},
      {form->StaticText2.get(), "Width"},
      {form->WEdit.get(), "Width"},
      {form->StaticText3.get(), "Height"},
      {form->HEdit.get(), "Height"},
      {form->PrinterSetupButton.get(), "1.  Printer Setup"},
      {form->AdRE.get(), "Advert"},
      {form->ContinueButton.get(), "Continue"},
      {form->TypeRadioGroup.get(), "3. Kind of Calendar"},
      {form->InfoRichEdit.get(), "Information"},
      {form->FontButton.get(), "4.  Font"},
      {form->YearRadioGroup.get(), "Year"},
      {form->PrintYearCheckBox.get(), "Print Year"},
      {form->BorderRadioGroup.get(), "Border"},
      {form->MonthsSelectGroupBox.get(), "Months to Print"},
      {form->ColorButton.get(), "5. Color"},
      {form->PrintYearAtTopCheckBox.get(), "Print Year At Top"},
      {form->YearFontButton.get(), "Year at Top Font"},
      {form->YearColorButton.get(), "Year at Top Color"},
      {form->OldYearEdit.get(), "Year"},
      {form->OldYearCheckBox.get(), "Year before 2004"},
      {form->MonthBoxes[0].get(), "All"},
      {form->MonthBoxes[12].get(), "Dec"},
  };
  for (const auto& [control, name] : names) {
    EXPECT_EQ(control->AccessibleName(), name);
  }
  // What assistive technology reads, through Qt's accessibility interface.
  EXPECT_EQ(SpokenName(Widget("6.  Print")), "6.  Print");
  EXPECT_EQ(SpokenName(Widget<QLineEdit>("Width")), "Width");
  QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(Widget("Preview"));
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->text(QAccessible::Description).toStdString(), "Sample month");

  std::vector<std::string> arrows;
  // The six tool buttons are the three spinners' arrows, each named for its edit and its
  // direction, in the order findChildren returns them.
  for (QToolButton* arrow : form->Handle()->findChildren<QToolButton*>()) {
    arrows.push_back(SpokenName(arrow));
  }
  EXPECT_EQ(arrows, (std::vector<std::string>{"Width up", "Width down", "Height up", "Height down",
                                              "Year up", "Year down"}));
}

// On the printing screen Continue takes the focus and the covered controls are disabled, so keys
// cannot start another print.
TEST_F(KeyboardTest, ThePrintingScreenTakesNoKeysForTheControlsItCovers) {
  Focus(*form->WEdit);  // the window shown and active
  form->PrintButton->SetFocus();
  form->PrintButton->Click();
  ASSERT_EQ(printer().documents.size(), 1u);
  EXPECT_TRUE(form->ContinueButton->Focused());
  for (TControl* c : {static_cast<TControl*>(form->PrintButton.get()),
                      static_cast<TControl*>(form->ExitButton.get()),
                      static_cast<TControl*>(form->WEdit.get())}) {
    EXPECT_FALSE(c->Enabled());
  }
  // Space goes to Continue, which brings the settings back; nothing prints again.
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
  QApplication::sendEvent(QApplication::focusWidget(), &space);
  QApplication::sendEvent(QApplication::focusWidget(), &release);
  EXPECT_EQ(printer().documents.size(), 1u);
  EXPECT_FALSE(form->ContinueButton->Visible());
  EXPECT_TRUE(form->PrintButton->Enabled());
  EXPECT_TRUE(form->ExitButton->Focused());
}

}  // namespace
