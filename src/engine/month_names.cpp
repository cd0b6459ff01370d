#include "engine/month_names.h"

#include "engine/failure.h"
#include "engine/run_time.h"
#include "engine/string_list.h"

namespace velmora {

namespace {
// Thirteen names in any script fit many times over; a larger file is a mistake.
constexpr std::size_t kLimit = 64 * 1024;
}  // namespace

std::vector<std::string> BuiltInMonthNames() {
  return {"JANUARY", "FEBRUARY",  "MARCH",   "APRIL",    "MAY",      "JUNE",   "JULY",
          "AUGUST",  "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER", "SMTWTFS"};
}

std::vector<std::string> LoadMonthNamesFile(const std::string& path) {
  TStringList loaded;
  loaded.LoadFromFile(path, kLimit);
  if (loaded.LoadedInvalidUtf8()) {
    throw EPlatformError("The file \"" + path + "\" is marked as UTF-8 but is not valid UTF-8");
  }
  // Every month needs its title and the initials.
  if (loaded.Count() < 13) {
    throw EPlatformError("The file \"" + path + "\" has " + IntToStr(loaded.Count()) +
                         " lines, fewer than the 13 it needs");
  }
  return loaded.Lines();
}

std::string MonthNamesShapeProblem(const std::vector<std::string>& lines) {
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::string& line = lines[at];
    const std::string number = "line " + std::to_string(at + 1);
    if (at >= 13) {
      if (line.find_first_not_of(" \t") != std::string::npos) {
        return number + " is one more than the 13 of a months file";
      }
      continue;
    }
    std::size_t characters = 0;
    for (const char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (characters > kLongestMonthLine) {
      return number + " has " + std::to_string(characters) + " characters, more than the " +
             std::to_string(kLongestMonthLine) + " of a month's name";
    }
  }
  return "";
}

}  // namespace velmora
