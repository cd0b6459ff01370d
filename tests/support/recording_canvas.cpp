#include "support/recording_canvas.h"

#include <cstdlib>

#include "engine/utf8.h"

std::string RecordedStep::Dump() const {
  const auto pt = [](int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
  };
  switch (kind) {
    case Fill:
      return "fill " + pt(x0, y0) + "-" + pt(x1, y1);
    case Line:
      return "line " + pt(x0, y0) + "-" + pt(x1, y1) + " w" + std::to_string(penWidth);
    case Text:
      return "text " + pt(x0, y0) + " \"" + text + "\"" + (font.Bold ? " bold" : "");
    case Picture:
      return "picture " + pt(x0, y0) + "-" + pt(x1, y1) + " " + text;
  }
  return "";
}

int RecordingBackend::CharWidth(const TFontSpec& font) {
  return font.Height == 0 ? 6 : std::abs(font.Height) / 2;
}

int RecordingBackend::TextWidth(const TFontSpec& font, const std::string& text) {
  return static_cast<int>(velmora::Utf8CodePoints(text).size()) * CharWidth(font);
}

int RecordingBackend::TextHeight(const TFontSpec& font, const std::string&) {
  return font.Height == 0 ? 12 : std::abs(font.Height);
}

void RecordingBackend::FillRect(const TRect& r, TColor brush) {
  RecordedStep s{RecordedStep::Fill};
  s.x0 = r.Left, s.y0 = r.Top, s.x1 = r.Right, s.y1 = r.Bottom, s.color = brush;
  steps.push_back(s);
}

void RecordingBackend::MoveTo(int x, int y) {
  x_ = x, y_ = y;
}

void RecordingBackend::LineTo(int x, int y, int penWidth, TColor penColor) {
  RecordedStep s{RecordedStep::Line};
  s.x0 = x_, s.y0 = y_, s.x1 = x, s.y1 = y, s.penWidth = penWidth, s.color = penColor;
  steps.push_back(s);
  x_ = x, y_ = y;
}

void RecordingBackend::TextOut(int x, int y, const std::string& text, const TFontSpec& font,
                               TColor fontColor, TColor) {
  RecordedStep s{RecordedStep::Text};
  s.x0 = x, s.y0 = y, s.text = text, s.font = font, s.color = fontColor;
  steps.push_back(s);
}

void RecordingBackend::StretchDraw(const TRect& rect, const TPicture& picture) {
  RecordedStep s{RecordedStep::Picture};
  s.x0 = rect.Left, s.y0 = rect.Top, s.x1 = rect.Right, s.y1 = rect.Bottom;
  s.text = std::to_string(picture.Width()) + "x" + std::to_string(picture.Height());
  steps.push_back(s);
}
