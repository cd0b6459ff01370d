#pragma once
// What a file says of its calendar: its name and the colour it asks for.
// Internal to the events layer; may run off the window's thread.
#include <libical/ical.h>

#include <functional>
#include <string>
#include <vector>

#include "events/ical_events.h"

namespace velmora {

// A text on one line: escaped line breaks ("\\n", which libical turns into
// real ones) and tabs become single spaces. Null is "".
std::string OneLine(const char* text);

// The source that calendars read from the file `name` make: the first name
// and colour they give (X-WR-CALNAME, else NAME, else the file's name
// without its folder and ".ics"; COLOR, else X-APPLE-CALENDAR-COLOR).
// lineOf gives the line of a property by its name, for messages.
EventSource SourceOf(const std::vector<icalcomponent*>& calendars, const std::string& name,
                     const std::function<int(const std::string&)>& lineOf);

}  // namespace velmora
