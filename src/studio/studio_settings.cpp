#include "studio/studio_settings.h"

#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <map>

#include "compose/option_values.h"
#include "compose/translated.h"
#include "holidays/other_calendars.h"
#include "output/color_names.h"
#include "output/paper.h"

namespace velmora {

namespace {

// "DE", "de-by", "GB-SCT": two letters, and a subdivision of up to three.
bool LooksLikeRegionCode(const std::string& code) {
  const auto letters = [&code](std::size_t from, std::size_t to) {
    return std::all_of(code.begin() + static_cast<std::ptrdiff_t>(from),
                       code.begin() + static_cast<std::ptrdiff_t>(to),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
  };
  if (code.size() < 2 || !std::isalpha(static_cast<unsigned char>(code[0])) ||
      !std::isalpha(static_cast<unsigned char>(code[1]))) {
    return false;
  }
  return code.size() == 2 ||
         (code.size() >= 4 && code.size() <= 6 && code[2] == '-' && letters(3, code.size()));
}

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Millimetres as an option takes them: "3", "3.175".
std::string MmText(double mm) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, mm).ptr;
  return std::string(text, end);
}

double MmOf(const std::string& text) {
  double mm = 0;
  std::from_chars(text.data(), text.data() + text.size(), mm);
  return mm;
}

// Why a remembered setting was not taken, in the Studio's language.
template <typename... Values>
std::string Reason(const char* text, const Values&... values) {
  return Translated("velmora::StudioSettings", text, values...);
}

// Whether the panel can show the value of the option, and why not.
std::string RefusalOf(Opt key, const std::string& value) {
  try {
    switch (key) {
      case Opt::Year:
        ReadYear(value);
        return "";
      case Opt::Months:
        // Places of a run of any length: the calendar checks them against its count.
        ReadMonths(value, kMostMonths);
        return "";
      case Opt::Font:
        ReadFont(value);
        return "";
      case Opt::Start:
        ReadStart(value);
        return "";
      case Opt::MonthCount:
        ReadNumber(value, 1, kMostMonths, "--count");
        return "";
      case Opt::Color:
      case Opt::HolidayColor:
      case Opt::EventColor:
        return ParseColorName(value)
                   ? ""
                   : Reason(QT_TRANSLATE_NOOP("velmora::StudioSettings", "not a colour"));
      case Opt::Picture:
        // The panel keeps months' photos; one photo for every month is
        // kept as given, not remembered.
        return KeyedPathOf(value).Month >= 1
                   ? ""
                   : Reason(QT_TRANSLATE_NOOP("velmora::StudioSettings",
                                              "the panel has no setting for it"));
      case Opt::Focus:
        ReadFocus(value);
        return "";
      case Opt::Zoom:
        ReadZoom(value);
        return "";
      case Opt::PictureFit:
        ReadPictureFitIsCover(value);
        return "";
      // Holidays by region and the print shop. The codes are only looked
      // at here: the catalog is not loaded before the window is on the
      // screen, and the drawing names an unknown code.
      case Opt::HolidaysFor:
        return LooksLikeRegionCode(value)
                   ? ""
                   : Reason(QT_TRANSLATE_NOOP("velmora::StudioSettings", "not a region's code"));
      case Opt::Bleed:
        ReadMillimetres(value, kMaxBleedMm, "--bleed");
        return "";
      case Opt::Safe:
        ReadMillimetres(value, kMostSafeMm, "--safe");
        return "";
      case Opt::Binding:
        ReadBinding(value);
        return "";
      case Opt::Pages:
        ReadPagesAreSaddle(value);
        return "";
      case Opt::Observances:
      case Opt::Moon:
      case Opt::Marks:
      case Opt::PictureBleed:
        return "";
      case Opt::Holidays:
      case Opt::Events:
      case Opt::Pictures:
      case Opt::Cover:
      case Opt::Title:
      case Opt::Landscape:
      case Opt::WeekNumbers:
        return "";
      default:
        break;
    }
  } catch (const std::exception& failure) {
    return failure.what();
  }
  const std::vector<Choice>& choices = ChoicesOf(key);
  if (choices.empty())
    return Reason(QT_TRANSLATE_NOOP("velmora::StudioSettings", "the panel has no setting for it"));
  const bool listed = std::any_of(choices.begin(), choices.end(),
                                  [&](const Choice& choice) { return value == choice.Value; });
  return listed ? ""
                : Reason(QT_TRANSLATE_NOOP("velmora::StudioSettings",
                                           "not one of the panel's choices"));
}

// A share or a zoom as --focus and --zoom take it: four places at most, no
// trailing zeros ("0.5", "1", "0.3333"), with a point in every locale (Qt
// sets the user's, whose numbers may have a comma).
std::string Decimal(double value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
  std::string decimal(text, written.ptr);
  decimal.erase(decimal.find_last_not_of('0') + 1);
  if (decimal.back() == '.') decimal.pop_back();
  return decimal;
}

// "cover" for the cover's place (0), else the place's number.
std::string PlaceName(int place) {
  return place == 0 ? "cover" : std::to_string(place);
}

// The papers compose knows, after what it takes when none is given.
std::vector<Choice> PaperChoices() {
  std::vector<Choice> choices = {{DefaultPaper() + " (your language's)", ""}};
  for (const std::string& paper : ValuesOf(ValueList::Papers)) choices.push_back({paper, paper});
  return choices;
}

// Every calendar the days are converted to, by their titles: those of
// holidays' table, which is free of Qt, marked here for the translations,
// in a context of their own ("Hebrew" the calendar, not the language).
[[maybe_unused]] constexpr const char* kCalendarTitles[] = {
    QT_TRANSLATE_NOOP("velmora::CalendarNames", "Hebrew"),
    QT_TRANSLATE_NOOP("velmora::CalendarNames", "Islamic"),
    QT_TRANSLATE_NOOP("velmora::CalendarNames", "Islamic (civil)"),
    QT_TRANSLATE_NOOP("velmora::CalendarNames", "Islamic (Umm al-Qura)"),
    QT_TRANSLATE_NOOP("velmora::CalendarNames", "Persian"),
    QT_TRANSLATE_NOOP("velmora::CalendarNames", "Chinese"),
    QT_TRANSLATE_NOOP("velmora::CalendarNames", "Korean (Dangi)"),
    QT_TRANSLATE_NOOP("velmora::CalendarNames", "Indian national"),
    QT_TRANSLATE_NOOP("velmora::CalendarNames", "Coptic"),
    QT_TRANSLATE_NOOP("velmora::CalendarNames", "Ethiopic"),
    QT_TRANSLATE_NOOP("velmora::CalendarNames", "Julian")};

std::vector<Choice> CalendarChoices() {
  std::vector<Choice> choices = {{QT_TRANSLATE_NOOP("velmora::CalendarNames", "None"), ""}};
  for (const CalendarSystemName& system : CalendarSystems()) {
    choices.push_back({system.Title, system.Name});
  }
  return choices;
}

}  // namespace

