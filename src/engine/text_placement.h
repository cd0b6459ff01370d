#pragma once
// Text placement with a canvas's current font and colour.
#include <cstdint>
#include <string>

class TCanvas;

// Draws text centred over the span from left of width:
// x = left + (width - TextWidth(text)) div 2.
void CenterOn(TCanvas& canvas, std::int32_t y, std::int32_t width, std::int32_t left,
              const std::string& text);
// Draws text so that it ends at x: its cell starts at x - TextWidth(text).
void RightAlignOn(TCanvas& canvas, std::int32_t y, std::int32_t x, const std::string& text);
