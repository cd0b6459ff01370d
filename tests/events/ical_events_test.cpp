// Events from iCalendar text: the kinds of events, their recurrences, time
// zones, runs of months across a year's end, long events and long rules,
// each file's name and colour, files that are refused with their name and
// line, and loads on several threads at once.
#include "events/ical_events.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/event_order.h"

namespace {

using velmora::EventEntry;
using velmora::MonthRun;
using velmora::RunEvents;

// What a test compares of an entry: its place, days and summary.
struct Shown {
  int place, first, last;
  std::string summary;
  bool operator==(const Shown&) const = default;
};
void PrintTo(const Shown& s, std::ostream* out) {
  *out << s.place << ":" << s.first << "-" << s.last << " " << s.summary;
}
Shown ShownOf(const EventEntry& e) {
  return {e.Place, e.FirstDay, e.LastDay, e.Summary};
}
std::vector<Shown> ShownOf(const RunEvents& events) {
  std::vector<Shown> shown;
  for (const EventEntry& e : events.Entries) shown.push_back(ShownOf(e));
  return shown;
}
bool Holds(const RunEvents& events, const Shown& entry) {
  const std::vector<Shown> shown = ShownOf(events);
  return std::find(shown.begin(), shown.end(), entry) != shown.end();
}

std::string Calendar(const std::string& events) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + events + "END:VCALENDAR\r\n";
}

RunEvents Load(const std::string& text, MonthRun run, const std::string& zone = "UTC") {
  RunEvents events(run);
  velmora::AddEvents(events, text, "test.ics", zone);
  velmora::SortEntries(events);
  return events;
}
RunEvents Load(const std::string& text, int year = 2027, const std::string& zone = "UTC") {
  return Load(text, MonthRun::Year(year), zone);
}

std::string Fixture(const std::string& file) {
  return std::string(VELMORA_FIXTURES) + "/" + file;
}

// The marked days of a month of the run, as numbers.
std::vector<int> Marked(const RunEvents& events, int place) {
  std::vector<int> days;
  for (int d = 1; d <= 31; ++d) {
    if (events.Marked[static_cast<std::size_t>(place)][static_cast<std::size_t>(d)]) {
      days.push_back(d);
    }
  }
  return days;
}

std::vector<int> Days(int first, int last) {
  std::vector<int> days;
  for (int d = first; d <= last; ++d) days.push_back(d);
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
  const RunEvents events = Load(kSample);
  EXPECT_EQ(Marked(events, 4), std::vector<int>{1});
  EXPECT_EQ(Marked(events, 2), (std::vector<int>{1, 8, 14, 22, 29}));  // 15 excluded
  EXPECT_EQ(Marked(events, 7), (std::vector<int>{2, 3, 4, 5, 6}));     // DTEND is exclusive
  EXPECT_TRUE(Marked(events, 0).empty());
  const std::vector<Shown> march = {{2, 1, 1, "Choir"},
                                    {2, 8, 8, "Choir"},
                                    {2, 14, 14, "Birthday"},
                                    {2, 22, 22, "Choir"},
                                    {2, 29, 29, "Choir"}};
  const std::vector<Shown> shown = ShownOf(events);
  EXPECT_EQ(std::vector<Shown>(shown.begin(), shown.begin() + 5), march);
  EXPECT_EQ(shown.back(), (Shown{7, 2, 6, "Summer camp"}));
}

// What a birthday needs: the year the series began and whether it repeats
// by years; a moved instance keeps those of its series.
TEST(IcalEvents, EntriesCarryTheirSeriesStartAndWhetherItIsYearly) {
  const RunEvents events = Load(kSample);
  for (const EventEntry& e : events.Entries) {
    const std::pair<int, bool> expected =
        e.Summary == "Birthday" ? std::pair{1990, true} : std::pair{2027, false};
    EXPECT_EQ(std::pair(e.StartYear, e.Yearly), expected) << e.Summary;
    EXPECT_EQ(e.Source, 0);
  }
  // A Google export: a yearly event from 2014 whose 2014 instance is moved.
  RunEvents google(MonthRun::Year(2014));
  velmora::AddEventsFile(google, Fixture("google-calname.ics"), "America/Los_Angeles");
  ASSERT_EQ(google.Entries.size(), 1u);
  EXPECT_EQ(ShownOf(google.Entries[0]), (Shown{7, 1, 1, "Vespers for the Feast of St. Joseph"}));
  EXPECT_EQ(google.Entries[0].StartYear, 2014);
  EXPECT_TRUE(google.Entries[0].Yearly);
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
  const RunEvents night = Load(zoned, 2027, "Asia/Tokyo");  // 12:00 to 16:00 on 1 February
  EXPECT_TRUE(Marked(night, 0).empty());
  EXPECT_EQ(Marked(night, 1), std::vector<int>{1});
}

