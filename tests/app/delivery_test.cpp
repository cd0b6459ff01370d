// Delivery of finished documents to CUPS: the window's jobs against a fake
// print server that refuses on cue, and libcups against the real server.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "app/main_window.h"
#include "engine/failure.h"
#include "engine/printer.h"
#include "output/cups_service.h"
#include "platform/system_printer.h"
#include "support/pdf_reader.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace {

// The real server's queues, with the delivery scripted: each submission is
// kept (with the pages it carried) or refused with a message.
class FakeCups : public velmora::CupsService {
 public:
  velmora::CupsQueues List() override {
    if (listFailure) throw EPlatformError(*listFailure);
    return velmora::CupsService::List();
  }
  int Submit(const velmora::CupsJob& job) override {
    jobs.push_back(job);
    pages.push_back(PdfPageCount(job.File));
    if (refusal) throw EPlatformError(*refusal);
    return 7;
  }
  std::optional<std::string> listFailure, refusal;
  std::vector<velmora::CupsJob> jobs;
  std::vector<int> pages;
};

class DeliveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* name = std::getenv("VELMORA_CUPS_QUEUE");
    if (name == nullptr) GTEST_SKIP() << "VELMORA_CUPS_QUEUE is not set (the test command sets it)";
    queue = name;
    velmora::SetDialogSeam(&dialogs);
  }
  void TearDown() override {
    form.reset();
    SetPrinter(nullptr);
    velmora::SetDialogSeam(nullptr);
  }
  // The window on the system's printers, with the queue chosen.
  void Start() {
    SetPrinter(velmora::MakeQtPrinter(velmora::SystemFiles(), cups));
    const auto names = Printer().Printers();
    const auto at = std::find(names.begin(), names.end(), queue);
    ASSERT_NE(at, names.end()) << queue;
    TPrinterSetup setup = Printer().SetupFor(static_cast<int>(at - names.begin()));
    setup.Copies = 2;
    Printer().ApplySetup(setup);
    form = std::make_unique<TForm1>();
  }

  std::string queue;
  TempFolder folder;
  ScriptedDialogs dialogs;
  FakeCups cups;
  std::unique_ptr<TForm1> form;
};

TEST_F(DeliveryTest, AFinishedDocumentGoesToTheChosenQueueByName) {
  Start();
  form->PrintButton->Click();
  ASSERT_EQ(cups.jobs.size(), 1u);
  const velmora::CupsJob& job = cups.jobs[0];
  EXPECT_EQ(job.Queue, queue);
  EXPECT_EQ(job.Title, "Velmora calendar 2015");
  EXPECT_EQ(job.Copies, 2);
  EXPECT_FALSE(job.Media.empty());
  EXPECT_EQ(cups.pages[0], 1);                   // complete when handed on
  EXPECT_NE(access(job.File.c_str(), F_OK), 0);  // and removed after
  EXPECT_TRUE(dialogs.Texts(ScriptedDialogs::Kind::Error).empty());
  EXPECT_FALSE(folder.Read("_~Velmora.Txt").empty());
}

TEST_F(DeliveryTest, ARefusedJobIsAFailureAndTheNextPrintWorks) {
  Start();
  cups.refusal = "The printer \"" + queue + "\" did not take the job: not accepting jobs";
  form->PrintButton->Click();
  EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Error),
            std::vector<std::string>{*cups.refusal + "."});
  EXPECT_TRUE(form->ContinueButton->Visible());  // still on the printing screen
  EXPECT_EQ(access(folder.File("_~Velmora.Txt").c_str(), F_OK), -1);  // no log
  EXPECT_NE(access(cups.jobs.back().File.c_str(), F_OK), 0);          // nothing left

  cups.refusal.reset();
  form->ContinueButton->Click();
  form->PrintButton->Click();
  EXPECT_EQ(cups.jobs.size(), 2u);
  EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Error).size(), 1u);
  EXPECT_FALSE(folder.Read("_~Velmora.Txt").empty());
}

TEST_F(DeliveryTest, AServerThatDoesNotAnswerLeavesThePdfPrinter) {
  cups.listFailure = "The print server (localhost) does not answer";
  SetPrinter(velmora::MakeQtPrinter(velmora::SystemFiles(), cups));
  EXPECT_EQ(Printer().Printers(), std::vector<std::string>{velmora::kPdfPrinterName});
  const auto errors = dialogs.Texts(ScriptedDialogs::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("does not answer"), std::string::npos) << errors[0];
}

// A default queue the user set that has since been deleted is told at
// start-up, as a vanished chosen queue is, and another takes its place.
TEST_F(DeliveryTest, AVanishedDefaultQueueIsTold) {
  TempFolder home;  // the home folder while it lives
  mkdir(home.File(".cups").c_str(), 0700);
  home.Write(".cups/lpoptions", "Default VelmoraGoneQueue\n");
  unsetenv("LPDEST");
  unsetenv("PRINTER");
  SetPrinter(velmora::MakeQtPrinter(velmora::SystemFiles(), cups));
  const auto errors = dialogs.Texts(ScriptedDialogs::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("The printer \"VelmoraGoneQueue\" no longer exists; \"", 0), 0u)
      << errors[0];
}

// libcups itself, against the real server.
TEST_F(DeliveryTest, TheRealServerRefusesAnUnknownQueueAndNamesIt) {
  TempFolder files;
  files.Write("job.pdf", "%PDF-1.4\n");
  velmora::CupsJob job;
  job.Queue = "NoSuchQueueAnywhere";
  job.File = files.File("job.pdf");
  job.Title = "Velmora calendar 2015";
  try {
    velmora::SystemCups().Submit(job);
    FAIL() << "the job was taken";
  } catch (const EPlatformError& e) {
    EXPECT_EQ(std::string(e.what()), "The printer \"NoSuchQueueAnywhere\" no longer exists");
  }
}

TEST_F(DeliveryTest, TheRealServerListsTheQueue) {
  const velmora::CupsQueues queues = velmora::SystemCups().List();
  EXPECT_NE(std::find(queues.Names.begin(), queues.Names.end(), queue), queues.Names.end());
}

}  // namespace
