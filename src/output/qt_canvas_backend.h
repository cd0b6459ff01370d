#pragma once
// The canvas backend on QPainter, for the preview image and for printing:
// the output layer's printers and the window framework draw through it.
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPoint>
#include <QPolygon>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/canvas.h"

namespace velmora {

class QtCanvasBackend : public CanvasBackend {
 public:
  // painter() gives an active painter on the device; device is measured with.
  QtCanvasBackend(QPaintDevice* device, std::function<QPainter*()> painter);
  ~QtCanvasBackend() override;

  int TextWidth(const TFontSpec& font, const std::string& text) override;
  int TextHeight(const TFontSpec& font, const std::string& text) override;
  void FillRect(const TRect& rect, TColor brush) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y, int penWidth, TColor penColor) override;
  void TextOut(int x, int y, const std::string& text, const TFontSpec& font, TColor fontColor,
               TColor brush) override;
  void StretchDraw(const TRect& rect, const TPicture& picture) override;

  // Draws the path of lines not yet drawn; called before anything else is.
  void Flush();
  // The painter was begun again: its font and pen are the defaults.
  void PainterRestarted() { painterFontValid_ = false; }
  // The sizes of the pictures drawn with fewer pixels than their place asked
  // for (see PictureData::enlarged).
  const std::vector<QSize>& EnlargedPictures() const { return enlarged_; }
  // Whether a text drawn held letters that a face may join into a ligature
  // (ff, fi, fl).
  bool JoinableLettersDrawn() const { return joinable_; }

 private:
  // The font and its metrics for a font description, with the widths measured in it;
  // a redraw measures the same texts again and again.
  struct MeasuredFont {
    TFontSpec spec;
    QFont font;
    QFontMetrics metrics;
    std::unordered_map<std::string, int> widths;
  };
  MeasuredFont& FontFor(const TFontSpec& spec);
  int WidthIn(MeasuredFont& font, const std::string& text);

  QPaintDevice* device_;
  std::function<QPainter*()> painter_;
  QPoint current_;
  QPolygon path_;
  int pathWidth_ = 1;
  TColor pathColor_ = clBlack;
  std::unique_ptr<MeasuredFont> font_;
  bool painterFontValid_ = false;
  TColor painterTextColor_ = clBlack;
  std::vector<QSize> enlarged_;
  bool joinable_ = false;
};

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

}  // namespace velmora
