#pragma once
// The days of a year that have events, read from iCalendar files with
// libical: all-day, timed and multi-day events, and their recurrences
// (RRULE, RDATE, EXDATE) expanded over the year. No Qt.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {

// A bad file: the message names the file and its line ("a.ics:12: ...").
class EventsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One event as it shows on a month's sheet: the days it covers there.
struct EventEntry {
  std::int32_t Month;              // 0 to 11
  std::int32_t FirstDay, LastDay;  // 1 to 31, within that month
  std::string Summary;
  bool operator==(const EventEntry&) const = default;
};

struct YearEvents {
  // Marked[im][day]: the day has at least one event.
  std::array<std::array<bool, 32>, 12> Marked{};
  std::vector<EventEntry> Entries;  // by month, first day, then summary
  // What was passed over, a line each ("a.ics:12: skipped 3 faults, the
  // first: no value for DESCRIPTION").
  std::vector<std::string> Warnings;
};

// Adds the events of iCalendar text to those of year, with times seen in
// the time zone named (an Olson name such as "Europe/Berlin"). `name` names
// the text in messages. As calendar programs do, what libical cannot read
// (an empty property, a line it cannot parse, an unknown time zone, taken as
// local time) is skipped and told in one warning; several calendars in one
// text all count; cancelled events are left out. A text with no calendar in
// it, or nested past reason, fails with EventsError. Events of other years
// are no error.
void AddEvents(YearEvents& events, const std::string& text, const std::string& name,
               std::int32_t year, const std::string& zone);

// The same for a file: a regular file of at most 16 MiB, else EventsError
// with the reason.
void AddEventsFile(YearEvents& events, const std::string& path, std::int32_t year,
                   const std::string& zone);

// How an entry is listed on its sheet: "14  Birthday", "2–6  Summer camp".
std::string EntryText(const EventEntry& entry);

// Sorts the entries; call once every file is added.
void SortEntries(YearEvents& events);

// The system's time zone: TZ, /etc/timezone or the link /etc/localtime, else "UTC".
std::string SystemTimeZone();
// Whether libical knows the zone by that name.
bool IsKnownTimeZone(const std::string& zone);

}  // namespace velmora
