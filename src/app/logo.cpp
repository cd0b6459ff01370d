/*
 * Paints a square calendar-page logo of the given size onto a canvas. It fills a light grey ground
 * and a white page with a red band, then two dark rings at thirds of the width and a grid of five
 * by seven day squares with one red square. Sizes follow size, plus a few fixed pixel offsets.
 */
#include "app/logo.h"

#include "engine/canvas.h"

namespace velmora {

void DrawLogo(TCanvas& canvas, int size) {
  // At size 130, margin is 13, right is 117 and bottom is 124, half a margin from the edge.
  const int margin = size / 10;
  const int right = size - margin;
  const int bottom = size - margin / 2;
  canvas.Brush().SetColor(RGB(240, 240, 240));
  canvas.FillRect({0, 0, size, size});
  canvas.Brush().SetColor(clWhite);
  canvas.FillRect({margin, margin + 6, right, bottom});
  canvas.Brush().SetColor(RGB(190, 30, 45));
  canvas.FillRect({margin, margin + 6, right, margin + 34});
  // Two rings holding the page.
  canvas.Brush().SetColor(RGB(60, 60, 60));
  canvas.FillRect({size / 3 - 3, margin, size / 3 + 3, margin + 14});
  canvas.FillRect({2 * size / 3 - 3, margin, 2 * size / 3 + 3, margin + 14});
  // A grid of days, today's square in red.
  const int top = margin + 40;
  // At size 130 the cell is (117 - 13 - 8) / 7 = 13, so the grid runs from 53 down to 118, above
  // the page bottom at 124.
  const int cell = (right - margin - 8) / 7;
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 7; ++column) {
      const int x = margin + 4 + column * cell;
      const int y = top + row * cell;
      const bool today = row == 2 && column == 4;
      canvas.Brush().SetColor(today ? RGB(190, 30, 45) : RGB(200, 210, 225));
      // One pixel is left clear on each side of every square to form the grid lines.
      canvas.FillRect({x + 1, y + 1, x + cell - 1, y + cell - 1});
    }
  }
  // The brush is left white when the function returns.
  canvas.Brush().SetColor(clWhite);
}

}  // namespace velmora
