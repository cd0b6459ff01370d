#pragma once
// What the built-in holiday rules, another calendar and the moon bring into
// a calendar: region holidays as days off (holiday colour, marked in classic)
// and observances written quieter; the day in another calendar and the
// moon's phases in the wall's day corners; the listings of --list-regions and
// --list-holidays. Any thread (the catalog is made once, then only read).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compose/print_options.h"
#include "engine/any_year_calendar.h"
#include "holidays/holiday_eval.h"
#include "holidays/other_calendars.h"

namespace velmora {

// The codes, checked: an unknown one is a UsageError that names the closest
// ones ("did you mean DE-BB, DE-BE, DE-BW or DE-BY?"). Letters may be given
// in lower case; the codes come back as the catalog writes them.
std::vector<std::string> CheckedRegionCodes(const std::vector<std::string>& codes);

// The holidays of the regions in the year, observances only when asked,
// named in language where the data has it ("" for the regions' own).
std::vector<Holiday> RegionHolidays(const std::vector<std::string>& codes, std::int32_t year,
                                    const std::string& language, bool observances);

// What the regions' data tells the user (China's yearly working-day swaps).
std::vector<std::string> RegionNotes(const std::vector<std::string>& codes);

// "2027-01-01\tNeujahr" lines, and "DE-BY\tBavaria" lines (subdivisions
// after their country).
std::string HolidayListing(const std::vector<Holiday>& holidays);
std::string RegionListing(const std::string& language);

// What --list-regions or --list-holidays prints instead of a calendar, with
// the data's notes for the regions asked for; none when neither is given.
// Wrong options (--list-holidays without --holidays-for, an unknown code)
// fail with a UsageError.
struct Listing {
  std::string Text;
  std::vector<std::string> Notes;
};
std::optional<Listing> ListingFor(const GivenOptions& options, std::int32_t thisYear);

// The holidays into the calendar: public ones marked like --holidays files'
// (the classic frames' numbers, the styles' colour) and written in their
// days and listed above month sheets; observances written quieter.
void AddHolidays(CalendarSpec& spec, const std::vector<Holiday>& holidays);

// The language of a locale name: "de" of "de_CH.UTF-8"; "" for C and POSIX.
std::string LanguageOf(const std::string& locale);

// Another calendar's day in each day's corner, its month's name where its
// month begins and on the 1st, and its months and years after the title.
void AddOtherCalendar(CalendarSpec& spec, CalendarSystem system, const std::string& locale);

// The moon's principal phases in their days' corners (wall) or written
// quietly in their rows (planner), as days of the zone; southern mirrors.
void AddMoon(CalendarSpec& spec, const std::string& zone, bool southern);

}  // namespace velmora
