#pragma once
// velmora-print's options, declared once: the command line is parsed from
// this table, --help lists it, the Studio's panel and the calendar file read
// and write it, and the composition reads what was given by the same keys.
// Code names an option by its key (Opt::Year), never by its text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

enum class Opt : std::size_t {
  Year,
  Style,
  Kind,
  Months,
  Start,
  MonthCount,
  Output,
  Printer,
  Copies,
  Dpi,
  Paper,
  Landscape,
  Size,
  Border,
  Font,
  Color,
  Heading,
  HeadingFont,
  HeadingColor,
  NoYearInTitle,
  Locale,
  MonthsFile,
  WeekStart,
  WeekNumbers,
  Events,
  Birthdays,
  Holidays,
  HolidaysFor,
  Observances,
  ListRegions,
  ListHolidays,
  HolidayColor,
  EventColor,
  NoLegend,
  Timezone,
  Pictures,
  Picture,
  PictureFit,
  Focus,
  Zoom,
  Cover,
  Title,
  WeekdayNames,
  Portrait,
  SecondCalendar,
  Moon,
  Southern,
  Calendar,
  CalendarTrust,
  Bleed,
  Safe,
  Binding,
  Marks,
  PictureBleed,
  Pages,
  Check,
  Count  // not an option: how many there are
};
inline constexpr std::size_t kOptionCount = static_cast<std::size_t>(Opt::Count);

// What an option is, beside its names.
inline constexpr unsigned kRepeats = 1;  // every value given counts, not only the last
inline constexpr unsigned kInput = 2;    // its values name files or folders the calendar reads
inline constexpr unsigned kListing = 4;  // velmora-print's alone: prints a list, no calendar
// Given to the classic style without --kind, it asks for a month a sheet.
inline constexpr unsigned kMeansMonths = 8;
// Its value is millimetres: "3.0" and "3" are the same, and 0 is none.
inline constexpr unsigned kMillimetres = 16;

// The sheets a calendar is made of; an option is for some of them.
inline constexpr unsigned kClassicYear = 1;    // the classic style, twelve months on a sheet
inline constexpr unsigned kClassicMonths = 2;  // the classic style, a month a sheet
inline constexpr unsigned kWallSheets = 4;     // the wall: a month a sheet below its photo
inline constexpr unsigned kPlannerSheet = 8;   // the planner: the run on one sheet
inline constexpr unsigned kClassic = kClassicYear | kClassicMonths;
inline constexpr unsigned kMonthSheets = kClassicMonths | kWallSheets;
inline constexpr unsigned kEverySheet = kClassic | kWallSheets | kPlannerSheet;

// The sheets of a style as --style names it ("" is classic), with a year
// sheet or months a sheet for the classic one.
unsigned SheetsOf(std::string_view style, bool yearSheet);

// The list of values an option takes, where it has one. The lists, with the
// words the Studio shows for each value, are kept by the code that reads the
// values (compose's ListOf); the table names them.
enum class ValueList {
  None,  // any text its reader takes
  Styles,
  Kinds,
  Papers,
  Borders,
  WeekDays,
  NameWidths,
  PictureFits,
  Calendars,
  BindingEdges,
  PageLayouts,
};

// Where the Studio's panel shows an option: its part of the panel, its
// accessible name, its label (with its mnemonic) and its tooltip, and for
// a list of values the choice that leaves the option out ("" for none: a
// list with a default shows the default's own words). The words are
// English, to be translated with the panel's tr() context.
enum class PanelGroup {
  None,      // the panel has no setting for it
  Calendar,  // year, style, kind, months, run, paper, language and weeks
  Look,      // font and colours
  Days,      // holidays, events, another calendar, the moon
  Pictures,  // the months' photos and the cover
  Shop,      // for a print shop
};
struct PanelText {
  PanelGroup Group = PanelGroup::None;
  const char* Name = "";
  const char* Label = "";
  const char* Tip = "";
  const char* Unset = "";
};

struct OptionInfo {
  Opt Key;
  const char* Name;               // the long name, without "--"
  const char* ShortName;          // one letter, or "" for none
  const char* Description;        // as --help shows it; a list of values follows it
  const char* ValueName;          // "" for an option that takes no value
  unsigned Kind = 0;              // kRepeats, kInput, kListing, kMeansMonths, kMillimetres
  unsigned Sheets = kEverySheet;  // the sheets it is for; refused on the others
  ValueList Values = ValueList::None;
  PanelText Panel = {};
  // What is taken when the option is not given; "" where that depends on
  // other options or on the system (the year, the paper, the font...).
  const char* Default = "";
};

// In the order --help lists them; every key once.
const std::vector<OptionInfo>& PrintOptions();
const OptionInfo& InfoOf(Opt key);
// The option of a long name ("year"), if there is one.
std::optional<Opt> OptionNamed(std::string_view name);
// "--year": how messages name an option.
std::string Flag(Opt key);

// Whether an option is for these sheets (SheetsOf).
bool IsFor(Opt key, unsigned sheets);

// Why an option is not for these sheets, as a usage error says it ("--size
// is for --style classic, not wall"; "--months is for --kind month or
// --style wall", with ", not --style planner" on the planner); "" when it is.
std::string NotForSheets(Opt key, unsigned sheets);

// The year a calendar is of when none is given: this year, or from November
// on the next, whose calendar is being made then. month counts from 1.
std::int32_t DefaultYear(std::int32_t thisYear, std::int32_t month);

// Which month a photo or its framing is for, as an option names it: a
// calendar month ("2027-03": Year 2027, Month 3), or with Year 0 a place of
// the run from 1 ("3"). {0, 0} is none: a picture for every month, or a
// framing's cover.
struct MonthKey {
  int Year = 0;
  int Month = 0;
  auto operator<=>(const MonthKey&) const = default;
};

// "2027-03" for a calendar month, "3" for a place.
std::string MonthKeyText(MonthKey key);

// An input option's value names its file after a month ("3=dog.jpg",
// "2027-03=dog.jpg", of a year from 0001), or alone (no key). The month's
// number is not checked here: "2027-13=a.jpg" is keyed month 13, for the
// reader to refuse.
struct KeyedPath {
  MonthKey Key;
  std::string Path;
};
KeyedPath KeyedPathOf(const std::string& value);

// The options given, each with its values in the order given (an option
// without a value has one empty value per use).
class GivenOptions {
 public:
  GivenOptions() = default;
  GivenOptions(std::initializer_list<std::pair<Opt, std::vector<std::string>>> given);

  void Add(Opt key, const std::string& value);
  bool Has(Opt key) const;
  // The last value given, or "" when the option was not given.
  std::string Value(Opt key) const;
  const std::vector<std::string>& Values(Opt key) const;
  // The option given once, with this value.
  void Set(Opt key, const std::string& value);
  // The option not given.
  void Clear(Opt key);

  bool operator==(const GivenOptions&) const = default;

 private:
  static std::size_t Index(Opt key) { return static_cast<std::size_t>(key); }
  std::array<std::vector<std::string>, kOptionCount> values_;
};

// The last value given, else the table's default.
std::string ValueOrDefault(const GivenOptions& options, Opt key);

// Whether the options ask for a year on one sheet: --kind as given, else
// the wall's months and the planner's one sheet, else for the classic
// style a year sheet unless an option of kMeansMonths is given.
// velmora-print and the Studio read the kind so; a --kind not read is
// taken as "year" here (the composition refuses it).
bool AsksForYearSheet(const GivenOptions& options);

}  // namespace velmora
