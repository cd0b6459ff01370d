/*
 * Builds an EventSource for a calendar file: a display name, and a color with the line it came
 * from. For each calendar in turn, a value is read only while that field is still empty, so the
 * first calendar that has one wins. The name falls back from X-WR-CALNAME to NAME and then to the
 * file's title; the color falls back from COLOR to X-APPLE-CALENDAR-COLOR.
 */
#include "events/ical_source.h"

#include "events/ical_parse.h"

namespace velmora {

namespace {

// The value of a calendar's X- property of that name, or "".
std::string XProperty(icalcomponent* calendar, const char* name) {
  // Every X- property shares this kind, so each one's own name is compared, in any case; the first
  // match is returned.
  for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY); p != nullptr;
       p = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY)) {
    const char* x = icalproperty_get_x_name(p);
    const char* value = icalproperty_get_x(p);
    if (x != nullptr && value != nullptr && SameLetters(x, name)) return value;
  }
  return "";
}

std::string TextProperty(icalcomponent* calendar, icalproperty_kind kind,
                         const char* (*get)(const icalproperty*)) {
  icalproperty* p = icalcomponent_get_first_property(calendar, kind);
  const char* value = p != nullptr ? get(p) : nullptr;
  return value != nullptr ? value : "";
}

// A text value as written in the file, with its escapes read ("Family\,
// friends" is "Family, friends").
std::string Unescaped(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char next = text[++i];
      // An escaped newline becomes a space, other escapes keep the character ("\;" gives ";"), and
      // a final lone backslash stays.
      plain += next == 'n' || next == 'N' ? ' ' : next;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

// The file's name without its folder and an ".ics" ending.
std::string FileTitle(const std::string& path) {
  // With no '/', npos + 1 wraps to 0 and the whole path is kept; "cal/Work.ICS" gives "Work".
  std::string title = path.substr(path.find_last_of('/') + 1);
  if (title.size() > 4 && SameLetters(std::string_view(title).substr(title.size() - 4), ".ics")) {
    title.resize(title.size() - 4);
  }
  // A path ending in '/' leaves the title empty, so the path itself is used.
  return title.empty() ? path : title;
}

}  // namespace

std::string OneLine(const char* text) {
  std::string line;
  bool space = false;
  // A null text gives "". Whitespace runs become one space, and leading or trailing ones are
  // dropped: " a \n b " gives "a b".
  for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
    if (*c == '\n' || *c == '\r' || *c == '\t' || *c == ' ') {
      space = !line.empty();
      continue;
    }
    if (space) line += ' ';
    space = false;
    line += *c;
  }
  return line;
}

EventSource SourceOf(const std::vector<icalcomponent*>& calendars, const std::string& name,
                     const std::function<int(const std::string&)>& lineOf) {
  // Starting with the given name means that, when it isn't empty, no calendar's name is read.
  EventSource source{name, "", "", 0};
  for (icalcomponent* calendar : calendars) {
    if (source.Name.empty())
      source.Name = OneLine(Unescaped(XProperty(calendar, "X-WR-CALNAME")).c_str());
    if (source.Name.empty()) {
      source.Name =
          OneLine(TextProperty(calendar, ICAL_NAME_PROPERTY, icalproperty_get_name).c_str());
    }
    if (source.Color.empty()) {
      source.Color = TextProperty(calendar, ICAL_COLOR_PROPERTY, icalproperty_get_color);
      // lineOf is asked with the property's name, and its answer is kept as the color's line.
      if (!source.Color.empty()) source.ColorLine = lineOf("COLOR");
    }
    if (source.Color.empty()) {
      source.Color = XProperty(calendar, "X-APPLE-CALENDAR-COLOR");
      if (!source.Color.empty()) source.ColorLine = lineOf("X-APPLE-CALENDAR-COLOR");
    }
  }
  if (source.Name.empty()) source.Name = FileTitle(name);
  return source;
}

}  // namespace velmora
