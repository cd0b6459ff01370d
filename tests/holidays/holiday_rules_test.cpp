// The rule format: each form of date read and found in a year, the lines
// it refuses, named by their line, and a file's header read alone.
#include "holidays/holiday_rules.h"

#include <gtest/gtest.h>

#include "holidays/civil_date.h"
#include "holidays/holiday_catalog.h"
#include "holidays/holiday_eval.h"

namespace {

using velmora::CivilDate;
using velmora::ParseRegionRules;

const char* kHeader = "region XX\nname en: Test\nlanguage en\nsource a test\n";

velmora::RegionRules Parse(const std::string& holidays) {
  return ParseRegionRules(std::string(kHeader) + holidays);
}

std::vector<CivilDate> DaysOf(const std::string& date, std::int32_t year) {
  const auto rules = Parse("public " + date + " = en: X\n");
  std::vector<CivilDate> dates;
  velmora::CalendarSet calendars;
  for (std::int64_t day : velmora::RuleDays(rules.Holidays.at(0).Date, year, calendars)) {
    dates.push_back(velmora::CivilFromDays(day));
  }
  return dates;
}

TEST(HolidayRules, EveryFormOfDateFallsOnItsDay) {
  struct Case {
    const char* Date;
    std::int32_t Year;
    CivilDate Expected;
  };
  for (const Case& c : {
           Case{"01-06", 2027, {2027, 1, 6}},
           Case{"2022-09-19", 2022, {2022, 9, 19}},
           Case{"11/thu#4", 2027, {2027, 11, 25}},  // Thanksgiving
           Case{"05/mon#-1", 2027, {2027, 5, 31}},  // the last Monday of May
           Case{"08/mon#1", 2027, {2027, 8, 2}},
           Case{"sat>=06-20", 2027, {2027, 6, 26}},  // Midsummer Day in Sweden
           Case{"mon<=05-24", 2027, {2027, 5, 24}},  // Victoria Day, on the 24th itself
           Case{"mon<=05-24", 2026, {2026, 5, 18}},
           Case{"wed<=11-22", 2027, {2027, 11, 17}},
           Case{"easter-2", 2027, {2027, 3, 26}},
           Case{"easter+39", 2027, {2027, 5, 6}},
           Case{"orthodox+1", 2027, {2027, 5, 3}},
           Case{"hebrew:tishri-01", 2027, {2027, 10, 2}},
           Case{"hebrew:nisan-15", 2027, {2027, 4, 22}},
           Case{"chinese:01-01-1", 2027, {2027, 2, 5}},  // New Year's Eve
           Case{"chinese:08-15", 2031, {2031, 10, 1}},
           Case{"persian:01-01", 2027, {2027, 3, 21}},  // Nowruz
           Case{"sun:0@+9", 2027, {2027, 3, 21}},
           Case{"11/thu#4+1", 2027, {2027, 11, 26}},  // an offset after any date
       }) {
    SCOPED_TRACE(c.Date);
    EXPECT_EQ(DaysOf(c.Date, c.Year), std::vector<CivilDate>{c.Expected});
  }
}

TEST(HolidayRules, DatesThatAreNotInTheYearGiveNone) {
  EXPECT_TRUE(DaysOf("2022-09-19", 2027).empty());
  EXPECT_TRUE(DaysOf("02-29", 2027).empty());
  EXPECT_EQ(DaysOf("02-29", 2028), (std::vector<CivilDate>{{2028, 2, 29}}));
  // Adar I exists only in a leap year of the Hebrew calendar (5787 is one).
  EXPECT_EQ(DaysOf("hebrew:adar1-14", 2027).size(), 1u);
  EXPECT_TRUE(DaysOf("hebrew:adar1-14", 2028).empty());
}

TEST(HolidayRules, ALunarDateCanFallTwiceInAYear) {
  // The Islamic year is eleven days shorter: 1 Shawwal fell in January and
  // in December of 2000.
  const auto dates = DaysOf("islamic-civil:10-01", 2000);
  ASSERT_EQ(dates.size(), 2u);
  EXPECT_EQ(dates[0].Month, 1);
  EXPECT_EQ(dates[1].Month, 12);
}

TEST(HolidayRules, OptionsAndNames) {
  const auto rules = Parse(
      "observance 12-24 id=eve from=1990 until=2030 except=2000,2001 "
      "move=sat>fri substitute=sun>mon = de: Heiligabend | en: Christmas Eve\n");
  const velmora::HolidayRule& rule = rules.Holidays.at(0);
  EXPECT_FALSE(rule.Public);
  EXPECT_EQ(rule.Id, "eve");
  EXPECT_FALSE(velmora::RuleHolds(rule, 1989));
  EXPECT_TRUE(velmora::RuleHolds(rule, 1990));
  EXPECT_FALSE(velmora::RuleHolds(rule, 2001));
  EXPECT_TRUE(velmora::RuleHolds(rule, 2030));
  EXPECT_FALSE(velmora::RuleHolds(rule, 2031));
  EXPECT_EQ(velmora::NameIn(rule.Names, "en", "de"), "Christmas Eve");
  EXPECT_EQ(velmora::NameIn(rule.Names, "fr", "de"), "Heiligabend");
  EXPECT_EQ(rule.Line, 5);
}

TEST(HolidayRules, LinesItCannotReadAreNamed) {
  struct Case {
    const char* Line;
    const char* Says;
  };
  for (const Case& c : {
           Case{"public 13-01 = en: X", "month"},
           Case{"public 1-1 = en: X", "MM-DD"},
           Case{"public 05/mon#6 = en: X", "MM/ddd#N"},
           Case{"public 05/mun#1 = en: X", "weekday"},
           Case{"public easter+x = en: X", "offset"},
           Case{"public mars:01-01 = en: X", "calendar"},
           Case{"public hebrew:adar3-01 = en: X", "Hebrew month"},
           Case{"public sun:0 = en: X", "@ZONE"},
           Case{"public 01-01 when=always = en: X", "option"},
           Case{"public 01-01 substitute=sat = en: X", "ddd>ddd"},
           Case{"public 01-01", "names"},
           Case{"public 01-01 = Neujahr", "LANGUAGE: NAME"},
           Case{"holiday 01-01 = en: X", "keyword"},
       }) {
    SCOPED_TRACE(c.Line);
    try {
      Parse(c.Line);
      ADD_FAILURE() << "read";
    } catch (const velmora::HolidayDataError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.rfind("line 5: ", 0), 0u) << message;
      EXPECT_NE(message.find(c.Says), std::string::npos) << message;
    }
  }
}

