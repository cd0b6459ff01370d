/*
 * Renders a laid-out sheet on a canvas in fixed layers, and gives the layout a text measure taken
 * from that same canvas. Sheet sizes are in printer dots; PointsOf turns them into font points at
 * the canvas's dpi, so that measuring and drawing use the same font height. DrawStyledSheet paints
 * fills, then rules, then passes the picture's box to the caller's callback, then the texts. It
 * leaves the canvas with bold off and a white brush.
 */
#include "engine/styled_sheets.h"

#include <cmath>

#include "engine/canvas.h"

namespace velmora {

namespace {

// Dots to points at 72 per inch, rounded, never below 1; a dpi under 1 counts as 1. Example: 50
// dots at 300 dpi give 50 × 72 / 300 = 12 points.
std::int32_t PointsOf(std::int32_t dots, std::int32_t dpi) {
  return std::max(1, static_cast<std::int32_t>(std::lround(dots * 72.0 / std::max(1, dpi))));
}

// The colour a point of the sheet stands on: the last fill under it.
TColor GroundAt(const StyledSheet& sheet, std::int32_t x, std::int32_t y) {
  // Later fills are painted over earlier ones, so the last one covering the point wins; white when
  // none covers it.
  TColor ground = clWhite;
  for (const SheetFill& fill : sheet.Fills) {
    const Box& a = fill.Area;
    if (x >= a.Left && x < a.Left + a.Width && y >= a.Top && y < a.Top + a.Height) {
      ground = fill.Color;
    }
  }
  return ground;
}

}  // namespace

Measure MeasureOn(TCanvas& canvas, const Style& style, std::int32_t dpi) {
  // The canvas is captured by reference, so it must outlive the returned Measure.
  return [&canvas, face = style.Face, dpi](const std::string& text, std::int32_t size, bool bold) {
    return canvas.TextWidthIn({face, FontHeightForSize(PointsOf(size, dpi), dpi), bold}, text);
  };
}

void DrawStyledSheet(TCanvas& canvas, const StyledSheet& sheet, const Style& style,
                     std::int32_t dpi, const std::function<void(const Box&)>& picture) {
  for (const SheetFill& fill : sheet.Fills) {
    canvas.Brush().SetColor(fill.Color);
    const Box& a = fill.Area;
    canvas.FillRect({a.Left, a.Top, a.Left + a.Width, a.Top + a.Height});
  }
  for (const SheetRule& rule : sheet.Rules) {
    canvas.Pen().SetWidth(rule.Width);
    canvas.Pen().SetColor(rule.Color);
    canvas.MoveTo(rule.X0, rule.Y0);
    canvas.LineTo(rule.X1, rule.Y1);
  }
  if (sheet.Picture.Width > 0 && picture) picture(sheet.Picture);
  canvas.Font().SetName(style.Face);
  for (const SheetText& text : sheet.Texts) {
    if (text.Text.empty()) continue;
    canvas.Font().SetSize(PointsOf(text.Size, dpi));
    canvas.Font().SetBold(text.Bold);
    canvas.Font().SetColor(text.Color);
    const std::int32_t width = canvas.TextWidth(text.Text);
    const Box& a = text.Area;
    const std::int32_t x = text.Alignment == Align::Left    ? a.Left
                           : text.Alignment == Align::Right ? a.Left + a.Width - width
                                                            : a.Left + (a.Width - width) / 2;
    // Only the text's top-left point is sampled, so the cell behind a text that crosses two fills
    // takes the colour at its start.
    canvas.Brush().SetColor(GroundAt(sheet, x, a.Top));
    canvas.TextOut(x, a.Top, text.Text);
  }
  canvas.Font().SetBold(false);
  canvas.Brush().SetColor(clWhite);
}

}  // namespace velmora
