#pragma once
// The sample month of the main window: always 31 days from a Sunday, titled
// "MONTH", drawn to scale from the settings. Built as a list of drawing steps
// (pure) that DrawSample then carries out on the image's canvas.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TCanvas;

namespace velmora {

struct SampleSettings {
  std::int32_t Kind = 0;  // item of the kind radio group: 1 "Month per Page"
  std::int32_t WidthPosition = 32, HeightPosition = 24;
  std::int32_t Border = 1;    // 0 "(none)", 1 thin, 2 heavy
  std::int32_t FontSize = 8;  // of the calendar font, in points
  std::string FontName = "MS Sans Serif";
  bool PrintYear = true;
  std::string YearText;
  std::int32_t WindowWidth = 0, WindowHeight = 0;  // outer size of the main window
};

struct SampleGeometry {
  std::int32_t S;  // 300 for "Month per Page", else 100
  std::int32_t W, H, C;
  std::int32_t FontSize;  // of the preview font, points
};
SampleGeometry SampleGrid(const SampleSettings& settings);

struct SampleStep {
  enum Kind { Fill, PenWidth, MoveTo, LineTo, Font, Text };
  Kind kind;
  std::int32_t x = 0, y = 0;  // fill: right and bottom edges (from 0, 0)
  std::int32_t value = 0;     // pen width, font size
  std::string text;           // text, font name
  bool operator==(const SampleStep&) const = default;
};

using TextWidthFn = std::function<std::int32_t(const std::string&)>;

// A text centred over width at y: x = (width - TextWidth) div 2.
SampleStep CenterOnImage(std::int32_t width, std::int32_t y, const std::string& text,
                         const TextWidthFn& textWidth);
// A text ending at step * k on y.
SampleStep RightAlignOnImage(std::int32_t y, std::int32_t step, std::int32_t k,
                             const std::string& text, const TextWidthFn& textWidth);

// Every step of one drawing: the fill, the border, the font, the title, the
// initials and the days. fontHeight is the signed Height that the preview
// font size gives on the image; textWidth measures in that font.
std::vector<SampleStep> SampleMonth(const SampleSettings& settings, std::int32_t fontHeight,
                                    const TextWidthFn& textWidth);

// Carries the steps out in order on the canvas.
void DrawSample(TCanvas& canvas, const std::vector<SampleStep>& steps);

}  // namespace velmora
