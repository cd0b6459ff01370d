#pragma once
// velmora-print's options, declared once: the command line is parsed from
// this table, --help lists it, the Studio's panel and the calendar file read
// and write it, and the composition reads what was given by the same keys.
// Code names an option by its key (Opt::Year), never by its text.
#include <array>
#include <cstddef>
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

struct OptionInfo {
  Opt Key;
  const char* Name;         // the long name, without "--"
  const char* ShortName;    // one letter, or "" for none
  const char* Description;  // as --help shows it
  const char* ValueName;    // "" for an option that takes no value
  unsigned Kind = 0;        // kRepeats, kInput, kListing
};

// In the order --help lists them; every key once.
const std::vector<OptionInfo>& PrintOptions();
const OptionInfo& InfoOf(Opt key);
// The option of a long name ("year"), if there is one.
std::optional<Opt> OptionNamed(std::string_view name);
// "--year": how messages name an option.
std::string Flag(Opt key);

// An input option's value names its file after a month's number ("3=dog.jpg"),
// or alone: the number (0 for none) and the file.
struct KeyedPath {
  int Month = 0;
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

}  // namespace velmora
