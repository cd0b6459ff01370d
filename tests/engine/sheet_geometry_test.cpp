#include "engine/sheet_geometry.h"

#include <gtest/gtest.h>

#include "engine/print_log.h"

namespace {

using namespace velmora;

TEST(SheetGeometry, YearOnPageExample) {
  const FrameSize f = FrameInDots(32, 24, 600, 600);
  EXPECT_EQ(f.W, 1200);
  EXPECT_EQ(f.H, 900);
  const YearSheet s = YearOnPage(f, 4800, 6360);
  EXPECT_EQ(s.Top, 1380);
  EXPECT_EQ(s.FirstRowLeft, 600);
  EXPECT_EQ(s.LaterRowLeft, 600);
  EXPECT_EQ(BorderPenWidth(1, 600), 12);
  EXPECT_EQ(BorderPenWidth(2, 600), 37);
  EXPECT_EQ(BorderPenWidth(0, 600), 0);
}

TEST(SheetGeometry, FirstRowUsesTheExactProduct) {
  const FrameSize f = FrameInDots(9, 24, 300, 300);
  EXPECT_EQ(f.W, 168);
  const YearSheet s = YearOnPage(f, 2400, 3000);
  EXPECT_EQ(s.FirstRowLeft, 947);
  EXPECT_EQ(s.LaterRowLeft, 948);
  for (int w = 8; w <= 128; ++w) {  // at 600 dots per inch all rows agree
    const YearSheet t = YearOnPage(FrameInDots(w, 24, 600, 600), 4800, 6360);
    EXPECT_EQ(t.FirstRowLeft, t.LaterRowLeft) << w;
  }
}

TEST(SheetGeometry, OddPositionsLoseTheHalfThousandth) {
  EXPECT_EQ(FrameInDots(33, 24, 600, 600).W, 1237);
}

TEST(SheetGeometry, OversizedFramesGoNegativeAndDivisionsTruncateTowardZero) {
  const YearSheet s = YearOnPage(FrameInDots(128, 160, 600, 600), 4800, 6360);
  EXPECT_EQ(s.FirstRowLeft, (4800 - 14400) / 2);
  EXPECT_EQ(s.Top, -8820);
  // 2 sixteenths at 1 dot per inch: products 500 and 750; (1 - 3) div 2 = -1, (0 - 1) div 2 = 0.
  EXPECT_EQ(YearOnPage(FrameInDots(8, 12, 1, 1), 0, 1).Top, -1);
  EXPECT_EQ(YearOnPage(FrameInDots(8, 12, 1, 1), 0, 1).FirstRowLeft, -0);
  EXPECT_EQ(YearOnPage(FrameInDots(8, 12, 1, 1), -4, 0).FirstRowLeft, -2);  // -5 div 2
}

TEST(SheetGeometry, YearHeadingIsHeldOnThePage) {
  EXPECT_EQ(YearHeadingAt(4800, 1380, 400, 67).x, 2200);
  EXPECT_EQ(YearHeadingAt(4800, 1380, 400, 67).y, 1313);
  EXPECT_EQ(YearHeadingAt(4800, 40, 400, 67).y, 0);
  EXPECT_EQ(YearHeadingAt(4800, -8820, 6000, 67).x, 0);
}

TEST(SheetGeometry, MonthPerPageExamples) {
  const MonthSheet a = MonthPerPage(FrameInDots(127, 76, 600, 600), 4800, 6360);
  EXPECT_EQ(a.Left, 18);
  EXPECT_EQ(a.Top, 3509);
  EXPECT_EQ(a.Right, 4780);
  EXPECT_EQ(a.Bottom, 6359);
  EXPECT_EQ(a.uy, 3224);
  EXPECT_EQ(4800 - 1 - a.Right, 19);  // one more column on the right when odd
  const MonthSheet b = MonthPerPage(FrameInDots(32, 24, 600, 600), 4800, 6360);
  EXPECT_EQ(b.Left, 1799);
  EXPECT_EQ(b.Top, 5459);
  EXPECT_EQ(b.Right, 2999);
  EXPECT_EQ(b.Bottom, 6359);
  EXPECT_EQ(b.uy, 5369);
}

TEST(SheetGeometry, MonthPerPageStartSizeIsHeldInTheSpinnersRanges) {
  struct Case {
    const char* page;
    std::int32_t width, height, dpi;
    SizePositions held;
  };
  const Case cases[] = {
      {"Letter portrait, 8 by 10.6 in", 4800, 6360, 600, {127, 76}},
      {"A3 landscape, 16 by 11 in: too wide", 9600, 6600, 600, {128, 84}},
      {"Tabloid portrait, 10.6 by 16.6 in", 6360, 9960, 600, {128, 124}},
      {"no resolution: less than an inch", 4800, 6360, 0, {8, 12}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HeldInSpinners(MonthPerPageSize(c.width, c.height, c.dpi, c.dpi)), c.held) << c.page;
  }
}

TEST(PrintLog, HeaderLinesAndMonthCodes) {
  EXPECT_EQ(LogHeaderLines({"Laser", "Standard", 4800, 6360, 600, "2.062", "1.500", 1237, 900}),
            (std::vector<std::string>{
                "Laser", "Standard", "Printable area is X =4800 Y =6360", "dpi =600", "# of ",
                "Cal size in inches is W =2.062 L =1.500", "Cal size in dots is W =1237 L =900"}));
  std::array<bool, 12> boxes{};
  EXPECT_EQ(BuildMonthCodes(false, boxes), "");
  boxes[0] = boxes[9] = boxes[11] = true;
  EXPECT_EQ(BuildMonthCodes(false, boxes), "1AC");
  EXPECT_EQ(BuildMonthCodes(true, boxes), "123456789ABC");
}

// A picture is decoded at what its inches hold at the picture resolution
// (a PDF's 300 per inch on its 600-dot page), and on a screen's sheet at no
// more than that sheet's own dots.
TEST(PicturePixels, TheFewerOfThePicturesResolutionAndTheSheets) {
  const struct {
    std::int32_t dots, dpi, pictureDpi, pixels;
  } cases[] = {
      {2400, 600, 300, 1201},  // a PDF: 4 inches at 300 per inch
      {1200, 300, 300, 1201},  // a PNG at 300 dots per inch
      {384, 96, 300, 385},     // the Studio's sheet: its own dots, not 1,200
      {384, 96, 72, 289},      // a picture resolution under the screen's
      {384, 96, 0, 5},         // nothing is divided by 0
  };
  for (const auto& c : cases) {
    EXPECT_EQ(velmora::PicturePixels(c.dots, c.dpi, c.pictureDpi), c.pixels)
        << c.dots << " dots at " << c.dpi << ", pictures at " << c.pictureDpi;
  }
}

}  // namespace
