/*
 * Parses a region's line-based holiday data into RegionRules, or only its header lines into a
 * RegionHeader. Each line is trimmed, blank and # lines are passed over, and the first word picks
 * the reader: public and observance lines go to ParseHoliday, which reads the date through
 * ParseDate, then KEY=VALUE options, then the names after " = "; other words go to ReadHeaderLine
 * and, when it declines, to ReadBodyLine. Helpers throw LineError, which both entry points rethrow
 * as HolidayDataError with the line number. Required lines are checked only once the whole text is
 * read.
 */
#include "holidays/holiday_rules.h"

#include <array>
#include <charconv>
#include <sstream>

namespace velmora {

namespace {

// Trims spaces, tabs and carriage returns, so CRLF text reads like LF text; an all-blank text
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string Trimmed(const std::string& text) {
  return std::string(Trimmed(std::string_view(text)));
}

// Each part is trimmed; empty parts between separators are kept, but a trailing separator adds no
// empty last part, and empty text gives none.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator)) parts.push_back(Trimmed(part));
  return parts;
}

// Carries a message without the line number, which the entry points add.
struct LineError {
  std::string Message;
};

// A whole number with an optional sign filling text.
std::int32_t Number(const std::string& text, const char* what) {
  // from_chars takes no leading +, so it is stepped over; the whole text must be read, so "12a", "
  // 12", "" and "+" fail, as does a value outside int32.
  std::int32_t value = 0;
  const char* first = text.data();
  if (!text.empty() && text[0] == '+') ++first;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw LineError{std::string("\"") + text + "\" is not " + what};
  }
  return value;
}

// "MM-DD" at the start of text; the rest (an offset) goes to rest.
std::pair<std::int32_t, std::int32_t> MonthDay(const std::string& text, std::string& rest,
                                               std::int32_t lastMonth = 12) {
  // Exactly two digits for each, at positions 0-1 and 3-4, so "1-05" fails. The day is checked
  // only up to 31, not against the month; lastMonth is 13 for calendars whose year can have a 13th
  // month.
  if (text.size() < 5 || text[2] != '-') {
    throw LineError{"\"" + text + "\" is not a month and day (MM-DD)"};
  }
  const std::int32_t month = Number(text.substr(0, 2), "a month");
  const std::int32_t day = Number(text.substr(3, 2), "a day");
  if (month < 1 || month > lastMonth || day < 1 || day > 31) {
    throw LineError{"\"" + text.substr(0, 5) + "\" is not a month and day"};
  }
  rest = text.substr(5);
  return {month, day};
}

// Empty means 0; otherwise a leading sign is required, as in "+1" or "-2", and Number keeps it.
std::int32_t Offset(const std::string& rest) {
  if (rest.empty()) return 0;
  if (rest[0] != '+' && rest[0] != '-') throw LineError{"\"" + rest + "\" is not an offset (+N)"};
  return Number(rest, "an offset in days");
}

std::int32_t Weekday(const std::string& name) {
  const std::int32_t weekday = WeekdayNamed(name);
  if (weekday < 0) throw LineError{"\"" + name + "\" is not a weekday (sun, mon, ...)"};
  return weekday;
}

// Hebrew months by name, numbered as OtherDate numbers them.
std::int32_t HebrewMonth(const std::string& name) {
  // Numbered from 1 at tishri, so adar1 is 6 and adar 7.
  static const std::array<const char*, 13> kMonths = {
      "tishri", "heshvan", "kislev", "tevet", "shevat", "adar1", "adar",
      "nisan",  "iyar",    "sivan",  "tamuz", "av",     "elul"};
  for (std::size_t i = 0; i < kMonths.size(); ++i) {
    if (name == kMonths[i]) return static_cast<std::int32_t>(i) + 1;
  }
  throw LineError{"\"" + name + "\" is not a Hebrew month (tishri ... elul)"};
}

