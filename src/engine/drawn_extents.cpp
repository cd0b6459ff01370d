#include "engine/drawn_extents.h"

#include <algorithm>

namespace velmora {

void ExtentRecorder::Add(Drawn drawn) {
  pages_.back().push_back(std::move(drawn));
}

int ExtentRecorder::TextWidth(const TFontSpec& font, const std::string& text) {
  return inner_->TextWidth(font, text);
}

int ExtentRecorder::TextHeight(const TFontSpec& font, const std::string& text) {
  return inner_->TextHeight(font, text);
}

void ExtentRecorder::FillRect(const TRect& rect, TColor brush) {
  Add({DrawnKind::Fill, rect, "", {}});
  inner_->FillRect(rect, brush);
}

void ExtentRecorder::MoveTo(int x, int y) {
  x_ = x, y_ = y;
  inner_->MoveTo(x, y);
}

void ExtentRecorder::LineTo(int x, int y, int penWidth, TColor penColor) {
  // A pen is centred on its line, and square at the ends.
  const int half = penWidth / 2;
  Add({DrawnKind::Rule,
       {std::min(x_, x) - half, std::min(y_, y) - half, std::max(x_, x) + half,
        std::max(y_, y) + half},
       "",
       {}});
  x_ = x, y_ = y;
  inner_->LineTo(x, y, penWidth, penColor);
}

void ExtentRecorder::TextOut(int x, int y, const std::string& text, const TFontSpec& font,
                             TColor fontColor, TColor brush) {
  if (text.find_first_not_of(' ') != std::string::npos) {
    Add({DrawnKind::Text,
         {x, y, x + inner_->TextWidth(font, text), y + inner_->TextHeight(font, text)},
         text,
         font});
  }
  inner_->TextOut(x, y, text, font, fontColor, brush);
}

void ExtentRecorder::StretchDraw(const TRect& rect, const TPicture& picture) {
  Add({DrawnKind::Picture, rect, "", {}});
  inner_->StretchDraw(rect, picture);
}

}  // namespace velmora
