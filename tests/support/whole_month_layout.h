#pragma once
// A month laid out whole from the engine's pieces, in the order the window
// draws it: an independent check of the drawing for tests and benchmarks.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/month_layout.h"

namespace velmora {

// A text with the top-left corner of its cell at (x, y).
struct TextPlacement {
  std::int32_t x, y;
  std::string text;
  bool operator==(const TextPlacement&) const = default;
};

// The initials (row 2) and the day numbers (rows 3 to 8) of a month of id
// days whose first day falls in column d + 1 (d = 0 for Sunday), every text
// ending on its column's right edge ux + k * ColumnStep. Only the first seven
// characters of weekdays are used; a missing one is an empty text.
std::vector<RightAlignedText> MonthBody(const MonthGeometry& g, std::int32_t ux, std::int32_t uy,
                                        std::int32_t id, std::int32_t d,
                                        const std::string& weekdays);

using TextWidthFn = std::function<std::int32_t(const std::string&)>;

// The whole month in drawing order: the title centred over MonthWidth at
// uy + LineHeight, then the initials, then the days.
std::vector<TextPlacement> MonthLayout(std::int32_t ux, std::int32_t uy, std::int32_t id,
                                       std::int32_t d, std::int32_t widthPosition,
                                       std::int32_t heightPosition, std::int32_t dpiX,
                                       std::int32_t dpiY, std::int32_t fontHeight,
                                       const std::string& title, const std::string& weekdays,
                                       const TextWidthFn& textWidth);

}  // namespace velmora
