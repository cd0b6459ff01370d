// Events from iCalendar text: the kinds of events, their recurrences, time
// zones, and files that are refused with their name and line.
#include "events/ical_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using velmora::EventEntry;
using velmora::YearEvents;

std::string Calendar(const std::string& events) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + events + "END:VCALENDAR\r\n";
}

YearEvents Load(const std::string& text, int year = 2027, const std::string& zone = "UTC") {
  YearEvents events;
  velmora::AddEvents(events, text, "test.ics", year, zone);
  velmora::SortEntries(events);
  return events;
}

// The marked days of a month, as numbers.
std::vector<int> Marked(const YearEvents& events, int im) {
  std::vector<int> days;
  for (int d = 1; d <= 31; ++d) {
    if (events.Marked[static_cast<std::size_t>(im)][static_cast<std::size_t>(d)]) days.push_back(d);
  }
  return days;
}

const std::string kSample = Calendar(
    "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20270501\r\nSUMMARY:Labour Day\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:2\r\nDTSTART;VALUE=DATE:19900314\r\nRRULE:FREQ=YEARLY\r\n"
    "SUMMARY:Birthday\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:3\r\nDTSTART;VALUE=DATE:20270802\r\nDTEND;VALUE=DATE:20270807\r\n"
    "SUMMARY:Summer\r\n  camp\r\nX-EXTRA-THING:ignored\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:4\r\nDTSTART:20270301T180000Z\r\nDTEND:20270301T190000Z\r\n"
    "RRULE:FREQ=WEEKLY;COUNT=5\r\nEXDATE:20270315T180000Z\r\nSUMMARY:Choir\r\nEND:VEVENT\r\n");

TEST(IcalEvents, AllDayYearlyMultiDayAndWeeklyWithAnExcludedDate) {
  const YearEvents events = Load(kSample);
  EXPECT_EQ(Marked(events, 4), std::vector<int>{1});
  EXPECT_EQ(Marked(events, 2), (std::vector<int>{1, 8, 14, 22, 29}));  // 15 excluded
  EXPECT_EQ(Marked(events, 7), (std::vector<int>{2, 3, 4, 5, 6}));     // DTEND is exclusive
  EXPECT_TRUE(Marked(events, 0).empty());
  const std::vector<EventEntry> march = {{2, 1, 1, "Choir"},
                                         {2, 8, 8, "Choir"},
                                         {2, 14, 14, "Birthday"},
                                         {2, 22, 22, "Choir"},
                                         {2, 29, 29, "Choir"}};
  EXPECT_EQ(std::vector<EventEntry>(events.Entries.begin(), events.Entries.begin() + 5), march);
  EXPECT_EQ(events.Entries.back(), (EventEntry{7, 2, 6, "Summer camp"}));
}

TEST(IcalEvents, TimesAreSeenInTheChosenZone) {
  // 23:30 UTC on 31 January is already 1 February in Berlin.
  const std::string late = Calendar(
      "BEGIN:VEVENT\r\nUID:1\r\nDTSTART:20270131T233000Z\r\nSUMMARY:Late\r\nEND:VEVENT\r\n");
  EXPECT_EQ(Marked(Load(late, 2027, "UTC"), 0), std::vector<int>{31});
  EXPECT_EQ(Marked(Load(late, 2027, "Europe/Berlin"), 1), std::vector<int>{1});
  // A TZID the file defines with the zone name libical knows.
  const std::string zoned = Calendar(
      "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;TZID=America/New_York:20270131T220000\r\n"
      "DTEND;TZID=America/New_York:20270201T020000\r\nSUMMARY:Night\r\nEND:VEVENT\r\n");
  const YearEvents night = Load(zoned, 2027, "Asia/Tokyo");  // 12:00 to 16:00 on 1 February
  EXPECT_TRUE(Marked(night, 0).empty());
  EXPECT_EQ(Marked(night, 1), std::vector<int>{1});
}

TEST(IcalEvents, DatesOutsideTheirMonthCountOn) {
  // Day 0 of January is the last of December; the 32nd of January the 1st of February.
  const YearEvents events = Load(Calendar(
      "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20270100\r\nDTEND;VALUE=DATE:20270102\r\n"
      "SUMMARY:New Year\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:2\r\nDTSTART;VALUE=DATE:20270132\r\nSUMMARY:Late\r\nEND:VEVENT\r\n"));
  EXPECT_EQ(Marked(events, 0), std::vector<int>{1});
  EXPECT_EQ(Marked(events, 1), std::vector<int>{1});
  EXPECT_EQ(events.Entries.front(), (EventEntry{0, 1, 1, "New Year"}));
}

TEST(IcalEvents, OtherYearsAreNoError) {
  EXPECT_TRUE(Load(kSample, 1985).Entries.empty());
  EXPECT_TRUE(Load(Calendar("")).Entries.empty());
}