// The forms are tried in a fixed order and the first match wins: an easter or orthodox prefix,
// then anything with a colon (sun or another calendar), a slash (the Nth weekday), >= or <=, a
// dash at position 4 (YYYY-MM-DD), and last a plain MM-DD.
DateRule ParseDate(const std::string& text) {
  DateRule rule;
  std::string rest;
  for (const auto& [word, kind] :
       {std::pair{"easter", DateKind::Easter}, std::pair{"orthodox", DateKind::Orthodox}}) {
    // rfind at 0 tests for a prefix; what follows is the offset, so "easter-2" gives -2 and
    // "eastern" fails in Offset.
    if (text.rfind(word, 0) == 0) {
      rule.Kind = kind;
      rule.Offset = Offset(text.substr(std::string(word).size()));
      return rule;
    }
  }
  const auto colon = text.find(':');
  if (colon != std::string::npos) {
    const std::string system = text.substr(0, colon);
    const std::string date = text.substr(colon + 1);
    if (system == "sun") {
      // sun:LONGITUDE@ZONE, the zone in hours from UT ("+9").
      const auto at = date.find('@');
      if (at == std::string::npos) throw LineError{"\"" + text + "\" needs @ZONE, such as @+9"};
      rule.Kind = DateKind::Sun;
      // Whole degrees only, since Number reads integers; the zone is whole hours, "+9" giving 540
      // minutes.
      rule.Longitude = Number(date.substr(0, at), "a longitude in degrees");
      rule.ZoneMinutes = Number(date.substr(at + 1), "a zone in hours") * 60;
      return rule;
    }
    const auto calendar = CalendarSystemNamed(system);
    if (!calendar) throw LineError{"\"" + system + "\" is not a calendar"};
    rule.Kind = DateKind::OtherCalendar;
    rule.Calendar = *calendar;
    // The month is a name, so MM-DD does not apply: the day is the two characters after the dash
    // and the rest is the offset. Example: "tishri-10+1" gives month 1, day 10, offset +1; a
    // one-digit day works only without an offset.
    if (*calendar == CalendarSystem::Hebrew) {
      const auto dash = date.find('-');
      if (dash == std::string::npos) throw LineError{"\"" + date + "\" is not MONTH-DD"};
      rule.Month = HebrewMonth(date.substr(0, dash));
      const std::string day = date.substr(dash + 1, 2);
      rule.Day = Number(day, "a day");
      rule.Offset = Offset(date.substr(dash + 1 + day.size()));
      return rule;
    }
    std::string monthDay = date;
    // A leading "leap" marks a leap month, as in "chinese:leap04-05".
    if (monthDay.rfind("leap", 0) == 0) {
      rule.LeapMonth = true;
      monthDay = monthDay.substr(4);
    }
    std::tie(rule.Month, rule.Day) = MonthDay(monthDay, rest, 13);
    rule.Offset = Offset(rest);
    return rule;
  }
  const auto slash = text.find('/');
  if (slash != std::string::npos) {
    // MM/ddd#N
    const auto hash = text.find('#');
    if (hash == std::string::npos || hash < slash) {
      throw LineError{"\"" + text + "\" is not MM/ddd#N"};
    }
    rule.Kind = DateKind::NthWeekday;
    rule.Month = Number(text.substr(0, slash), "a month");
    rule.Weekday = Weekday(text.substr(slash + 1, hash - slash - 1));
    const std::string nth = text.substr(hash + 1);
    // The search starts at 1 so the sign of a negative N is not taken for the offset:
    // "05/mon#-1+1" gives Nth -1 and offset +1.
    const auto sign = nth.find_first_of("+-", 1);
    rule.Nth = Number(nth.substr(0, sign), "a week's number");
    // N must be 1 to 5 or -1 to -5; 0 has no meaning.
    if (rule.Month < 1 || rule.Month > 12 || rule.Nth == 0 || rule.Nth > 5 || rule.Nth < -5) {
      throw LineError{"\"" + text + "\" is not MM/ddd#N"};
    }
    if (sign != std::string::npos) rule.Offset = Offset(nth.substr(sign));
    return rule;
  }
  for (const auto& [op, kind] :
       {std::pair{">=", DateKind::OnOrAfter}, std::pair{"<=", DateKind::OnOrBefore}}) {
    const auto at = text.find(op);
    if (at != std::string::npos) {
      rule.Kind = kind;
      // The weekday stands before the operator and the month-day after it: "mon>=05-25" is the
      // first Monday on or after 25 May.
      rule.Weekday = Weekday(text.substr(0, at));
      std::tie(rule.Month, rule.Day) = MonthDay(text.substr(at + 2), rest);
      rule.Offset = Offset(rest);
      return rule;
    }
  }
  // Tested before the plain MM-DD, whose dash is at position 2.
  if (text.size() >= 10 && text[4] == '-') {
    rule.Kind = DateKind::OneOff;
    rule.Year = Number(text.substr(0, 4), "a year");
    std::tie(rule.Month, rule.Day) = MonthDay(text.substr(5), rest);
    rule.Offset = Offset(rest);
    return rule;
  }
  std::tie(rule.Month, rule.Day) = MonthDay(text, rest);
  rule.Offset = Offset(rest);
  return rule;
}