const std::vector<Choice>& ChoicesOf(Opt key) {
  static const std::map<Opt, std::vector<Choice>> choices = {
      {Opt::Style,
       {{QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Classic"), "classic"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Wall"), "wall"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Planner"), "planner"}}},
      {Opt::Kind,
       {{QT_TRANSLATE_NOOP("velmora::SettingsPanel", "A year on one sheet"), "year"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "A month a sheet"), "month"}}},
      {Opt::Paper, PaperChoices()},
      {Opt::Locale,
       {{QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Your own"), ""},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "English (US)"), "en_US"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "German"), "de_DE"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "French"), "fr_FR"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Spanish"), "es_ES"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Italian"), "it_IT"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Swedish"), "sv_SE"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Russian"), "ru_RU"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Greek"), "el_GR"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Hebrew"), "he_IL"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Arabic"), "ar_EG"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Japanese"), "ja_JP"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Chinese"), "zh_CN"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Korean"), "ko_KR"}}},
      {Opt::WeekStart,
       {{QT_TRANSLATE_NOOP("velmora::SettingsPanel", "As the language has it"), ""},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Monday"), "monday"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Saturday"), "saturday"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Sunday"), "sunday"}}},
      {Opt::PictureFit,
       {{QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Fill the box (cropped)"), ""},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Whole photo (inside the box)"), "contain"}}},
      {Opt::WeekdayNames,
       {{QT_TRANSLATE_NOOP("velmora::SettingsPanel", "As the style has it"), ""},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Narrow (M)"), "narrow"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Short (Mon)"), "short"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Long (Monday)"), "long"}}},
      {Opt::SecondCalendar, CalendarChoices()},
      // The binding's edge; its band is a number of its own.
      {Opt::Binding,
       {{QT_TRANSLATE_NOOP("velmora::SettingsPanel", "None"), ""},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Top"), "top"},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Left"), "left"}}},
      {Opt::Pages,
       {{QT_TRANSLATE_NOOP("velmora::SettingsPanel", "One-sided sheets (wire-O)"), ""},
        {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Saddle stitched (pages to a multiple of 4)"),
         "saddle"}}},
  };
  static const std::vector<Choice> none;
  const auto found = choices.find(key);
  return found == choices.end() ? none : found->second;
}

