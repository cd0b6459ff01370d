#include "output/faces.h"

#include <QFont>

void SubstituteFaces() {
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}
