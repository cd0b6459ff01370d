/*
 * Turns the texts of velmora-print's options into values, each reader throwing a UsageError that
 * states the expected form and quotes the given text, which the UsageError constructor shortens
 * through CutLongQuotes. Small lexical helpers (Lower, WholeNumber, Decimal, Split) do the
 * checking. ReadChoice matches a word against the list ListOf gives for its option, so every
 * reader built on it returns a place in that list and depends on the list's order. ReadFocus and
 * ReadZoom first split off a MONTH= key through FramedMonth, which CheckMonthKey then checks.
 */
#include "compose/option_values.h"

#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "holidays/other_calendars.h"
#include "output/paper.h"

namespace velmora {

namespace {

std::string Lower(std::string text) {
  // Each char is cast to unsigned char first, because std::tolower on a negative char, which any
  // UTF-8 byte above 0x7F is where char is signed, is undefined.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// from_chars takes a leading '-' but no '+', space or trailing text, and a value past int32 fails
// with result_out_of_range; so "12" passes, while "12a", " 12" and "99999999999" are refused.
bool WholeNumber(const std::string& text, std::int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && at == end;
}

// A decimal without sign, exponent, "inf" or "nan": digits with at most one
// point.
bool Decimal(const std::string& text, double& value) {
  // The character filter rules out a sign, an exponent, "inf", "nan" and hex before from_chars
  // sees the text; ".5" and "5." pass, while "." alone and "1.2.3" are refused.
  const bool digits = !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos &&
                      std::count(text.begin(), text.end(), '.') <= 1 && text != ".";
  return digits && std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
}

// Always at least one part, empty parts kept: "" gives {""}, "a,,b" gives "a", "", "b", and a
// trailing separator gives a trailing empty part; at npos, next - start is huge, so substr takes
// the rest.
std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const auto next = text.find(at, start);
    parts.push_back(text.substr(start, next - start));
    if (next == std::string::npos) return parts;
    start = next + 1;
  }
}

// Inches as whole sixteenths, with a point in every locale; anything else
// is refused.
std::int32_t Sixteenths(const std::string& text) {
  double inches = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, inches);
  const double sixteenths = inches * 16;
  // The range test is written as !(a && b) so that a NaN, which from_chars reads from "nan", fails
  // it too; the 1e-6 tolerance absorbs binary rounding, so "2.5" gives 40 while "2.51" (40.16
  // sixteenths) is refused.
  if (text.empty() || error != std::errc() || at != end || !(inches >= 0.5 && inches <= 100) ||
      std::abs(sixteenths - std::round(sixteenths)) > 1e-6) {
    throw UsageError(
        "--size takes W,H in inches, each a whole number of sixteenths from .5 "
        "to 100 (such as 2.5,1.75), or fit; not \"" +
        text + "\"");
  }
  return static_cast<std::int32_t>(std::lround(sixteenths));
}

// The byte offsets of a UTF-8 text's characters.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A byte of the form 10xxxxxx continues a character, so only lead bytes are counted: "é" (two
    // bytes) gives one start, at 0, and the vector's size is the number of code points.
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) starts.push_back(at);
  }
  return starts;
}

}  // namespace

// Quotes are paired left to right, and each span between a pair is kept or cut on its own; a span
// over kLongestQuoted code points keeps its first 44 and its last 15 around one ellipsis, 60 in
// all, so a 100-character path keeps characters 0 to 43, "…", then 85 to 99.
std::string CutLongQuotes(const std::string& message) {
  constexpr std::size_t kEnd = 15;  // characters kept at the end: a file's name
  std::string cut;
  std::size_t from = 0;
  for (;;) {
    const auto open = message.find('"', from);
    const auto close = open == std::string::npos ? open : message.find('"', open + 1);
    // An unpaired last quote, or none at all, leaves the rest of the message as it is.
    if (close == std::string::npos) return cut + message.substr(from);
    const std::string quoted = message.substr(open + 1, close - open - 1);
    const std::vector<std::size_t> starts = CharacterStarts(quoted);
    cut += message.substr(from, open + 1 - from);
    if (starts.size() <= kLongestQuoted) {
      cut += quoted;
    } else {
      const std::size_t head = kLongestQuoted - kEnd - 1;
      cut +=
          quoted.substr(0, starts[head]) + "\u2026" + quoted.substr(starts[starts.size() - kEnd]);
    }
    cut += '"';
    from = close + 1;
  }
}

