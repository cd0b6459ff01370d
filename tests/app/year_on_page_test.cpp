// The year-on-page job on the recording printer, its log and the screens.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/shared_state.h"
#include "support/app_fixture.h"

namespace {

class YearOnPageTest : public AppFixture {
 protected:
  // Keeps only the recorded line steps, in the order they were drawn, so frame n's four border
  // lines sit at indices 4n to 4n+3.
  std::vector<RecordedStep> Lines(const std::vector<RecordedStep>& page) {
    std::vector<RecordedStep> lines;
    for (const auto& s : page) {
      if (s.kind == RecordedStep::Line) lines.push_back(s);
    }
    return lines;
  }
  // Reads the job's log from the fixture's folder.
  std::string Log() { return folder->Read("_~Velmora.Txt"); }
};

TEST_F(YearOnPageTest, TwelveFramesInFourRowsWithThinBorders) {
  form->PrintButton->Click();
  ASSERT_EQ(LastDocument().size(), 1u);
  const auto& page = LastDocument()[0];
  const auto lines = Lines(page);
  // Twelve frames of four border lines each give 48 lines.
  ASSERT_EQ(lines.size(), 48u);
  const int tops[4] = {1380, 2280, 3180, 4080};
  // Frames fill rows of three. Frame 4, for example, is column 4 % 3 = 1 and row 4 / 3 = 1, so its
  // first line starts at x 600 + 1200 = 1800 and y 2280.
  for (int frame = 0; frame < 12; ++frame) {
    const auto& first = lines[static_cast<std::size_t>(4 * frame)];
    EXPECT_EQ(first.x0, 600 + 1200 * (frame % 3)) << frame;
    EXPECT_EQ(first.y0, tops[frame / 3]) << frame;
    EXPECT_EQ(first.x1, first.x0 + 1200);
    // A frame's third line ends 900 dots below its row's top, which is the frame's height.
    EXPECT_EQ(lines[static_cast<std::size_t>(4 * frame + 2)].y1, tops[frame / 3] + 900);
    EXPECT_EQ(first.penWidth, 12);
  }
  const auto texts = Texts(page);
  EXPECT_EQ(texts.front(), "JANUARY 2015");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "DECEMBER 2015"), 1);
  // 12 × 8 + 365 = 461 texts on the page in all.
  EXPECT_EQ(texts.size(), 12u * 8u + 365u);
  // Each month's border comes before its texts.
  EXPECT_EQ(page[0].kind, RecordedStep::Line);
  // Steps 0 to 3 are January's four border lines, so step 4 is its first text.
  EXPECT_EQ(page[4].text, "JANUARY 2015");
}

TEST_F(YearOnPageTest, HeavyAndNoBorder) {
  form->BorderRadioGroup->Select(2);
  form->PrintButton->Click();
  // Choice 2 of the border group draws with a pen of 37 against the default 12, and choice 0 draws
  // no line at all.
  EXPECT_EQ(Lines(LastDocument()[0]).front().penWidth, 37);
  // Continue leaves the printing screen so a second job can be started.
  form->ContinueButton->Click();
  form->BorderRadioGroup->Select(0);
  form->PrintButton->Click();
  EXPECT_TRUE(Lines(LastDocument()[0]).empty());
}

TEST_F(YearOnPageTest, FirstRowMayStartOneDotLeft) {
  // A printer with a printable area of 2400 by 3000 dots at 300 dots per inch, in the same order
  // the log test shows for the default printer.
  Start({{"Draft", 2400, 3000, 300, 300}});
  // Twenty-three presses down from 32 make a narrow frame, and three of them do not split the
  // page's width evenly.
  for (int i = 32; i > 9; --i) form->WUpDown->Press(TUDBtnType::btPrev);
  form->PrintButton->Click();
  const auto lines = Lines(LastDocument()[0]);
  EXPECT_EQ(lines[0].x0, 947);
  EXPECT_EQ(lines[12].x0, 948);  // first frame of the second row
}

TEST_F(YearOnPageTest, YearHeadingAboveTheBlockAndHeldAtZero) {
  form->PrintYearAtTopCheckBox->Click();
  dialogs.fonts.push_back(TFontChoice{"Serif", 24});  // Height -200: 100 dots a character
  form->YearFontButton->Click();
  dialogs.colors.push_back(clRed);
  form->YearColorButton->Click();
  form->PrintButton->Click();
  const auto& heading = LastDocument()[0][0];
  EXPECT_EQ(heading.text, "2015");
  // The chosen font gives four characters of 100 dots, 400 in all, centred across the 4800-dot
  // width, so x = 2200.
  EXPECT_EQ(heading.x0, (4800 - 400) / 2);
  // The heading sits its 200-dot height above the block's top of 1380.
  EXPECT_EQ(heading.y0, 1380 - 200);
  EXPECT_EQ(heading.color, clRed);
  EXPECT_EQ(heading.font.Name, "Serif");
  // The months go back to the calendar font and colour.
  EXPECT_EQ(LastDocument()[0][5].color, clBlack);
  // Step 5 is January's first text, coming after the heading and four border lines.
  EXPECT_EQ(LastDocument()[0][5].font.Height, -67);

  // Frames taller than the page: the block starts above it, the heading at 0.
  form->ContinueButton->Click();
  // 140 presses of the height and 100 of the width make frames larger than the page.
  for (int i = 0; i < 140; ++i) form->HUpDown->Press(TUDBtnType::btNext);
  for (int i = 0; i < 100; ++i) form->WUpDown->Press(TUDBtnType::btNext);
  form->PrintButton->Click();
  const auto& page = LastDocument()[0];
  EXPECT_EQ(page[0].y0, 0);
  const auto lines = Lines(page);
  // Three frames each as wide as the page give a left edge of (4800 − 14400) / 2 = −4800.
  EXPECT_EQ(lines[0].x0, (4800 - 3 * 4800) / 2);  // negative left edge
  EXPECT_LT(lines[0].y0, 0);
}

