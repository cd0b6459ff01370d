/*
 * Checks the print-shop page in points: how ShopPageFor places the trim, bleed, content, reach and
 * binding band boxes from the printer's page, its margin and a ShopSetup in millimetres.
 * CropMarks, SlugTextAt and HangerNotch are then checked against that page. ShopSetupError is
 * checked for refused settings, along with the saddle padding, the thinnest rule and millimetre
 * text.
 */
#include "engine/print_shop.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

// Millimetres become points as mm * 72 / 25.4, so 210 mm is 595.2756.
constexpr double kA4Width = 595.2756, kA4Height = 841.8898;  // 210 x 297 mm
// A quarter inch at 72 points an inch is the printer margin passed to every page below.
constexpr double kQuarterInch = 18;

// Right and bottom are compared through Right() and Bottom(), so the width and height are checked
// as well.
void ExpectBox(const PtBox& box, double left, double top, double right, double bottom) {
  EXPECT_NEAR(box.Left, left, 0.01);
  EXPECT_NEAR(box.Top, top, 0.01);
  EXPECT_NEAR(box.Right(), right, 0.01);
  EXPECT_NEAR(box.Bottom(), bottom, 0.01);
}

// The content box: the exact one rounded inward to the step of whole dots.
void ExpectContent(const PtBox& box, double left, double top, double right, double bottom) {
  for (const double edge : {box.Left, box.Top, box.Right(), box.Bottom()}) {
    EXPECT_NEAR(std::remainder(edge, kDotPoints), 0, 1e-9) << edge;
  }
  EXPECT_GE(box.Left, left - 1e-6);
  EXPECT_LT(box.Left, left + kDotPoints);
  EXPECT_GE(box.Top, top - 1e-6);
  EXPECT_LT(box.Top, top + kDotPoints);
  EXPECT_LE(box.Right(), right + 1e-6);
  EXPECT_GT(box.Right(), right - kDotPoints);
  EXPECT_LE(box.Bottom(), bottom + 1e-6);
  EXPECT_GT(box.Bottom(), bottom - kDotPoints);
}

TEST(ShopPage, WithoutShopOptionsThePageIsThePrintersPage) {
  // An empty setup adds no bleed, so the paper, trim and bleed are one box and only the printer's
  // margin shapes the content.
  const ShopPage page = ShopPageFor(kA4Width, kA4Height, kQuarterInch, {});
  EXPECT_DOUBLE_EQ(page.MediaWidth, kA4Width);
  EXPECT_DOUBLE_EQ(page.MediaHeight, kA4Height);
  EXPECT_EQ(page.Trim, (PtBox{0, 0, kA4Width, kA4Height}));
  EXPECT_EQ(page.Bleed, page.Trim);
  ExpectContent(page.Content, 18, 18, kA4Width - 18, kA4Height - 18);
}

TEST(ShopPage, BleedSurroundsTheTrimAndTheSafeMarginReplacesThePrintersMargin) {
  ShopSetup setup;
  setup.BleedMm = 3;
  const ShopPage page = ShopPageFor(kA4Width, kA4Height, kQuarterInch, setup);
  // An unset SafeMm works as 4 mm here, measured from the trim rather than the paper's edge.
  const double bleed = 3 * 72 / 25.4, safe = 4 * 72 / 25.4;
  // A 3 mm bleed on each side makes the media 210 + 6 = 216 mm wide.
  EXPECT_NEAR(page.MediaWidth, 612.28, 0.01);   // 216 mm
  EXPECT_NEAR(page.MediaHeight, 858.90, 0.01);  // 303 mm
  ExpectBox(page.Trim, bleed, bleed, bleed + kA4Width, bleed + kA4Height);
  ExpectBox(page.Bleed, 0, 0, page.MediaWidth, page.MediaHeight);
  ExpectContent(page.Content, bleed + safe, bleed + safe, bleed + kA4Width - safe,
                bleed + kA4Height - safe);
  EXPECT_EQ(page.Reach, page.Bleed);  // a photo that runs off may fill the bleed
  // Without a binding the band has no area.
  EXPECT_EQ(page.Band.Width * page.Band.Height, 0);
}

