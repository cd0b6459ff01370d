#pragma once
// TCanvas: a drawing surface with a font, a pen and a brush that keep their
// settings between uses. The drawing itself is done by a CanvasBackend: one on
// QPainter for the screen and the printer, one that records for tests.
#include <functional>
#include <memory>
#include <string>

#include "engine/color.h"

struct TRect {
  int Left, Top, Right, Bottom;  // right and bottom edges excluded
};

// What a backend needs to know of a font: its face name and its signed
// Height in device dots (0: the face's own default height). Style is always
// regular.
struct TFontSpec {
  std::string Name;
  int Height = 0;
  bool Bold = false;
  bool operator==(const TFontSpec&) const = default;
};

// A picture to draw: its size in pixels, its pixels held by the output
// layer (see output/picture.h). Shared, so copies are cheap.
namespace velmora {
struct PictureData;
}
class TPicture {
 public:
  TPicture() = default;
  TPicture(std::shared_ptr<const velmora::PictureData> data, int width, int height)
      : data_(std::move(data)), width_(width), height_(height) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  const velmora::PictureData* Data() const { return data_.get(); }

 private:
  std::shared_ptr<const velmora::PictureData> data_;
  int width_ = 0, height_ = 0;
};

namespace velmora {

class CanvasBackend {
 public:
  virtual ~CanvasBackend() = default;
  virtual int TextWidth(const TFontSpec& font, const std::string& text) = 0;
  virtual int TextHeight(const TFontSpec& font, const std::string& text) = 0;
  virtual void FillRect(const TRect& rect, TColor brush) = 0;
  virtual void MoveTo(int x, int y) = 0;
  // A line from the current point; a pen wider than one dot is centred on it.
  virtual void LineTo(int x, int y, int penWidth, TColor penColor) = 0;
  // The text cell's top-left corner at (x, y), the cell painted in the brush.
  virtual void TextOut(int x, int y, const std::string& text, const TFontSpec& font,
                       TColor fontColor, TColor brush) = 0;
  // The picture stretched over the rectangle.
  virtual void StretchDraw(const TRect& rect, const TPicture& picture) = 0;
};

// The font Height for a size in points at dpi dots per inch:
// -(size * dpi / 72) rounded to the nearest dot, halves away from zero.
int FontHeightForSize(int size, int dpi);

}  // namespace velmora

class TFont {
 public:
  explicit TFont(std::function<int()> dpiY) : dpiY_(std::move(dpiY)) {}
  int Size() const { return size_; }
  void SetSize(int points) { size_ = points; }
  // The signed height in dots at the canvas's current vertical resolution.
  int Height() const { return velmora::FontHeightForSize(size_, dpiY_()); }
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  // Regular unless made bold; the window never does.
  bool Bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  TFontSpec Spec() const { return {name_, Height(), bold_}; }

 private:
  std::function<int()> dpiY_;
  int size_ = 8;
  std::string name_ = "MS Sans Serif";
  TColor color_ = clWindowText;
  bool bold_ = false;
};

class TPen {
 public:
  int Width() const { return width_; }
  void SetWidth(int width) { width_ = width; }
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }

 private:
  int width_ = 1;
  TColor color_ = clBlack;
};

class TBrush {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }

 private:
  TColor color_ = clWhite;
};

class TCanvas {
 public:
  // dpiY gives the vertical dots per inch at which font sizes become heights.
  explicit TCanvas(std::function<int()> dpiY) : font_(std::move(dpiY)) {}

  TFont& Font() { return font_; }
  TPen& Pen() { return pen_; }
  TBrush& Brush() { return brush_; }

  // The backend that draws; without one, drawing and measuring fail.
  void SetBackend(velmora::CanvasBackend* backend) { backend_ = backend; }
  velmora::CanvasBackend* Backend() const { return backend_; }
  // Called after every drawing step (an image repaints itself).
  void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

  void FillRect(const TRect& rect);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void TextOut(int x, int y, const std::string& text);
  void StretchDraw(const TRect& rect, const TPicture& picture);
  int TextWidth(const std::string& text);
  int TextHeight(const std::string& text);
  // Width of a text in another font, leaving the canvas's own font alone.
  int TextWidthIn(const TFontSpec& font, const std::string& text);

 private:
  velmora::CanvasBackend& Need();
  void Changed();

  TFont font_;
  TPen pen_;
  TBrush brush_;
  velmora::CanvasBackend* backend_ = nullptr;
  std::function<void()> onChange_;
};
