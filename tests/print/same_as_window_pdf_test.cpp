// A year printed by the command line and by the window's "Save as PDF"
// printer, read back with poppler: the same words at the same places.
#include <gtest/gtest.h>

#include <cmath>

#include "app/main_window.h"
#include "engine/any_year_calendar.h"
#include "engine/printer.h"
#include "output/document_printer.h"
#include "platform/system_printer.h"
#include "support/pdf_reader.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace {

TEST(SameAsWindow, TheYearSheetHasTheSameWordsWithinHalfAPoint) {
  TempFolder folder;
  ScriptedDialogs dialogs;
  velmora::SetDialogSeam(&dialogs);
  SetPrinter(velmora::MakeQtPrinter());
  const auto names = Printer().Printers();
  TPrinterSetup setup = Printer().Setup();
  setup.Index = static_cast<int>(names.size()) - 1;  // "Save as PDF"
  setup.OutputFile = folder.File("window.pdf");
  Printer().ApplySetup(setup);
  {
    TForm1 form;
    form.PrintButton->Click();
  }
  SetPrinter(nullptr);
  velmora::SetDialogSeam(nullptr);
  ASSERT_TRUE(dialogs.Texts(ScriptedDialogs::Kind::Error).empty());

  velmora::CalendarSpec spec;
  spec.Year = 2015;
  const auto printer =
      velmora::MakeFilePrinter(folder.File("cli.pdf"), velmora::PaperLayout(setup.PaperName, false),
                               600, {}, velmora::SystemFiles());
  velmora::PrintCalendar(*printer, spec);

  const auto window = PdfWords(folder.File("window.pdf"));
  const auto cli = PdfWords(folder.File("cli.pdf"));
  ASSERT_EQ(window.size(), cli.size());
  ASSERT_GT(window.size(), 365u);
  for (std::size_t i = 0; i < window.size(); ++i) {
    EXPECT_EQ(cli[i].text, window[i].text) << i;
    EXPECT_LE(std::abs(cli[i].xMin - window[i].xMin), 0.5) << window[i].text;
    EXPECT_LE(std::abs(cli[i].yMin - window[i].yMin), 0.5) << window[i].text;
  }
}

}  // namespace
