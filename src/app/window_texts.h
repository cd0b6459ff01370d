#pragma once
// The fixed texts of the main window.
#include <string>
#include <vector>

namespace velmora {

inline constexpr const char* kWebAddress = "www.tarnwick.example";
inline constexpr const char* kProductAddress = "www.tarnwick.example/glimmerset";

std::vector<std::string> InfoLines();
std::vector<std::string> AdvertLines();
std::string CopyrightNotice();

}  // namespace velmora