std::int32_t ReadNumber(const std::string& text, std::int32_t low, std::int32_t high,
                        const std::string& what) {
  std::int32_t value = 0;
  // Both bounds are inclusive.
  if (!WholeNumber(text, value) || value < low || value > high) {
    throw UsageError(what + " takes a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high) + ", not \"" + text + "\"");
  }
  return value;
}

double ReadMillimetres(const std::string& text, double high, const std::string& what) {
  // Decimal takes no sign, so 0 is the low bound without a test of its own.
  double value = -1;
  if (!Decimal(text, value) || value > high) {
    throw UsageError(what + " takes millimetres from 0 to " + MillimetreText(high) + ", not \"" +
                     text + "\"");
  }
  return value;
}

namespace {

// What MONTH= may be, for a usage error.
std::string MonthKeyForms() {
  return "MONTH a month such as 2027-03, a place of the run from 1 to " +
         std::to_string(kMostMonths);
}

// "MONTH=" before a framing's value: the month, or no key for the cover.
MonthKey FramedMonth(const std::string& text, const std::string& option, const std::string& form) {
  const auto equals = text.find('=');
  // Only the text before '=' is compared with "cover", in any case; the key itself comes from
  // KeyedPathOf, and an empty MonthKey there means a month that could not be read.
  const std::string month = Lower(text.substr(0, equals == std::string::npos ? 0 : equals));
  const MonthKey key = KeyedPathOf(text).Key;
  if (equals == std::string::npos || (month != "cover" && key == MonthKey{})) {
    throw UsageError(option + " takes " + form + ", " + MonthKeyForms() + " or cover, not \"" +
                     text + "\"");
  }
  // The cover's key is returned without the range check.
  if (month != "cover") CheckMonthKey(key, option, text);
  return key;
}

}  // namespace

void CheckMonthKey(MonthKey key, const std::string& option, const std::string& value) {
  // Year 0 marks a place in the run; any other year needs a month from 1 to 12, so "2027-13=..."
  // is refused and the message quotes "2027-13".
  const bool place = key.Year == 0 && key.Month >= 1 && key.Month <= kMostMonths;
  const bool month = key.Year >= 1 && key.Month >= 1 && key.Month <= 12;
  if (place || month) return;
  const std::string given = value.substr(0, value.find('='));
  throw UsageError(option + " " + value + ": no month \"" + given + "\"; " + MonthKeyForms());
}

PlaceFraming ReadFocus(const std::string& text) {
  const std::string form = "MONTH=X,Y such as 2027-03=0.5,0";
  const MonthKey month = FramedMonth(text, "--focus", form);
  // FramedMonth has already refused a text with no '=', so find('=') + 1 cannot wrap.
  const std::string point = text.substr(text.find('=') + 1);
  const auto comma = point.find(',');
  double x = -1, y = -1;
  // Decimal refuses a second comma in Y, so "2027-03=0.5,0,1" fails; since Decimal takes no sign,
  // only the upper bound of 1 is tested.
  if (comma == std::string::npos || !Decimal(point.substr(0, comma), x) ||
      !Decimal(point.substr(comma + 1), y) || x > 1 || y > 1) {
    throw UsageError("--focus takes " + form + ", X and Y from 0 to 1, not \"" + text + "\"");
  }
  PictureFraming framing;
  framing.Focus = std::array<double, 2>{x, y};
  return {month, framing};
}

PlaceFraming ReadZoom(const std::string& text) {
  const std::string form = "MONTH=F such as 2027-03=1.5";
  const MonthKey month = FramedMonth(text, "--zoom", form);
  double zoom = 0;
  // The zoom must lie from 1 to kMostZoom, both included.
  if (!Decimal(text.substr(text.find('=') + 1), zoom) || zoom < 1 || zoom > kMostZoom) {
    throw UsageError("--zoom takes " + form + ", F from 1 to " + std::to_string(kMostZoom) +
                     ", not \"" + text + "\"");
  }
  PictureFraming framing;
  framing.Zoom = zoom;
  return {month, framing};
}

