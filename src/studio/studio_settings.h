#pragma once
// Velmora Studio's settings as its panel holds them, and their mapping to
// and from velmora-print's options: which option each setting is, which
// settings a style takes, and which remembered values the panel can show.
// No widgets. Pure, and safe on any thread.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "compose/print_options.h"
#include "engine/styled_layout.h"

namespace velmora {

// The widest safe margin the panel offers, in millimetres.
inline constexpr double kMostSafeMm = 30;

// One entry of a setting's list: what the panel shows, and the option's
// value ("" for the option left out).
struct Choice {
  std::string Text;
  std::string Value;
};

// The lists of the panel's choices, in the order shown.
const std::vector<Choice>& ChoicesOf(Opt key);

struct StudioSettings {
  int Year = 0;
  std::string Style = "classic";                       // classic, wall or planner
  std::string Kind = "year";                           // for classic: year or month
  std::string Months;                                  // "" for all
  std::string Paper, Locale, WeekStart, WeekdayNames;  // "" for the style's or locale's own
  bool Landscape = false;
  bool WeekNumbers = false;
  std::vector<std::string> Holidays, Events;
  std::string Pictures;  // a folder
  // Months' own photos, by their calendar month, in place of the folder's:
  // --picture YYYY-MM=FILE. Each stays on its month when the run moves, and
  // the options carry it while the run does not hold its month.
  std::map<MonthKey, std::string> MonthPictures;
  int StartMonth = 1;        // the run's first month of Year, 1 to 12
  int Count = 12;            // months in the run, 1 to 24
  std::string Cover, Title;  // a cover's photo, and its title ("" its own)
  // How each photo is framed in its box, by its calendar month (no key for
  // the cover): --focus and --zoom. Kept when the photo goes, the run moves
  // or the style changes; the options carry a month's only for the wall, the
  // cover's only with a cover.
  std::map<MonthKey, PictureFraming> Framing;
  std::string PictureFit;  // the wall's: "" to fill the box (cropped), or "contain"
  std::string Font;        // "FAMILY,SIZE"; the designed styles take the family alone
  std::string Color, HolidayColor, EventColor;  // "#rrggbb", "" for the style's own

  // Holidays by region: the codes as given (the panel picks the first and
  // keeps the others), the observances, another calendar and the moon.
  std::vector<std::string> Regions;
  bool Observances = false;
  std::string SecondCalendar;  // "" for none
  bool Moon = false;

  // For a print shop, in millimetres; 0 for none (the bleed), the default
  // (the safe margin) or the edge's usual band (the binding).
  double BleedMm = 0, SafeMm = 0;
  std::string Binding;  // "", "top" or "left"
  double BindingMm = 0;
  bool Marks = false, PictureBleed = false;
  std::string Pages;  // "" for one-sided sheets, "saddle"

  bool operator==(const StudioSettings&) const = default;
};

// The settings that are their option as given, declared once for both
// ways: a text ("" for none), a switch, or a list of files or codes. Each
// is left out of the options where the style does not take it. The panel
// shows and reads each by its option's control.
inline constexpr std::pair<Opt, std::string StudioSettings::*> kTextSettings[] = {
    {Opt::Months, &StudioSettings::Months},
    {Opt::Paper, &StudioSettings::Paper},
    {Opt::Locale, &StudioSettings::Locale},
    {Opt::WeekdayNames, &StudioSettings::WeekdayNames},
    {Opt::Pictures, &StudioSettings::Pictures},
    {Opt::Cover, &StudioSettings::Cover},
    {Opt::SecondCalendar, &StudioSettings::SecondCalendar},
    {Opt::Color, &StudioSettings::Color},
    {Opt::HolidayColor, &StudioSettings::HolidayColor},
    {Opt::EventColor, &StudioSettings::EventColor},
};
inline constexpr std::pair<Opt, bool StudioSettings::*> kSwitchSettings[] = {
    {Opt::Landscape, &StudioSettings::Landscape},
    {Opt::WeekNumbers, &StudioSettings::WeekNumbers},
    {Opt::Moon, &StudioSettings::Moon},
    {Opt::Marks, &StudioSettings::Marks},
    {Opt::PictureBleed, &StudioSettings::PictureBleed},
};
inline constexpr std::pair<Opt, std::vector<std::string> StudioSettings::*> kListSettings[] = {
    {Opt::Holidays, &StudioSettings::Holidays},
    {Opt::Events, &StudioSettings::Events},
    {Opt::HolidaysFor, &StudioSettings::Regions},
};

// Whether a setting applies to a style (and for classic, its kind), as the
// option table says which sheets each option is for; the others are
// greyed and left out of its options. The kind is the classic style's
// choice alone: the others have their own; the planner is landscape
// already.
bool Applies(Opt key, const std::string& style, const std::string& kind);

// The settings that show the options; defaultYear when none is given.
StudioSettings SettingsFrom(const GivenOptions& options, int defaultYear);

// The options of the settings, on top of kept (options the panel has no
// setting for, kept as given). What a style does not take is left out.
GivenOptions OptionsFrom(const StudioSettings& settings, const GivenOptions& kept = {});

// The region a new calendar starts on: the country of the locale
// ("de_DE.UTF-8" gives DE) when known says the catalog has it; "" for none.
std::string DefaultRegion(const std::string& locale,
                          const std::function<bool(const std::string&)>& known);

// The settings with a calendar month's photo set to file: a photo other
// than the month's own starts with its own framing.
StudioSettings WithMonthPicture(StudioSettings settings, MonthKey month, const std::string& file);

// The settings with the photo of a calendar month (no key for the cover)
// framed so.
StudioSettings WithFraming(StudioSettings settings, MonthKey month, const PictureFraming& framing);

// The settings with the photos of calendar months a and b swapped, given the files
// they show now (as the drawing composed them; "" for none). A month
// whose other has no photo loses its own and shows the folder's again, if
// the folder has one for it: no option takes a month's photo away. Each
// photo takes its framing along.
StudioSettings WithPicturesSwapped(StudioSettings settings, MonthKey a, const std::string& fileOfA,
                                   MonthKey b, const std::string& fileOfB);

// Options read back from remembered words ("--year", "2027", ...): only
// those the panel can show are taken; each of the others is named in
// NotTaken with the reason, once.
struct Remembered {
  GivenOptions Options;
  std::vector<std::string> NotTaken;
};
Remembered ReadRemembered(const std::vector<std::string>& words);

}  // namespace velmora
