/*
 * Converts the width and height spinner positions into printer dots and places calendar frames on
 * a page. FrameInDots builds the FrameSize that the placing functions read. It keeps each size
 * both as a product scaled by 1000 and as whole dots. Year on Page places a grid three frames wide
 * and four tall, and Month per Page places one frame at the foot of the page.
 */
#include "sheet_geometry.h"

namespace velmora {

FrameSize FrameInDots(std::int32_t widthPosition, std::int32_t heightPosition, std::int32_t dpiX,
                      std::int32_t dpiY) {
  FrameSize f{};
  // Each position step is a sixteenth of an inch: times 625 and divided by 10 gives thousandths of
  // an inch, and the dpi factor makes the product dots times 1000. For position 32 at 600 dpi,
  // 32*625/10 = 2000, times 600 = 1,200,000, so W is 1200 dots. For an odd position the /10 drops
  // the half: 33 gives 2062.
  f.WidthProduct = (widthPosition * 625) / 10 * dpiX;
  f.HeightProduct = (heightPosition * 625) / 10 * dpiY;
  // W and H drop the thousandths, while the products keep them for callers that multiply before
  // dividing.
  f.W = f.WidthProduct / 1000;
  f.H = f.HeightProduct / 1000;
  return f;
}

std::int32_t BorderPenWidth(std::int32_t borderIndex, std::int32_t dpiX) {
  // The thin box pen is a fiftieth of an inch and the heavy one a sixteenth, which is 12 and 37
  // dots at 600 dpi. Any other index, including 0 for no border, gives 0.
  if (borderIndex == 1) return dpiX / 50;
  if (borderIndex == 2) return dpiX / 16;
  return 0;
}

YearSheet YearOnPage(const FrameSize& f, std::int32_t pageWidth, std::int32_t pageHeight) {
  YearSheet s{};
  // Centres a block four frames tall, multiplying the unrounded product before dividing by 1000.
  s.Top = (pageHeight - (4 * f.HeightProduct) / 1000) / 2;
  // The first row uses the unrounded product and later rows use the rounded W, so the two can
  // differ by a dot. Position 33 at 300 dpi gives a product of 618,600 and W of 618. On a page
  // 2550 wide the first row then starts at (2550-1855)/2 = 347 and later rows at (2550-1854)/2 =
  // 348.
  s.FirstRowLeft = (pageWidth - (3 * f.WidthProduct) / 1000) / 2;
  s.LaterRowLeft = (pageWidth - 3 * f.W) / 2;
  return s;
}

Point YearHeadingAt(std::int32_t pageWidth, std::int32_t blockTop, std::int32_t textWidth,
                    std::int32_t digitHeight) {
  // Centres the text and starts it one digit height above the block. Both coordinates are clamped
  // at zero, so text wider than the page, or a block close to the top, still starts on the sheet.
  Point p{(pageWidth - textWidth) / 2, blockTop - digitHeight};
  if (p.x < 0) p.x = 0;
  if (p.y < 0) p.y = 0;
  return p;
}

MonthSheet MonthPerPage(const FrameSize& f, std::int32_t pageWidth, std::int32_t pageHeight) {
  MonthSheet s{};
  // The frame is centred across pageWidth - 1 and pushed to the foot of the page, so its bottom
  // edge lands on pageHeight - 1.
  s.Left = (pageWidth - 1 - f.W) / 2;
  s.Top = pageHeight - f.H - 1;
  s.Right = s.Left + f.W;
  s.Bottom = s.Top + f.H;
  s.ux = s.Left;
  // The text origin sits at the frame's left edge, a tenth of the frame height above its top.
  s.uy = s.Top - f.H / 10;
  return s;
}

}  // namespace velmora
