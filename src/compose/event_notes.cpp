/*
 * Reads the colours that calendar files give into printable colours, gives each file its own
 * colour or the next one from kEventPalette, and names entries, adding an age to birthdays.
 * SourceColors calls ReadCalendarColor once per source and keeps one colour per source, in the
 * sources' order, so an entry's Source index finds its colour.
 */
#include "compose/event_notes.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "output/color_names.h"

namespace velmora {

std::optional<TColor> ReadCalendarColor(const std::string& text) {
  // For empty text the range is empty; otherwise the first character is skipped because it may be
  // the '#'.
  const bool hex = std::all_of(text.begin() + (text.empty() ? 0 : 1), text.end(),
                               [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  if (!text.empty() && text[0] == '#') {
    // Only the forms files write: Qt would also read #rgb and #aarrggbb.
    if (!hex || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    // Only the first seven characters are read, so the opacity pair is dropped: "#1f60c0ff" is
    // read as "#1f60c0".
    return ParseColorName(text.substr(0, 7));
  }
  // A name is letters only, so "light blue" or "dark-red" is refused before any lookup.
  const bool word = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalpha(static_cast<unsigned char>(c));
  });
  std::string lower = text;
  // Lowered so that "Crimson" and "CRIMSON" are both looked up as "crimson".
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Qt's named colours are the CSS ones, and "transparent", which prints nothing.
  if (!word || lower == "transparent") return std::nullopt;
  return ParseColorName(lower);
}

std::vector<TColor> SourceColors(const std::vector<EventSource>& sources,
                                 std::vector<std::string>& warnings) {
  std::vector<TColor> colors;
  // Only sources that take a palette colour advance this count. For sources with colours "red",
  // none and none, the result is red, blue and green.
  std::size_t next = 0;
  for (const EventSource& source : sources) {
    const std::optional<TColor> own =
        source.Color.empty() ? std::nullopt : ReadCalendarColor(source.Color);
    if (own) {
      colors.push_back(*own);
      continue;
    }
    // The count wraps after eight, so the ninth source without a colour gets blue again.
    const TColor color = kEventPalette[next++ % kEventPalette.size()];
    // An empty Color takes the palette colour silently; only a colour that is given but cannot be
    // read is warned about.
    if (!source.Color.empty()) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "#%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
      warnings.push_back(source.Path + ":" + std::to_string(source.ColorLine) +
                         ": the calendar's colour \"" + source.Color +
                         "\" is not a colour name or #rrggbb; its events are drawn in " + hex);
    }
    colors.push_back(color);
  }
  return colors;
}

std::string NoteName(const EventEntry& entry, bool birthday, std::int32_t year) {
  // With StartYear 1985 and year 2025 the result is "Anna (40)"; in 1985 or any earlier year it is
  // the name alone.
  if (!birthday || !entry.Yearly || year <= entry.StartYear) return entry.Summary;
  return entry.Summary + " (" + std::to_string(year - entry.StartYear) + ")";
}

}  // namespace velmora
