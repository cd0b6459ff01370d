// A print job that fails: the error shown, the screen left on the printing
// screen, no log, and the next Print working.
#include <gtest/gtest.h>

#include "app/shared_state.h"
#include "support/app_fixture.h"

namespace {

// kind is the TypeRadioGroup index, and call, message and after are handed to FailAt. shown is the
// error text expected, which is the message with a full stop added.
struct FailureCase {
  const char* name;
  int kind;
  RecordingPrinter::Call call;
  int after;
  const char* message;
  const char* shown;
};

class PrintFailureTest : public AppFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PrintFailureTest, ShownNoLogAndTheNextPrintWorks) {
  const FailureCase& c = GetParam();
  // A log already present lets the test prove that a failed job appends nothing to it.
  folder->Write("_~Velmora.Txt", "earlier log\r\n");
  form->TypeRadioGroup->Select(c.kind);
  printer().FailAt(c.call, c.message, c.after);
  form->PrintButton->Click();
  EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Error), std::vector<std::string>{c.shown});
  EXPECT_TRUE(form->ContinueButton->Visible());
  EXPECT_TRUE(form->AdRE->Visible());
  EXPECT_EQ(folder->Read("_~Velmora.Txt"), "earlier log\r\n");
  EXPECT_FALSE(printer().Printing());

  // The second job must print without a new error and must write the log, so the failure set up
  // before the first job does not come back.
  form->ContinueButton->Click();
  form->PrintButton->Click();
  EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Error).size(), 1u);
  EXPECT_NE(folder->Read("_~Velmora.Txt"), "earlier log\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, PrintFailureTest,
    ::testing::Values(FailureCase{"YearBeginDocRefused", 0, RecordingPrinter::Call::BeginDoc, 0,
                                  "Printer is offline", "Printer is offline."},
                      FailureCase{"MonthFailsOnASecondPage", 1, RecordingPrinter::Call::NewPage, 1,
                                  "Out of paper", "Out of paper."},
                      FailureCase{"MetricsFailAtTheStart", 0, RecordingPrinter::Call::PageWidth, 0,
                                  "Printer cannot be opened", "Printer cannot be opened."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppFixture, AMonthThatFailsToDrawEndsTheJob) {
  folder->Write("_~Velmora.Txt", "earlier log\r\n");
  // With a single entry in MonthNames, drawing reaches index 12, the initials line, and fails. The
  // job is aborted once, and nothing is logged.
  MonthNames = std::make_unique<TStringList>();
  MonthNames->Add("JANUARY");
  form->PrintButton->Click();
  EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Error),
            std::vector<std::string>{"List index out of bounds (12)"});
  EXPECT_EQ(printer().aborted, 1);
  EXPECT_EQ(folder->Read("_~Velmora.Txt"), "earlier log\r\n");
  EXPECT_FALSE(printer().Printing());
}

}  // namespace