// The band along the binding edge: nothing of the layout in it, a photo
// that runs off starts below it, and the safe margin still holds when the
// band is narrower than it.
TEST(ShopPage, BindingBandKeepsTheLayoutAndThePhotoOut) {
  const double mm = 72 / 25.4, bleed = 3 * mm;
  struct Case {
    BindingEdge Edge;
    double BandMm, SafeMm;
    double ContentLeftMm, ContentTopMm;  // from the trim
  };
  // The content edge on the binding side sits at the larger of the band and the safe margin: 12
  // mm, 11 mm, then 4 mm when the band is only 2 mm. The other three sides keep the safe margin.
  const Case cases[] = {
      {BindingEdge::Top, 12, 4, 4, 12},
      {BindingEdge::Top, 11, 4, 4, 11},
      {BindingEdge::Top, 2, 4, 4, 4},
      {BindingEdge::Left, 20, 5, 20, 5},
  };
  for (const Case& c : cases) {
    ShopSetup setup;
    setup.BleedMm = 3;
    setup.SafeMm = c.SafeMm;
    setup.Binding = c.Edge;
    setup.BindingMm = c.BandMm;
    const ShopPage page = ShopPageFor(kA4Width, kA4Height, kQuarterInch, setup);
    SCOPED_TRACE(c.BandMm);
    ExpectContent(page.Content, page.Trim.Left + c.ContentLeftMm * mm,
                  page.Trim.Top + c.ContentTopMm * mm, page.Trim.Right() - c.SafeMm * mm,
                  page.Trim.Bottom() - c.SafeMm * mm);
    if (c.Edge == BindingEdge::Top) {
      // The band is measured from the trim edge, which lies one bleed in from the media edge.
      ExpectBox(page.Band, bleed, bleed, bleed + kA4Width, bleed + c.BandMm * mm);
      // On the binding side a photo may only reach to the band's far edge. On the other sides it
      // runs out to the media edge.
      EXPECT_NEAR(page.Reach.Top, page.Band.Bottom(), 0.01);
      EXPECT_NEAR(page.Reach.Left, 0, 0.01);
    } else {
      ExpectBox(page.Band, bleed, bleed, bleed + c.BandMm * mm, bleed + kA4Height);
      EXPECT_NEAR(page.Reach.Left, page.Band.Right(), 0.01);
      EXPECT_NEAR(page.Reach.Top, 0, 0.01);
    }
  }
}

TEST(ShopPage, WithoutBleedTheSafeMarginIsFromThePapersEdge) {
  ShopSetup setup;
  setup.SafeMm = 10;
  const ShopPage page = ShopPageFor(kA4Width, kA4Height, kQuarterInch, setup);
  // With no bleed the trim is the paper itself.
  EXPECT_EQ(page.Trim, (PtBox{0, 0, kA4Width, kA4Height}));
  EXPECT_NEAR(page.Content.Left, 10 * 72 / 25.4, kDotPoints);
  // A binding alone keeps the printer's margin on the other sides.
  ShopSetup binding;
  binding.Binding = BindingEdge::Top;
  binding.BindingMm = 11;
  const ShopPage bound = ShopPageFor(kA4Width, kA4Height, kQuarterInch, binding);
  EXPECT_NEAR(bound.Content.Left, 18, 0.01);
  // The content is rounded inward to whole dots, so the top is never above the 11 mm band, as the
  // next check also requires.
  EXPECT_NEAR(bound.Content.Top, 11 * 72 / 25.4, kDotPoints);
  EXPECT_GE(bound.Content.Top, 11 * 72 / 25.4);
}

TEST(CropMarks, StandOutsideTheBleedOnTheTrimLines) {
  ShopSetup setup;
  setup.BleedMm = 3;
  setup.Marks = true;
  const ShopPage page = ShopPageFor(kA4Width, kA4Height, kQuarterInch, setup);
  const double gap = 3 * 72 / 25.4;
  // With marks and a 3 mm bleed, the media grows by 3 mm plus kSlugPoints on each side.
  EXPECT_NEAR(page.MediaWidth, kA4Width + 2 * (3 * 72 / 25.4 + kSlugPoints), 0.01);
  // The sheet inside stands where it stands without marks.
  ShopSetup plain = setup;
  plain.Marks = false;
  const ShopPage unmarked = ShopPageFor(kA4Width, kA4Height, kQuarterInch, plain);
  EXPECT_DOUBLE_EQ(page.Content.Left - page.Trim.Left, unmarked.Content.Left - unmarked.Trim.Left);
  EXPECT_DOUBLE_EQ(page.Content.Top - page.Trim.Top, unmarked.Content.Top - unmarked.Trim.Top);
  EXPECT_DOUBLE_EQ(page.Content.Width, unmarked.Content.Width);
  EXPECT_DOUBLE_EQ(page.Content.Height, unmarked.Content.Height);
  const std::vector<MarkLine> marks = CropMarks(page, setup);
  // Eight marks. Each one sits on one of the four trim lines, past one end of the bleed.
  ASSERT_EQ(marks.size(), 8u);
  for (const MarkLine& m : marks) {
    // Each lies on a trim line, wholly outside the bleed by the gap at least,
    // and inside the page.
    const bool vertical = m.X0 == m.X1;
    // A vertical mark has one x on a left or right trim line and runs along y. A horizontal mark
    // is the same with the axes swapped.
    const double along = vertical ? m.X0 : m.Y0;
    const double trim0 = vertical ? page.Trim.Left : page.Trim.Top;
    const double trim1 = vertical ? page.Trim.Right() : page.Trim.Bottom();
    EXPECT_TRUE(along == trim0 || along == trim1);
    const double from = vertical ? std::min(m.Y0, m.Y1) : std::min(m.X0, m.X1);
    const double to = vertical ? std::max(m.Y0, m.Y1) : std::max(m.X0, m.X1);
    const double bleed0 = vertical ? page.Bleed.Top : page.Bleed.Left;
    const double bleed1 = vertical ? page.Bleed.Bottom() : page.Bleed.Right();
    // The 1e-9 allows for rounding in the point arithmetic.
    EXPECT_TRUE(to <= bleed0 - gap + 1e-9 || from >= bleed1 + gap - 1e-9);
    EXPECT_GE(from, 0);
    EXPECT_LE(to, vertical ? page.MediaHeight : page.MediaWidth);
  }
  // No bleed and no marks asked for give no marks at all.
  EXPECT_TRUE(CropMarks(ShopPageFor(kA4Width, kA4Height, kQuarterInch, {}), {}).empty());
  const auto slug = SlugTextAt(page, setup);
  ASSERT_TRUE(slug);
  // The slug's second coordinate falls between the bleed's bottom and the media's bottom edge.
  EXPECT_GT((*slug)[1], page.Bleed.Bottom());
  EXPECT_LT((*slug)[1], page.MediaHeight);
}

