#include "studio/studio_settings.h"

#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <map>

#include "compose/option_values.h"
#include "compose/translated.h"
#include "output/color_names.h"
#include "output/paper.h"

namespace velmora {

// The choices' words, which the panel translates in its own context.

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
        if (KeyedPathOf(value).Key == MonthKey{})
          return Reason(
              QT_TRANSLATE_NOOP("velmora::StudioSettings", "the panel has no setting for it"));
        CheckMonthKey(KeyedPathOf(value).Key, "--picture", value);
        return "";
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
      default:
        break;
    }
  } catch (const std::exception& failure) {
    return failure.what();
  }
  if (!IsPanelSetting(key))
    return Reason(QT_TRANSLATE_NOOP("velmora::StudioSettings", "the panel has no setting for it"));
  // A list's value is one of its choices; any other value the panel holds
  // as given (files, texts, switches).
  const std::vector<Choice>& choices = ChoicesOf(key);
  const std::string held = HeldValue(key, value);
  const bool listed =
      choices.empty() || std::any_of(choices.begin(), choices.end(),
                                     [&](const Choice& choice) { return held == choice.Value; });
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

// "cover" for the cover (no key), else the month as the options take it.
std::string FramedName(MonthKey month) {
  return month == MonthKey{} ? "cover" : MonthKeyText(month);
}

// The calendar month of a month's key as the options give it: a place of
// the settings' run made its month. The cover's (no key) stays none.
MonthKey CalendarMonthOf(const StudioSettings& s, MonthKey key) {
  if (key.Year != 0 || key.Month == 0) return key;
  const int month = s.Year() * 12 + s.StartMonth() - 1 + key.Month - 1;
  return {month / 12, month % 12 + 1};
}

// The other calendars' titles, from holidays' table, which is free of Qt,
// marked here for the translations in a context of their own ("Hebrew" the
// calendar, not the language); the panel looks them up there.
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