bool Applies(Opt key, const std::string& style, const std::string& kind) {
  if (key == Opt::Kind) return style == "classic";
  // The planner is landscape already: --landscape changes nothing there.
  if (key == Opt::Landscape) return style != "planner";
  return IsFor(key, SheetsOf(style, kind != "month"));
}

std::string DefaultRegion(const std::string& locale,
                          const std::function<bool(const std::string&)>& known) {
  const std::size_t underscore = locale.find('_');
  if (underscore == std::string::npos) return "";
  std::string country = locale.substr(underscore + 1, 2);
  const std::size_t after = underscore + 3;
  if (country.size() != 2 ||
      (after < locale.size() && locale[after] != '.' && locale[after] != '@')) {
    return "";
  }
  for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return known(country) ? country : "";
}

StudioSettings SettingsFrom(const GivenOptions& o, int defaultYear) {
  StudioSettings s;
  s.Year = o.Has(Opt::Year) ? std::atoi(o.Value(Opt::Year).c_str()) : defaultYear;
  // As the panel's choices name them; velmora-print takes any case.
  if (o.Has(Opt::Style)) s.Style = Lowered(o.Value(Opt::Style));
  // As velmora-print reads it; the wall's months a sheet and the
  // planner's one sheet show in the greyed kind.
  s.Kind = AsksForYearSheet(o) ? "year" : "month";
  for (const auto& [key, text] : kTextSettings) s.*text = o.Value(key);
  for (const auto& [key, on] : kSwitchSettings) s.*on = o.Has(key);
  for (const auto& [key, list] : kListSettings) s.*list = o.Values(key);
  s.WeekStart = o.Value(Opt::WeekStart);
  for (const std::string& value : o.Values(Opt::Picture)) {
    const KeyedPath picture = KeyedPathOf(value);
    if (picture.Month >= 1) s.MonthPictures[picture.Month] = picture.Path;
  }
  if (o.Has(Opt::Start)) {
    const MonthRun start = ReadStart(o.Value(Opt::Start));
    s.Year = start.FirstYear;
    s.StartMonth = start.FirstMonth + 1;
  }
  if (o.Has(Opt::MonthCount)) s.Count = std::atoi(o.Value(Opt::MonthCount).c_str());
  s.Title = o.Value(Opt::Title);
  // What cannot be read is left out here; velmora-print names it.
  for (const Opt key : {Opt::Focus, Opt::Zoom}) {
    for (const std::string& value : o.Values(key)) {
      try {
        const PlaceFraming read = key == Opt::Focus ? ReadFocus(value) : ReadZoom(value);
        PictureFraming& framing = s.Framing[read.Place];
        if (key == Opt::Focus) {
          framing.Focus = read.Framing.Focus;
        } else {
          framing.Zoom = read.Framing.Zoom;
        }
      } catch (const std::exception&) {
      }
    }
  }
  // The defaults by name are the panel's "": the fill and one-sided sheets.
  if (o.Value(Opt::PictureFit) == "contain") s.PictureFit = "contain";
  s.Font = o.Value(Opt::Font);
  s.Observances = o.Has(Opt::Observances);
  if (o.Has(Opt::Bleed)) s.BleedMm = MmOf(o.Value(Opt::Bleed));
  if (o.Has(Opt::Safe)) s.SafeMm = MmOf(o.Value(Opt::Safe));
  const std::string binding = o.Value(Opt::Binding);
  const std::size_t colon = binding.find(':');
  s.Binding = binding.substr(0, colon);
  for (char& c : s.Binding) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (colon != std::string::npos) s.BindingMm = MmOf(binding.substr(colon + 1));
  if (o.Value(Opt::Pages) == "saddle") s.Pages = "saddle";
  return s;
}

