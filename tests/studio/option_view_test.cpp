// The Studio's settings as a view over the option table: every option the
// panel shows, given a value other than its default on sheets that take it,
// is remembered, and comes back from the settings and from the panel's
// controls as given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compose/command_line.h"
#include "compose/option_values.h"
#include "studio/settings_panel.h"
#include "studio/studio_settings.h"

namespace {

using velmora::GivenOptions;
using velmora::Opt;
using velmora::OptionInfo;

// A value of the option that is not its default, from the table where the
// table says enough; else one its reader takes.
std::vector<std::string> SampleOf(const OptionInfo& info) {
  if (*info.ValueName == '\0') return {""};
  if ((info.Kind & velmora::kRepeats) != 0 && (info.Kind & velmora::kInput) != 0) {
    return {"/cal/a.ics", "/cal/b.ics"};
  }
  if (info.Values != velmora::ValueList::None) return {velmora::ValuesOf(info.Values).back()};
  if ((info.Kind & velmora::kMillimetres) != 0) return {"3.5"};
  switch (info.Key) {
    case Opt::Year:
      return {"2030"};
    case Opt::Start:
      return {"2030-09"};
    case Opt::MonthCount:
      return {"16"};
    case Opt::Months:
      return {"3"};
    case Opt::Font:
      return {"DejaVu Sans,20"};
    case Opt::Color:
    case Opt::HolidayColor:
    case Opt::EventColor:
      return {"#112233"};
    case Opt::Locale:
      return {"de_DE"};
    case Opt::HolidaysFor:
      return {"DE-BY", "AT"};
    default:
      return {"/photos/Ours 1"};  // a folder, a photo, a title
  }
}

// The options of each kind of sheet, the first that takes the option.
GivenOptions Sheets(Opt key) {
  const GivenOptions kinds[] = {
      {{Opt::Kind, {"year"}}},
      {{Opt::Kind, {"month"}}},
      {{Opt::Style, {"wall"}}},
      {{Opt::Style, {"planner"}}},
  };
  for (const GivenOptions& kind : kinds) {
    const std::string style = kind.Has(Opt::Style) ? kind.Value(Opt::Style) : "classic";
    if (velmora::Applies(key, style, kind.Value(Opt::Kind))) return kind;
  }
  ADD_FAILURE() << velmora::Flag(key) << " is for no sheets";
  return {};
}

TEST(OptionView, EveryOptionThePanelShowsComesBackAsGiven) {
  velmora::SettingsPanel panel([] {});
  int shown = 0;
  for (const OptionInfo& info : velmora::PrintOptions()) {
    if (!velmora::IsPanelSetting(info.Key)) continue;
    ++shown;
    GivenOptions given = info.Key == Opt::Style ? GivenOptions{} : Sheets(info.Key);
    given.Set(Opt::Year, "2030");
    // What the option needs beside it.
    if (info.Key == Opt::Title) given.Set(Opt::Cover, "/photos/c.jpg");
    if (info.Key == Opt::Observances) given.Set(Opt::HolidaysFor, "DE");
    given.Clear(info.Key);
    for (const std::string& value : SampleOf(info)) given.Add(info.Key, value);

    const velmora::Remembered remembered = velmora::ReadRemembered(velmora::ArgumentsFor(given));
    EXPECT_TRUE(remembered.NotTaken.empty()) << remembered.NotTaken.front();
    EXPECT_EQ(remembered.Options, given) << velmora::Flag(info.Key);
    const velmora::StudioSettings settings = velmora::SettingsFrom(given, 2029);
    const GivenOptions options = velmora::OptionsFrom(settings);
    EXPECT_EQ(options.Values(info.Key), given.Values(info.Key)) << velmora::Flag(info.Key);
    EXPECT_EQ(velmora::SettingsFrom(options, 2029), settings) << velmora::Flag(info.Key);
    panel.Show(settings);
    EXPECT_EQ(velmora::OptionsFrom(panel.Settings()), options) << velmora::Flag(info.Key);
    EXPECT_EQ(panel.Settings(), settings) << velmora::Flag(info.Key);
  }
  EXPECT_GT(shown, 0);
}

// What the panel leaves out is the table's default, for the settings and
// the panel alike: a value given as the default is not given again.
TEST(OptionView, ADefaultGivenIsLeftOut) {
  velmora::SettingsPanel panel([] {});
  for (const OptionInfo& info : velmora::PrintOptions()) {
    if (!velmora::IsPanelSetting(info.Key) || *info.Default == '\0') continue;
    GivenOptions given = Sheets(info.Key);
    given.Set(Opt::Year, "2030");
    given.Set(info.Key, info.Default);
    const velmora::StudioSettings settings = velmora::SettingsFrom(given, 2029);
    EXPECT_EQ(settings.Text(info.Key), "") << velmora::Flag(info.Key);
    EXPECT_EQ(settings.Value(info.Key), info.Default) << velmora::Flag(info.Key);
    panel.Show(settings);
    EXPECT_EQ(panel.Settings().Value(info.Key), info.Default) << velmora::Flag(info.Key);
    // The kind alone is always given: the classic style's pictures change it.
    if (info.Key != Opt::Kind) {
      EXPECT_FALSE(velmora::OptionsFrom(settings).Has(info.Key)) << velmora::Flag(info.Key);
    }
  }
}

}  // namespace
