/*
 * Places text by its width measured in the canvas's current font: centred over a span, or ending
 * at a given x.
 */
#include "engine/text_placement.h"

#include "engine/canvas.h"
#include "engine/month_layout.h"

void CenterOn(TCanvas& canvas, std::int32_t y, std::int32_t width, std::int32_t left,
              const std::string& text) {
  canvas.TextOut(velmora::CenteredX(left, width, canvas.TextWidth(text)), y, text);
}

void RightAlignOn(TCanvas& canvas, std::int32_t y, std::int32_t x, const std::string& text) {
  canvas.TextOut(x - canvas.TextWidth(text), y, text);
}
