#pragma once
// Velmora Studio's settings as its panel holds them: a typed view over
// velmora-print's options, mapped to and from them as the option table
// says: which settings a style takes, and which remembered values the
// panel can show. No widgets. Pure, and safe on any thread.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "compose/print_options.h"
#include "engine/styled_layout.h"

namespace velmora {

// The widest safe margin the panel offers, in millimetres.
inline constexpr double kMostSafeMm = 30;

// One entry of a setting's list: what the panel shows, and the option's
// value as the settings hold it ("" for the option left out, which is the
// table's default where it has one).
struct Choice {
  std::string Text;
  std::string Value;
};

// The lists of the panel's choices, in the order shown: the option table's
// list of values with its words, after the choice that leaves it out.
const std::vector<Choice>& ChoicesOf(Opt key);

// The options the panel shows (the table's PanelGroup), each as the panel
// holds it, with typed access. A value is held as the option takes it, in
// one form: a list's value as the list spells it, millimetres as the shortest
// number, and the table's default (or 0 mm) as not given; the run's start
// is of the calendar's year. The months' own photos and the photos'
// framing are held apart.
class StudioSettings {
 public:
  // A text or a choice: the value held, "" for none.
  std::string Text(Opt key) const { return options_.Value(key); }
  // The value held, else the table's default.
  std::string Value(Opt key) const { return ValueOrDefault(options_, key); }
  // A value in any form the option takes; "" leaves it out.
  void Set(Opt key, const std::string& value);
  // An option without a value.
  bool IsOn(Opt key) const { return options_.Has(key); }
  void SetOn(Opt key, bool on);
  // An option given more than once: files or codes, in order.
  const std::vector<std::string>& List(Opt key) const { return options_.Values(key); }
  void SetList(Opt key, const std::vector<std::string>& values);

  int Year() const;
  void SetYear(int year);
  int StartMonth() const;  // the run's first month of the year, 1 to 12
  void SetStartMonth(int month);
  int Count() const;  // months in the run, 1 to 24
  double Millimetres(Opt key) const;
  std::string Style() const { return Value(Opt::Style); }  // classic, wall or planner
  std::string Kind() const { return Value(Opt::Kind); }    // for classic: year or month

  // Months' own photos, by their calendar month, in place of the folder's:
  // --picture YYYY-MM=FILE. Each stays on its month when the run moves, and
  // the options carry it while the run does not hold its month.
  std::map<MonthKey, std::string> MonthPictures;
  // How each photo is framed in its box, by its calendar month (no key for
  // the cover): --focus and --zoom. Kept when the photo goes, the run moves
  // or the style changes; the options carry a month's only for the wall, the
  // cover's only with a cover.
  std::map<MonthKey, PictureFraming> Framing;

  bool operator==(const StudioSettings&) const = default;

 private:
  GivenOptions options_;
};

// The value an option takes as the settings hold it ("Wall" gives "wall",
// "a3" "A3", "cover" "" as the picture fit's default, "3.0" millimetres "3").
std::string HeldValue(Opt key, const std::string& value);

// Whether the panel has a control for the option that StudioSettings holds
// (the months' photos have their own).
bool IsPanelSetting(Opt key);

// Whether a setting applies to a style (and for classic, its kind), as the
// option table says which sheets each option is for; the others are
// greyed and left out of its options. The kind is the classic style's
// choice alone: the others have their own; the planner is landscape
// already. "" is the table's default style or kind.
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

// The settings without the month's own photo: it shows the folder's
// again, if the folder has one for it.
StudioSettings WithoutMonthPicture(StudioSettings settings, MonthKey month);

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
