// The moon's phases against a published table, in a zone; the sun's
// longitude against published equinoxes; the marks.
#include "holidays/astronomy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

using velmora::CivilDate;
using velmora::MoonPhase;

struct Published {
  MoonPhase Phase;
  CivilDate Date;
  double Seconds;  // UT
};

// fixtures/moon-phases-2019-ashgabat.txt: times at UTC+5.
std::vector<Published> PhaseTable() {
  std::ifstream file(VELMORA_FIXTURES "/moon-phases-2019-ashgabat.txt");
  std::vector<Published> table;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string phase, date, time;
    words >> phase >> date >> time;
    const CivilDate day{std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)),
                        std::stoi(date.substr(8, 2))};
    const double local = velmora::DaysFromCivil(day) * 86400.0 +
                         std::stoi(time.substr(0, 2)) * 3600.0 + std::stoi(time.substr(3, 2)) * 60;
    const MoonPhase kind = phase == "new"     ? MoonPhase::New
                           : phase == "first" ? MoonPhase::FirstQuarter
                           : phase == "full"  ? MoonPhase::Full
                                              : MoonPhase::LastQuarter;
    table.push_back({kind, day, local - 5 * 3600.0});
  }
  return table;
}

// The table's minutes run up to two behind other almanacs for the same
// phases (the last quarter of 28 January at 02:12; celnav.nl's table of the
// Naval Observatory's definition has 21:10 UT, 02:10 there), so three
// minutes; a day is 1440.
TEST(Astronomy, MoonPhasesOf2019WithinThreeMinutesOfThePublishedTable) {
  const std::vector<Published> table = PhaseTable();
  ASSERT_EQ(table.size(), 49u);
  const auto computed =
      velmora::MoonPhasesBetween(table.front().Seconds - 3600, table.back().Seconds + 3600);
  ASSERT_EQ(computed.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(velmora::IsoText(table[i].Date));
    EXPECT_EQ(computed[i].Phase, table[i].Phase);
    EXPECT_LT(std::fabs(computed[i].Seconds - table[i].Seconds), 180.0);
  }
}

TEST(Astronomy, PhaseDaysAreTheDaysInTheZone) {
  const std::vector<Published> table = PhaseTable();
  std::vector<velmora::PhaseDay> expected;
  for (const Published& p : table) expected.push_back({p.Date, p.Phase});
  EXPECT_EQ(velmora::MoonPhaseDays(2019, "Asia/Ashgabat"), expected);
  // 21 January 2019's full moon was at 05:16 UT: the 21st in New York (00:16),
  // still the 20th in Honolulu.
  const auto newYork = velmora::MoonPhaseDays(2019, "America/New_York");
  EXPECT_EQ(newYork[2], (velmora::PhaseDay{{2019, 1, 21}, MoonPhase::Full}));
  const auto honolulu = velmora::MoonPhaseDays(2019, "Pacific/Honolulu");
  EXPECT_EQ(honolulu[2], (velmora::PhaseDay{{2019, 1, 20}, MoonPhase::Full}));
}

TEST(Astronomy, FullMoonsOf2027InUtc) {
  std::vector<CivilDate> full;
  for (const auto& day : velmora::MoonPhaseDays(2027, "UTC")) {
    if (day.Phase == MoonPhase::Full && day.Date.Month <= 2) full.push_back(day.Date);
  }
  EXPECT_EQ(full, (std::vector<CivilDate>{{2027, 1, 22}, {2027, 2, 20}}));
}

TEST(Astronomy, TheMarksAreMirroredInTheSouth) {
  EXPECT_EQ(velmora::PhaseMark(MoonPhase::New, false), "\u25CF");
  EXPECT_EQ(velmora::PhaseMark(MoonPhase::Full, true), "\u25CB");
  EXPECT_EQ(velmora::PhaseMark(MoonPhase::FirstQuarter, false), "\u25D0");
  EXPECT_EQ(velmora::PhaseMark(MoonPhase::FirstQuarter, true), "\u25D1");
  EXPECT_EQ(velmora::PhaseMark(MoonPhase::LastQuarter, false), "\u25D1");
  EXPECT_EQ(velmora::PhaseMark(MoonPhase::LastQuarter, true), "\u25D0");
}

}  // namespace