TEST_F(YearOnPageTest, LogHasTwelveLinesInWindows1252WithCrLf) {
  // Width 33 sixteenths, logged as 2.062 inches, is 1237 dots at 600 dpi, and the 1.5-inch length
  // is 900 dots.
  form->WUpDown->Press(TUDBtnType::btNext);  // 33: 2.062
  form->PrintButton->Click();
  // There is one "Finished drawing a row" line for each of the four rows, and every line ends in
  // CR LF.
  EXPECT_EQ(Log(),
            "Office Laser\r\nStandard\r\nPrintable area is X =4800 Y =6360\r\ndpi =600\r\n# of \r\n"
            "Cal size in inches is W =2.062 L =1.500\r\nCal size in dots is W =1237 L =900\r\n"
            "Finished drawing a row to printer.\r\nFinished drawing a row to printer.\r\n"
            "Finished drawing a row to printer.\r\nFinished drawing a row to printer.\r\n"
            "Printing done.\r\n");
}

TEST_F(YearOnPageTest, SecondJobReplacesTheLog) {
  // The printer's name is given in UTF-8, with é as two bytes.
  Start({{"Caf\xC3\xA9 Printer", 4800, 6360, 600, 600}});
  form->PrintButton->Click();
  form->ContinueButton->Click();
  form->HUpDown->Press(TUDBtnType::btNext);
  form->PrintButton->Click();
  const std::string log = Log();
  // rfind at position 0 checks that the log starts with the name, with é now the single
  // Windows-1252 byte.
  EXPECT_EQ(log.rfind("Caf\xE9 Printer\r\n", 0), 0u);
  // One press of the height takes the length from 1.5 to 1.562 inches, which is 937 dots at 600
  // dpi.
  EXPECT_NE(log.find("Cal size in dots is W =1200 L =937\r\n"), std::string::npos);
  // None of the first job's log remains, so the file is rewritten, not appended to.
  EXPECT_EQ(log.find("L =900"), std::string::npos);
}

// Makes a folder read-only, also for root (which write permissions do not
// stop): the immutable attribute where the file system has it.
bool MakeReadOnly(const std::string& folder, bool readOnly) {
  // For a user other than root, the mode change is all that is done.
  chmod(folder.c_str(), readOnly ? 0555 : 0755);
  if (geteuid() != 0) return true;
  // Root is not stopped by the mode, so the folder's flags are read, the immutable bit is set or
  // cleared, and the flags are written back. The result is false if opening the folder or either
  // ioctl fails.
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  int flags = 0;
  bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = readOnly ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
  done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  if (fd >= 0) close(fd);
  return done;
}

TEST_F(YearOnPageTest, UnwritableLogIsReportedAfterACompletePrintout) {
  folder->Write("_~Velmora.Txt", "earlier log\r\n");
  if (!MakeReadOnly(folder->Path(), true)) GTEST_SKIP() << "cannot make a folder read-only here";
  form->PrintButton->Click();
  // The folder is made writable again before any ASSERT can end the test, so the fixture can still
  // remove it.
  MakeReadOnly(folder->Path(), false);
  ASSERT_EQ(LastDocument().size(), 1u);
  // The page is printed in full even though the log cannot be written.
  EXPECT_EQ(Texts(LastDocument()[0]).size(), 12u * 8u + 365u);
  const auto errors = dialogs.Texts(ScriptedDialogs::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  // The single error message starts with the log's full path in quotes.
  EXPECT_EQ(errors[0].rfind("Cannot create file \"" + folder->File("_~Velmora.Txt") + "\"", 0), 0u)
      << errors[0];
  EXPECT_EQ(Log(), "earlier log\r\n");
  // The job still reaches the printing screen after the error.
  EXPECT_TRUE(form->ContinueButton->Visible());
}

TEST_F(YearOnPageTest, PrintingScreenAndContinue) {
  form->PrintYearAtTopCheckBox->Click();
  form->PrintButton->Click();
  for (TControl* c : {static_cast<TControl*>(form->TypeRadioGroup.get()),
                      static_cast<TControl*>(form->InfoRichEdit.get()),
                      static_cast<TControl*>(form->Image2.get()),
                      static_cast<TControl*>(form->YearFontButton.get()),
                      static_cast<TControl*>(form->PrintYearAtTopCheckBox.get())}) {
    EXPECT_FALSE(c->Visible());
  }
  EXPECT_TRUE(form->AdRE->Visible());
  EXPECT_TRUE(form->ContinueButton->Visible());
  EXPECT_TRUE(form->PrintButton->Visible());  // covered, not hidden
  // The count of redraws is taken before Continue, which must not redraw the preview.
  const int redraws = PreviewRedraws();
  form->ContinueButton->Click();
  EXPECT_EQ(PreviewRedraws(), redraws);
  EXPECT_FALSE(form->AdRE->Visible());
  EXPECT_FALSE(form->ContinueButton->Visible());
  EXPECT_TRUE(form->YearFontButton->Visible());
  EXPECT_TRUE(form->YearColorButton->Visible());
  EXPECT_TRUE(form->PrintYearAtTopCheckBox->Visible());
  // Back on the settings screen, the year controls show again while the month choice and the
  // old-year box stay hidden.
  EXPECT_FALSE(form->MonthsSelectGroupBox->Visible());
  EXPECT_FALSE(form->OldYearCheckBox->Visible());
}

}  // namespace