BindingText ReadBinding(const std::string& text) {
  const auto colon = text.find(':');
  // With no colon, substr(0, npos) takes the whole text, and the band stays at kHangerBindingMm.
  const std::string edge = Lower(text.substr(0, colon));
  double band = kHangerBindingMm;
  const bool read = colon == std::string::npos ||
                    (Decimal(text.substr(colon + 1), band) && band > 0 && band <= kMaxBindingMm);
  if ((edge != "top" && edge != "left") || !read) throw UsageError(BindingRefusal(text));
  return {edge == "top" ? BindingEdge::Top : BindingEdge::Left, band};
}

// The words the Studio's panel shows for each value, in the tr() context
// the panel translates them in.

std::vector<ListedValue> ListOf(ValueList list) {
  // The list values are only marked with QT_TRANSLATE_NOOP, which yields the literal untranslated;
  // the panel translates them where it shows them. The order is what ReadKindIsYear (0 = year),
  // ReadPictureFitIsCover (0 = cover) and ReadPagesAreSaddle (1 = saddle) test.
  switch (list) {
    case ValueList::None:
      return {};
    // In the order of what they are read as: a style's StyleKind, a
    // border's number, a width's NameWidth, a day's number from Sunday.
    case ValueList::Styles:
      return {{"classic", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Classic")},
              {"wall", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Wall")},
              {"planner", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Planner")}};
    case ValueList::Kinds:
      return {{"year", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "The whole year on one sheet")},
              {"month", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "One month on each sheet")}};
    case ValueList::Papers: {
      std::vector<ListedValue> papers;
      // A paper's name serves as both its value and its shown text, untranslated.
      for (const std::string& paper : KnownPapers()) papers.push_back({paper, paper});
      return papers;
    }
    case ValueList::Borders:
      return {{"none", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "None")},
              {"thin", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Thin")},
              {"heavy", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Heavy")}};
    case ValueList::WeekDays:
      return {{"sunday", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Sunday")},
              {"monday", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Monday")},
              {"tuesday", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Tuesday")},
              {"wednesday", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Wednesday")},
              {"thursday", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Thursday")},
              {"friday", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Friday")},
              {"saturday", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Saturday")}};
    case ValueList::NameWidths:
      return {{"narrow", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "One letter (M)")},
              {"short", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Short (Mon)")},
              {"long", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Whole word (Monday)")}};
    case ValueList::PictureFits:
      return {
          {"cover", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Fill the box (edges cut off)")},
          {"contain", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Whole photo (inside the box)")}};
    case ValueList::Calendars: {
      std::vector<ListedValue> calendars;
      for (const CalendarSystemName& system : CalendarSystems()) {
        calendars.push_back({system.Name, system.Title});
      }
      return calendars;
    }
    case ValueList::BindingEdges:
      return {{"top", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Top")},
              {"left", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Left")}};
    case ValueList::PageLayouts:
      return {
          {"single", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Single sheets, for a spiral")},
          {"saddle", QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Folded, stapled booklet")}};
  }
  // A ValueList outside the cases above gives an empty list.
  return {};
}

std::vector<std::string> ValuesOf(ValueList list) {
  std::vector<std::string> values;
  for (const ListedValue& listed : ListOf(list)) values.push_back(listed.Value);
  return values;
}

std::string ValueAlternatives(ValueList list) {
  const std::vector<std::string> values = ValuesOf(list);
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Three values give "none, thin or heavy", two give "top or left", one gives itself alone, and
    // none give "".
    text += (i == 0 ? "" : i + 1 == values.size() ? " or " : ", ") + values[i];
  }
  return text;
}

std::size_t ReadChoice(Opt key, const std::string& text) {
  const std::vector<std::string> values = ValuesOf(InfoOf(key).Values);
  const std::string word = Lower(text);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Matching ignores case on both sides but needs the whole word, and the first match wins.
    if (Lower(values[i]) == word) return i;
  }
  throw UsageError(Flag(key) + " takes " + ValueAlternatives(InfoOf(key).Values) + ", not \"" +
                   text + "\"");
}

bool ReadPagesAreSaddle(const std::string& text) {
  return ReadChoice(Opt::Pages, text) == 1;
}

std::int32_t ReadYear(const std::string& text) {
  // The years match those ReadStart accepts.
  return ReadNumber(text, 1583, 9999, "--year");
}

bool ReadKindIsYear(const std::string& text) {
  return ReadChoice(Opt::Kind, text) == 0;
}

std::array<bool, kMostMonths> ReadMonths(const std::string& text, std::int32_t count) {
  std::array<bool, kMostMonths> months{};
  const auto refuse = [&text, count]() {
    return UsageError("--months takes months 1 to " + std::to_string(count) +
                      " and ranges, such as 1,3-5; not \"" + text + "\"");
  };
  for (const std::string& part : Split(text, ',')) {
    const auto dash = part.find('-');
    std::int32_t first = 0, last = 0;
    const bool read =
        dash == std::string::npos
            ? WholeNumber(part, first) && WholeNumber(part, last)
            : WholeNumber(part.substr(0, dash), first) && WholeNumber(part.substr(dash + 1), last);
    // An empty part, which "1,,3" or a trailing comma gives, is refused; "-3" fails because the
    // text before the dash is empty, "1-2-3" because "2-3" is not a whole number, and "5-3"
    // because first > last.
    if (!read || first < 1 || last > std::min(count, kMostMonths) || first > last) throw refuse();
    // Places are counted from 1 and stored from 0: with count 12, "1,3-5" sets 0, 2, 3 and 4;
    // overlapping parts just set a place again.
    for (std::int32_t m = first; m <= last; ++m) months[static_cast<std::size_t>(m - 1)] = true;
  }
  return months;
}

MonthRun ReadStart(const std::string& text) {
  std::int32_t year = 0, month = 0;
  const bool read =
      text.size() == 7 && text[4] == '-' && WholeNumber(text.substr(0, 4), year) &&
      WholeNumber(text.substr(5), month) &&
      std::all_of(text.begin() + 5, text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!read || year < 1583 || year > 9999 || month < 1 || month > 12) {
    throw UsageError(
        "--start takes a month as YYYY-MM from 1583-01 to 9999-12, such as 2027-09; "
        "not \"" +
        text + "\"");
  }
  // The month is returned counted from 0, so "2027-09" gives {2027, 8, 12}.
  return {year, month - 1, 12};
}

SizePositions ReadSize(const std::string& text) {
  const auto parts = Split(text, ',');
  if (parts.size() != 2) {
    throw UsageError("--size takes W,H in inches (such as 2.5,1.75) or fit, not \"" + text + "\"");
  }
  // Each side comes back in sixteenths: "8,5.0625" gives {128, 81}.
  return {Sixteenths(parts[0]), Sixteenths(parts[1])};
}

std::int32_t ReadBorder(const std::string& text) {
  return static_cast<std::int32_t>(ReadChoice(Opt::Border, text));
}

FontText ReadFont(const std::string& text) {
  // The last comma splits, so a family may itself hold commas; a leading comma (no family) is
  // refused, and "Serif," fails in ReadNumber on the empty size.
  const auto comma = text.find_last_of(',');
  if (comma == std::string::npos || comma == 0) {
    throw UsageError("a font is given as \"FAMILY,SIZE\", such as \"DejaVu Serif,10\"; not \"" +
                     text + "\"");
  }
  return {text.substr(0, comma), ReadNumber(text.substr(comma + 1), 1, 500, "a font's size")};
}

std::int32_t ReadWeekDay(const std::string& text) {
  const std::vector<std::string> names = ValuesOf(ValueList::WeekDays);
  const std::string day = Lower(text);
  for (std::int32_t k = 0; k < 7; ++k) {
    const std::string& name = names[static_cast<std::size_t>(k)];
    // A prefix needs two letters at least, and the days are tried from Sunday on, so "tu", "th"
    // and "su" each name one day, while "t" or "s" alone are refused.
    if (day == name || (day.size() >= 2 && name.compare(0, day.size(), day) == 0)) return k;
  }
  std::int32_t number = 0;
  // 1 to 7 count from Monday; % 7 maps 7 (Sunday) to 0 and leaves 1 to 6 as they are.
  if (WholeNumber(day, number) && number >= 1 && number <= 7) return number % 7;
  throw UsageError(
      "--week-start takes a day such as monday, mon or 1 (Monday) to 7 (Sunday), "
      "not \"" +
      text + "\"");
}

StyleKind ReadStyle(const std::string& text) {
  // The place is cast straight to StyleKind, in the Styles list's order.
  return static_cast<StyleKind>(ReadChoice(Opt::Style, text));
}

NameWidth ReadNameWidth(const std::string& text) {
  return static_cast<NameWidth>(ReadChoice(Opt::WeekdayNames, text));
}

bool ReadPictureFitIsCover(const std::string& text) {
  return ReadChoice(Opt::PictureFit, text) == 0;
}

}  // namespace velmora
