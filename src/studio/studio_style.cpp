#include "studio/studio_style.h"

#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>

namespace velmora {

QIcon StudioStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                const QWidget* widget) const {
  if (which != SP_ToolBarHorizontalExtensionButton) {
    return QProxyStyle::standardIcon(which, option, widget);
  }
  // "»", as two chevrons in the colour of the buttons' text.
  QPixmap arrow(16, 16);
  arrow.fill(Qt::transparent);
  QPainter painter(&arrow);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QApplication::palette().color(QPalette::ButtonText), 1.5));
  for (const double x : {4.0, 9.0}) painter.drawPolyline(QPolygonF{{x, 4}, {x + 4, 8}, {x, 12}});
  return QIcon(arrow);
}

}  // namespace velmora
