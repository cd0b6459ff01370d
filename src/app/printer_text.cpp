/*
 * Passes each placement on to the engine's text helpers, always on the printer's canvas; the
 * sender is not used.
 */
#include "app/printer_text.h"

#include "engine/printer.h"
#include "engine/text_placement.h"

void CenterOnPrinter(TObject*, std::int32_t y, std::int32_t width, std::int32_t left,
                     const std::string& text) {
  CenterOn(Printer().Canvas(), y, width, left, text);
}

void RightAlignOnPrinter(TObject*, std::int32_t y, std::int32_t x, const std::string& text) {
  RightAlignOn(Printer().Canvas(), y, x, text);
}
