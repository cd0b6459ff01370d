#include "platform/controls.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <memory>

#include "engine/failure.h"
#include "platform/application.h"
#include "support/scripted_dialogs.h"

namespace {

class UpDownTest : public ::testing::Test {
 protected:
  void SetUp() override { velmora::SetDialogSeam(&dialogs); }
  void TearDown() override { velmora::SetDialogSeam(nullptr); }
  ScriptedDialogs dialogs;
  TForm form;
};

TEST_F(UpDownTest, ProgramSetPositionIsHeldInRangeAndRaisesNoEvent) {
  TUpDown spin(form, 0, 0, 16, 21, 8, 128, 32);
  int clicks = 0;
  spin.OnClick = [&](TUDBtnType) { ++clicks; };
  const std::pair<int, int> cases[] = {{159, 128}, {-1, 8}, {7, 8}, {64, 64}};
  for (const auto& [set, held] : cases) {
    spin.SetPosition(set);
    EXPECT_EQ(spin.Position(), held) << set;
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(UpDownTest, PressesStepOnceAndStopAtTheEnds) {
  TUpDown spin(form, 0, 0, 16, 21, 8, 10, 9);
  std::vector<int> seen;
  spin.OnClick = [&](TUDBtnType) { seen.push_back(spin.Position()); };
  spin.Press(TUDBtnType::btNext);
  spin.Press(TUDBtnType::btNext);  // at the top: nothing
  spin.Press(TUDBtnType::btPrev);
  spin.Press(TUDBtnType::btPrev);
  spin.Press(TUDBtnType::btPrev);  // at the bottom: nothing
  EXPECT_EQ(seen, (std::vector<int>{10, 9, 8}));
}

TEST_F(UpDownTest, BoundEditShowsThePosition) {
  TEdit edit(form, 0, 0, 41, 21, "");
  TUpDown spin(form, 0, 0, 16, 21, 1901, 2004, 1999);
  spin.SetAssociate(&edit);
  EXPECT_EQ(edit.Text(), "1999");
  spin.Press(TUDBtnType::btNext);
  EXPECT_EQ(edit.Text(), "2000");
}

TEST_F(UpDownTest, AFailingHandlerIsShownAndTheProgramGoesOn) {
  TButton button(form, 0, 0, 10, 10, "Go");
  button.OnClick = [] { throw EPlatformError("Printing in progress"); };
  button.Click();
  button.Click();
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Kind::Error);
  EXPECT_EQ(dialogs.shown[0].text, "Printing in progress.");
  EXPECT_EQ(dialogs.shown[0].caption, ApplicationTitle());
  EXPECT_EQ(ApplicationTitle(), "platform_tests");
}

TEST_F(UpDownTest, ImageSurfaceIsWhiteAtFirstAndShowsDrawing) {
  TImage image(form, 0, 0, 40, 30);
  TCanvas& canvas = image.Canvas();
  EXPECT_EQ(image.Pixel(5, 5), clWhite);
  canvas.Brush().SetColor(clRed);
  canvas.FillRect({0, 0, 10, 10});
  EXPECT_EQ(image.Pixel(5, 5), clRed);
  EXPECT_EQ(image.Pixel(10, 10), clWhite);  // right and bottom edges excluded
}

// The widgets belong to the form and may outlive their handles: a click or a
// key on one whose handle is gone reaches nothing (under AddressSanitizer a
// dangling handle would show here).
TEST_F(UpDownTest, WidgetsThatOutliveTheirHandlesCallNothing) {
  int calls = 0;
  auto button = std::make_unique<TButton>(form, 0, 0, 75, 25, "Print");
  auto box = std::make_unique<TCheckBox>(form, 0, 30, 75, 17, "Border", false);
  TEdit edit(form, 20, 60, 40, 21, "2.000");
  auto spin = std::make_unique<TUpDown>(form, 0, 60, 16, 21, 8, 128, 32);
  spin->SetKeyboardEdit(&edit);
  button->OnClick = [&] { ++calls; };
  box->OnClick = [&] { ++calls; };
  spin->OnClick = [&](TUDBtnType) { ++calls; };
  auto* pushButton = form.Handle()->findChild<QPushButton*>();
  auto* checkBox = form.Handle()->findChild<QCheckBox*>();
  const auto arrows = form.Handle()->findChildren<QToolButton*>();
  ASSERT_NE(pushButton, nullptr);
  ASSERT_NE(checkBox, nullptr);
  ASSERT_EQ(arrows.size(), 2);
  pushButton->click();
  EXPECT_EQ(calls, 1);  // connected while the handle lives

  button.reset();
  box.reset();
  spin.reset();
  pushButton->click();
  checkBox->click();
  arrows[0]->click();
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QCoreApplication::sendEvent(form.Handle()->findChild<QLineEdit*>(), &up);
  EXPECT_EQ(calls, 1);
}

}  // namespace
