#pragma once
// The holiday rules of one region as its data file states them, and the
// parser of that file. The format is described in data/README.md. Pure
// functions; any thread.
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "holidays/other_calendars.h"

namespace velmora {

// A data file that does not read: the message names its line.
class HolidayDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Texts by language ("de", "en"), in the order the file gives them.
using NamesByLanguage = std::vector<std::pair<std::string, std::string>>;

// The text for a language, else the one for fallback, else the first.
std::string NameIn(const NamesByLanguage& names, const std::string& language,
                   const std::string& fallback);

enum class DateKind {
  Fixed,          // Month-Day every year
  OneOff,         // Year-Month-Day
  NthWeekday,     // the Nth Weekday of Month (N < 0 counts from the end)
  OnOrAfter,      // the first Weekday on or after Month-Day
  OnOrBefore,     // the last Weekday on or before Month-Day
  Easter,         // Western Easter Sunday
  Orthodox,       // Orthodox Easter Sunday
  OtherCalendar,  // Month-Day of Calendar (every time it falls in the year)
  Sun,            // the day the sun reaches Longitude at ZoneMinutes from UT
};

struct DateRule {
  DateKind Kind = DateKind::Fixed;
  std::int32_t Year = 0, Month = 1, Day = 1;
  std::int32_t Weekday = 0;  // 0 = Sunday
  std::int32_t Nth = 1;
  CalendarSystem Calendar = CalendarSystem::Hebrew;
  bool LeapMonth = false;
  double Longitude = 0;
  std::int32_t ZoneMinutes = 0;
  std::int32_t Offset = 0;  // days added to the date found
};

// A weekday sent to another: "sat>mon" is Saturday to the nearest Monday.
struct WeekdayShift {
  std::int32_t From, To;
};

struct HolidayRule {
  std::string Id;  // for omit in a region that includes this one
  bool Public = true;
  DateRule Date;
  std::int32_t FromYear = std::numeric_limits<std::int32_t>::min();
  std::int32_t UntilYear = std::numeric_limits<std::int32_t>::max();
  std::vector<std::int32_t> ExceptYears;
  // The holiday itself moves to another day (it is no longer on its own).
  std::vector<WeekdayShift> Moves;
  // A substitute day off is added; the holiday stays on its own day.
  std::vector<WeekdayShift> Substitutes;
  NamesByLanguage Names;
  std::int32_t Line = 0;
};

// What a list of regions needs of a file: the lines read without its holidays.
struct RegionHeader {
  std::string Code;                   // "DE-BY"
  NamesByLanguage Names;              // the region's own name by language
  std::string Language;               // the region's language, for the holidays' names
  std::vector<std::string> Includes;  // regions whose holidays this one has too
};

struct RegionRules : RegionHeader {
  std::vector<std::string> Sources, Notes;
  std::vector<std::string> Omits;   // ids of included holidays it does not have
  NamesByLanguage SubstituteNames;  // "{} (substitute day)" by language
  NamesByLanguage BridgeNames;      // set: a day between two holidays is one
  std::vector<HolidayRule> Holidays;
};

// The rules of one file's text. A file without a region, a language or a
// source, or with a line it cannot read, fails with a HolidayDataError
// naming the line.
RegionRules ParseRegionRules(const std::string& text);

// The region, names, language and includes of one file's text, as
// ParseRegionRules reads them, with every other line passed over unread (a
// small part of the cost). Fails as ParseRegionRules does on a file without
// a region, a language or a name, or on one of those lines it cannot read;
// the rest of the file is checked only by ParseRegionRules.
RegionHeader ParseRegionHeader(std::string_view text);

// "mon" to 1 and so on; -1 for a name it does not know.
std::int32_t WeekdayNamed(const std::string& name);

}  // namespace velmora
