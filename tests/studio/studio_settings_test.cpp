// Velmora Studio's settings and velmora-print's options: what each setting
// becomes, what a style leaves out, and which remembered values are taken.
#include "studio/studio_settings.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using velmora::GivenOptions;
using velmora::Opt;
using velmora::StudioSettings;

struct MappingCase {
  const char* name;
  std::function<void(StudioSettings&)> set;
  GivenOptions expected;  // beside the year, which every case has
};

void PrintTo(const MappingCase& c, std::ostream* out) {
  *out << c.name;
}

class Mapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(Mapping, GivesTheOptionsOfTheSettings) {
  StudioSettings settings;
  settings.Year = 2027;
  GetParam().set(settings);
  GivenOptions expected = GetParam().expected;
  expected.Set(Opt::Year, "2027");
  EXPECT_EQ(velmora::OptionsFrom(settings), expected);
  // Shown again, the options give the same settings back.
  EXPECT_EQ(velmora::OptionsFrom(velmora::SettingsFrom(expected, 1999)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Mapping,
    ::testing::Values(
        MappingCase{"classic year sheet", [](StudioSettings&) {}, {{Opt::Kind, {"year"}}}},
        MappingCase{"classic months with font and colour",
                    [](StudioSettings& s) {
                      s.Kind = "month";
                      s.Months = "3,5";
                      s.Font = "DejaVu Sans,20";
                      s.Color = "#112233";
                    },
                    {{Opt::Kind, {"month"}},
                     {Opt::Months, {"3,5"}},
                     {Opt::Font, {"DejaVu Sans,20"}},
                     {Opt::Color, {"#112233"}}}},
        MappingCase{"the wall leaves out the classic frame's kind, colour and font size",
                    [](StudioSettings& s) {
                      s.Style = "wall";
                      s.Font = "DejaVu Serif,20";
                      s.Color = "#112233";
                      s.Pictures = "/photos";
                      s.Landscape = true;
                    },
                    {{Opt::Style, {"wall"}},
                     {Opt::Landscape, {""}},
                     {Opt::Font, {"DejaVu Serif"}},
                     {Opt::Pictures, {"/photos"}}}},
        MappingCase{"the planner has no months, pictures or turned paper",
                    [](StudioSettings& s) {
                      s.Style = "planner";
                      s.Months = "3";
                      s.Pictures = "/photos";
                      s.Landscape = true;
                      s.Holidays = {"a.ics", "b.ics"};
                    },
                    {{Opt::Style, {"planner"}}, {Opt::Holidays, {"a.ics", "b.ics"}}}},
        MappingCase{"week numbers leave the first weekday to ISO's Monday",
                    [](StudioSettings& s) {
                      s.WeekNumbers = true;
                      s.WeekStart = "sunday";
                    },
                    {{Opt::Kind, {"year"}}, {Opt::WeekNumbers, {""}}}}));

TEST(Mapping, KeepsTheOptionsThePanelHasNoSettingFor) {
  StudioSettings settings;
  settings.Year = 2030;
  const GivenOptions options =
      velmora::OptionsFrom(settings, {{Opt::Dpi, {"150"}}, {Opt::Year, {"2027"}}});
  EXPECT_EQ(options.Value(Opt::Dpi), "150");
  EXPECT_EQ(options.Value(Opt::Year), "2030");
}

TEST(Remembered, TakesWhatThePanelCanShowAndNamesTheRest) {
  const velmora::Remembered remembered = velmora::ReadRemembered(
      {"--year", "99999", "--style", "poster", "--dpi", "-5", "--colour-scheme", "dark", "--events",
       "family.ics", "--week-numbers", "--paper", "A3", "--holiday-color", "no such", "--locale"});
  EXPECT_EQ(remembered.Options,
            (GivenOptions{
                {Opt::Events, {"family.ics"}}, {Opt::WeekNumbers, {""}}, {Opt::Paper, {"A3"}}}));
  ASSERT_EQ(remembered.NotTaken.size(), 6u);
  EXPECT_NE(remembered.NotTaken[0].find("--year 99999"), std::string::npos);
  EXPECT_NE(remembered.NotTaken[1].find("--style poster"), std::string::npos);
  EXPECT_NE(remembered.NotTaken[2].find("--dpi -5: the panel has no setting"), std::string::npos);
  EXPECT_NE(remembered.NotTaken[3].find("--colour-scheme"), std::string::npos);
  EXPECT_NE(remembered.NotTaken[4].find("--holiday-color no such"), std::string::npos);
  EXPECT_EQ(remembered.NotTaken[5], "--locale has no value");
}

}  // namespace
