#include "engine/sample_month.h"

#include <cstdlib>

#include "engine/canvas.h"
#include "engine/run_time.h"

namespace velmora {

SampleGeometry SampleGrid(const SampleSettings& s) {
  SampleGeometry g{};
  g.S = s.Kind == 1 ? 300 : 100;
  g.W = (s.WidthPosition * 625) / g.S;
  g.H = (s.HeightPosition * 625) / g.S;
  g.C = (g.W * 135) / 1000;
  g.FontSize = (s.FontSize * 100) / g.S;
  return g;
}

SampleStep CenterOnImage(std::int32_t width, std::int32_t y, const std::string& text,
                         const TextWidthFn& textWidth) {
  return {SampleStep::Text, (width - textWidth(text)) / 2, y, 0, text};
}

SampleStep RightAlignOnImage(std::int32_t y, std::int32_t step, std::int32_t k,
                             const std::string& text, const TextWidthFn& textWidth) {
  return {SampleStep::Text, step * k - textWidth(text), y, 0, text};
}

std::vector<SampleStep> SampleMonth(const SampleSettings& s, std::int32_t fontHeight,
                                    const TextWidthFn& textWidth) {
  const SampleGeometry g = SampleGrid(s);
  std::vector<SampleStep> steps;
  steps.push_back({SampleStep::Fill, s.WindowWidth, s.WindowHeight});
  if (s.Border == 1 || s.Border == 2) {
    steps.push_back({SampleStep::PenWidth, 0, 0, s.Border == 1 ? 2 : 6});
    steps.push_back({SampleStep::MoveTo, 0, 0});
    for (const auto& [x, y] : {std::pair{0, g.H}, {g.W, g.H}, {g.W, 0}, {0, 0}}) {
      steps.push_back({SampleStep::LineTo, x, y});
    }
  }
  steps.push_back({SampleStep::Font, 0, 0, g.FontSize, s.FontName});
  const std::int32_t magnitude = std::abs(fontHeight);
  const std::int32_t L = magnitude > g.H / 9 ? magnitude : g.H / 9;

  steps.push_back(CenterOnImage(g.W, L, s.PrintYear ? "MONTH " + s.YearText : "MONTH", textWidth));
  static const char* const kInitials[7] = {"S", "M", "T", "W", "T", "F", "S"};
  for (int k = 1; k <= 7; ++k) {
    steps.push_back(RightAlignOnImage(2 * L, g.C, k, kInitials[k - 1], textWidth));
  }
  for (std::int32_t n = 1; n <= 31; ++n) {
    const std::int32_t c = n - 1;
    steps.push_back(RightAlignOnImage((3 + c / 7) * L, g.C, 1 + c % 7, IntToStr(n), textWidth));
  }
  return steps;
}

void DrawSample(TCanvas& canvas, const std::vector<SampleStep>& steps) {
  for (const SampleStep& step : steps) {
    switch (step.kind) {
      case SampleStep::Fill:
        canvas.FillRect({0, 0, step.x, step.y});
        break;
      case SampleStep::PenWidth:
        canvas.Pen().SetWidth(step.value);
        break;
      case SampleStep::MoveTo:
        canvas.MoveTo(step.x, step.y);
        break;
      case SampleStep::LineTo:
        canvas.LineTo(step.x, step.y);
        break;
      case SampleStep::Font:
        canvas.Font().SetSize(step.value);
        canvas.Font().SetName(step.text);
        break;
      case SampleStep::Text:
        canvas.TextOut(step.x, step.y, step.text);
        break;
    }
  }
}

}  // namespace velmora
