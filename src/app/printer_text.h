#pragma once
// The window's own procedures that place text on the printer canvas, with
// its current font and colour.
#include <cstdint>
#include <string>

class TObject;

// Draws text centred over the span from left of width.
void CenterOnPrinter(TObject* Sender, std::int32_t y, std::int32_t width, std::int32_t left,
                     const std::string& text);
// Draws text so that it ends at x.
void RightAlignOnPrinter(TObject* Sender, std::int32_t y, std::int32_t x, const std::string& text);
