// The holiday data against lists that nobody here wrote (fixtures/ORIGINS):
// the same days, or a written reason where the law and the list differ.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "holidays/astronomy.h"
#include "holidays/holiday_catalog.h"
#include "holidays/other_calendars.h"

namespace {

using velmora::CivilDate;

CivilDate Date(const std::string& text) {
  return {std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))};
}

// The lines of a fixture, comments left out.
std::vector<std::string> Lines(const std::string& name) {
  std::ifstream file(std::string(VELMORA_FIXTURES) + "/" + name);
  EXPECT_TRUE(file) << name;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

std::set<CivilDate> PublicDays(const std::string& code, std::int32_t from, std::int32_t to) {
  std::set<CivilDate> days;
  for (std::int32_t year = from; year <= to; ++year) {
    for (const auto& h :
         velmora::HolidaysInYear(velmora::HolidayCatalog::BuiltIn().Resolved(code), year, "")) {
      if (h.Public) days.insert(h.Date);
    }
  }
  return days;
}

TEST(Reference, JapanAsTheCabinetOfficeLists2016To2026) {
  std::set<CivilDate> published;
  for (const std::string& line : Lines("jp-cabinet-office-2016-2026.txt")) {
    published.insert(Date(line));
  }
  EXPECT_EQ(published.size(), 202u);
  // The same days: the equinoxes, the substitute days, the days between two
  // holidays (2019's Golden Week, 2026-09-22) and the moved ones of 2020-21.
  EXPECT_EQ(PublicDays("JP", 2016, 2026), published);
}

TEST(Reference, ChineseMonthsAsTheHongKongObservatoryTablesGiveThem) {
  velmora::OtherCalendar chinese(velmora::CalendarSystem::Chinese);
  std::int32_t months = 0, terms = 0;
  for (const std::string& line : Lines("hko-lunar-months.txt")) {
    std::istringstream words(line);
    std::string kind, date, value;
    words >> kind >> date >> value;
    const std::int64_t day = velmora::DaysFromCivil(Date(date));
    SCOPED_TRACE(line);
    if (kind == "month") {
      const velmora::OtherDate lunar = chinese.DateOf(day);
      EXPECT_EQ(lunar.Day, 1);
      EXPECT_EQ(lunar.LeapMonth, value[0] == 'L');
      EXPECT_EQ(lunar.Month, std::stoi(value[0] == 'L' ? value.substr(1) : value));
      ++months;
    } else {
      const double moment = velmora::SunReachesLongitude(Date(date).Year, std::stod(value));
      EXPECT_EQ(velmora::DayAtOffset(moment, 8 * 60), Date(date));
      ++terms;
    }
  }
  EXPECT_EQ(months, 101);
  EXPECT_EQ(terms, 27);
}

TEST(Reference, ChinasStatutoryDaysFollowTheLunarMonths) {
  // From the months above: Spring Festival (eve and the first three days
  // since 2025), Qingming, Dragon Boat (5th of the 5th month), Mid-Autumn
  // (15th of the 8th), besides the fixed days. In 2031 Mid-Autumn falls on
  // National Day.
  struct Case {
    std::int32_t Year;
    std::vector<CivilDate> Lunar;
  };
  for (const Case& c : {
           Case{2027,
                {{2027, 2, 5},
                 {2027, 2, 6},
                 {2027, 2, 7},
                 {2027, 2, 8},
                 {2027, 4, 5},
                 {2027, 6, 9},
                 {2027, 9, 15}}},
           Case{2031,
                {{2031, 1, 22},
                 {2031, 1, 23},
                 {2031, 1, 24},
                 {2031, 1, 25},
                 {2031, 4, 5},
                 {2031, 6, 24},
                 {2031, 10, 1}}},
           Case{2038,
                {{2038, 2, 3},
                 {2038, 2, 4},
                 {2038, 2, 5},
                 {2038, 2, 6},
                 {2038, 4, 5},
                 {2038, 6, 7},
                 {2038, 9, 13}}},
       }) {
    std::set<CivilDate> expected(c.Lunar.begin(), c.Lunar.end());
    for (const CivilDate& fixed :
         {CivilDate{c.Year, 1, 1}, CivilDate{c.Year, 5, 1}, CivilDate{c.Year, 5, 2},
          CivilDate{c.Year, 10, 1}, CivilDate{c.Year, 10, 2}, CivilDate{c.Year, 10, 3}}) {
      expected.insert(fixed);
    }
    EXPECT_EQ(PublicDays("CN", c.Year, c.Year), expected) << c.Year;
  }
}

TEST(Reference, ScotlandsWeekdayBankHolidaysAreAllThere) {
  // gov.uk lists the weekday days off only; the data also lists Christmas
  // or New Year on a weekend itself, as the calendar shows it.
  const std::set<CivilDate> days = PublicDays("GB-SCT", 2021, 2027);
  for (const std::string& line : Lines("gb-sct-govuk.txt")) {
    EXPECT_TRUE(days.count(Date(line))) << line;
  }
}

TEST(Reference, StateOfficesCloseOnTheDaysTheStatesListed) {
  // Each state's list for a year against the data's weekday days off that
  // year (a holiday on a weekend stands in the data besides its observed
  // weekday; the lists give the weekday only). Where the data leaves a day
  // out on purpose, the reason is written here.
  std::map<std::pair<std::string, std::int32_t>, std::set<CivilDate>> listed;
  for (const std::string& line : Lines("us-state-offices.txt")) {
    const CivilDate day = Date(line.substr(line.find(' ') + 1));
    listed[{line.substr(0, line.find(' ')), day.Year}].insert(day);
  }
  const std::set<std::pair<std::string, CivilDate>> leftOut = {
      // Indiana's Governor puts Washington's Birthday on a day by Christmas
      // that changes from year to year.
      {"US-IN", {2014, 12, 26}},
      {"US-IN", {2015, 12, 24}},
      {"US-IN", {2019, 12, 24}},
      // Return Day holds in Sussex County from noon only: an observance.
      {"US-DE", {2016, 11, 10}},
      // Mardi Gras holds in two counties only: an observance; Juneteenth and
      // the day after Thanksgiving were the Governor's by memo that year.
      {"US-AL", {2023, 2, 21}},
      {"US-AL", {2023, 6, 19}},
      {"US-AL", {2023, 11, 24}},
  };
  EXPECT_EQ(listed.size(), 16u);
  for (const auto& [key, days] : listed) {
    const auto& [code, year] = key;
    std::set<CivilDate> expected;
    for (const CivilDate& day : days) {
      if (!leftOut.count({code, day})) expected.insert(day);
    }
    std::set<CivilDate> weekdays;
    for (const CivilDate& day : PublicDays(code, year, year)) {
      const std::int32_t weekday = velmora::WeekdayOf(velmora::DaysFromCivil(day));
      if (weekday != 0 && weekday != 6) weekdays.insert(day);
    }
    EXPECT_EQ(weekdays, expected) << code << " " << year;
  }
}

TEST(Reference, CantonsAsTheirListsGiveThem) {
  // Each canton's year: its public days are the list's whole-canton days, and
  // a day the list marks as held in part (of the canton or of the day) is an
  // observance, not missing.
  std::map<std::pair<std::string, std::int32_t>, std::set<CivilDate>> listedPublic;
  std::map<std::pair<std::string, std::int32_t>, std::set<CivilDate>> listedInPart;
  for (const std::string& line : Lines("ch-canton-lists.txt")) {
    std::istringstream words(line);
    std::string code, date, kind;
    words >> code >> date >> kind;
    const CivilDate day = Date(date);
    listedPublic[{code, day.Year}];
    (kind == "public" ? listedPublic : listedInPart)[{code, day.Year}].insert(day);
  }
  for (const auto& [key, days] : listedPublic) {
    const auto& [code, year] = key;
    SCOPED_TRACE(code + " " + std::to_string(year));
    EXPECT_EQ(PublicDays(code, year, year), days);
    std::set<CivilDate> observed;
    for (const auto& h :
         velmora::HolidaysInYear(velmora::HolidayCatalog::BuiltIn().Resolved(code), year, "")) {
      if (!h.Public) observed.insert(h.Date);
    }
    for (const CivilDate& day : listedInPart[key]) {
      EXPECT_TRUE(observed.count(day)) << day.Month << "-" << day.Day;
    }
  }
}

TEST(Reference, TheNaefelserFahrtLeavesHolyWeek) {
  // The first Thursday in April, a week later when that is Maundy Thursday
  // (2021, 2023); dates as reported (fixtures/ORIGINS).
  struct Case {
    CivilDate Fahrt;
    std::optional<CivilDate> NotOn;
  };
  for (const Case& c : {Case{{2021, 4, 8}, CivilDate{2021, 4, 1}}, Case{{2022, 4, 7}, {}},
                        Case{{2023, 4, 13}, CivilDate{2023, 4, 6}}, Case{{2027, 4, 1}, {}}}) {
    const std::set<CivilDate> days = PublicDays("CH-GL", c.Fahrt.Year, c.Fahrt.Year);
    EXPECT_TRUE(days.count(c.Fahrt)) << c.Fahrt.Year;
    if (c.NotOn) {
      EXPECT_FALSE(days.count(*c.NotOn)) << c.Fahrt.Year;
    }
  }
}

TEST(Reference, TheSpanishCommunitiesOwnDaysFixedByLaw) {
  for (const std::string& line : Lines("es-community-days.txt")) {
    const std::string code = line.substr(0, line.find(' '));
    const CivilDate day = Date(line.substr(line.find(' ') + 1));
    EXPECT_TRUE(PublicDays(code, day.Year, day.Year).count(day)) << line;
  }
}

}  // namespace
