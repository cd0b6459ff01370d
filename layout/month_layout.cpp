#include "month_layout.h"

#include <cstdlib>

#include "run_time.h"
#include "utf8.h"

namespace velmora {

MonthGeometry MonthGrid(std::int32_t widthPosition, std::int32_t heightPosition, std::int32_t dpiX,
                        std::int32_t dpiY, std::int32_t fontHeight) {
  MonthGeometry g{};
  g.MonthWidth = ((widthPosition * 625) / 100 * dpiX) / 100;
  g.MonthHeight = ((heightPosition * 625) / 100 * dpiY) / 100;
  g.ColumnStep = (g.MonthWidth * 135) / 1000;
  const std::int32_t fontLines = std::abs(fontHeight);
  g.LineHeight = fontLines > g.MonthHeight / 9 ? fontLines : g.MonthHeight / 9;
  return g;
}

std::vector<RightAlignedText> MonthBody(const MonthGeometry& g, std::int32_t ux, std::int32_t uy,
                                        std::int32_t id, std::int32_t d,
                                        const std::string& weekdays) {
  std::vector<RightAlignedText> body;
  body.reserve(7 + 31);
  const std::vector<char32_t> initials = Utf8CodePoints(weekdays);
  for (std::size_t k = 1; k <= 7; ++k) {
    std::string initial;
    if (k <= initials.size()) AppendUtf8(initial, initials[k - 1]);
    body.push_back({ux + static_cast<std::int32_t>(k) * g.ColumnStep, uy + 2 * g.LineHeight,
                    std::move(initial)});
  }
  for (std::int32_t n = 1; n <= 31; ++n) {
    if (n > 28 && id < n) break;
    const std::int32_t c = d + n - 1;
    const std::int32_t row = 3 + c / 7;
    const std::int32_t column = 1 + c % 7;
    body.push_back({ux + column * g.ColumnStep, uy + row * g.LineHeight, IntToStr(n)});
  }
  return body;
}

std::string ComposeTitle(const std::string& monthName, bool printYear,
                         const std::string& yearText) {
  return Trim(printYear ? monthName + " " + yearText : monthName);
}

std::int32_t CenteredX(std::int32_t left, std::int32_t width, std::int32_t textWidth) {
  return left + (width - textWidth) / 2;
}

std::vector<TextPlacement> MonthLayout(std::int32_t ux, std::int32_t uy, std::int32_t id,
                                       std::int32_t d, std::int32_t widthPosition,
                                       std::int32_t heightPosition, std::int32_t dpiX,
                                       std::int32_t dpiY, std::int32_t fontHeight,
                                       const std::string& title, const std::string& weekdays,
                                       const TextWidthFn& textWidth) {
  const MonthGeometry g = MonthGrid(widthPosition, heightPosition, dpiX, dpiY, fontHeight);
  std::vector<TextPlacement> out;
  out.push_back({CenteredX(ux, g.MonthWidth, textWidth(title)), uy + g.LineHeight, title});
  for (const auto& t : MonthBody(g, ux, uy, id, d, weekdays)) {
    out.push_back({t.right - textWidth(t.text), t.y, t.text});
  }
  return out;
}

}  // namespace velmora