// What the designed sheets need beyond the days: whether an entry is part
// of an event of several days (a range's one-day tail in the next month),
// and a timed event's local start on its first day only.
TEST(IcalEvents, EntriesTellSeveralDaysAndATimedStart) {
  const RunEvents events = Load(
      Calendar(
          "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20270329\r\nDTEND;VALUE=DATE:20270402\r\n"
          "SUMMARY:Trip\r\nEND:VEVENT\r\n"
          "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20270505T173000Z\r\nDTEND:20270505T190000Z\r\n"
          "SUMMARY:Choir\r\nEND:VEVENT\r\n"
          "BEGIN:VEVENT\r\nUID:3\r\nDTSTART:20270630T200000Z\r\nDTEND:20270701T020000Z\r\n"
          "SUMMARY:Night\r\nEND:VEVENT\r\n"
          "BEGIN:VEVENT\r\nUID:4\r\nDTSTART;VALUE=DATE:20270810\r\nSUMMARY:Day\r\nEND:VEVENT\r\n"),
      2027, "Europe/Berlin");
  const struct {
    int place, first, last;
    const char* summary;
    bool manyDays;
    int startMinute;
  } expected[] = {
      {2, 29, 31, "Trip", true, -1},    {3, 1, 1, "Trip", true, -1},
      {4, 5, 5, "Choir", false, 1170},   // 17:30 UTC is 19:30 in Berlin
      {5, 30, 30, "Night", true, 1320},  // 22:00 in Berlin, to 04:00
      {6, 1, 1, "Night", true, -1},     {7, 10, 10, "Day", false, -1},
  };
  ASSERT_EQ(events.Entries.size(), std::size(expected));
  for (std::size_t i = 0; i < events.Entries.size(); ++i) {
    const EventEntry& e = events.Entries[i];
    const auto& x = expected[i];
    EXPECT_EQ(ShownOf(e), (Shown{x.place, x.first, x.last, x.summary})) << i;
    EXPECT_EQ(e.ManyDays, x.manyDays) << x.summary;
    EXPECT_EQ(e.StartMinute, x.startMinute) << x.summary;
  }
}

TEST(IcalEvents, DatesOutsideTheirMonthCountOn) {
  // Day 0 of January is the last of December; the 32nd of January the 1st of February.
  const RunEvents events = Load(Calendar(
      "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20270100\r\nDTEND;VALUE=DATE:20270102\r\n"
      "SUMMARY:New Year\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:2\r\nDTSTART;VALUE=DATE:20270132\r\nSUMMARY:Late\r\nEND:VEVENT\r\n"));
  EXPECT_EQ(Marked(events, 0), std::vector<int>{1});
  EXPECT_EQ(Marked(events, 1), std::vector<int>{1});
  EXPECT_EQ(ShownOf(events.Entries.front()), (Shown{0, 1, 1, "New Year"}));
}

TEST(IcalEvents, OtherYearsAreNoError) {
  EXPECT_TRUE(Load(kSample, 1985).Entries.empty());
  EXPECT_TRUE(Load(Calendar("")).Entries.empty());
}

// A run from September: places count on across the year's end, and an
// event that crosses 31 December is split at it.
TEST(IcalEvents, ARunOfMonthsAcrossTheYearsEnd) {
  const MonthRun schoolYear{2027, 8, 16};  // September 2027 to December 2028
  const RunEvents events =
      Load(kSample + Calendar("BEGIN:VEVENT\r\nUID:5\r\nDTSTART;VALUE=DATE:20271228\r\n"
                              "DTEND;VALUE=DATE:20280104\r\nSUMMARY:Ski trip\r\nEND:VEVENT\r\n"),
           schoolYear);
  ASSERT_EQ(events.Marked.size(), 16u);
  EXPECT_EQ(Marked(events, 3), Days(28, 31));  // December 2027
  EXPECT_EQ(Marked(events, 4), Days(1, 3));    // January 2028
  EXPECT_EQ(ShownOf(events),
            (std::vector<Shown>{{3, 28, 31, "Ski trip"},
                                {4, 1, 3, "Ski trip"},
                                {6, 14, 14, "Birthday"}}))  // March 2028, not March 2027
      << "the 2027 events before September are outside the run";

  // Yearly events given by DURATION, one a week from 28 December, three times
  // from 2020 (the makers of a recurrence library wrote them).
  RunEvents anniversaries({2021, 8, 16});
  velmora::AddEventsFile(anniversaries, Fixture("anniversary-new-year.ics"), "UTC");
  velmora::SortEntries(anniversaries);
  EXPECT_EQ(ShownOf(anniversaries),
            (std::vector<Shown>{{3, 28, 31, "one week"},  // 2021 into 2022
                                {4, 1, 3, "one week"},
                                {5, 27, 28, "three days"},  // 27 February to 1 March 2022
                                {6, 1, 1, "three days"},
                                {15, 28, 31, "one week"}}));  // 2022; 2023 is past the run
}

