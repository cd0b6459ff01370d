// A sheet's photo framed by hand: a drag moves the crop as the pointer
// moves, up to the photo's edges, and the wheel enlarges about what is in
// the middle of the box, from 1 to the most.
#include "studio/photo_framing.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using velmora::DrawnPicture;
using velmora::PictureFraming;

// A 400 x 300 photo in a box of 200 x 100 sheet pixels: at zoom 1 it shows
// its full width and 200 of its rows, two of its pixels under each of the
// sheet's.
DrawnPicture Drawn(velmora::Box shown) {
  DrawnPicture drawn;
  drawn.Area = {50, 20, 200, 100};
  drawn.Shown = shown;
  drawn.Width = 400;
  drawn.Height = 300;
  drawn.Framed = true;
  return drawn;
}

struct DragCase {
  const char* name;
  velmora::Box shown;
  double dx, dy;
  double x, y;  // the focus after it
};

TEST(Dragged, ThePhotoFollowsThePointerUpToItsEdges) {
  const DragCase cases[] = {
      {"no move keeps the middle shown", {0, 33, 400, 200}, 0, 0, 0.5, 133.0 / 300},
      {"down shows more of the top", {0, 33, 400, 200}, 0, 10, 0.5, 113.0 / 300},
      {"up shows more of the bottom", {0, 33, 400, 200}, 0, -10, 0.5, 153.0 / 300},
      {"far down stops at the top edge", {0, 33, 400, 200}, 0, 500, 0.5, 100.0 / 300},
      {"far up stops at the bottom edge", {0, 33, 400, 200}, 0, -500, 0.5, 200.0 / 300},
      {"across a photo shown whole in width, the middle stays",
       {0, 33, 400, 200},
       40,
       0,
       0.5,
       133.0 / 300},
      {"zoomed twice: one sheet pixel is one photo pixel",
       {100, 50, 200, 100},
       30,
       -20,
       170.0 / 400,
       120.0 / 300},
  };
  for (const DragCase& c : cases) {
    const PictureFraming framed = velmora::Dragged(Drawn(c.shown), {}, c.dx, c.dy);
    ASSERT_TRUE(framed.Focus) << c.name;
    EXPECT_NEAR((*framed.Focus)[0], c.x, 1e-9) << c.name;
    EXPECT_NEAR((*framed.Focus)[1], c.y, 1e-9) << c.name;
  }
}

TEST(Dragged, KeepsTheZoom) {
  PictureFraming now;
  now.Zoom = 2;
  EXPECT_EQ(velmora::Dragged(Drawn({100, 50, 200, 100}), now, 5, 5).Zoom, 2);
}

struct ZoomCase {
  const char* name;
  double zoom, factor;
  double expected;
};

TEST(Zoomed, EnlargesAboutTheMiddleShownFromOneToTheMost) {
  const ZoomCase cases[] = {
      {"in", 1, 1.25, 1.25},
      {"out", 2, 0.5, 1},
      {"not below 1", 1.1, 0.5, 1},
      {"not past the most", 9, 2, velmora::kMostZoom},
  };
  for (const ZoomCase& c : cases) {
    PictureFraming now;
    now.Zoom = c.zoom;
    const PictureFraming framed = velmora::Zoomed(Drawn({40, 60, 160, 80}), now, c.factor);
    EXPECT_DOUBLE_EQ(framed.Zoom, c.expected) << c.name;
    ASSERT_TRUE(framed.Focus) << c.name;
    EXPECT_EQ(*framed.Focus, (std::array<double, 2>{120.0 / 400, 100.0 / 300})) << c.name;
  }
}

TEST(Zoomed, NoChangeAtTheEndsLeavesTheFramingAsItWas) {
  const PictureFraming now;  // no focus, zoom 1
  EXPECT_EQ(velmora::Zoomed(Drawn({0, 33, 400, 200}), now, 0.8), now);
}

}  // namespace