// "sat>mon,sun>mon" gives two shifts; both sides must be weekday names.
std::vector<WeekdayShift> Shifts(const std::string& text) {
  std::vector<WeekdayShift> shifts;
  for (const std::string& pair : Split(text, ',')) {
    const auto arrow = pair.find('>');
    if (arrow == std::string::npos) throw LineError{"\"" + pair + "\" is not ddd>ddd"};
    shifts.push_back({Weekday(pair.substr(0, arrow)), Weekday(pair.substr(arrow + 1))});
  }
  return shifts;
}

// "de: Neujahr | en: New Year's Day"
NamesByLanguage Names(const std::string& text) {
  NamesByLanguage names;
  for (const std::string& part : Split(text, '|')) {
    const auto colon = part.find(':');
    if (colon == std::string::npos || Trimmed(part.substr(colon + 1)).empty()) {
      throw LineError{"\"" + part + "\" is not LANGUAGE: NAME"};
    }
    names.emplace_back(Trimmed(part.substr(0, colon)), Trimmed(part.substr(colon + 1)));
  }
  if (names.empty()) throw LineError{"a name is missing"};
  return names;
}

// Split at the first " = ": before it the whitespace-separated kind, date and options, after it
// the names. Any kind but "public" makes an observance; the caller passes only public and
// observance. A repeated option overrides an earlier one, except "except", whose years accumulate.
HolidayRule ParseHoliday(const std::string& line) {
  const auto equals = line.find(" = ");
  if (equals == std::string::npos) throw LineError{"the names are missing (\" = en: Name\")"};
  std::istringstream words(line.substr(0, equals));
  std::string kind, date, option;
  words >> kind >> date;
  HolidayRule rule;
  rule.Public = kind == "public";
  rule.Date = ParseDate(date);
  while (words >> option) {
    const auto sign = option.find('=');
    if (sign == std::string::npos) throw LineError{"\"" + option + "\" is not KEY=VALUE"};
    const std::string key = option.substr(0, sign), value = option.substr(sign + 1);
    if (key == "id") {
      rule.Id = value;
    } else if (key == "from") {
      rule.FromYear = Number(value, "a year");
    } else if (key == "until") {
      rule.UntilYear = Number(value, "a year");
    } else if (key == "except") {
      for (const std::string& year : Split(value, ',')) {
        rule.ExceptYears.push_back(Number(year, "a year"));
      }
    } else if (key == "move") {
      rule.Moves = Shifts(value);
    } else if (key == "substitute") {
      rule.Substitutes = Shifts(value);
    } else {
      throw LineError{"\"" + key + "\" is not an option of a holiday"};
    }
  }
  // + 3 steps over " = ".
  rule.Names = Names(line.substr(equals + 3));
  return rule;
}

// A line of the header into header; false when word is no keyword of it.
bool ReadHeaderLine(std::string_view word, const std::string& rest, RegionHeader& header) {
  if (word == "region") {
    header.Code = rest;
  } else if (word == "name") {
    const NamesByLanguage names = Names(rest);
    header.Names.insert(header.Names.end(), names.begin(), names.end());
  } else if (word == "language") {
    header.Language = rest;
  } else if (word == "include") {
    header.Includes.push_back(rest);
  } else {
    return false;
  }
  return true;
}