// An event is drawn on every day of the run it covers, however long.
TEST(IcalEvents, LongEventsCoverEveryDayOfTheRun) {
  struct Case {
    const char* name;
    std::string event;
    MonthRun run;
    int firstPlace, firstDay;  // where its days begin in the run; to the run's end
  };
  const Case cases[] = {
      {"TwoYearsAllDay", "DTSTART;VALUE=DATE:20260601\r\nDTEND;VALUE=DATE:20280601\r\n",
       MonthRun::Year(2027), 0, 1},
      {"FourHundredDaysFromMarch", "DTSTART;VALUE=DATE:20270301\r\nDURATION:P400D\r\n",
       MonthRun::Year(2027), 2, 1},
      {"TimedOverTwoYears", "DTSTART:20270615T120000Z\r\nDTEND:20300101T120000Z\r\n",
       MonthRun{2027, 8, 24}, 0, 1},
      {"StartedLongBefore", "DTSTART;VALUE=DATE:19000101\r\nDTEND;VALUE=DATE:21000101\r\n",
       MonthRun{2027, 8, 24}, 0, 1},
  };
  for (const Case& c : cases) {
    const RunEvents events = Load(
        Calendar("BEGIN:VEVENT\r\nUID:1\r\n" + c.event + "SUMMARY:Long\r\nEND:VEVENT\r\n"), c.run);
    for (int place = 0; place < c.run.Count; ++place) {
      const int year = c.run.YearAt(place), month = c.run.MonthAt(place);
      static const int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      int length = kLengths[month];
      if (month == 1 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) length = 29;
      const std::vector<int> expected = place < c.firstPlace
                                            ? std::vector<int>{}
                                            : Days(place == c.firstPlace ? c.firstDay : 1, length);
      EXPECT_EQ(Marked(events, place), expected) << c.name << ", place " << place;
    }
  }
}

TEST(IcalEvents, OnlyAFileWithNoCalendarIsRefused) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;
  };
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "BEGIN:VEVENT\r\n";
  // A real export cut in its middle, as a download that stopped leaves it:
  // its last line, whole or not, is where it ends.
  std::ostringstream se;
  se << std::ifstream(Fixture("holidays-se.ics"), std::ios::binary).rdbuf();
  const std::string cut = se.str().substr(0, se.str().size() / 2);
  const auto cutLines = std::count(cut.begin(), cut.end(), '\n') + (cut.back() != '\n');
  const Case cases[] = {
      {"Text", "hello\nworld\n", "test.ics:1: no calendar in it"},
      {"Empty", "", "test.ics:1: no calendar in it"},
      {"Binary", std::string("BEGIN:VCALENDAR\0\1", 17), "test.ics:1: not an iCalendar file"},
      {"OnlyAnEvent", "BEGIN:VEVENT\r\nDTSTART:20270314\r\nEND:VEVENT\r\n",
       "test.ics:1: no calendar in it"},
      {"OnlyEnds", "END:VCALENDAR\r\nEND:VEVENT\r\n", "test.ics:1: no calendar in it"},
      {"CutExport", cut,
       "test.ics:" + std::to_string(cutLines) +
           ": the file ends early: its calendar has no END:VCALENDAR"},
      {"EndsEarly", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART:20270314\r\n",
       "test.ics:4: the file ends early: its calendar has no END:VCALENDAR"},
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
// in one line with the true line of the first fault; nothing is written on
// stderr.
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
      // libical takes END in any case, with spaces before its colon.
      {"EndBeforeBeginLowerCase",
       "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nend :VTODO\r\nBEGIN:VEVENT\r\n" + march +
           "END:VEVENT\r\nEnd;X-A=1:VCALENDAR\r\n",
       "test.ics:3: skipped 1 fault, the first: encountered END before BEGIN"},
      {"UnknownZoneIsLocalTime",
       Calendar("BEGIN:VEVENT\r\nUID:1\r\nSUMMARY:Pi day\r\nDTSTART;TZID=Mars/Olympus:"
                "20270314T100000\r\nEND:VEVENT\r\n"),
       "test.ics:7: skipped 1 fault, the first: unknown time zone \"Mars/Olympus\""},
  };
  for (const Case& c : cases) {
    RunEvents events(MonthRun::Year(2027));
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(events = Load(c.text)) << c.name;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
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
  const RunEvents events = Load(text);
  EXPECT_EQ(Marked(events, 2), (std::vector<int>{14, 15}));
  EXPECT_TRUE(events.Warnings.empty());
  EXPECT_EQ(events.Sources.size(), 1u);
}

