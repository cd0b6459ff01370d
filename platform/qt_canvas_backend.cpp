#include "qt_canvas_backend.h"

#include <QFontMetrics>
#include <QPen>
#include <cstdlib>

QColor ToQColor(TColor c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
TColor FromQColor(const QColor& c) {
  return RGB(c.red(), c.green(), c.blue());
}

QtCanvasBackend::QtCanvasBackend(QPaintDevice* device, std::function<QPainter*()> painter)
    : device_(device), painter_(std::move(painter)) {}

QtCanvasBackend::~QtCanvasBackend() = default;

const QFont& QtCanvasBackend::FontFor(const TFontSpec& spec) {
  if (!haveFont_ || !(spec == lastSpec_)) {
    QFont font(QString::fromStdString(spec.Name));
    if (spec.Height != 0) font.setPixelSize(std::abs(spec.Height));
    font.setStyleStrategy(QFont::PreferAntialias);
    lastFont_ = QFont(font, device_);
    lastSpec_ = spec;
    haveFont_ = true;
  }
  return lastFont_;
}

int QtCanvasBackend::TextWidth(const TFontSpec& font, const std::string& text) {
  return QFontMetrics(FontFor(font), device_).horizontalAdvance(QString::fromStdString(text));
}

int QtCanvasBackend::TextHeight(const TFontSpec& font, const std::string&) {
  return QFontMetrics(FontFor(font), device_).height();
}

void QtCanvasBackend::Flush() {
  if (path_.size() < 2) {
    path_.clear();
    return;
  }
  QPainter* p = painter_();
  QPen pen(ToQColor(pathColor_));
  pen.setWidth(pathWidth_);
  pen.setJoinStyle(Qt::MiterJoin);
  pen.setCapStyle(Qt::SquareCap);
  p->setPen(pen);
  p->setBrush(Qt::NoBrush);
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
  const QFont& font = FontFor(spec);
  const QString s = QString::fromStdString(text);
  const QFontMetrics metrics(font, device_);
  p->fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()), ToQColor(brush));
  p->setFont(font);
  p->setPen(ToQColor(fontColor));
  p->drawText(QPoint(x, y + metrics.ascent()), s);
}
