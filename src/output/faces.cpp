#include "output/faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace velmora {

void SubstituteFaces() {
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

std::string FaceDrawnFor(const std::string& family) {
  const QString name = QString::fromStdString(family);
  if (QFontDatabase::hasFamily(name) || !QFont::substitutes(name).isEmpty()) return "";
  return QFontInfo(QFont(name)).family().toStdString();
}

}  // namespace velmora
