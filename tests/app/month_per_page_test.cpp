// The month-per-page job on the recording printer.
#include <gtest/gtest.h>

#include <sstream>

#include "support/app_fixture.h"

namespace {

// Every test here starts in the month-per-page kind, radio index 1, and the helpers read back the
// recorded sheets and the job's log.
class MonthPerPageTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    form->TypeRadioGroup->Select(1);  // sizes 127 and 76 on this printer
  }
  // Box 0 is "All" and box n is month n, as the sheet cases show: {0, 12} unticks "All" and ticks
  // December alone.
  void Tick(std::initializer_list<int> boxes) {
    for (int box : boxes) form->MonthBoxes[static_cast<std::size_t>(box)]->Click();
  }
  // The log is split on '\n' only, so each line keeps the '\r' of its CRLF ending, which is why
  // the expected log lines end in "\r".
  std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    std::istringstream in(folder->Read("_~Velmora.Txt"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Gives "" for a sheet with no text, so a sheet that holds only frames can still be compared
  // against an entry of the titles list.
  static std::string Title(const std::vector<RecordedStep>& page) {
    const auto texts = Texts(page);
    return texts.empty() ? "" : texts.front();
  }
};

TEST_F(MonthPerPageTest, FramePlacementAndMonthOrigin) {
  form->PrintButton->Click();
  const auto& first = LastDocument()[0];
  ASSERT_EQ(first[0].kind, RecordedStep::Line);
  // The four sides run clockwise from the top left. The frame is 4762 by 2850 dots and its bottom
  // lies on row 6359, so its top is 6359 - 2850 = 3509.
  EXPECT_EQ(first[0].Dump(), "line (18,3509)-(4780,3509) w12");
  EXPECT_EQ(first[1].Dump(), "line (4780,3509)-(4780,6359) w12");
  EXPECT_EQ(first[2].Dump(), "line (4780,6359)-(18,6359) w12");
  EXPECT_EQ(first[3].Dump(), "line (18,6359)-(18,3509) w12");
  // The title stands one line below uy = 3224; the font is three times 8 points.
  EXPECT_EQ(first[4].text, "JANUARY 2015");
  // 24 points at 600 dots per inch is 24 * 600 / 72 = 200 dots, the same scale that turns 127
  // sixteenths of an inch into the frame's 4762 dots.
  EXPECT_EQ(first[4].font.Height, -200);
  EXPECT_EQ(first[4].y0, 3224 + 316);  // line height: 2850 div 9
}

TEST_F(MonthPerPageTest, SmallFrameStandsOnTheLastRowOfDots) {
  // Switching away and back runs the kind switch again, which sets the sizes 127 and 76 afresh
  // before they are stepped down.
  form->TypeRadioGroup->Select(0);
  form->TypeRadioGroup->Select(1);
  while (form->WUpDown->Position() > 32) form->WUpDown->Press(TUDBtnType::btPrev);
  while (form->HUpDown->Position() > 24) form->HUpDown->Press(TUDBtnType::btPrev);
  form->PrintButton->Click();
  // The frame is 2999 - 1799 = 1200 by 6359 - 5459 = 900 dots, 2 by 1.5 inches, and its bottom is
  // still row 6359.
  EXPECT_EQ(LastDocument()[0][0].Dump(), "line (1799,5459)-(2999,5459) w12");
  EXPECT_EQ(LastDocument()[0][2].Dump(), "line (2999,6359)-(1799,6359) w12");
}

struct SheetCase {
  const char* name;
  std::vector<int> clicks;  // boxes clicked after the switch ("All" starts checked)
  // The index selected in BorderRadioGroup; with 0, no frame lines are drawn at all.
  int border;
  std::vector<std::string> titles;  // of each sheet, "" for none
  // The count also covers frames of unticked months: with only December ticked, its one sheet
  // carries 12.
  std::size_t framesOnLastSheet;
  std::size_t logLines;
};

class SheetLogicTest : public MonthPerPageTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(SheetLogicTest, SheetsFramesAndLog) {
  const SheetCase& c = GetParam();
  for (int box : c.clicks) form->MonthBoxes[static_cast<std::size_t>(box)]->Click();
  form->BorderRadioGroup->Select(c.border);
  form->PrintButton->Click();
  const auto& doc = LastDocument();
  ASSERT_EQ(doc.size(), c.titles.size());
  for (std::size_t i = 0; i < doc.size(); ++i) EXPECT_EQ(Title(doc[i]), c.titles[i]) << i;
  // Each frame is drawn as four separate lines, so the line count is four per frame.
  EXPECT_EQ(static_cast<std::size_t>(CountKind(doc.back(), RecordedStep::Line)),
            4 * c.framesOnLastSheet);
  const auto log = LogLines();
  EXPECT_EQ(log.size(), c.logLines);
  // The second log line names the border style; every case selects style 1.
  EXPECT_EQ(log[1], "Rounded Corners\r");
  // Eight lines are not per-month lines. For example, AllWhateverTheBoxes expects 19 lines, so 11
  // "Finished" lines, and a one-month or empty job expects 0.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Finished printing a month to printer.\r"),
            static_cast<long>(c.logLines - 8));
}

