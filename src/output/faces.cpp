#include "output/faces.h"

#include <QFont>

namespace velmora {

void SubstituteFaces() {
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

}  // namespace velmora
