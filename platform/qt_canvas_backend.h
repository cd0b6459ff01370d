#pragma once
// The canvas backend on QPainter, for the preview image and for printing.
// Internal to the platform layer.
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QPolygon>
#include <functional>
#include <unordered_map>

#include "canvas.h"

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

  // Draws the path of lines not yet drawn; called before anything else is.
  void Flush();

 private:
  const QFont& FontFor(const TFontSpec& spec);

  QPaintDevice* device_;
  std::function<QPainter*()> painter_;
  QPoint current_;
  QPolygon path_;
  int pathWidth_ = 1;
  TColor pathColor_ = clBlack;
  TFontSpec lastSpec_;
  QFont lastFont_;
  bool haveFont_ = false;
};

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);