const std::vector<std::string> kAllTitles = {"JANUARY 2015", "FEBRUARY 2015", "MARCH 2015",
                                             "APRIL 2015",   "MAY 2015",      "JUNE 2015",
                                             "JULY 2015",    "AUGUST 2015",   "SEPTEMBER 2015",
                                             "OCTOBER 2015", "NOVEMBER 2015", "DECEMBER 2015"};

INSTANTIATE_TEST_SUITE_P(
    Months, SheetLogicTest,
    ::testing::Values(SheetCase{"AllWhateverTheBoxes", {5, 7}, 1, kAllTitles, 1, 19},
                      SheetCase{"OnlyDecember", {0, 12}, 1, {"DECEMBER 2015"}, 12, 8},
                      SheetCase{
                          "JanuaryAndMarch", {0, 1, 3}, 1, {"JANUARY 2015", "MARCH 2015"}, 11, 9},
                      SheetCase{"NothingGivesTheFrameAlone", {0}, 1, {""}, 12, 8},
                      SheetCase{"NothingWithoutBorderIsBlank", {0}, 0, {""}, 0, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonthPerPageTest, MonthsKeepTheColourAlreadyOnThePrinterFont) {
  dialogs.colors.push_back(clRed);
  form->ColorButton->Click();
  form->PrintButton->Click();
  // Step 4 is the month's title, just after the four frame lines, and it is drawn in the colour
  // chosen before the job.
  EXPECT_EQ(LastDocument()[0][4].color, clRed);
}

TEST_F(MonthPerPageTest, BeforeTwoThousandFourShowsAMessageAfterEachDrawnMonth) {
  form->OldYearCheckBox->Click();
  // Unticks "All" and ticks January and February, so the job draws two months.
  Tick({0, 1, 2});
  std::vector<std::size_t> pagesDrawnAtEachMessage;
  // Runs as each message is shown, recording that the job is still open and how many entries the
  // printer's open list holds at that moment.
  dialogs.onShow = [&](const ScriptedDialogs::Shown&) {
    EXPECT_TRUE(printer().Printing());
    pagesDrawnAtEachMessage.push_back(printer().open.size());
  };
  form->PrintButton->Click();
  EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Message),
            (std::vector<std::string>{"6-1/01/1999", "2-2/01/1999"}));
  // Each message comes after its month, before the sheet is changed.
  EXPECT_EQ(pagesDrawnAtEachMessage, (std::vector<std::size_t>{0, 1}));
  ASSERT_EQ(LastDocument().size(), 2u);
  // The second sheet is February, and its last text is its last day, 28.
  EXPECT_EQ(Texts(LastDocument()[1]).back(), "28");
}

TEST_F(MonthPerPageTest, ContinueBringsBackTheMonthPerPageControls) {
  form->PrintButton->Click();
  // Continue goes back to the settings with the month-per-page controls. The old-year edit,
  // up-down and label appear only while the old-year box is ticked.
  form->ContinueButton->Click();
  EXPECT_TRUE(form->MonthsSelectGroupBox->Visible());
  EXPECT_TRUE(form->OldYearCheckBox->Visible());
  EXPECT_FALSE(form->OldYearEdit->Visible());
  EXPECT_FALSE(form->PrintYearAtTopCheckBox->Visible());
  EXPECT_FALSE(form->YearFontButton->Visible());
  form->OldYearCheckBox->Click();
  form->PrintButton->Click();
  form->ContinueButton->Click();
  EXPECT_TRUE(form->OldYearEdit->Visible());
  EXPECT_TRUE(form->OldYearUpDown->Visible());
  EXPECT_TRUE(form->OldYearLabel->Visible());
}

}  // namespace
