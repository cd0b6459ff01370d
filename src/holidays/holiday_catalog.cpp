/*
 * Indexes holiday data files by region code, checks that includes name known regions and never
 * loop, and merges a region's rules with those of its includes on first request. Construction runs
 * Index on the file headers only. Resolved parses and merges under a per-region call_once, and
 * Merged calls Resolved for each include, so included regions are built before the region naming
 * them. Owned texts sit in owned_, which the string_views in regions_ point into.
 * HolidaysOfRegions evaluates each resolved region for a year and sorts the union.
 */
#include "holidays/holiday_catalog.h"

#include <algorithm>
#include <functional>
#include <set>

namespace velmora {

namespace {

// Levenshtein distance kept in a single row: diagonal carries the previous row's value at j - 1
// before it is overwritten. "DE-BX" against "DE-BY" gives 1.
std::size_t Distance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Only ASCII letters are raised; every other byte, UTF-8 included, passes through.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

HolidayCatalog::HolidayCatalog(std::vector<std::pair<std::string, std::string>> files)
    : owned_(std::move(files)) {
  std::vector<HolidayFile> views;
  // The views point into owned_'s strings, so owned_ must stay unchanged after this.
  for (const auto& [name, text] : owned_) views.emplace_back(name, text);
  Index(views);
}

HolidayCatalog::HolidayCatalog(Borrowed, std::span<const HolidayFile> files) {
  Index(files);
}

void HolidayCatalog::Index(std::span<const HolidayFile> files) {
  for (const auto& [name, text] : files) {
    RegionHeader header;
    try {
      header = ParseRegionHeader(text);
    } catch (const HolidayDataError& error) {
      throw HolidayDataError(std::string(name) + ": " + error.what());
    }
    // A later file with a code already seen is skipped, so the first file of a code wins.
    const auto [at, added] = regions_.try_emplace(header.Code);
    if (!added) continue;
    at->second.File = name;
    at->second.Text = text;
    at->second.Header = std::move(header);
  }
  // Checked here, not at first use: Resolved would wait on its own flag.
  std::set<std::string> open, done;
  // A depth-first walk: open holds the codes on the current include path and done those already
  // checked. If A includes B and B includes A, visiting A then B reaches A while it is open and
  // throws "A: includes itself".
  std::function<void(const std::string&)> visit = [&](const std::string& code) {
    if (done.count(code)) return;
    if (open.count(code)) throw HolidayDataError(code + ": includes itself");
    open.insert(code);
    for (const std::string& include : regions_.at(code).Header.Includes) {
      if (!regions_.count(include)) {
        throw HolidayDataError(code + ": includes " + include + ", which is not there");
      }
      visit(include);
    }
    open.erase(code);
    done.insert(code);
  };
  for (const auto& [code, region] : regions_) visit(code);
}

const HolidayCatalog& HolidayCatalog::BuiltIn() {
  // A function-local static is built once even when threads call at the same time; if the
  // constructor throws, the next call tries again.
  static const HolidayCatalog catalog(Borrowed{}, BuiltInHolidayFiles());
  return catalog;
}

std::vector<std::string> HolidayCatalog::Codes() const {
  std::vector<std::string> codes;
  for (const auto& [code, region] : regions_) codes.push_back(code);
  return codes;
}

std::string HolidayCatalog::NameOf(const std::string& code, const std::string& language) const {
  const RegionHeader& header = regions_.at(code).Header;
  for (const auto& [lang, name] : header.Names) {
    // An exact match of the language code wins; otherwise NameIn chooses among the names, given
    // English and the file's own language.
    if (lang == language) return name;
  }
  return NameIn(header.Names, "en", header.Language);
}

std::vector<RegionInfo> HolidayCatalog::Regions(const std::string& language) const {
  std::vector<RegionInfo> countries;
  for (const auto& [code, region] : regions_) {
    const auto dash = code.find('-');
    if (dash == std::string::npos) {
      countries.push_back({code, NameOf(code, language), {}});
      continue;
    }
    const std::string country = code.substr(0, dash);
    auto parent = std::find_if(countries.begin(), countries.end(),
                               [&](const RegionInfo& info) { return info.Code == country; });
    if (parent == countries.end()) {
      // A subdivision sorts after its country ("DE" < "DE-BY"): only a
      // subdivision whose country has no file lands here.
      countries.push_back({country, country, {}});
      // This country has no file and no header of its own, so its code serves as its name.
      parent = countries.end() - 1;
    }
    parent->Subdivisions.push_back({code, NameOf(code, language), {}});
  }
  return countries;
}

const RegionRules& HolidayCatalog::Resolved(const std::string& code) const {
  const Region& region = regions_.at(code);
  // The error is kept, not thrown through call_once: the next call finds
  // the flag set and throws it again.
  std::call_once(region.Once, [&] {
    try {
      // The loop check in Index keeps this recursion through includes finite, so no call_once
      // waits on a flag its own thread holds.
      region.Rules = std::make_unique<const RegionRules>(Merged(region));
    } catch (const HolidayDataError& error) {
      // A failure in an included region reaches here through Merged as well, so the including
      // region stores that message as its own error.
      region.Error = error.what();
    }
  });
  if (!region.Rules) throw HolidayDataError(region.Error);
  return *region.Rules;
}

RegionRules HolidayCatalog::Merged(const Region& region) const {
  RegionRules merged;
  try {
    merged = ParseRegionRules(std::string(region.Text));
  } catch (const HolidayDataError& error) {
    throw HolidayDataError(region.File + ": " + error.what());
  }
  const std::string& code = merged.Code;
  // The region's own rules are set aside so that included rules come first, in include order, and
  // its own are appended last.
  std::vector<HolidayRule> own = std::move(merged.Holidays);
  merged.Holidays.clear();
  std::set<std::string> omitted;
  for (const std::string& include : merged.Includes) {
    const RegionRules& parent = Resolved(include);
    for (const HolidayRule& rule : parent.Holidays) {
      const auto& omits = merged.Omits;
      // A rule with an empty id is kept whatever the omits say.
      if (std::find(omits.begin(), omits.end(), rule.Id) == omits.end() || rule.Id.empty()) {
        merged.Holidays.push_back(rule);
      } else {
        omitted.insert(rule.Id);
      }
    }
    // Substitute and bridge names are the region's own if it has them, else those of the first
    // include that has them; later includes do not replace them.
    if (merged.SubstituteNames.empty()) merged.SubstituteNames = parent.SubstituteNames;
    if (merged.BridgeNames.empty()) merged.BridgeNames = parent.BridgeNames;
    // Notes accumulate: the region's own first, then each include's in turn.
    merged.Notes.insert(merged.Notes.end(), parent.Notes.begin(), parent.Notes.end());
  }
  // An omit that names no included holiday (a typo, an id renamed) would
  // leave the holiday in place without a word.
  for (const std::string& omit : merged.Omits) {
    if (!omitted.count(omit)) {
      throw HolidayDataError(code + ": omits " + omit + ", which no included region has");
    }
  }
  merged.Holidays.insert(merged.Holidays.end(), own.begin(), own.end());
  return merged;
}

std::vector<std::string> HolidayCatalog::ClosestCodes(const std::string& code) const {
  const std::string wanted = Upper(code);
  // Only distances 0 to 2 count. 0 happens when the code differs only in case, since Upper raises
  // it first.
  std::size_t best = 3;  // two letters changed at most
  std::vector<std::string> closest;
  for (const auto& [candidate, region] : regions_) {
    const std::size_t distance = Distance(wanted, candidate);
    // A closer candidate clears the list and equal ones join it, in the map's sorted order.
    if (distance < best) {
      best = distance;
      closest.clear();
    }
    if (distance == best) closest.push_back(candidate);
  }
  return closest;
}

std::vector<Holiday> HolidaysOfRegions(const HolidayCatalog& catalog,
                                       const std::vector<std::string>& codes, std::int32_t year,
                                       const std::string& language) {
  std::vector<Holiday> all;
  for (const std::string& code : codes) {
    const std::vector<Holiday> some = HolidaysInYear(catalog.Resolved(code), year, language);
    all.insert(all.end(), some.begin(), some.end());
  }
  std::sort(all.begin(), all.end(), [](const Holiday& a, const Holiday& b) {
    // Entries are ordered by date, then public before not public, then by name.
    if (a.Date != b.Date) return a.Date < b.Date;
    if (a.Public != b.Public) return a.Public;
    return a.Name < b.Name;
  });
  // A day and name listed twice: once, public if either says so (sorted first).
  all.erase(std::unique(all.begin(), all.end(),
                        [](const Holiday& a, const Holiday& b) {
                          // std::unique keeps the first of each run of adjacent entries with the
                          // same date and name. By the sort, that first entry is public if any
                          // entry in the run is.
                          return a.Date == b.Date && a.Name == b.Name;
                        }),
            all.end());
  return all;
}

}  // namespace velmora
