#pragma once
// The month titles and weekday initials: the built-in English ones, and a
// file of 13 lines that replaces them (twelve titles, then the initials,
// Sunday first).
#include <cstddef>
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

// A name longer than this is no month's, in any language.
inline constexpr std::size_t kLongestMonthLine = 40;

// What keeps the lines of a file from being a month-names file: "" when
// they are 13 lines of at most kLongestMonthLine characters (blank lines
// after them aside), else why not, as "line 14 is one more". Pure: a file
// that is something else (a list of accounts) is not printed as names.
std::string MonthNamesShapeProblem(const std::vector<std::string>& lines);

}  // namespace velmora