TEST(IcalEvents, CancelledEventsAreLeftOutAndSummariesKeepToOneLine) {
  const RunEvents events =
      Load(Calendar("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270314\r\nSTATUS:CANCELLED\r\n"
                    "SUMMARY:Called off\r\nEND:VEVENT\r\n"
                    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270316\r\nSTATUS:CONFIRMED\r\n"
                    "SUMMARY:Team\\nlunch \\n\\n at noon\r\nEND:VEVENT\r\n"));
  EXPECT_EQ(Marked(events, 2), std::vector<int>{16});
  ASSERT_EQ(events.Entries.size(), 1u);
  EXPECT_EQ(events.Entries[0].Summary, "Team lunch at noon");
}

// A rule cut by the cap on its instances is told whenever the cut falls
// before the run's end: before the run, or inside it.
TEST(IcalEvents, ARuleCutShortIsToldAndDoesNotHang) {
  struct Case {
    const char* name;
    std::string rule;
    MonthRun run;
    std::string warning;
    int lastPlace, lastDay;  // the last day marked; place -1 for none
  };
  const Case cases[] = {
      {"SecondlyFrom1900", "DTSTART:19000101T000000Z\r\nRRULE:FREQ=SECONDLY\r\n",
       MonthRun::Year(2027),
       "test.ics:7: the rule of \"Tick\" repeats more than 100000 times before 2027; its days "
       "in 2027 are not marked",
       -1, 0},
      {"SecondlyBeforeASchoolYear", "DTSTART:19000101T000000Z\r\nRRULE:FREQ=SECONDLY\r\n",
       MonthRun{2027, 8, 12},
       "test.ics:7: the rule of \"Tick\" repeats more than 100000 times before September 2027; "
       "its days in September 2027 to August 2028 are not marked",
       -1, 0},
      // 100,000 minutes from New Year's Day run out on 11 March.
      {"MinutelyWithinTheYear", "DTSTART:20270101T000000Z\r\nRRULE:FREQ=MINUTELY\r\n",
       MonthRun::Year(2027),
       "test.ics:7: the rule of \"Tick\" repeats more than 100000 times by 11 March 2027; its "
       "days after that are not marked",
       2, 11},
      {"MinutelyPastTheRun", "DTSTART:20270101T000000Z\r\nRRULE:FREQ=MINUTELY\r\n",
       MonthRun{2027, 0, 2}, "", 1, 28},
  };
  for (const Case& c : cases) {
    const RunEvents events = Load(
        Calendar("BEGIN:VEVENT\r\nUID:1\r\n" + c.rule + "SUMMARY:Tick\r\nEND:VEVENT\r\n"), c.run);
    if (c.warning.empty()) {
      EXPECT_TRUE(events.Warnings.empty()) << c.name << ": " << events.Warnings.at(0);
    } else {
      ASSERT_EQ(events.Warnings.size(), 1u) << c.name;
      EXPECT_EQ(events.Warnings[0], c.warning) << c.name;
    }
    int lastPlace = -1, lastDay = 0;
    for (int place = 0; place < c.run.Count; ++place) {
      const std::vector<int> days = Marked(events, place);
      if (!days.empty()) std::tie(lastPlace, lastDay) = std::pair(place, days.back());
    }
    EXPECT_EQ(std::pair(lastPlace, lastDay), std::pair(c.lastPlace, c.lastDay)) << c.name;
  }
}

