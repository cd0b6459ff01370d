// How events show: the colours files give (as exports write them) or the
// palette's, and a birthday's age.
#include "compose/event_notes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using velmora::EventEntry;
using velmora::EventSource;
using velmora::kEventPalette;

TEST(EventNotes, CalendarColoursAsFilesWriteThem) {
  struct Case {
    std::string text;
    std::optional<TColor> color;
  };
  const Case cases[] = {
      {"#1BADF8", RGB(0x1b, 0xad, 0xf8)},
      {"#0252d4", RGB(0x02, 0x52, 0xd4)},
      {"#34C759FF", RGB(0x34, 0xc7, 0x59)},  // Apple's opacity at the end, not Qt's at the front
      {"black", RGB(0, 0, 0)},
      {"Crimson", RGB(0xdc, 0x14, 0x3c)},  // CSS names in any case
      {"darkorange", RGB(0xff, 0x8c, 0x00)},
      {"", std::nullopt},
      {"banana", std::nullopt},
      {"transparent", std::nullopt},
      {"#fff", std::nullopt},  // short forms are not written by calendars
      {"#12345", std::nullopt},
      {"#ggg000", std::nullopt},
      {"rgb(1,2,3)", std::nullopt},
      {"dark orange", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(velmora::ReadCalendarColor(c.text), c.color) << c.text;
}

// A file's own colour wins; the others take the palette in turn, and one
// that cannot be read is told once and takes the palette's next.
TEST(EventNotes, FilesTakeTheirOwnColourOrThePalettes) {
  const std::vector<EventSource> sources = {
      {"family.ics", "family", "", 0},
      {"apple.ics", "Home", "#1D9BF6", 6},
      {"office.ics", "Office", "not a colour", 4},
      {"rfc.ics", "RFC 7986 calendar", "black", 6},
      {"choir.ics", "choir", "", 0},
  };
  std::vector<std::string> warnings;
  EXPECT_EQ(velmora::SourceColors(sources, warnings),
            (std::vector<TColor>{kEventPalette[0], RGB(0x1d, 0x9b, 0xf6), kEventPalette[1],
                                 RGB(0, 0, 0), kEventPalette[2]}));
  EXPECT_EQ(warnings, std::vector<std::string>{
                          "office.ics:4: the calendar's colour \"not a colour\" is not a colour "
                          "name or #rrggbb; its events are drawn in #1b7f3a"});
  // The palette goes round when files outnumber it.
  std::vector<EventSource> many(kEventPalette.size() + 1, EventSource{"a.ics", "a", "", 0});
  EXPECT_EQ(velmora::SourceColors(many, warnings).back(), kEventPalette[0]);
}

// Every colour of the palette reads on white: a contrast of at least 4.5 to 1.
TEST(EventNotes, ThePaletteReadsOnWhite) {
  const auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  for (TColor color : kEventPalette) {
    const double luminance = 0.2126 * linear(RedOf(color)) + 0.7152 * linear(GreenOf(color)) +
                             0.0722 * linear(BlueOf(color));
    EXPECT_GE(1.05 / (luminance + 0.05), 4.5) << std::hex << color;
  }
  EXPECT_EQ(kEventPalette[0], 0xC0601Fu) << "a single file keeps the event colour it always had";
}

TEST(EventNotes, BirthdaysShowTheAgeReached) {
  struct Case {
    const char* name;
    EventEntry entry;
    bool birthday;
    int year;
    std::string text;
  };
  const Case cases[] = {
      {"Yearly", {2, 14, 14, "Anna", 0, 1987, true}, true, 2027, "Anna (40)"},
      {"FirstBirthday", {2, 14, 14, "Ben", 0, 2026, true}, true, 2027, "Ben (1)"},
      {"DatedThisYear", {2, 14, 14, "Cleo", 0, 2027, true}, true, 2027, "Cleo"},
      {"NotYearly", {2, 14, 14, "Party", 0, 1987, false}, true, 2027, "Party"},
      {"NotABirthdaysFile", {2, 14, 14, "Anna", 0, 1987, true}, false, 2027, "Anna"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(velmora::NoteName(c.entry, c.birthday, c.year), c.text) << c.name;
  }
}

}  // namespace
