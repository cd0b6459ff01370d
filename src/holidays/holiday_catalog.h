#pragma once
// The regions whose holiday rules the program carries: their codes and
// names, a region's rules with those of the regions it includes merged in,
// and the codes nearest to one that is not there. Making a catalog reads
// only each file's region, names, language and includes; a region's rules
// are parsed and merged the first time Resolved asks for them, once (a flag
// per region), and kept. Every function may run on any thread, at the same
// time as any other: the Studio asks from its window's thread, its drawing
// and its shop check.
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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

// A data file's name and text.
using HolidayFile = std::pair<std::string_view, std::string_view>;

class HolidayCatalog {
 public:
  // The catalog of the files' texts, by file name, kept in the catalog. A
  // file whose region, names or language do not read, an include of a region
  // that is not there, or regions that include each other, fail here with a
  // HolidayDataError naming the file or the region; the rest of a file is
  // read by Resolved.
  explicit HolidayCatalog(std::vector<std::pair<std::string, std::string>> files);
  HolidayCatalog(const HolidayCatalog&) = delete;
  HolidayCatalog& operator=(const HolidayCatalog&) = delete;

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
  // in, for HolidaysInYear. The code must be one the catalog has. A region
  // whose file, or an included region's, does not read (or that omits a
  // holiday none of its includes has) fails with a HolidayDataError naming
  // the file or the region, at every call. The built-in data is guarded by
  // a test that resolves every region.
  const RegionRules& Resolved(const std::string& code) const;
  // The codes nearest to one that is not there (fewest letters changed),
  // sorted; none when nothing is near.
  std::vector<std::string> ClosestCodes(const std::string& code) const;

 private:
  struct Region {
    std::string File;
    std::string_view Text;
    RegionHeader Header;
    mutable std::once_flag Once;
    mutable std::unique_ptr<const RegionRules> Rules;  // merged; set once
    mutable std::string Error;                         // why Rules is not set
  };

  // The catalog of texts that outlive it: the data compiled in, not copied.
  struct Borrowed {};
  HolidayCatalog(Borrowed, std::span<const HolidayFile> files);

  void Index(std::span<const HolidayFile> files);
  RegionRules Merged(const Region& region) const;

  std::vector<std::pair<std::string, std::string>> owned_;  // the texts, unless they outlive us
  std::map<std::string, Region> regions_;
};

// The holidays of the regions in the year, merged: a day and name that two
// regions share is listed once. language as for HolidaysInYear.
std::vector<Holiday> HolidaysOfRegions(const HolidayCatalog& catalog,
                                       const std::vector<std::string>& codes, std::int32_t year,
                                       const std::string& language);

// The names of the data files compiled in, with their texts.
std::span<const HolidayFile> BuiltInHolidayFiles();

}  // namespace velmora
