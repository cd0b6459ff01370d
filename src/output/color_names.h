#pragma once
// Colours by name, as a user writes them on a command line.
#include <optional>
#include <string>

#include "engine/color.h"

namespace velmora {

// A colour by name ("red", "darkblue") or as #rrggbb; nothing when unknown.
std::optional<TColor> ParseColorName(const std::string& text);

}  // namespace velmora
