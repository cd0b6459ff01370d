#pragma once
// The regions whose holiday rules the program carries: their codes and
// names, a region's rules with those of the regions it includes merged in,
// and the codes nearest to one that is not there. The built-in catalog is
// made once, on first use, from the data files compiled into the program;
// after that it only reads, so every function may run on any thread.
#include <map>
#include <string>
#include <vector>

#include "holidays/holiday_eval.h"
#include "holidays/holiday_rules.h"

namespace velmora {

// A region as a picker shows it: a country with its subdivisions.
struct RegionInfo {
  std::string Code;  // "DE", "DE-BY"
  std::string Name;  // in the language asked for where the data has it
  std::vector<RegionInfo> Subdivisions;
};

class HolidayCatalog {
 public:
  // The catalog of the files' texts, by file name. A file that does not read,
  // or an include of a region that is not there, fails with a
  // HolidayDataError naming the file.
  explicit HolidayCatalog(const std::vector<std::pair<std::string, std::string>>& files);

  // The catalog of the data compiled into the program.
  static const HolidayCatalog& BuiltIn();

  bool Has(const std::string& code) const { return regions_.count(code) > 0; }
  // The codes, sorted.
  std::vector<std::string> Codes() const;
  // The region's name in the language, else in English, else its own.
  std::string NameOf(const std::string& code, const std::string& language) const;
  // The countries in code order, each with its subdivisions.
  std::vector<RegionInfo> Regions(const std::string& language) const;
  // The region's rules with those of its includes (less its omits) merged
  // in, for HolidaysInYear. The code must be one the catalog has.
  const RegionRules& Resolved(const std::string& code) const;
  // The codes nearest to one that is not there (fewest letters changed),
  // sorted; none when nothing is near.
  std::vector<std::string> ClosestCodes(const std::string& code) const;

 private:
  std::map<std::string, RegionRules> regions_;   // as the files state them
  std::map<std::string, RegionRules> resolved_;  // with their includes
};

// The holidays of the regions in the year, merged: a day and name that two
// regions share is listed once. language as for HolidaysInYear.
std::vector<Holiday> HolidaysOfRegions(const HolidayCatalog& catalog,
                                       const std::vector<std::string>& codes, std::int32_t year,
                                       const std::string& language);

// The names of the data files compiled in, with their texts.
const std::vector<std::pair<std::string, std::string>>& BuiltInHolidayFiles();

}  // namespace velmora