// The languages the panel offers; any other is kept as given.
const std::vector<Choice> kLanguages = {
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
    {QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Korean"), "ko_KR"}};

std::vector<Choice> ChoicesOfOption(const OptionInfo& info) {
  std::vector<Choice> choices;
  if (*info.Panel.Unset != '\0') choices.push_back({info.Panel.Unset, ""});
  // The paper left out is the language's, named.
  if (info.Key == Opt::Paper) choices.push_back({"Usual here (" + DefaultPaper() + ")", ""});
  if (info.Key == Opt::Locale) choices.insert(choices.end(), kLanguages.begin(), kLanguages.end());
  for (const ListedValue& listed : ListOf(info.Values)) {
    choices.push_back({listed.Text, HeldValue(info.Key, listed.Value)});
  }
  return choices;
}

}  // namespace

bool IsPanelSetting(Opt key) {
  return InfoOf(key).Panel.Group != PanelGroup::None && key != Opt::Picture;
}

std::string HeldValue(Opt key, const std::string& value) {
  const OptionInfo& info = InfoOf(key);
  // A listed value in the list's own spelling, as its reader takes any case.
  std::string held = value;
  for (const std::string& listed : ValuesOf(info.Values)) {
    if (Lowered(listed) == Lowered(value)) held = listed;
  }
  if ((info.Kind & kMillimetres) != 0) held = MmOf(held) > 0 ? MmText(MmOf(held)) : "";
  return held == info.Default ? "" : held;
}

void StudioSettings::Set(Opt key, const std::string& value) {
  const std::string held = HeldValue(key, value);
  if (held.empty()) {
    options_.Clear(key);
  } else {
    options_.Set(key, held);
  }
}

void StudioSettings::SetOn(Opt key, bool on) {
  options_.Clear(key);
  if (on) options_.Add(key, "");
}

void StudioSettings::SetList(Opt key, const std::vector<std::string>& values) {
  options_.Clear(key);
  for (const std::string& value : values) options_.Add(key, value);
}

int StudioSettings::Year() const {
  return std::atoi(Text(Opt::Year).c_str());
}

void StudioSettings::SetYear(int year) {
  const int month = StartMonth();
  Set(Opt::Year, std::to_string(year));
  SetStartMonth(month);
}

int StudioSettings::StartMonth() const {
  // Held as "YYYY-MM", of the calendar's year.
  const std::string start = Text(Opt::Start);
  return start.empty() ? 1 : std::atoi(start.substr(start.find('-') + 1).c_str());
}

void StudioSettings::SetStartMonth(int month) {
  Set(Opt::Start,
      month == 1 ? "" : Text(Opt::Year) + (month < 10 ? "-0" : "-") + std::to_string(month));
}

int StudioSettings::Count() const {
  return std::atoi(Value(Opt::MonthCount).c_str());
}

double StudioSettings::Millimetres(Opt key) const {
  return MmOf(Text(key));
}

const std::vector<Choice>& ChoicesOf(Opt key) {
  static const std::map<Opt, std::vector<Choice>> choices = [] {
    std::map<Opt, std::vector<Choice>> lists;
    for (const OptionInfo& info : PrintOptions()) {
      if (!IsPanelSetting(info.Key)) continue;
      std::vector<Choice> list = ChoicesOfOption(info);
      if (!list.empty()) lists[info.Key] = std::move(list);
    }
    return lists;
  }();
  static const std::vector<Choice> none;
  const auto found = choices.find(key);
  return found == choices.end() ? none : found->second;
}

bool Applies(Opt key, const std::string& style, const std::string& kind) {
  if (key == Opt::Kind) return HeldValue(Opt::Style, style).empty();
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
  for (const OptionInfo& info : PrintOptions()) {
    if (!IsPanelSetting(info.Key)) continue;
    if (*info.ValueName == '\0') {
      s.SetOn(info.Key, o.Has(info.Key));
    } else if ((info.Kind & kRepeats) != 0) {
      s.SetList(info.Key, o.Values(info.Key));
    } else {
      s.Set(info.Key, o.Value(info.Key));
    }
  }
  // The run's start gives the year.
  s.SetYear(o.Has(Opt::Start)  ? ReadStart(o.Value(Opt::Start)).FirstYear
            : o.Has(Opt::Year) ? std::atoi(o.Value(Opt::Year).c_str())
                               : defaultYear);
  if (o.Has(Opt::Start)) s.SetStartMonth(ReadStart(o.Value(Opt::Start)).FirstMonth + 1);
  // As velmora-print reads it; the wall's months a sheet and the
  // planner's one sheet show in the greyed kind.
  s.Set(Opt::Kind, AsksForYearSheet(o) ? "year" : "month");
  // The binding's band as the shortest number.
  const std::string binding = s.Text(Opt::Binding);
  const std::size_t colon = binding.find(':');
  if (colon != std::string::npos) {
    s.Set(Opt::Binding, binding.substr(0, colon) + ":" + MmText(MmOf(binding.substr(colon + 1))));
  }
  // What cannot be read is left out here; velmora-print names it. A place
  // of the run is kept as the calendar month it is now.
  for (const std::string& value : o.Values(Opt::Picture)) {
    const KeyedPath picture = KeyedPathOf(value);
    if (picture.Key == MonthKey{}) continue;
    try {
      CheckMonthKey(picture.Key, "--picture", value);
      s.MonthPictures[CalendarMonthOf(s, picture.Key)] = picture.Path;
    } catch (const std::exception&) {
    }
  }
  for (const Opt key : {Opt::Focus, Opt::Zoom}) {
    for (const std::string& value : o.Values(key)) {
      try {
        const PlaceFraming read = key == Opt::Focus ? ReadFocus(value) : ReadZoom(value);
        PictureFraming& framing = s.Framing[CalendarMonthOf(s, read.Month)];
        if (key == Opt::Focus) {
          framing.Focus = read.Framing.Focus;
        } else {
          framing.Zoom = read.Framing.Zoom;
        }
      } catch (const std::exception&) {
      }
    }
  }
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
  const auto files = [&o](Opt key, const std::vector<std::string>& values) {
    o.Clear(key);
    for (const std::string& value : values) o.Add(key, value);
  };
  const auto applies = [&s](Opt key) { return Applies(key, s.Style(), s.Kind()); };
  // Each setting as it is held, where the style takes it.
  for (const OptionInfo& info : PrintOptions()) {
    if (!IsPanelSetting(info.Key)) continue;
    if (*info.ValueName == '\0') {
      o.Clear(info.Key);
      if (s.IsOn(info.Key) && applies(info.Key)) o.Add(info.Key, "");
    } else if ((info.Kind & kRepeats) != 0) {
      files(info.Key, applies(info.Key) ? s.List(info.Key) : std::vector<std::string>{});
    } else {
      set(info.Key, s.Text(info.Key), applies(info.Key));
    }
  }
  // The kind is given even as the default, which pictures would change.
  set(Opt::Kind, s.Kind(), applies(Opt::Kind));
  // ISO weeks begin on Monday.
  if (s.IsOn(Opt::WeekNumbers)) o.Clear(Opt::WeekStart);
  // One photo for every month stays as given; the months' own follow it,
  // those the run does not hold too: a file saved after the run moved keeps
  // them, and velmora-print says they are left out.
  std::vector<std::string> pictures;
  for (const std::string& value : kept.Values(Opt::Picture)) {
    if (KeyedPathOf(value).Key == MonthKey{}) pictures.push_back(value);
  }
  for (const auto& [month, path] : s.MonthPictures) {
    pictures.push_back(MonthKeyText(month) + "=" + path);
  }
  files(Opt::Picture, applies(Opt::Picture) ? pictures : std::vector<std::string>{});
  if (s.Text(Opt::Cover).empty() || !applies(Opt::Cover)) o.Clear(Opt::Title);
  // A month's framing for the wall; the cover's with a cover. Months the run
  // does not hold are kept too, and velmora-print says they are left out.
  std::vector<std::string> focuses, zooms;
  for (const auto& [month, framing] : s.Framing) {
    const bool framed = month == MonthKey{} ? applies(Opt::Cover) && !s.Text(Opt::Cover).empty()
                                            : applies(Opt::PictureFit);
    if (!framed) continue;
    if (framing.Focus) {
      focuses.push_back(FramedName(month) + "=" + Decimal((*framing.Focus)[0]) + "," +
                        Decimal((*framing.Focus)[1]));
    }
    if (framing.Zoom != 1) zooms.push_back(FramedName(month) + "=" + Decimal(framing.Zoom));
  }
  files(Opt::Focus, focuses);
  files(Opt::Zoom, zooms);
  // The designed styles size their own type: they take the family alone.
  const std::string font = s.Text(Opt::Font);
  set(Opt::Font, s.Style() == "classic" ? font : font.substr(0, font.find(',')),
      applies(Opt::Font));
  if (s.List(Opt::HolidaysFor).empty()) o.Clear(Opt::Observances);
  if (!o.Has(Opt::Moon)) o.Clear(Opt::Southern);  // the moon as seen from the south
  return o;
}

StudioSettings WithMonthPicture(StudioSettings settings, MonthKey month, const std::string& file) {
  const auto old = settings.MonthPictures.find(month);
  // Another photo starts from its own framing; the same one keeps it.
  if (old == settings.MonthPictures.end() || old->second != file) settings.Framing.erase(month);
  settings.MonthPictures[month] = file;
  return settings;
}

StudioSettings WithoutMonthPicture(StudioSettings settings, MonthKey month) {
  settings.MonthPictures.erase(month);
  return settings;
}

StudioSettings WithFraming(StudioSettings settings, MonthKey month, const PictureFraming& framing) {
  if (framing == PictureFraming{}) {
    settings.Framing.erase(month);
  } else {
    settings.Framing[month] = framing;
  }
  return settings;
}

StudioSettings WithPicturesSwapped(StudioSettings settings, MonthKey a, const std::string& fileOfA,
                                   MonthKey b, const std::string& fileOfB) {
  if (a == b) return settings;
  // Each photo keeps its framing.
  const auto framingOf = [&settings](MonthKey month) {
    const auto found = settings.Framing.find(month);
    return found == settings.Framing.end() ? PictureFraming{} : found->second;
  };
  const PictureFraming framingOfA = framingOf(a), framingOfB = framingOf(b);
  settings = WithFraming(std::move(settings), a, framingOfB);
  settings = WithFraming(std::move(settings), b, framingOfA);
  const auto give = [&settings](MonthKey month, const std::string& file) {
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
