#pragma once
// The month titles and weekday initials: the built-in English ones, and a
// file of 13 lines that replaces them (twelve titles, then the initials,
// Sunday first).
#include <string>
#include <vector>

namespace velmora {

// "JANUARY" to "DECEMBER", then "SMTWTFS".
std::vector<std::string> BuiltInMonthNames();

// The lines of a month-names file, read as a text list reads a file (byte
// order marks, UTF-8, Windows-1252). Fails, naming the file, when it is not
// a regular file, is larger than 64 KiB, is marked UTF-8 but is not, or has
// fewer than 13 lines.
std::vector<std::string> LoadMonthNamesFile(const std::string& path);

}  // namespace velmora
