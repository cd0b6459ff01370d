#pragma once
// A canvas backend for tests that keeps every drawing step in order and
// measures text with a fixed rule, so layouts can be checked to the dot.
#include <string>
#include <vector>

#include "engine/canvas.h"

struct RecordedStep {
  enum Kind { Fill, Line, Text, Picture };
  Kind kind;
  // fill and picture: rectangle; line: from, to; text: x0, y0
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::string text;
  TFontSpec font;
  TColor color = clBlack;  // pen colour of a line, font colour of a text, brush of a fill
  int penWidth = 0;

  // One line of text, for golden dumps and readable failures.
  std::string Dump() const;
};

class RecordingBackend : public velmora::CanvasBackend {
 public:
  // Every character is |Height| / 2 dots wide (6 when Height is 0); a text is
  // |Height| dots high (12 when Height is 0).
  static int CharWidth(const TFontSpec& font);

  int TextWidth(const TFontSpec& font, const std::string& text) override;
  int TextHeight(const TFontSpec& font, const std::string& text) override;
  void FillRect(const TRect& rect, TColor brush) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y, int penWidth, TColor penColor) override;
  void TextOut(int x, int y, const std::string& text, const TFontSpec& font, TColor fontColor,
               TColor brush) override;
  void StretchDraw(const TRect& rect, const TPicture& picture) override;

  std::vector<RecordedStep> steps;

 private:
  int x_ = 0, y_ = 0;
};
