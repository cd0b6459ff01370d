// FillMonth and the templates on the main window, drawing on the recording
// printer.
#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "engine/failure.h"
#include "engine/printer.h"
#include "support/app_fixture.h"

namespace {

class FillMonthTest : public AppFixture {
 protected:
  // Draws through FillMonth in an open document and returns its texts.
  std::vector<std::string> Draw(int im, int ux = 0, int uy = 0) {
    printer().BeginDoc("");
    printer().Canvas().Font().SetSize(6);  // Height -50 at 600 dots per inch
    form->FillMonth(form.get(), ux, uy, im);
    printer().EndDoc();
    return Texts(LastDocument().front());
  }
  void MonthPerPage() { form->TypeRadioGroup->Select(1); }
};

TEST_F(FillMonthTest, BuiltInYearPicksTemplateAndLength) {
  form->YearRadioGroup->Select(2);
  const auto texts = Draw(1);
  EXPECT_EQ(YearText, "2016");
  EXPECT_EQ(CurrentMonth, 1);
  EXPECT_EQ(texts.front(), "FEBRUARY 2016");
  EXPECT_EQ(texts.back(), "29");
  const auto& page = LastDocument().front();
  // February 2016 begins on a Monday: "1" in column 2 of row 3.
  EXPECT_EQ(page[8].x0 + RecordingBackend::CharWidth(page[8].font), 2 * 162);
  EXPECT_EQ(page[8].y0, 300);
}

TEST_F(FillMonthTest, UnselectedMonthsDrawNothingButSetMonthAndYear) {
  MonthPerPage();
  form->MonthBoxes[0]->Click();  // "All" off
  form->MonthBoxes[3]->Click();  // "Mar" on
  for (int im = 0; im < 12; ++im) {
    const auto texts = Draw(im);
    EXPECT_EQ(CurrentMonth, im);
    EXPECT_EQ(YearText, "2015");
    EXPECT_EQ(texts.empty(), im != 2) << im;
  }
}

TEST_F(FillMonthTest, BeforeTwoThousandFourShowsItsMessageAfterTheMonth) {
  MonthPerPage();
  form->OldYearCheckBox->Click();
  form->OldYearUpDown->Press(TUDBtnType::btNext);  // 1999 to 2000
  const auto texts = Draw(1);
  EXPECT_EQ(texts.front(), "FEBRUARY 2000");
  EXPECT_EQ(texts.back(), "29");
  EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Message), std::vector<std::string>{"3-2/01/2000"});
  EXPECT_EQ(dialogs.shown.back().caption, "app_tests");
}

TEST_F(FillMonthTest, BeforeTwoThousandFourInYearOnPageAndUnselectedMonths) {
  form->OldYearCheckBox->SetChecked(true);  // left checked, hidden, from an earlier visit
  EXPECT_EQ(Draw(0).front(), "JANUARY 1999");
  EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Message), std::vector<std::string>{"6-1/01/1999"});
  MonthPerPage();
  form->MonthBoxes[0]->Click();
  EXPECT_TRUE(Draw(4).empty());
  EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Message).size(), 1u);
}

TEST_F(FillMonthTest, WorkedExampleOnTheCanvas) {
  // 600 dots per inch, 32 and 24, Height -50: a Wednesday month of 31 days.
  printer().BeginDoc("");
  printer().Canvas().Font().SetSize(6);
  EXPECT_EQ(printer().Canvas().Font().Height(), -50);
  form->FillMonthWed(form.get(), 1000, 2000, 31);
  printer().EndDoc();
  const auto& page = LastDocument().front();
  ASSERT_EQ(page.size(), 1u + 7u + 31u);
  const auto endsAt = [](const RecordedStep& s) {
    return s.x0 + static_cast<int>(s.text.size()) * RecordingBackend::CharWidth(s.font);
  };
  EXPECT_EQ(page[0].y0, 2100);  // the title
  EXPECT_EQ(page[1].y0, 2200);  // the initials
  EXPECT_EQ(page[8].text, "1");
  EXPECT_EQ(endsAt(page[8]), 1000 + 648);
  EXPECT_EQ(page[8].y0, 2300);
  EXPECT_EQ(page.back().text, "31");
  EXPECT_EQ(endsAt(page.back()), 1000 + 972);
  EXPECT_EQ(page.back().y0, 2700);
}

TEST_F(FillMonthTest, NoYearOrNoMonthDrawsNothing) {
  EXPECT_TRUE(Draw(12).empty());
  EXPECT_TRUE(Draw(-1).empty());
  YearText = "unchanged";
  form->YearRadioGroup->SetItemIndex(-1);
  EXPECT_EQ(form->YearRadioGroup->ItemIndex(), -1);
  EXPECT_TRUE(Draw(0).empty());
  EXPECT_EQ(YearText, "unchanged");
}

TEST_F(FillMonthTest, EmptyYearTextIsTrimmedAway) {
  YearText.clear();
  printer().BeginDoc("");
  form->FillMonthSun(form.get(), 0, 0, 31);
  printer().EndDoc();
  EXPECT_EQ(Texts(LastDocument().front()).front(), "JANUARY");
}

TEST_F(FillMonthTest, MissingEntriesFailAtTheirPlace) {
  // A title entry that is missing stops before anything is drawn; a missing
  // initials entry stops after the title.
  TStringList twelve;
  for (int i = 0; i < 12; ++i) twelve.Add(MonthNames->Strings(i));
  *MonthNames = twelve;
  printer().BeginDoc("");
  CurrentMonth = 12;
  EXPECT_THROW(form->FillMonthSun(form.get(), 0, 0, 31), EListError);
  CurrentMonth = 0;
  try {
    form->FillMonthSun(form.get(), 0, 0, 31);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (12)");
  }
  EXPECT_TRUE(MonthDrawn);
  printer().EndDoc();
  EXPECT_EQ(Texts(LastDocument().front()), std::vector<std::string>{"JANUARY 2015"});
}

}  // namespace
