/*
 * Converts point sizes to font heights and routes TCanvas's drawing and measuring to its backend,
 * reporting each drawing step through the change hook.
 */
#include "engine/canvas.h"

#include <cstdint>

#include "engine/failure.h"

namespace velmora {

int FontHeightForSize(int size, int dpi) {
  const std::int64_t product = static_cast<std::int64_t>(size) * dpi;
  // Rounds |size × dpi| / 72 half away from zero: 8 points at 96 dpi give (1536 + 72) / 144 = 11,
  // which is returned as −11.
  const std::int64_t magnitude = (2 * (product < 0 ? -product : product) + 72) / 144;
  return static_cast<int>(product < 0 ? magnitude : -magnitude);
}

}  // namespace velmora

velmora::CanvasBackend& TCanvas::Need() {
  // Drawing and measuring without a backend throw instead of doing nothing.
  if (backend_ == nullptr) throw EPlatformError("Canvas does not allow drawing");
  return *backend_;
}

void TCanvas::Changed() {
  if (onChange_) onChange_();
}

void TCanvas::FillRect(const TRect& rect) {
  Need().FillRect(rect, brush_.Color());
  Changed();
}

void TCanvas::MoveTo(int x, int y) {
  // Moving the pen draws nothing, so the change hook is not called.
  Need().MoveTo(x, y);
}

void TCanvas::LineTo(int x, int y) {
  Need().LineTo(x, y, pen_.Width(), pen_.Color());
  Changed();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  Need().TextOut(x, y, text, font_.Spec(), font_.Color(), brush_.Color());
  Changed();
}

void TCanvas::StretchDraw(const TRect& rect, const TPicture& picture) {
  Need().StretchDraw(rect, picture);
  Changed();
}

int TCanvas::TextWidth(const std::string& text) {
  return Need().TextWidth(font_.Spec(), text);
}

int TCanvas::TextHeight(const std::string& text) {
  return Need().TextHeight(font_.Spec(), text);
}

int TCanvas::TextWidthIn(const TFontSpec& font, const std::string& text) {
  return Need().TextWidth(font, text);
}