// A line neither of the header nor a holiday into region.
void ReadBodyLine(const std::string& word, const std::string& rest, RegionRules& region) {
  if (word == "source") {
    region.Sources.push_back(rest);
  } else if (word == "note") {
    region.Notes.push_back(rest);
  } else if (word == "omit") {
    region.Omits.push_back(rest);
  } else if (word == "substitute-name") {
    region.SubstituteNames = Names(rest);
  } else if (word == "bridge") {
    region.BridgeNames = Names(rest);
  } else {
    throw LineError{"\"" + word + "\" is not a keyword of the holiday rules"};
  }
}

void Require(bool present, const char* what) {
  if (!present) throw HolidayDataError(std::string("the file has no ") + what);
}

}  // namespace

// Three passes: the exact language, then fallback, then the first entry; an empty string only for
// an empty list. Matching is exact, so "de-AT" does not find "de".
std::string NameIn(const NamesByLanguage& names, const std::string& language,
                   const std::string& fallback) {
  for (const auto& [lang, name] : names) {
    if (lang == language) return name;
  }
  for (const auto& [lang, name] : names) {
    if (lang == fallback) return name;
  }
  return names.empty() ? std::string() : names.front().second;
}

// Lowercase three-letter names only; the index is the weekday, Sunday 0.
std::int32_t WeekdayNamed(const std::string& name) {
  static const std::array<const char*, 7> kDays = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
  for (std::size_t i = 0; i < kDays.size(); ++i) {
    if (name == kDays[i]) return static_cast<std::int32_t>(i);
  }
  return -1;
}

RegionRules ParseRegionRules(const std::string& text) {
  RegionRules region;
  std::istringstream lines(text);
  std::string line;
  // Counts every line, blank and comment ones too, so messages name the file's own lines.
  std::int32_t number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const std::string trimmed = Trimmed(line);
    // Only whole-line comments; a # later in a line belongs to it.
    if (trimmed.empty() || trimmed[0] == '#') continue;
    const auto space = trimmed.find_first_of(" \t");
    const std::string word = trimmed.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : Trimmed(trimmed.substr(space));
    try {
      if (word == "public" || word == "observance") {
        region.Holidays.push_back(ParseHoliday(trimmed));
        // Set after parsing; a failing holiday line gets its number from the catch instead.
        region.Holidays.back().Line = number;
      } else if (rest.empty()) {
        throw LineError{"\"" + word + "\" needs a value"};
      } else if (!ReadHeaderLine(word, rest, region)) {
        ReadBodyLine(word, rest, region);
      }
    } catch (const LineError& error) {
      throw HolidayDataError("line " + std::to_string(number) + ": " + error.Message);
    }
  }
  Require(!region.Code.empty(), "region");
  Require(!region.Language.empty(), "language");
  Require(!region.Sources.empty(), "source");
  Require(!region.Names.empty(), "name");
  return region;
}

// Walks the view line by line without copying, skipping any line whose first word is not a header
// keyword before reading it, so holiday and body lines never fail here.
RegionHeader ParseRegionHeader(std::string_view text) {
  RegionHeader header;
  std::int32_t number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // A last line without a newline is taken whole and empties the text, ending the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (line.empty() || line[0] == '#') continue;
    const auto space = line.find_first_of(" \t");
    const std::string_view word = line.substr(0, space);
    if (word != "region" && word != "name" && word != "language" && word != "include") continue;
    const std::string rest =
        space == std::string_view::npos ? "" : std::string(Trimmed(line.substr(space)));
    try {
      if (rest.empty()) throw LineError{"\"" + std::string(word) + "\" needs a value"};
      // The keyword is already known, so the result of ReadHeaderLine is not needed.
      ReadHeaderLine(word, rest, header);
    } catch (const LineError& error) {
      throw HolidayDataError("line " + std::to_string(number) + ": " + error.Message);
    }
  }
  // The same checks as ParseRegionRules without the source, which is not a header line.
  Require(!header.Code.empty(), "region");
  Require(!header.Language.empty(), "language");
  Require(!header.Names.empty(), "name");
  return header;
}

}  // namespace velmora
