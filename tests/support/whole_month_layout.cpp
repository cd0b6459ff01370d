/*
 * Builds a reference month layout from the engine's geometry pieces. MonthBody joins the initials
 * row and the day-number rows. MonthLayout puts the title in front and turns each right-aligned
 * text into a left x by subtracting its measured width.
 */
#include "support/whole_month_layout.h"

namespace velmora {

std::vector<RightAlignedText> MonthBody(const MonthGeometry& g, std::int32_t ux, std::int32_t uy,
                                        std::int32_t id, std::int32_t d,
                                        const std::string& weekdays) {
  std::vector<RightAlignedText> body = InitialTexts(g, ux, uy, InitialsOf(weekdays));
  for (RightAlignedText& day : DayTexts(g, ux, uy, id, d)) body.push_back(std::move(day));
  return body;
}

std::vector<TextPlacement> MonthLayout(std::int32_t ux, std::int32_t uy, std::int32_t id,
                                       std::int32_t d, std::int32_t widthPosition,
                                       std::int32_t heightPosition, std::int32_t dpiX,
                                       std::int32_t dpiY, std::int32_t fontHeight,
                                       const std::string& title, const std::string& weekdays,
                                       const TextWidthFn& textWidth) {
  // The title and the body share one computed grid, so they use the same LineHeight and columns.
  const MonthGeometry g = MonthGrid(widthPosition, heightPosition, dpiX, dpiY, fontHeight);
  std::vector<TextPlacement> out;
  out.push_back({CenteredX(ux, g.MonthWidth, textWidth(title)), uy + g.LineHeight, title});
  for (const auto& t : MonthBody(g, ux, uy, id, d, weekdays)) {
    // For example, a text whose right edge is 140 and that measures 14 wide starts at x = 126.
    out.push_back({t.right - textWidth(t.text), t.y, t.text});
  }
  return out;
}

}  // namespace velmora
