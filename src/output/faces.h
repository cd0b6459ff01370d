#pragma once

namespace velmora {

// Stand-ins for the faces the program names that do not exist here.

// "MS Sans Serif" draws as Liberation Sans, which has nearly its metrics.
void SubstituteFaces();

}  // namespace velmora
