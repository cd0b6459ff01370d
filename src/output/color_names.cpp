/*
 * Turns a colour name or #rrggbb text into a TColor through Qt's colour parser, keeping only red,
 * green and blue.
 */
#include "output/color_names.h"

#include <QColor>

namespace velmora {

std::optional<TColor> ParseColorName(const std::string& text) {
  const QColor color = QColor::fromString(QString::fromStdString(text));
  if (!color.isValid()) return std::nullopt;
  return RGB(color.red(), color.green(), color.blue());
}

}  // namespace velmora