GivenOptions OptionsFrom(const StudioSettings& s, const GivenOptions& kept) {
  GivenOptions o = kept;
  const auto set = [&o](Opt key, const std::string& value, bool applies = true) {
    if (applies && !value.empty()) {
      o.Set(key, value);
    } else {
      o.Clear(key);
    }
  };
  const auto flag = [&o](Opt key, bool on) {
    o.Clear(key);
    if (on) o.Add(key, "");
  };
  const auto files = [&o](Opt key, const std::vector<std::string>& values) {
    o.Clear(key);
    for (const std::string& value : values) o.Add(key, value);
  };
  const auto applies = [&s](Opt key) { return Applies(key, s.Style, s.Kind); };
  const bool classic = s.Style == "classic";
  set(Opt::Year, std::to_string(s.Year));
  set(Opt::Style, s.Style == "classic" ? "" : s.Style);
  set(Opt::Kind, s.Kind, applies(Opt::Kind));
  for (const auto& [key, text] : kTextSettings) set(key, s.*text, applies(key));
  for (const auto& [key, on] : kSwitchSettings) flag(key, s.*on && applies(key));
  for (const auto& [key, list] : kListSettings) files(key, s.*list);
  // ISO weeks begin on Monday.
  set(Opt::WeekStart, s.WeekStart, !s.WeekNumbers);
  // One photo for every month stays as given; the months' own follow it.
  std::vector<std::string> pictures;
  for (const std::string& value : kept.Values(Opt::Picture)) {
    if (KeyedPathOf(value).Month == 0) pictures.push_back(value);
  }
  for (const auto& [month, path] : s.MonthPictures) {
    pictures.push_back(std::to_string(month) + "=" + path);
  }
  files(Opt::Picture, applies(Opt::Picture) ? pictures : std::vector<std::string>{});
  const std::string month = (s.StartMonth < 10 ? "-0" : "-") + std::to_string(s.StartMonth);
  set(Opt::Start, std::to_string(s.Year) + month, applies(Opt::Start) && s.StartMonth != 1);
  set(Opt::MonthCount, std::to_string(s.Count), applies(Opt::MonthCount) && s.Count != 12);
  set(Opt::Title, s.Title, applies(Opt::Title) && !s.Cover.empty());
  set(Opt::PictureFit, s.PictureFit, applies(Opt::PictureFit));
  // A month's framing for the wall, within the run; the cover's with a cover.
  std::vector<std::string> focuses, zooms;
  for (const auto& [place, framing] : s.Framing) {
    const bool framed = place == 0 ? applies(Opt::Cover) && !s.Cover.empty()
                                   : applies(Opt::PictureFit) && place <= s.Count;
    if (!framed) continue;
    if (framing.Focus) {
      focuses.push_back(PlaceName(place) + "=" + Decimal((*framing.Focus)[0]) + "," +
                        Decimal((*framing.Focus)[1]));
    }
    if (framing.Zoom != 1) zooms.push_back(PlaceName(place) + "=" + Decimal(framing.Zoom));
  }
  files(Opt::Focus, focuses);
  files(Opt::Zoom, zooms);
  // The designed styles size their own type: they take the family alone.
  set(Opt::Font, classic ? s.Font : s.Font.substr(0, s.Font.find(',')), applies(Opt::Font));
  flag(Opt::Observances, s.Observances && !s.Regions.empty());
  if (!o.Has(Opt::Moon)) o.Clear(Opt::Southern);  // the moon as seen from the south
  set(Opt::Bleed, s.BleedMm > 0 ? MmText(s.BleedMm) : "");
  set(Opt::Safe, s.SafeMm > 0 ? MmText(s.SafeMm) : "");
  set(Opt::Binding,
      s.Binding.empty() || s.BindingMm <= 0 ? s.Binding : s.Binding + ":" + MmText(s.BindingMm));
  set(Opt::Pages, s.Pages);
  return o;
}

