// The real printer backend: a two-page document to the built-in PDF printer
// and to a CUPS queue, read back with poppler.
#include "platform/system_printer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/failure.h"
#include "support/pdf_reader.h"
#include "support/temp_folder.h"

namespace {

int IndexOf(TPrinter& printer, const std::string& name) {
  const auto names = printer.Printers();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

// The built-in PDF printer on A4, writing to file.
std::unique_ptr<TPrinter> PdfPrinter(const std::string& file) {
  auto printer = velmora::MakeQtPrinter();
  printer->SetPrinterIndex(IndexOf(*printer, velmora::kPdfPrinterName));
  TPrinterSetup setup = printer->Setup();
  setup.PaperName = "A4";
  setup.OutputFile = file;
  printer->ApplySetup(setup);
  return printer;
}

void PrintTwoPages(TPrinter& printer) {
  printer.BeginDoc("");
  TCanvas& canvas = printer.Canvas();
  canvas.Font().SetName("Liberation Sans");
  canvas.Font().SetSize(24);
  canvas.TextOut(300, 300, "FIRSTPAGE");
  canvas.Pen().SetWidth(12);
  canvas.MoveTo(300, 600);
  canvas.LineTo(1500, 600);
  printer.NewPage();
  canvas.TextOut(300, 300, "SECONDPAGE");
  printer.EndDoc();
}

TEST(QtPrinter, PdfPrinterIsListedLastAndWritesTwoPages) {
  TempFolder folder;
  auto printer = velmora::MakeQtPrinter();
  const int pdf = IndexOf(*printer, velmora::kPdfPrinterName);
  ASSERT_EQ(pdf, static_cast<int>(printer->Printers().size()) - 1);
  printer->SetPrinterIndex(pdf);
  TPrinterSetup setup = printer->Setup();
  setup.PaperName = "A4";
  setup.OutputFile = folder.File("out.pdf");
  printer->ApplySetup(setup);
  EXPECT_EQ(printer->GetDeviceCaps(LOGPIXELSX), 600);
  // A4 less a quarter inch all round, at 600 dots per inch.
  EXPECT_NEAR(printer->PageWidth(), 4660, 2);
  EXPECT_NEAR(printer->PageHeight(), 6716, 2);

  PrintTwoPages(*printer);
  EXPECT_EQ(PdfPageCount(folder.File("out.pdf")), 2);
  EXPECT_NE(PdfText(folder.File("out.pdf"), 1).find("FIRSTPAGE"), std::string::npos);
  EXPECT_NE(PdfText(folder.File("out.pdf"), 2).find("SECONDPAGE"), std::string::npos);
}

TEST(QtPrinter, LandscapeTurnsThePrintableArea) {
  TempFolder folder;
  auto printer = velmora::MakeQtPrinter();
  printer->SetPrinterIndex(IndexOf(*printer, velmora::kPdfPrinterName));
  const int width = printer->PageWidth();
  const int height = printer->PageHeight();
  TPrinterSetup setup = printer->Setup();
  setup.Orientation = TPrinterOrientation::Landscape;
  printer->ApplySetup(setup);
  EXPECT_EQ(printer->PageWidth(), height);
  EXPECT_EQ(printer->PageHeight(), width);
}

TEST(QtPrinter, SecondDocumentWhileOneIsOpenFailsAndAbortFreesIt) {
  TempFolder folder;
  auto printer = PdfPrinter(folder.File("a.pdf"));
  printer->BeginDoc("");
  try {
    printer->BeginDoc("");
    FAIL();
  } catch (const EPlatformError& e) {
    EXPECT_STREQ(e.what(), "Printing in progress");
  }
  printer->Abort();
  EXPECT_FALSE(printer->Printing());
  PrintTwoPages(*printer);
  EXPECT_EQ(PdfPageCount(folder.File("a.pdf")), 2);
}

TEST(QtPrinter, AnUnwritablePdfFileFailsToBeginAndLeavesNoDocumentOpen) {
  TempFolder folder;
  auto printer = PdfPrinter(folder.File("no/such/folder/out.pdf"));
  try {
    printer->BeginDoc("");
    FAIL();
  } catch (const EPlatformError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file \"" +
                                         folder.File("no/such/folder/out.pdf") +
                                         "\". No such file or directory");
  }
  EXPECT_FALSE(printer->Printing());
  TPrinterSetup setup = printer->Setup();
  setup.OutputFile = folder.File("out.pdf");
  printer->ApplySetup(setup);
  PrintTwoPages(*printer);
  EXPECT_EQ(PdfPageCount(folder.File("out.pdf")), 2);
}

TEST(QtPrinter, CupsQueueReceivesTheDocument) {
  const char* queue = std::getenv("VELMORA_CUPS_QUEUE");
  if (queue == nullptr) GTEST_SKIP() << "VELMORA_CUPS_QUEUE is not set (the test command sets it)";
  auto printer = velmora::MakeQtPrinter();
  const int index = IndexOf(*printer, queue);
  ASSERT_GE(index, 0) << queue << " is not among the printers";
  printer->SetPrinterIndex(index);
  EXPECT_GT(printer->GetDeviceCaps(LOGPIXELSX), 0);
  EXPECT_GT(printer->PageWidth(), 0);
  const auto before = CupsJobFiles();
  PrintTwoPages(*printer);
  const std::string job = WaitForNewJobFile(before);
  ASSERT_FALSE(job.empty()) << "no job file appeared in /var/spool/cups";
  EXPECT_EQ(PdfPageCount(job), 2);
  EXPECT_NE(PdfText(job, 1).find("FIRSTPAGE"), std::string::npos);
  EXPECT_NE(PdfText(job, 2).find("SECONDPAGE"), std::string::npos);
}

}  // namespace