TEST(HangerNotch, SitsCentredInTheBleedAboveATopBinding) {
  ShopSetup setup;
  setup.BleedMm = 3;
  setup.Binding = BindingEdge::Top;
  setup.BindingMm = 11;
  const ShopPage page = ShopPageFor(kA4Width, kA4Height, kQuarterInch, setup);
  const auto notch = HangerNotch(page, setup);
  // Three points, all inside the top bleed above the trim, centred across the trim's width.
  ASSERT_EQ(notch.size(), 3u);
  double left = 1e9, right = -1e9;
  for (const auto& [x, y] : notch) {
    EXPECT_GT(y, page.Bleed.Top);
    EXPECT_LT(y, page.Trim.Top);
    left = std::min(left, x), right = std::max(right, x);
  }
  EXPECT_NEAR((left + right) / 2, page.Trim.Left + page.Trim.Width / 2, 1e-9);
  // None without a bleed to put it in, or on a left binding.
  ShopSetup noBleed = setup;
  noBleed.BleedMm = 0;
  EXPECT_TRUE(HangerNotch(ShopPageFor(kA4Width, kA4Height, 18, noBleed), noBleed).empty());
  ShopSetup leftBinding = setup;
  leftBinding.Binding = BindingEdge::Left;
  EXPECT_TRUE(HangerNotch(ShopPageFor(kA4Width, kA4Height, 18, leftBinding), leftBinding).empty());
}

TEST(ShopSetupError, RefusesWhatCannotBeMadeOnThePaper) {
  struct Case {
    double Bleed;
    std::optional<double> Safe;
    BindingEdge Edge;
    double Band;
    bool Error;
  };
  // Bleed is accepted up to 10 mm, and negative or 10.5 mm bleed is refused. A safe margin of 105
  // mm, half the 210 mm width, is refused while 104.9 passes. A 200 mm top band is refused, and so
  // is a left binding with no band.
  const Case cases[] = {
      {3, std::nullopt, BindingEdge::None, 0, false},
      {10, 5, BindingEdge::Top, 30, false},
      {0, 104.9, BindingEdge::None, 0, false},
      {-1, std::nullopt, BindingEdge::None, 0, true},
      {10.5, std::nullopt, BindingEdge::None, 0, true},
      {3, 105, BindingEdge::None, 0, true},
      {3, std::nullopt, BindingEdge::Top, 200, true},
      {3, std::nullopt, BindingEdge::Left, 0, true},
  };
  for (const Case& c : cases) {
    ShopSetup setup;
    setup.BleedMm = c.Bleed;
    setup.SafeMm = c.Safe;
    setup.Binding = c.Edge;
    setup.BindingMm = c.Band;
    // The sizes are passed in millimetres, and an empty string means the setup is accepted.
    EXPECT_EQ(!ShopSetupError(210, 297, setup).empty(), c.Error)
        << c.Bleed << " " << c.Safe.value_or(-1) << " " << c.Band;
  }
}

TEST(PrintShop, SaddleBlankPagesAndThinnestRule) {
  // Pages are padded to a multiple of four: 13 needs 3 blanks to make 16, and 1 needs 3 to make 4.
  for (const auto& [pages, blank] : {std::pair{12, 0}, {13, 3}, {1, 3}, {2, 2}, {3, 1}, {4, 0}}) {
    EXPECT_EQ(SaddleBlankPages(pages), blank) << pages;
  }
  // 0.25 pt: 2.08 dots at 600 dpi, 1.04 at 300, a third at 96.
  for (const auto& [dpi, dots] : {std::pair{600, 3}, {300, 2}, {288, 1}, {96, 1}, {1200, 5}}) {
    EXPECT_EQ(MinRuleDots(dpi), dots) << dpi;
  }
  // Whole millimetres print without a decimal point.
  EXPECT_EQ(MillimetreText(3), "3");
  EXPECT_EQ(MillimetreText(2.5), "2.5");
}

}  // namespace
}  // namespace velmora
