#pragma once
// Where a document's drawing went: a canvas backend that draws through
// another and keeps, page by page, the box of every text, rule, fill and
// picture, in the printer's dots from the printable area's corner. What a
// preflight reads.
#include <string>
#include <vector>

#include "engine/canvas.h"

namespace velmora {

enum class DrawnKind { Text, Rule, Fill, Picture };

struct Drawn {
  DrawnKind Kind;
  TRect Box;         // right and bottom excluded; a rule's box holds its pen's width
  std::string Text;  // a text's characters
  TFontSpec Font;    // a text's font
  bool operator==(const Drawn& other) const {
    return Kind == other.Kind && Box.Left == other.Box.Left && Box.Top == other.Box.Top &&
           Box.Right == other.Box.Right && Box.Bottom == other.Box.Bottom && Text == other.Text &&
           Font == other.Font;
  }
};

class ExtentRecorder : public CanvasBackend {
 public:
  // The backend drawn through; none until set.
  void DrawThrough(CanvasBackend* inner) { inner_ = inner; }
  // What follows is on the next page.
  void NewPage() { pages_.emplace_back(); }
  const std::vector<std::vector<Drawn>>& Pages() const { return pages_; }

  int TextWidth(const TFontSpec& font, const std::string& text) override;
  int TextHeight(const TFontSpec& font, const std::string& text) override;
  void FillRect(const TRect& rect, TColor brush) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y, int penWidth, TColor penColor) override;
  void TextOut(int x, int y, const std::string& text, const TFontSpec& font, TColor fontColor,
               TColor brush) override;
  void StretchDraw(const TRect& rect, const TPicture& picture) override;

 private:
  void Add(Drawn drawn);

  CanvasBackend* inner_ = nullptr;
  std::vector<std::vector<Drawn>> pages_{1};
  int x_ = 0, y_ = 0;
};

}  // namespace velmora
