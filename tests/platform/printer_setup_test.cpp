// The printer setup dialog: what it shows for each printer, and the checks
// made when it is confirmed (through the scripted dialog seam).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "platform/printer_setup_checks.h"
#include "platform/printer_setup_dialog.h"
#include "platform/system_printer.h"
#include "support/recording_printer.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace {

class PrinterSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    velmora::SetDialogSeam(&dialogs);
    printer = velmora::MakeQtPrinter();
    pdf = static_cast<int>(printer->Printers().size()) - 1;
  }
  void TearDown() override { velmora::SetDialogSeam(nullptr); }
  TPrinterSetup PdfSetup(const std::string& file) {
    TPrinterSetup setup = printer->SetupFor(pdf);
    setup.OutputFile = file;
    return setup;
  }

  TempFolder folder;
  ScriptedDialogs dialogs;
  std::unique_ptr<TPrinter> printer;
  int pdf = 0;
};

TEST_F(PrinterSetupTest, APdfFileNameIsCheckedAtOk) {
  struct Case {
    const char* name;
    std::string typed;
    std::string used;   // empty: refused
    std::string error;  // part of the message shown
  };
  const std::string missing = folder.File("nowhere");
  mkdir(folder.File("sub.pdf").c_str(), 0755);
  const Case cases[] = {
      {"ExtensionAdded", folder.File("year"), folder.File("year.pdf"), ""},
      {"OtherExtensionKept", folder.File("year.PDF"), folder.File("year.PDF"), ""},
      {"MissingFolder", missing + "/year.pdf", "", "The folder \"" + missing + "\" does not exist"},
      {"AFolder", folder.File("sub.pdf"), "", "is a folder"},
  };
  for (const Case& c : cases) {
    dialogs.shown.clear();
    const std::string before = printer->SetupFor(pdf).OutputFile;
    const bool accepted = velmora::AcceptPrinterSetup(*printer, PdfSetup(c.typed));
    EXPECT_EQ(accepted, !c.used.empty()) << c.name;
    if (accepted) {
      EXPECT_EQ(printer->Setup().OutputFile, c.used) << c.name;
      continue;
    }
    EXPECT_EQ(printer->SetupFor(pdf).OutputFile, before) << c.name;
    const auto errors = dialogs.Texts(ScriptedDialogs::Kind::Error);
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
  }
}

TEST_F(PrinterSetupTest, ReplacingAnExistingFileIsAskedFirst) {
  folder.Write("old.pdf", "earlier");
  dialogs.confirms = {false};
  EXPECT_FALSE(velmora::AcceptPrinterSetup(*printer, PdfSetup(folder.File("old.pdf"))));
  EXPECT_NE(printer->SetupFor(pdf).OutputFile, folder.File("old.pdf"));
  ASSERT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Confirm).size(), 1u);
  EXPECT_NE(dialogs.Texts(ScriptedDialogs::Kind::Confirm)[0].find("already exists"),
            std::string::npos);
  dialogs.confirms = {true};
  EXPECT_TRUE(velmora::AcceptPrinterSetup(*printer, PdfSetup(folder.File("old.pdf"))));
  EXPECT_EQ(printer->SetupFor(pdf).OutputFile, folder.File("old.pdf"));
  // The same file again is not asked about.
  EXPECT_TRUE(velmora::AcceptPrinterSetup(*printer, PdfSetup(folder.File("old.pdf"))));
  EXPECT_EQ(dialogs.Texts(ScriptedDialogs::Kind::Confirm).size(), 2u);
}

TEST_F(PrinterSetupTest, PapersOfferTheUsualSizesAndAlwaysTheCurrentOne) {
  EXPECT_EQ(printer->PaperNames(pdf),
            (std::vector<std::string>{"A3", "A4", "A5", "Letter", "Legal", "Tabloid"}));
  RecordingPrinter recording({{"Odd"}}, 0);
  EXPECT_EQ(velmora::PaperChoices(recording, 0, "Postcard"),
            (std::vector<std::string>{"A4", "Postcard"}));
  EXPECT_EQ(velmora::PaperChoices(recording, 0, "A4"), std::vector<std::string>{"A4"});
}

TEST_F(PrinterSetupTest, TheDialogShowsEachPrintersOwnSettings) {
  const char* queue = std::getenv("VELMORA_CUPS_QUEUE");
  if (queue == nullptr) GTEST_SKIP() << "VELMORA_CUPS_QUEUE is not set (the test command sets it)";
  const auto names = printer->Printers();
  const int index = static_cast<int>(std::find(names.begin(), names.end(), queue) - names.begin());
  ASSERT_LT(index, pdf);
  TPrinterSetup setup = printer->SetupFor(pdf);
  setup.PaperName = "A5";
  setup.Orientation = TPrinterOrientation::Landscape;
  ASSERT_TRUE(velmora::AcceptPrinterSetup(*printer, setup));

  velmora::PrinterSetupDialog dialog(*printer, nullptr);
  auto combos = dialog.findChildren<QComboBox*>();
  ASSERT_EQ(combos.size(), 2);
  QComboBox* printers = combos[0];
  QComboBox* paper = combos[1];
  QSpinBox* copies = dialog.findChild<QSpinBox*>();
  EXPECT_EQ(paper->currentText().toStdString(), "A5");
  EXPECT_FALSE(copies->isEnabled());  // a file has no copies

  printers->setCurrentIndex(index);  // the queue: its own paper and copies
  const TPrinterSetup own = printer->SetupFor(index);
  EXPECT_EQ(paper->currentText().toStdString(), own.PaperName);
  EXPECT_TRUE(copies->isEnabled());
  EXPECT_EQ(copies->value(), own.Copies);
  EXPECT_FALSE(dialog.findChild<QLineEdit*>()->isEnabled());
  std::vector<std::string> offered;
  for (int i = 0; i < paper->count(); ++i) offered.push_back(paper->itemText(i).toStdString());
  EXPECT_EQ(offered, velmora::PaperChoices(*printer, index, own.PaperName));
}

}  // namespace
