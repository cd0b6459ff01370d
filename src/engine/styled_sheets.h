#pragma once
// The one drawing of the designed styles: a laid-out sheet rendered on a
// canvas, and the calendars of those styles printed as documents.
#include <cstdint>
#include <functional>

#include "engine/styled_layout.h"

class TCanvas;

namespace velmora {

// The measure of texts in the style's face on this canvas, at dpi.
Measure MeasureOn(TCanvas& canvas, const Style& style, std::int32_t dpi);

// Draws the sheet: fills, then rules, then the picture (drawn by picture,
// given its area), then the texts, each on the colour it stands on.
void DrawStyledSheet(TCanvas& canvas, const StyledSheet& sheet, const Style& style,
                     std::int32_t dpi, const std::function<void(const Box&)>& picture);

}  // namespace velmora
