#pragma once
// The days of a calendar's run of months that have events, read from
// iCalendar files with libical: all-day, timed and multi-day events, and
// their recurrences (RRULE, RDATE, EXDATE) expanded over the run; and each
// file's calendar name and colour as the file gives them. No Qt.
//
// Threads: every function here may run off the window's thread, and loads
// into different RunEvents may run at the same time. The loader keeps no
// state between calls and changes nothing of the process's: what libical
// would print as a warning is found in the text before libical reads it,
// and libical's settings are left as they are (its errors are not fatal by
// default, which the loader relies on). libical guards its own caches (the
// built-in time zones) and keeps its error number per thread.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/month_run.h"

namespace velmora {

// A bad file: the message names the file and its line ("a.ics:12: ...").
class EventsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One event as it shows on a month's sheet: the days it covers there.
struct EventEntry {
  std::int32_t Place;              // the month's place in the run, from 0
  std::int32_t FirstDay, LastDay;  // 1 to 31, within that month
  std::string Summary;
  std::int32_t Source = 0;     // the file it came from: its index in RunEvents::Sources
  std::int32_t StartYear = 0;  // the year of the event's DTSTART (of its series, when moved)
  bool Yearly = false;         // its rule repeats by years (FREQ=YEARLY)
  // The event covers more than one day, though perhaps only one of this
  // month (the last of a range that began the month before).
  bool ManyDays = false;
  // A timed event's start in minutes after midnight, in the entry of the
  // day it starts; -1 for an all-day event and for the entries after.
  std::int32_t StartMinute = -1;
  bool operator==(const EventEntry&) const = default;
};

// A file read: its calendar's name and the colour it asks for.
struct EventSource {
  std::string Path;  // as it was named
  // X-WR-CALNAME, else NAME, else the file's name without its folder and ".ics".
  std::string Name;
  // COLOR, else X-APPLE-CALENDAR-COLOR, as the file writes it ("crimson",
  // "#1BADF8"); empty when it gives none. ColorLine is the line that gives it.
  std::string Color;
  std::int32_t ColorLine = 0;
};

struct RunEvents {
  explicit RunEvents(MonthRun run) : Run(run), Marked(static_cast<std::size_t>(run.Count)) {}

  MonthRun Run;
  // Marked[place][day]: the day has at least one event.
  std::vector<std::array<bool, 32>> Marked;
  std::vector<EventEntry> Entries;  // file by file, in the order they were expanded
  std::vector<EventSource> Sources;
  // What was passed over, a line each ("a.ics:12: skipped 3 faults, the
  // first: no value for DESCRIPTION").
  std::vector<std::string> Warnings;
};

// Adds the events of iCalendar text to those of the run, with times seen in
// the time zone named (an Olson name such as "Europe/Berlin"), and the text
// as a source of its own. `name` names the text in messages and as its
// source. As calendar programs do, what libical cannot read (an empty
// property, a line it cannot parse, an END without its BEGIN, an unknown
// time zone, taken as local time) is skipped and told in one warning;
// several calendars in one text all count; cancelled events are left out.
// An event is drawn on every day of the run it covers, however long it is;
// a rule that repeats more than 100,000 times before the run ends is cut
// there, with a warning. A text with no calendar in it, or nested past
// reason, fails with EventsError. Events outside the run are no error.
// Returns the index of the new source.
std::int32_t AddEvents(RunEvents& events, const std::string& text, const std::string& name,
                       const std::string& zone);

// The same for a file: a regular file of at most 16 MiB, else EventsError
// with the reason.
std::int32_t AddEventsFile(RunEvents& events, const std::string& path, const std::string& zone);

// How an entry is listed on its sheet: "14  Birthday", "2–6  Summer camp".
std::string EntryText(const EventEntry& entry);

// The system's time zone: TZ, /etc/timezone or the link /etc/localtime, else "UTC".
std::string SystemTimeZone();
// Whether libical knows the zone by that name.
bool IsKnownTimeZone(const std::string& zone);

}  // namespace velmora
