#pragma once
// The layout of one month on the printer: a title, seven weekday initials and
// the day numbers, as text placements. Pure: no printer, no window.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// A text that ends at x (right-aligned), its cell's top at y.
struct RightAlignedText {
  std::int32_t right, y;
  std::string text;
  bool operator==(const RightAlignedText&) const = default;
};

struct MonthGeometry {
  std::int32_t MonthWidth;      // ((w * 625) div 100 * dpiX) div 100: hundredths first
  std::int32_t MonthHeight;     // the same down the page
  std::int32_t ColumnStep;      // (MonthWidth * 135) div 1000; 118 with week numbers
  std::int32_t LineHeight;      // max(|font Height|, MonthHeight div 9)
  std::int32_t DayColumn0 = 0;  // columns before the first day's: 1 with week numbers
};

// Geometry from the frame's size positions (sixteenths of an inch), the
// printer's resolution and the font's signed Height in dots. A week-number
// column takes a share of the width like a day's, so that the eight
// columns end where the seven would, inside the frame.
MonthGeometry MonthGrid(std::int32_t widthPosition, std::int32_t heightPosition, std::int32_t dpiX,
                        std::int32_t dpiY, std::int32_t fontHeight, bool weekNumbers = false);

// The seven weekday initials in column order.
using Initials = std::array<std::string, 7>;

// Characters 1 to 7 of a line of initials, one per column; a missing one is
// an empty text.
Initials InitialsOf(const std::string& weekdays);

// The week numbers (one per week row, from row 3) in their column, right of
// nothing and left of the first day column.
std::vector<RightAlignedText> WeekNumberTexts(const MonthGeometry& g, std::int32_t ux,
                                              std::int32_t uy,
                                              const std::vector<std::int32_t>& weeks);

// The initials of row 2, ending on their columns' right edges.
std::vector<RightAlignedText> InitialTexts(const MonthGeometry& g, std::int32_t ux, std::int32_t uy,
                                           const Initials& initials);

// The day numbers 1 to id, day 1 in column d + 1 (after DayColumn0).
std::vector<RightAlignedText> DayTexts(const MonthGeometry& g, std::int32_t ux, std::int32_t uy,
                                       std::int32_t id, std::int32_t d);

// The title as printed: the month name, with " " and the year appended when
// the year is printed, trimmed of codes 0 to 32 at both ends.
std::string ComposeTitle(const std::string& monthName, bool printYear, const std::string& yearText);

// x of a text centred over the span from left of width: left + (width - w) div 2.
std::int32_t CenteredX(std::int32_t left, std::int32_t width, std::int32_t textWidth);

}  // namespace velmora
