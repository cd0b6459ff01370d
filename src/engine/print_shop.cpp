#include "engine/print_shop.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velmora {

namespace {

PtBox Inset(const PtBox& box, double left, double top, double right, double bottom) {
  return {box.Left + left, box.Top + top, box.Width - left - right, box.Height - top - bottom};
}

}  // namespace

double PointsOfMm(double mm) {
  return mm * 72.0 / 25.4;
}

ShopPage ShopPageFor(double paperWidth, double paperHeight, double printerMargin,
                     const ShopSetup& setup) {
  const double bleed = PointsOfMm(setup.BleedMm);
  const double slug = setup.Marks ? kSlugPoints : 0;
  const double outside = bleed + slug;
  ShopPage page;
  page.MediaWidth = paperWidth + 2 * outside;
  page.MediaHeight = paperHeight + 2 * outside;
  page.Trim = {outside, outside, paperWidth, paperHeight};
  page.Bleed = {slug, slug, paperWidth + 2 * bleed, paperHeight + 2 * bleed};
  const double safe = setup.SafeMm        ? PointsOfMm(*setup.SafeMm)
                      : setup.BleedMm > 0 ? PointsOfMm(kDefaultSafeMm)
                                          : printerMargin;
  page.Safe = Inset(page.Trim, safe, safe, safe, safe);
  const double band = PointsOfMm(setup.BindingMm);
  page.Content = page.Safe;
  page.Reach = page.Bleed;
  page.Band = {page.Trim.Left, page.Trim.Top, 0, 0};
  if (setup.Binding == BindingEdge::Top) {
    page.Band = {page.Trim.Left, page.Trim.Top, paperWidth, band};
    page.Content = Inset(page.Trim, safe, std::max(safe, band), safe, safe);
    page.Reach = Inset(page.Bleed, 0, bleed + band, 0, 0);
  } else if (setup.Binding == BindingEdge::Left) {
    page.Band = {page.Trim.Left, page.Trim.Top, band, paperHeight};
    page.Content = Inset(page.Trim, std::max(safe, band), safe, safe, safe);
    page.Reach = Inset(page.Bleed, bleed + band, 0, 0, 0);
  }
  // Inward to the step that lands on whole dots.
  const PtBox& c = page.Content;
  const auto up = [](double x) { return std::ceil(x / kDotPoints - 1e-6) * kDotPoints; };
  const auto down = [](double x) { return std::floor(x / kDotPoints + 1e-6) * kDotPoints; };
  const double left = up(c.Left), top = up(c.Top);
  page.Content = {left, top, down(c.Right()) - left, down(c.Bottom()) - top};
  return page;
}

std::string ShopSetupError(double paperWidthMm, double paperHeightMm, const ShopSetup& setup) {
  if (!(setup.BleedMm >= 0 && setup.BleedMm <= kMaxBleedMm)) {
    return "--bleed takes millimetres from 0 to " + MillimetreText(kMaxBleedMm) + ", not " +
           MillimetreText(setup.BleedMm);
  }
  const double shorter = std::min(paperWidthMm, paperHeightMm);
  if (setup.SafeMm && !(*setup.SafeMm >= 0 && *setup.SafeMm < shorter / 2)) {
    return "--safe takes millimetres from 0 to less than half the paper (" +
           MillimetreText(shorter / 2) + "), not " + MillimetreText(*setup.SafeMm);
  }
  if (setup.Binding != BindingEdge::None &&
      !(setup.BindingMm > 0 && setup.BindingMm <= kMaxBindingMm)) {
    return BindingRefusal(std::string(setup.Binding == BindingEdge::Top ? "top" : "left") + ":" +
                          MillimetreText(setup.BindingMm));
  }
  return "";
}

std::string BindingRefusal(const std::string& given) {
  return "--binding takes top or left, with :MM for a band over 0 and up to " +
         MillimetreText(kMaxBindingMm) + " mm (such as top:12), not \"" + given + "\"";
}

std::vector<MarkLine> CropMarks(const ShopPage& page, const ShopSetup& setup) {
  if (!setup.Marks) return {};
  const double gap = PointsOfMm(kMarkGapMm), length = PointsOfMm(kMarkLengthMm);
  const PtBox& t = page.Trim;
  const PtBox& b = page.Bleed;
  std::vector<MarkLine> marks;
  for (const double x : {t.Left, t.Right()}) {
    marks.push_back({x, b.Top - gap - length, x, b.Top - gap});
    marks.push_back({x, b.Bottom() + gap, x, b.Bottom() + gap + length});
  }
  for (const double y : {t.Top, t.Bottom()}) {
    marks.push_back({b.Left - gap - length, y, b.Left - gap, y});
    marks.push_back({b.Right() + gap, y, b.Right() + gap + length, y});
  }
  return marks;
}

std::optional<std::array<double, 2>> SlugTextAt(const ShopPage& page, const ShopSetup& setup) {
  if (!setup.Marks) return std::nullopt;
  // Past the lower left mark, on the level of the marks' middle.
  return std::array<double, 2>{page.Trim.Left + PointsOfMm(kMarkGapMm),
                               page.Bleed.Bottom() + PointsOfMm(kMarkGapMm + kMarkLengthMm)};
}

std::vector<std::array<double, 2>> HangerNotch(const ShopPage& page, const ShopSetup& setup) {
  if (setup.Binding != BindingEdge::Top || setup.BleedMm <= 0) return {};
  const double bleed = page.Trim.Top - page.Bleed.Top;
  const double depth = bleed * 2 / 3;
  const double middle = page.Trim.Left + page.Trim.Width / 2;
  // A quarter of the bleed's depth stays free above the trim line, so the
  // mark is cut away with the bleed.
  const double tip = page.Trim.Top - bleed / 4;
  return {{middle - depth / 2, tip - depth}, {middle + depth / 2, tip - depth}, {middle, tip}};
}

std::string MillimetreText(double mm) {
  // Whatever the user's locale: a point before the decimals.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, std::round(mm * 100) / 100).ptr;
  return std::string(text, end);
}

int SaddleBlankPages(int pages) {
  return (4 - pages % 4) % 4;
}

int MinRuleDots(int dpi) {
  return static_cast<int>(std::ceil(dpi * kMinRulePoints / 72.0 - 1e-9));
}

}  // namespace velmora
