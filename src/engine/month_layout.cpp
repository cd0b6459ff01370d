#include "engine/month_layout.h"

#include <cstdlib>

#include "engine/run_time.h"
#include "engine/utf8.h"

namespace velmora {

MonthGeometry MonthGrid(std::int32_t widthPosition, std::int32_t heightPosition, std::int32_t dpiX,
                        std::int32_t dpiY, std::int32_t fontHeight, bool weekNumbers) {
  MonthGeometry g{};
  g.MonthWidth = ((widthPosition * 625) / 100 * dpiX) / 100;
  g.MonthHeight = ((heightPosition * 625) / 100 * dpiY) / 100;
  g.ColumnStep = (g.MonthWidth * (weekNumbers ? 118 : 135)) / 1000;
  g.DayColumn0 = weekNumbers ? 1 : 0;
  const std::int32_t fontLines = std::abs(fontHeight);
  g.LineHeight = fontLines > g.MonthHeight / 9 ? fontLines : g.MonthHeight / 9;
  return g;
}

Initials InitialsOf(const std::string& weekdays) {
  Initials initials;
  const std::vector<char32_t> characters = Utf8CodePoints(weekdays);
  for (std::size_t k = 0; k < 7 && k < characters.size(); ++k) {
    AppendUtf8(initials[k], characters[k]);
  }
  return initials;
}

namespace {
void AppendInitials(const MonthGeometry& g, std::int32_t ux, std::int32_t uy,
                    const Initials& initials, std::vector<RightAlignedText>& out) {
  for (std::int32_t k = 1; k <= 7; ++k) {
    out.push_back({ux + (g.DayColumn0 + k) * g.ColumnStep, uy + 2 * g.LineHeight,
                   initials[static_cast<std::size_t>(k - 1)]});
  }
}

void AppendDays(const MonthGeometry& g, std::int32_t ux, std::int32_t uy, std::int32_t id,
                std::int32_t d, std::vector<RightAlignedText>& out) {
  for (std::int32_t n = 1; n <= 31; ++n) {
    if (n > 28 && id < n) break;
    const std::int32_t c = d + n - 1;
    const std::int32_t row = 3 + c / 7;
    const std::int32_t column = g.DayColumn0 + 1 + c % 7;
    out.push_back({ux + column * g.ColumnStep, uy + row * g.LineHeight, IntToStr(n)});
  }
}
}  // namespace

std::vector<RightAlignedText> InitialTexts(const MonthGeometry& g, std::int32_t ux, std::int32_t uy,
                                           const Initials& initials) {
  std::vector<RightAlignedText> texts;
  texts.reserve(7);
  AppendInitials(g, ux, uy, initials, texts);
  return texts;
}

std::vector<RightAlignedText> DayTexts(const MonthGeometry& g, std::int32_t ux, std::int32_t uy,
                                       std::int32_t id, std::int32_t d) {
  std::vector<RightAlignedText> texts;
  texts.reserve(31);
  AppendDays(g, ux, uy, id, d, texts);
  return texts;
}

std::vector<RightAlignedText> WeekNumberTexts(const MonthGeometry& g, std::int32_t ux,
                                              std::int32_t uy,
                                              const std::vector<std::int32_t>& weeks) {
  std::vector<RightAlignedText> texts;
  for (std::size_t r = 0; r < weeks.size(); ++r) {
    texts.push_back({ux + g.ColumnStep, uy + (3 + static_cast<std::int32_t>(r)) * g.LineHeight,
                     IntToStr(weeks[r])});
  }
  return texts;
}

std::string ComposeTitle(const std::string& monthName, bool printYear,
                         const std::string& yearText) {
  return Trim(printYear ? monthName + " " + yearText : monthName);
}

std::int32_t CenteredX(std::int32_t left, std::int32_t width, std::int32_t textWidth) {
  return left + (width - textWidth) / 2;
}

}  // namespace velmora
