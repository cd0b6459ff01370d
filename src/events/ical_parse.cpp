/*
 * Parses iCalendar text with libical's line-by-line parser, feeding it lines from the string
 * through NextLine and a TextLines cursor. ParseText tracks BEGIN/END nesting with MarkerOf so
 * that an END at the top level is dropped and reported instead of reaching libical. Every
 * component libical closes at the top level is gathered under one root. SameLetters supplies the
 * case-blind name checks.
 */
#include "events/ical_parse.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace velmora {

namespace {

// The lines of a text as libical's parser asks for them: at most size - 1
// characters at a time, a line's end kept; a lone CR ends a line where the
// rest has no LF. A byte order mark at the start is passed over.
struct TextLines {
  const char* Next;
};

// Called by icalparser_get_line with its buffer; returning null at the text's end stops
// ParseText's loop. Example: "A\rB" has no LF, so end is the CR, length 2, and "A\n" is handed
// out.
char* NextLine(char* out, std::size_t size, void* data) {
  auto* lines = static_cast<TextLines*>(data);
  const char* at = lines->Next;
  if (*at == '\0') return nullptr;
  const char* end = std::strchr(at, '\n');
  bool loneReturn = false;
  if (end == nullptr) {
    end = std::strchr(at, '\r');
    loneReturn = end != nullptr;
  }
  std::size_t length = end == nullptr ? std::strlen(at) : static_cast<std::size_t>(end - at) + 1;
  // A line longer than the buffer is cut, and Next advances only past what was copied, so the rest
  // comes on the next call.
  length = std::min(length, size - 1);
  std::memcpy(out, at, length);
  // Checked on the copied byte, since a cut line may not have reached the CR.
  if (loneReturn && out[length - 1] == '\r') out[length - 1] = '\n';
  out[length] = '\0';
  lines->Next = at + length;
  return out;
}

}  // namespace

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

Marker MarkerOf(std::string_view line) {
  // The search starts at 1, so the name is never empty; "END:VEVENT" gives separator 3 and name
  // "END".
  const auto separator = line.find_first_of(";:", 1);
  if (separator == std::string_view::npos) return Marker::None;
  std::string_view name = line.substr(0, separator);
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) {
    name.remove_suffix(1);
  }
  if (SameLetters(name, "BEGIN")) return Marker::Begin;
  if (SameLetters(name, "END")) return Marker::End;
  return Marker::None;
}

ParsedText ParseText(const std::string& text) {
  ParsedText parsed;
  TextLines source{text.c_str()};
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) source.Next += 3;
  icalparser* parser = icalparser_new();
  if (parser == nullptr) return parsed;
  icalparser_set_gen_data(parser, &source);
  int level = 0;
  icalcomponent* root = nullptr;
  while (char* line = icalparser_get_line(parser, NextLine)) {
    const Marker marker = MarkerOf(line);
    // The stray line's buffer must still be freed before skipping it; level stays at zero.
    if (marker == Marker::End && level == 0) {
      parsed.EndBeforeBegin = true;
      icalmemory_free_buffer(line);
      continue;
    }
    level += marker == Marker::Begin ? 1 : marker == Marker::End ? -1 : 0;
    icalcomponent* closed = icalparser_add_line(parser, line);
    icalmemory_free_buffer(line);
    if (closed == nullptr) continue;
    // The first closed component becomes the root; the second moves it and itself under a new
    // XROOT; later ones join that XROOT.
    if (root == nullptr) {
      root = closed;
    } else if (icalcomponent_isa(root) != ICAL_XROOT_COMPONENT) {
      icalcomponent* both = icalcomponent_new(ICAL_XROOT_COMPONENT);
      icalcomponent_add_component(both, root);
      icalcomponent_add_component(both, closed);
      root = both;
    } else {
      icalcomponent_add_component(root, closed);
    }
  }
  icalparser_free(parser);
  parsed.Root.reset(root);
  return parsed;
}

}  // namespace velmora
