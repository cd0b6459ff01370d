#pragma once
#include <string>

namespace velmora {

// Stand-ins for the faces the program names that do not exist here.

// "MS Sans Serif" draws as Liberation Sans, which has nearly its metrics.
void SubstituteFaces();

// The face drawn for a family that is not installed (and has no stand-in):
// the one fontconfig chooses instead; empty when the family is there.
std::string FaceDrawnFor(const std::string& family);

}  // namespace velmora
