#include "text_placement.h"

#include "month_layout.h"
#include "printer.h"

void CenterOnPrinter(TObject*, std::int32_t y, std::int32_t width, std::int32_t left,
                     const std::string& text) {
  TCanvas& canvas = Printer().Canvas();
  canvas.TextOut(velmora::CenteredX(left, width, canvas.TextWidth(text)), y, text);
}

void RightAlignOnPrinter(TObject*, std::int32_t y, std::int32_t x, const std::string& text) {
  TCanvas& canvas = Printer().Canvas();
  canvas.TextOut(x - canvas.TextWidth(text), y, text);
}