TEST(IcalEvents, OnlyAFileWithNoCalendarIsRefused) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  };
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "BEGIN:VEVENT\r\n";
  const Case cases[] = {
      {"Text", "hello\nworld\n", "test.ics:1: no calendar in it"},
      {"Empty", "", "test.ics:1: no calendar in it"},
      {"Binary", std::string("BEGIN:VCALENDAR\0\1", 17), "test.ics:1: not an iCalendar file"},
      {"OnlyAnEvent", "BEGIN:VEVENT\r\nDTSTART:20270314\r\nEND:VEVENT\r\n",
       "test.ics:1: no calendar in it"},
      // Walked by libical, so many open blocks would exhaust the stack.
      {"NestedPastReason", "BEGIN:VCALENDAR\r\n" + deep, "test.ics:65: components nested deeper"},
  };
  for (const Case& c : cases) {
    try {
      Load(c.text);
      ADD_FAILURE() << c.name << ": loaded";
    } catch (const velmora::EventsError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.name << ": " << e.what();
    }
  }
}

// What libical cannot read is passed over, as calendar programs do, and told
// in one line with the true line of the first fault.
TEST(IcalEvents, FaultsAreSkippedAndToldOnceWithTheirFirstLine) {
  const std::string march = "DTSTART;VALUE=DATE:20270314\r\nSUMMARY:Pi day\r\n";
  struct Case {
    const char* name;
    std::string text;
    std::string warning;
  };
  const Case cases[] = {
      {"EmptyProperties",
       "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nX-WR-CALDESC:\r\nBEGIN:VEVENT\r\nUID:1\r\n" + march +
           "DESCRIPTION:\r\nLOCATION:\r\nURL:\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
       "test.ics:3: skipped 4 faults, the first: no value for X-WR-CALDESC"},
      {"BrokenLine",
       Calendar("BEGIN:VEVENT\r\nUID:1\r\n" + march + "THIS IS BROKEN\r\nEND:VEVENT\r\n"),
       "test.ics:8: skipped 1 fault, the first: "},
      {"EndBeforeBegin",
       "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VTODO\r\nBEGIN:VEVENT\r\n" + march +
           "END:VEVENT\r\nEND:VCALENDAR\r\n",
       "test.ics:3: skipped 1 fault, the first: encountered END before BEGIN"},
      {"UnknownZoneIsLocalTime",
       Calendar("BEGIN:VEVENT\r\nUID:1\r\nSUMMARY:Pi day\r\nDTSTART;TZID=Mars/Olympus:"
                "20270314T100000\r\nEND:VEVENT\r\n"),
       "test.ics:7: skipped 1 fault, the first: unknown time zone \"Mars/Olympus\""},
  };
  for (const Case& c : cases) {
    YearEvents events;
    ASSERT_NO_THROW(events = Load(c.text)) << c.name;
    EXPECT_EQ(Marked(events, 2), std::vector<int>{14}) << c.name;
    ASSERT_EQ(events.Warnings.size(), 1u) << c.name;
    EXPECT_EQ(events.Warnings[0].rfind(c.warning, 0), 0u) << c.name << ": " << events.Warnings[0];
  }
  EXPECT_TRUE(Load(Calendar("BEGIN:VEVENT\r\n" + march + "END:VEVENT\r\n")).Warnings.empty());
}

TEST(IcalEvents, EveryCalendarOfAFileCounts) {
  const std::string text =
      Calendar("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270314\r\nSUMMARY:One\r\nEND:VEVENT\r\n") +
      Calendar("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270315\r\nSUMMARY:Two\r\nEND:VEVENT\r\n");
  const YearEvents events = Load(text);
  EXPECT_EQ(Marked(events, 2), (std::vector<int>{14, 15}));
  EXPECT_TRUE(events.Warnings.empty());
}

TEST(IcalEvents, CancelledEventsAreLeftOutAndSummariesKeepToOneLine) {
  const YearEvents events =
      Load(Calendar("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270314\r\nSTATUS:CANCELLED\r\n"
                    "SUMMARY:Called off\r\nEND:VEVENT\r\n"
                    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270316\r\nSTATUS:CONFIRMED\r\n"
                    "SUMMARY:Team\\nlunch \\n\\n at noon\r\nEND:VEVENT\r\n"));
  EXPECT_EQ(Marked(events, 2), std::vector<int>{16});
  ASSERT_EQ(events.Entries.size(), 1u);
  EXPECT_EQ(events.Entries[0].Summary, "Team lunch at noon");
}

TEST(IcalEvents, ARuleCutShortBeforeTheYearIsToldAndDoesNotHang) {
  const YearEvents events =
      Load(Calendar("BEGIN:VEVENT\r\nUID:1\r\nDTSTART:19000101T000000Z\r\nRRULE:FREQ=SECONDLY\r\n"
                    "SUMMARY:Tick\r\nEND:VEVENT\r\n"));
  EXPECT_TRUE(Marked(events, 0).empty());  // the rule never reaches 2027
  ASSERT_EQ(events.Warnings.size(), 1u);
  EXPECT_EQ(events.Warnings[0],
            "test.ics:7: the rule of \"Tick\" repeats more than 100000 times before 2027; its "
            "days in 2027 are not marked");
}

