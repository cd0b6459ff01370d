#include "output/qt_canvas_backend.h"

#include <QFontMetrics>
#include <QPen>
#include <algorithm>
#include <cstdlib>

#include "engine/print_shop.h"
#include "output/picture_data.h"

namespace velmora {

QColor ToQColor(TColor c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
TColor FromQColor(const QColor& c) {
  return RGB(c.red(), c.green(), c.blue());
}

QtCanvasBackend::QtCanvasBackend(QPaintDevice* device, std::function<QPainter*()> painter)
    : device_(device), painter_(std::move(painter)) {}

QtCanvasBackend::~QtCanvasBackend() = default;

QtCanvasBackend::MeasuredFont& QtCanvasBackend::FontFor(const TFontSpec& spec) {
  if (!font_ || !(font_->spec == spec)) {
    QFont font(QString::fromStdString(spec.Name));
    if (spec.Height != 0) font.setPixelSize(std::abs(spec.Height));
    font.setBold(spec.Bold);
    font = QFont(font, device_);
    font_ =
        std::make_unique<MeasuredFont>(MeasuredFont{spec, font, QFontMetrics(font, device_), {}});
    painterFontValid_ = false;
  }
  return *font_;
}

int QtCanvasBackend::WidthIn(MeasuredFont& font, const std::string& text) {
  const auto found = font.widths.find(text);
  if (found != font.widths.end()) return found->second;
  const int width = font.metrics.horizontalAdvance(QString::fromStdString(text));
  font.widths.emplace(text, width);
  return width;
}

int QtCanvasBackend::TextWidth(const TFontSpec& font, const std::string& text) {
  return WidthIn(FontFor(font), text);
}

int QtCanvasBackend::TextHeight(const TFontSpec& font, const std::string&) {
  return FontFor(font).metrics.height();
}

void QtCanvasBackend::Flush() {
  if (path_.size() < 2) {
    path_.clear();
    return;
  }
  QPainter* p = painter_();
  QPen pen(ToQColor(pathColor_));
  // No line thinner than a print shop prints: a dot at 600 dots per inch is
  // an eighth of a point.
  pen.setWidth(std::max(pathWidth_, MinRuleDots(device_->logicalDpiY())));
  pen.setJoinStyle(Qt::MiterJoin);
  pen.setCapStyle(Qt::SquareCap);
  p->setPen(pen);
  p->setBrush(Qt::NoBrush);
  painterFontValid_ = false;
  if (path_.size() > 2 && path_.first() == path_.last()) {
    QPolygon closed = path_;
    closed.removeLast();
    p->drawPolygon(closed);
  } else {
    p->drawPolyline(path_);
  }
  path_.clear();
}

void QtCanvasBackend::FillRect(const TRect& r, TColor brush) {
  Flush();
  painter_()->fillRect(QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)),
                       ToQColor(brush));
}

void QtCanvasBackend::MoveTo(int x, int y) {
  Flush();
  current_ = QPoint(x, y);
}

void QtCanvasBackend::LineTo(int x, int y, int penWidth, TColor penColor) {
  // Lines that follow one another with the same pen are drawn as one path, so
  // a wide pen gets proper corners.
  if (!path_.isEmpty() && (penWidth != pathWidth_ || penColor != pathColor_)) {
    const QPoint from = current_;
    Flush();
    current_ = from;
  }
  if (path_.isEmpty()) path_ << current_;
  pathWidth_ = penWidth, pathColor_ = penColor;
  current_ = QPoint(x, y);
  path_ << current_;
}

void QtCanvasBackend::TextOut(int x, int y, const std::string& text, const TFontSpec& spec,
                              TColor fontColor, TColor brush) {
  Flush();
  QPainter* p = painter_();
  MeasuredFont& font = FontFor(spec);
  p->fillRect(QRect(x, y, WidthIn(font, text), font.metrics.height()), ToQColor(brush));
  if (!painterFontValid_ || painterTextColor_ != fontColor) {
    p->setFont(font.font);
    p->setPen(ToQColor(fontColor));
    painterFontValid_ = true;
    painterTextColor_ = fontColor;
  }
  p->drawText(QPoint(x, y + font.metrics.ascent()), QString::fromStdString(text));
  for (const char* letters : {"ff", "fi", "fl"}) {
    joinable_ = joinable_ || text.find(letters) != std::string::npos;
  }
}

void QtCanvasBackend::StretchDraw(const TRect& r, const TPicture& picture) {
  if (picture.Data() == nullptr) return;
  if (picture.Data()->enlarged) enlarged_.push_back(picture.Data()->image.size());
  Flush();
  QPainter* p = painter_();
  p->setRenderHint(QPainter::SmoothPixmapTransform);
  p->drawImage(QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)),
               picture.Data()->image);
}

}  // namespace velmora
