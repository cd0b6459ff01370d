#include "engine/month_drawing.h"

#include "engine/text_placement.h"

namespace velmora {

TextPlacer PlacerOn(TCanvas& canvas) {
  return {[&canvas](std::int32_t y, std::int32_t width, std::int32_t left,
                    const std::string& text) { CenterOn(canvas, y, width, left, text); },
          [&canvas](std::int32_t y, std::int32_t x, const std::string& text) {
            RightAlignOn(canvas, y, x, text);
          }};
}

void DrawMonth(const TextPlacer& placer, const MonthGeometry& g, std::int32_t ux, std::int32_t uy,
               std::int32_t id, std::int32_t d, const std::string& title,
               const std::function<Initials()>& initials, const std::vector<std::int32_t>& weeks,
               const DayStyle* style) {
  placer.Center(uy + g.LineHeight, g.MonthWidth, ux, title);
  const auto draw = [&placer](const std::vector<RightAlignedText>& texts) {
    for (const auto& text : texts) {
      if (!text.text.empty()) placer.RightAlign(text.y, text.right, text.text);
    }
  };
  draw(InitialTexts(g, ux, uy, initials()));
  draw(WeekNumberTexts(g, ux, uy, weeks));
  const auto days = DayTexts(g, ux, uy, id, d);
  for (std::size_t i = 0; i < days.size(); ++i) {
    const bool marked = style != nullptr && style->Marked(static_cast<std::int32_t>(i) + 1);
    if (marked) style->Emphasize(true);
    placer.RightAlign(days[i].y, days[i].right, days[i].text);
    if (marked) style->Emphasize(false);
  }
}

}  // namespace velmora
