/*
 * Tests how RefreshPrinterMetrics copies the current printer's name, page width and height, and
 * per-axis resolution into the shared PrinterMetrics. Each test installs a RecordingPrinter over
 * fake devices and reads the metrics back. The fields are filled in order, so a failure part-way
 * leaves the earlier ones updated and the later ones untouched. Without a default printer, the
 * refresh throws EPlatformError.
 */
#include "app/printer_metrics.h"

#include <gtest/gtest.h>

#include "engine/failure.h"
#include "support/recording_printer.h"

namespace {

class MetricsTest : public ::testing::Test {
 protected:
  // FakeDevice is name, page width, page height, dots per inch across and down, as the
  // expectations below show. defaultIndex picks the starting device, and -1 means none.
  RecordingPrinter& Install(std::vector<FakeDevice> devices, int defaultIndex = 0) {
    auto printer = std::make_unique<RecordingPrinter>(std::move(devices), defaultIndex);
    // The reference is taken before the move, because the unique_ptr is empty once SetPrinter has
    // it.
    RecordingPrinter& ref = *printer;
    SetPrinter(std::move(printer));
    // Clears metrics left by an earlier test, so each expectation comes from this refresh.
    PrinterMetrics = {};
    return ref;
  }
  void TearDown() override { SetPrinter(nullptr); }
};

TEST_F(MetricsTest, ReadsTheDefaultPrinterAndTwoReadsAgree) {
  Install({{"Draft", 2400, 3000, 300, 300}, {"Laser", 4800, 6360, 600, 600}}, 1);
  RefreshPrinterMetrics();
  const TPrinterMetrics first = PrinterMetrics;
  EXPECT_EQ(first.PrinterName, "Laser");
  EXPECT_EQ(first.PageWidth, 4800);
  EXPECT_EQ(first.PageHeight, 6360);
  EXPECT_EQ(first.DotsPerInchX, 600);
  RefreshPrinterMetrics();
  EXPECT_EQ(PrinterMetrics.PrinterName, first.PrinterName);
  EXPECT_EQ(PrinterMetrics.PageWidth, first.PageWidth);
  EXPECT_EQ(PrinterMetrics.DotsPerInchY, first.DotsPerInchY);
}

TEST_F(MetricsTest, LandscapeMakesTheLongerSideTheWidth) {
  RecordingPrinter& printer = Install({{"Laser", 4800, 6360, 600, 600}});
  TPrinterSetup setup = printer.Setup();
  setup.Orientation = TPrinterOrientation::Landscape;
  printer.ApplySetup(setup);
  RefreshPrinterMetrics();
  EXPECT_EQ(PrinterMetrics.PageWidth, 6360);
  EXPECT_EQ(PrinterMetrics.PageHeight, 4800);
}

TEST_F(MetricsTest, EachAxisKeepsItsOwnResolution) {
  Install({{"Fine", 4800, 12720, 600, 1200}});
  RefreshPrinterMetrics();
  EXPECT_EQ(PrinterMetrics.DotsPerInchX, 600);
  EXPECT_EQ(PrinterMetrics.DotsPerInchY, 1200);
}

TEST_F(MetricsTest, AFailurePartWayKeepsEarlierFieldsNewAndLaterOnesOld) {
  RecordingPrinter& printer =
      Install({{"Old", 100, 200, 300, 400}, {"New", 4800, 6360, 600, 1200}});
  RefreshPrinterMetrics();
  printer.SetPrinterIndex(1);
  // Name, width and height are read before the horizontal resolution, so they show "New" while
  // both resolutions keep the "Old" values 300 and 400.
  printer.FailAt(RecordingPrinter::Call::DpiX, "Printer cannot be opened");
  EXPECT_THROW(RefreshPrinterMetrics(), EPlatformError);
  EXPECT_EQ(PrinterMetrics.PrinterName, "New");
  EXPECT_EQ(PrinterMetrics.PageWidth, 4800);
  EXPECT_EQ(PrinterMetrics.PageHeight, 6360);
  EXPECT_EQ(PrinterMetrics.DotsPerInchX, 300);
  EXPECT_EQ(PrinterMetrics.DotsPerInchY, 400);
}

TEST_F(MetricsTest, NoDefaultPrinterFails) {
  Install({}, -1);
  try {
    RefreshPrinterMetrics();
    FAIL();
  } catch (const EPlatformError& e) {
    EXPECT_STREQ(e.what(), "There is no default printer currently selected");
  }
}

}  // namespace
