#pragma once
// A region's holidays in a year, from its rules: the dates of each rule,
// the moves and substitute days the rules give, and the days between two
// holidays where the region makes those holidays too. Pure functions; any
// thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "holidays/civil_date.h"
#include "holidays/holiday_rules.h"

namespace velmora {

struct Holiday {
  CivilDate Date;
  std::string Name;
  bool Public = true;  // a day off by law; else an observance
  bool operator==(const Holiday&) const = default;
};

// The calendars beside the Gregorian that rules ask for, each made once (an
// ICU calendar takes long to make; the Chinese one keeps the months it
// computed). Used by one thread at a time.
class CalendarSet {
 public:
  const OtherCalendar& Get(CalendarSystem system);

 private:
  std::map<CalendarSystem, std::unique_ptr<OtherCalendar>> calendars_;
};

// The days of the Gregorian year on which a rule's date falls, before any
// move or substitute, as day counts: none, one, or for a lunar calendar's
// date sometimes two.
std::vector<std::int64_t> RuleDays(const DateRule& date, std::int32_t year, CalendarSet& calendars);

// Whether the rule holds in the year (its from, until and except).
bool RuleHolds(const HolidayRule& rule, std::int32_t year);

// The holidays of the rules in the year, sorted by date (public before
// observances on a day, then by name), named in language where the rules
// have it and else in the region's. The rules are a region's with all that
// it includes already merged in (see holiday_catalog.h).
std::vector<Holiday> HolidaysInYear(const RegionRules& rules, std::int32_t year,
                                    const std::string& language);

}  // namespace velmora