TEST(IcalEvents, AFileThatIsNotARegularFileIsRefusedAtOnce) {
  RunEvents events(MonthRun::Year(2027));
  try {
    velmora::AddEventsFile(events, "/dev/zero", "UTC");
    ADD_FAILURE() << "read";
  } catch (const velmora::EventsError& e) {
    EXPECT_EQ(std::string(e.what()), "/dev/zero: not a regular file");
  }
  try {
    velmora::AddEventsFile(events, "/nonexistent/x.ics", "UTC");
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

// Loads run on several threads at once, each with faults to tell: each
// load tells its own, and the process's stderr is left where it was.
TEST(IcalEvents, LoadsOnSeveralThreadsAtOnce) {
  const std::string broken =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VTODO\r\nBEGIN:VEVENT\r\n"
      "DTSTART;VALUE=DATE:20270314\r\nSUMMARY:Pi day\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  struct stat before {};
  ASSERT_EQ(fstat(STDERR_FILENO, &before), 0);
  constexpr int kThreads = 4, kLoads = 50;
  std::vector<std::vector<std::string>> told(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kLoads; ++i) {
        RunEvents events(MonthRun::Year(2027));
        velmora::AddEvents(events, broken, "t" + std::to_string(t) + ".ics", "Europe/Berlin");
        told[static_cast<std::size_t>(t)].push_back(events.Warnings.empty() ? ""
                                                                            : events.Warnings[0]);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    const std::string expected = "t" + std::to_string(t) +
                                 ".ics:3: skipped 1 fault, the first: encountered END before BEGIN";
    EXPECT_EQ(told[static_cast<std::size_t>(t)], std::vector<std::string>(kLoads, expected));
  }
  struct stat after {};
  ASSERT_EQ(fstat(STDERR_FILENO, &after), 0);
  EXPECT_EQ(std::pair(after.st_dev, after.st_ino), std::pair(before.st_dev, before.st_ino));
}

// Each file is a source with its calendar's name and the colour it asks
// for, as exports carry them (tests/events/fixtures/ORIGINS.md).
TEST(IcalEvents, EachFileNamesItsCalendarAndColour) {
  struct Case {
    const char* file;
    std::string name, color;
    int colorLine;
  };
  const Case cases[] = {
      {"apple-ical3.ics", "Test", "#0252D4", 9},               // X-APPLE-CALENDAR-COLOR
      {"apple-macos11.ics", "Home", "#1D9BF6", 6},             // the same, CRLF
      {"rfc7986-color.ics", "RFC 7986 calendar", "black", 6},  // NAME and COLOR
      {"google-calname.ics", "Saint Marina Calendar", "", 0},  // X-WR-CALNAME only
      {"thunderbird.ics", "thunderbird", "", 0},               // neither: the file's name
  };
  RunEvents events(MonthRun::Year(2027));
  for (const Case& c : cases) {
    const std::int32_t source = velmora::AddEventsFile(events, Fixture(c.file), "UTC");
    ASSERT_EQ(source + 1, static_cast<std::int32_t>(events.Sources.size())) << c.file;
    const velmora::EventSource& s = events.Sources.back();
    EXPECT_EQ(s.Path, Fixture(c.file));
    EXPECT_EQ(std::tuple(s.Name, s.Color, s.ColorLine), std::tuple(c.name, c.color, c.colorLine))
        << c.file;
  }
  // Entries know their file.
  RunEvents two(MonthRun::Year(2027));
  velmora::AddEvents(two, kSample, "family.ics", "UTC");
  velmora::AddEvents(
      two,
      "BEGIN:VCALENDAR\r\nX-WR-CALNAME:Office\\, 3rd floor\r\nCOLOR:#00FF00\r\n"
      "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270314\r\nSUMMARY:Audit\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\n",
      "office.ics", "UTC");
  EXPECT_EQ(two.Sources[0].Name, "family");
  EXPECT_EQ(two.Sources[1].Name, "Office, 3rd floor");
  EXPECT_EQ(two.Sources[1].Color, "#00FF00");
  for (const EventEntry& e : two.Entries) EXPECT_EQ(e.Source, e.Summary == "Audit" ? 1 : 0);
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
    std::vector<Shown> expected;                // among the entries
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
      // 14:00 in Paris is 8:00 in New York; the file's own zones are used.
      {"apple-ical3.ics",
       2009,
       "America/New_York",
       {{3, 30, 30, "Paris Event"}, {3, 30, 30, "UTC Event"}},
       {},
       ""},
      {"apple-macos11.ics", 2021, "Asia/Tokyo", {{3, 1, 1, "New Event"}}, {{2, 31}}, ""},
  };
  for (const Case& c : cases) {
    RunEvents events(MonthRun::Year(c.year));
    const std::string path = Fixture(c.file);
    ASSERT_NO_THROW(velmora::AddEventsFile(events, path, c.zone)) << c.file;
    EXPECT_FALSE(events.Entries.empty()) << c.file;
    for (const Shown& entry : c.expected) {
      EXPECT_TRUE(Holds(events, entry))
          << c.file << ": " << entry.summary << " on " << entry.first << "/" << entry.place + 1;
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
