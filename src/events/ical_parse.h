#pragma once
// iCalendar text parsed by libical's parser without the warnings it would
// print on stderr, and the names of its lines as that parser reads them.
// Internal to the events layer; may run off the window's thread, on several
// threads at once (nothing of the process's is touched).
#include <libical/ical.h>

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

// Whether two names are the same letters in any case.
bool SameLetters(std::string_view a, std::string_view b);

enum class Marker { None, Begin, End };

// Whether a line (unfolded) begins or ends a component, as libical's parser
// tells: the name before the first ';' or ':', without trailing spaces, is
// BEGIN or END in any case.
Marker MarkerOf(std::string_view line);

struct ParsedText {
  // A calendar, or several under one root; null when the text closes none.
  std::unique_ptr<icalcomponent, ComponentFree> Root;
  bool EndBeforeBegin = false;  // an END closed more than was begun
};

// The text parsed as libical's icalparser_parse does it, line by line, with
// every component closed at the top level kept under one root. An END that
// closes more than was begun is not handed to libical: its parser would only
// print a warning on stderr and pass over the line. It is told instead.
// libical's settings are left alone (icalparser_parse would switch one that
// all threads share).
ParsedText ParseText(const std::string& text);

}  // namespace velmora