TEST(IcalEvents, AFileThatIsNotARegularFileIsRefusedAtOnce) {
  YearEvents events;
  try {
    velmora::AddEventsFile(events, "/dev/zero", 2027, "UTC");
    ADD_FAILURE() << "read";
  } catch (const velmora::EventsError& e) {
    EXPECT_EQ(std::string(e.what()), "/dev/zero: not a regular file");
  }
  try {
    velmora::AddEventsFile(events, "/nonexistent/x.ics", 2027, "UTC");
    ADD_FAILURE() << "read";
  } catch (const velmora::EventsError& e) {
    EXPECT_EQ(std::string(e.what()), "/nonexistent/x.ics: No such file or directory");
  }
}

TEST(IcalEvents, TimeZones) {
  EXPECT_TRUE(velmora::IsKnownTimeZone("Europe/Berlin"));
  EXPECT_TRUE(velmora::IsKnownTimeZone("UTC"));
  EXPECT_FALSE(velmora::IsKnownTimeZone("Mars/Olympus"));
  EXPECT_FALSE(velmora::SystemTimeZone().empty());
}

// Exports of calendar programs and published holiday calendars, as their
// makers wrote them (tests/events/fixtures/ORIGINS.md says where each is
// from). Each loads; its events stand on their days; what libical could not
// read is told once, with the file's own line.
TEST(IcalEvents, RealExportsLoad) {
  struct Case {
    const char* file;
    int year;
    std::string zone;
    std::vector<EventEntry> expected;           // among the entries
    std::vector<std::pair<int, int>> unmarked;  // month (0-11), day
    std::string warning;                        // "" for none
  };
  const Case cases[] = {
      // A monthly rule with its December instance moved from the 31st to the 17th.
      {"google-export.ics",
       2021,
       "Europe/Berlin",
       {{10, 26, 26, "Karaoke"}, {11, 17, 17, "Karaoke"}},
       {{11, 31}},
       "google-export.ics:37: skipped 2 faults, the first: no value for LOCATION"},
      {"outlook-2010.ics",
       2024,
       "UTC",
       {{9, 4, 4, "outlook event with alarm"}},
       {},
       "outlook-2010.ics:83: skipped 1 fault, the first: no value for LOCATION"},
      // A daily rule whose second instance is cancelled.
      {"thunderbird.ics",
       2020,
       "Europe/Berlin",
       {{0, 28, 28, "one is cancelled"}, {0, 30, 30, "one is cancelled"}},
       {{0, 29}},
       "thunderbird.ics:44: skipped 3 faults, the first: no value for LOCATION"},
      // Two calendars in one file, with empty lines inside folded ones.
      {"thunderbird-stream.ics", 2003, "UTC", {{11, 25, 25, "Christmas again!"}}, {}, ""},
      {"sunbird-cut.ics", 2003, "UTC", {}, {}, ""},
      {"evolution.ics",
       2021,
       "UTC",
       {{2, 31, 31, "Webinar - Middle East M&A: How new tax rules impact M&A deals"}},
       {},
       ""},
      {"korganizer-lowercase.ics", 2027, "UTC", {{0, 16, 16, "Ted's Birthday"}}, {}, ""},
      // The file holds libical's own notes (X-LIC-ERROR) from its making:
      // they are its properties, not faults of its text.
      {"holidays-au.ics", 2021, "UTC", {{3, 5, 5, "Easter Monday"}}, {}, ""},
      {"holidays-au-ical.ics", 2027, "UTC", {{0, 26, 26, "Australia Day"}}, {}, ""},
      // Midsummer's Eve: the Friday from the 19th to the 25th of June.
      {"holidays-se.ics",
       2027,
       "UTC",
       {{0, 6, 6, "Trettondedag jul"}, {5, 25, 25, "Midsommarafton"}},
       {},
       ""},
      {"holidays-jp.ics", 2026, "UTC", {{0, 1, 1, "元日"}}, {}, ""},
  };
  for (const Case& c : cases) {
    YearEvents events;
    const std::string path = std::string(VELMORA_FIXTURES) + "/" + c.file;
    ASSERT_NO_THROW(velmora::AddEventsFile(events, path, c.year, c.zone)) << c.file;
    EXPECT_FALSE(events.Entries.empty()) << c.file;
    for (const EventEntry& entry : c.expected) {
      EXPECT_NE(std::find(events.Entries.begin(), events.Entries.end(), entry),
                events.Entries.end())
          << c.file << ": " << velmora::EntryText(entry) << " in month " << entry.Month + 1;
    }
    for (const auto& [month, day] : c.unmarked) {
      EXPECT_FALSE(events.Marked[static_cast<std::size_t>(month)][static_cast<std::size_t>(day)])
          << c.file << ": " << day << "/" << month + 1;
    }
    if (c.warning.empty()) {
      EXPECT_TRUE(events.Warnings.empty()) << c.file << ": " << events.Warnings.at(0);
    } else {
      ASSERT_EQ(events.Warnings.size(), 1u) << c.file;
      EXPECT_EQ(events.Warnings[0],
                path.substr(0, path.size() - std::string(c.file).size()) + c.warning)
          << c.file;
    }
  }
}

}  // namespace
