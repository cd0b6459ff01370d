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

}  // namespace velmora
