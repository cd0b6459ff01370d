#pragma once
// Drawing one month: the title centred over the month, then the weekday
// initials, the week numbers (when there are any) and the day numbers, each
// ending on its column's right edge. The one drawing of a month that the
// window and the command line share; where texts go comes from the layout.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/month_layout.h"

class TCanvas;

namespace velmora {

// How texts are put on the page: centred over a span, or ending at x.
struct TextPlacer {
  std::function<void(std::int32_t y, std::int32_t width, std::int32_t left, const std::string&)>
      Center;
  std::function<void(std::int32_t y, std::int32_t x, const std::string&)> RightAlign;
};

// Placement on a canvas with its current font and colour.
TextPlacer PlacerOn(TCanvas& canvas);

// Days drawn in a style of their own (an event's colour, bold): Emphasize
// switches the style on before such a day's number and off after it.
struct DayStyle {
  std::function<bool(std::int32_t day)> Marked;
  std::function<void(bool on)> Emphasize;
};

// Draws the month of id days whose day 1 stands in column d + 1. The
// initials are asked for once the title is drawn; empty texts are skipped.
void DrawMonth(const TextPlacer& placer, const MonthGeometry& g, std::int32_t ux, std::int32_t uy,
               std::int32_t id, std::int32_t d, const std::string& title,
               const std::function<Initials()>& initials, const std::vector<std::int32_t>& weeks,
               const DayStyle* style = nullptr);

}  // namespace velmora