StudioSettings WithMonthPicture(StudioSettings settings, int month, const std::string& file) {
  const auto old = settings.MonthPictures.find(month);
  // Another photo starts from its own framing; the same one keeps it.
  if (old == settings.MonthPictures.end() || old->second != file) settings.Framing.erase(month);
  settings.MonthPictures[month] = file;
  return settings;
}

StudioSettings WithFraming(StudioSettings settings, int place, const PictureFraming& framing) {
  if (framing == PictureFraming{}) {
    settings.Framing.erase(place);
  } else {
    settings.Framing[place] = framing;
  }
  return settings;
}

StudioSettings WithPicturesSwapped(StudioSettings settings, int a, const std::string& fileOfA,
                                   int b, const std::string& fileOfB) {
  if (a == b) return settings;
  // Each photo keeps its framing.
  const auto framingOf = [&settings](int month) {
    const auto found = settings.Framing.find(month);
    return found == settings.Framing.end() ? PictureFraming{} : found->second;
  };
  const PictureFraming framingOfA = framingOf(a), framingOfB = framingOf(b);
  settings = WithFraming(std::move(settings), a, framingOfB);
  settings = WithFraming(std::move(settings), b, framingOfA);
  const auto give = [&settings](int month, const std::string& file) {
    if (file.empty()) {
      settings.MonthPictures.erase(month);
    } else {
      settings.MonthPictures[month] = file;
    }
  };
  give(a, fileOfB);
  give(b, fileOfA);
  return settings;
}

Remembered ReadRemembered(const std::vector<std::string>& words) {
  Remembered remembered;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    const std::optional<Opt> key =
        word.rfind("--", 0) == 0 ? OptionNamed(word.substr(2)) : std::nullopt;
    if (!key) {
      // An unknown setting's value goes with it.
      const bool valued = i + 1 < words.size() && words[i + 1].rfind("--", 0) != 0;
      remembered.NotTaken.push_back(
          Reason(QT_TRANSLATE_NOOP("velmora::StudioSettings", "\"%1\" is no setting"),
                 word + (valued ? " " + words[++i] : "")));
      continue;
    }
    const bool takesValue = *InfoOf(*key).ValueName != '\0';
    if (takesValue && i + 1 >= words.size()) {
      remembered.NotTaken.push_back(
          Reason(QT_TRANSLATE_NOOP("velmora::StudioSettings", "%1 has no value"), word));
      continue;
    }
    const std::string value = takesValue ? words[++i] : "";
    const std::string refusal = RefusalOf(*key, value);
    if (!refusal.empty()) {
      remembered.NotTaken.push_back(Reason(QT_TRANSLATE_NOOP("velmora::StudioSettings", "%1: %2"),
                                           word + (takesValue ? " " + value : ""), refusal));
      continue;
    }
    remembered.Options.Add(*key, value);
  }
  return remembered;
}

}  // namespace velmora
