#pragma once
// How the events of the files show in a calendar: the colour of each file
// (its own, or the next of a palette) and each entry's name, a birthday's
// with the age reached. Pure functions; they may run off the window's thread.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/color.h"
#include "events/ical_events.h"

namespace velmora {

// The colours given in turn to files that name none of their own: chosen to
// read on white (each at least 4.5:1 against it) and to tell apart from
// each other and from the holiday red. The first is the event colour a
// single file has always had.
inline constexpr std::array<TColor, 8> kEventPalette = {
    RGB(0x1f, 0x60, 0xc0),  // blue
    RGB(0x1b, 0x7f, 0x3a),  // green
    RGB(0x8e, 0x3f, 0xb0),  // purple
    RGB(0xb3, 0x59, 0x00),  // orange
    RGB(0x00, 0x7a, 0x7a),  // teal
    RGB(0xb0, 0x30, 0x6e),  // raspberry
    RGB(0x5a, 0x6a, 0x00),  // olive
    RGB(0x6b, 0x4c, 0x2a),  // brown
};

// A calendar's colour as files write it: a CSS colour name ("crimson", any
// case), #rrggbb, or #rrggbbaa as Apple's exports add an opacity (which a
// printed colour has no use for); nothing when it is none of these.
std::optional<TColor> ReadCalendarColor(const std::string& text);

// The colour of each source: its own, else the palette's next. A colour
// that cannot be read takes the palette's, with a warning line naming the
// file and the line.
std::vector<TColor> SourceColors(const std::vector<EventSource>& sources,
                                 std::vector<std::string>& warnings);

// An entry's name in a calendar: for a birthday, a yearly event, with the
// age reached in the year it is shown, "Anna (40)"; in the year of its
// DTSTART, and for any other event, the name alone.
std::string NoteName(const EventEntry& entry, bool birthday, std::int32_t year);

}  // namespace velmora