TEST(HolidayRules, AFileNeedsItsRegionLanguageNameAndSource) {
  for (const char* missing : {"region", "language", "name", "source"}) {
    std::string text;
    for (const char* line : {"region XX", "name en: Test", "language en", "source a law"}) {
      if (std::string(line).rfind(missing, 0) != 0) text += std::string(line) + "\n";
    }
    try {
      ParseRegionRules(text);
      ADD_FAILURE() << missing;
    } catch (const velmora::HolidayDataError& error) {
      EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }
  }
}

TEST(HolidayRules, TheHeaderReadsAsTheWholeFileDoes) {
  for (const auto& [name, text] : velmora::BuiltInHolidayFiles()) {
    SCOPED_TRACE(name);
    const velmora::RegionHeader header = velmora::ParseRegionHeader(text);
    const velmora::RegionRules rules = ParseRegionRules(std::string(text));
    EXPECT_EQ(header.Code, rules.Code);
    EXPECT_EQ(header.Names, rules.Names);
    EXPECT_EQ(header.Language, rules.Language);
    EXPECT_EQ(header.Includes, rules.Includes);
  }
  // Lines as a hand may write them: spaces, a carriage return, no last newline.
  const velmora::RegionHeader header = velmora::ParseRegionHeader(
      "  region XX \r\n# name en: Not\nname en: One\nname\tde: Eins | fr: Un\r\n"
      "public 99-99 = what\nlanguage de\ninclude YY");
  EXPECT_EQ(header.Code, "XX");
  EXPECT_EQ(header.Names, (velmora::NamesByLanguage{{"en", "One"}, {"de", "Eins"}, {"fr", "Un"}}));
  EXPECT_EQ(header.Language, "de");
  EXPECT_EQ(header.Includes, (std::vector<std::string>{"YY"}));
}

TEST(HolidayRules, AHeaderItCannotReadIsNamed) {
  struct Case {
    const char* Text;
    const char* Says;
  };
  for (const Case& c : {
           Case{"region XX\nlanguage en\nname Test\n", "line 3: \"Test\" is not LANGUAGE: NAME"},
           Case{"region XX\nlanguage en\nname en: Test\ninclude\n", "line 4: \"include\" needs"},
           Case{"name en: Test\nlanguage en\n", "no region"},
           Case{"region XX\nname en: Test\n", "no language"},
           Case{"region XX\nlanguage en\n", "no name"},
       }) {
    SCOPED_TRACE(c.Text);
    try {
      velmora::ParseRegionHeader(c.Text);
      ADD_FAILURE() << "read";
    } catch (const velmora::HolidayDataError& error) {
      EXPECT_NE(std::string(error.what()).find(c.Says), std::string::npos) << error.what();
    }
  }
}

}  // namespace
