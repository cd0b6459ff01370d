/*
 * Checks how TCanvas turns a point size into a negative font height at its current resolution,
 * what a recording backend receives for fills, lines and texts, and that drawing or measuring with
 * no backend throws.
 */
#include "engine/canvas.h"

#include <gtest/gtest.h>

#include "engine/failure.h"
#include "support/recording_canvas.h"

namespace {

// The height is minus size * dpi / 72, rounded half away from zero. 8 pt at 96 dpi is 10.67,
// giving -11, and 3 pt at 300 dpi is exactly 12.5, giving -13.
TEST(Canvas, SizeGivesRoundedNegativeHeight) {
  struct Case {
    int size, dpi, height;
  };
  const Case cases[] = {
      {8, 96, -11},  {10, 96, -13},   {12, 96, -16}, {9, 96, -12},  // 9 * 96 / 72 = 12 exactly
      {1, 108, -2},                                                 // 1.5 rounds away from zero
      {8, 600, -67}, {24, 600, -200}, {0, 96, 0},    {3, 300, -13}, {5, 203, -14}};
  for (const auto& c : cases) {
    EXPECT_EQ(velmora::FontHeightForSize(c.size, c.dpi), c.height) << c.size << "pt at " << c.dpi;
  }
}

TEST(Canvas, FontHeightFollowsTheCanvasResolution) {
  int dpi = 600;
  // The resolution comes from a callback, which here reads the local variable by reference.
  // Height() is worked out on each call, so it follows a changed dpi without the size being set
  // again.
  TCanvas canvas([&] { return dpi; });
  canvas.Font().SetSize(24);
  EXPECT_EQ(canvas.Font().Height(), -200);
  dpi = 300;
  EXPECT_EQ(canvas.Font().Height(), -100);
}

TEST(Canvas, RecordsStepsWithFontColourAndPen) {
  // At 72 dpi a point is a dot, so size 20 becomes height -20.
  TCanvas canvas([] { return 72; });
  RecordingBackend rec;
  canvas.SetBackend(&rec);
  canvas.Font().SetSize(20);
  canvas.Font().SetColor(clRed);
  canvas.Font().SetName("Serif");
  canvas.Pen().SetWidth(3);
  canvas.FillRect({0, 0, 10, 20});
  canvas.MoveTo(1, 2);
  canvas.LineTo(3, 4);
  canvas.TextOut(5, 6, "ab");
  // Setting the font or pen and MoveTo record nothing. The three steps are the fill, one line made
  // of the MoveTo and LineTo, and the text. The line carries the pen width, and the text carries
  // the font and colour in force when it was drawn.
  ASSERT_EQ(rec.steps.size(), 3u);
  EXPECT_EQ(rec.steps[0].Dump(), "fill (0,0)-(10,20)");
  EXPECT_EQ(rec.steps[1].Dump(), "line (1,2)-(3,4) w3");
  EXPECT_EQ(rec.steps[2].Dump(), "text (5,6) \"ab\"");
  EXPECT_EQ(rec.steps[2].font, (TFontSpec{"Serif", -20}));
  EXPECT_EQ(rec.steps[2].color, clRed);
  EXPECT_EQ(canvas.TextWidth("abc"), 30);
}

TEST(Canvas, DrawingWithoutABackendFails) {
  TCanvas canvas([] { return 96; });
  // Measuring needs a backend too, not only drawing.
  EXPECT_THROW(canvas.TextOut(0, 0, "x"), EPlatformError);
  EXPECT_THROW(canvas.TextWidth("x"), EPlatformError);
}

}  // namespace
