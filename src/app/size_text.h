#pragma once
// The size edits' text for a spinner position in sixteenths of an inch.
#include <cstdint>
#include <string>

namespace velmora {

// v = (p * 625) div 10 thousandths, shown with "." before the last three
// digits and no leading zero: 8 gives ".500", 33 "2.062", 160 "10.000".
std::string SizeText(std::int32_t position);

}  // namespace velmora
