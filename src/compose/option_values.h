#pragma once
// The values of velmora-print's options, read from their texts. Pure: no Qt.
// Each reader fails with a UsageError whose message says what is expected.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "compose/print_options.h"
#include "engine/any_year_calendar.h"
#include "engine/month_run.h"
#include "engine/print_shop.h"
#include "engine/sheet_geometry.h"
#include "engine/style.h"

namespace velmora {

// A value quoted in a message ("...") longer than kLongestQuoted characters,
// cut in its middle with "…": its start and end say which it was, and the
// message stays a line. Pure.
inline constexpr std::size_t kLongestQuoted = 60;
std::string CutLongQuotes(const std::string& message);

// A wrong option; the values it quotes are cut as CutLongQuotes does.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& message) : std::runtime_error(CutLongQuotes(message)) {}
};

// The values of a list, as options take them (in any case), in the order
// lists show them, each with the words the Studio shows for it ("wall",
// "Wall"); the values alone; and as a message lists them: "a, b or c".
struct ListedValue {
  std::string Value;
  std::string Text;
};
std::vector<ListedValue> ListOf(ValueList list);
std::vector<std::string> ValuesOf(ValueList list);
std::string ValueAlternatives(ValueList list);

// The place in its option's list (ValuesOf) of the value given: a
// UsageError names the values for one not in it.
std::size_t ReadChoice(Opt key, const std::string& text);

// A year of the Gregorian calendar, 1583 to 9999.
std::int32_t ReadYear(const std::string& text);

// "year" (true) or "month" (false).
bool ReadKindIsYear(const std::string& text);

// A list of months such as "1,3-5", counted as places in a run of count
// months (with January first, 3 is March): each place marked chosen or not.
std::array<bool, kMostMonths> ReadMonths(const std::string& text, std::int32_t count = 12);

// The first month of a run, "YYYY-MM" such as "2027-09": its year and month
// (0 = January), twelve months long.
MonthRun ReadStart(const std::string& text);

// "W,H" in inches, each a whole number of sixteenths from .5 to 100 inches
// ("2.5,1.75", "8,5.0625"). "fit" is not read here.
SizePositions ReadSize(const std::string& text);

// "none", "thin" or "heavy": 0, 1 or 2.
std::int32_t ReadBorder(const std::string& text);

struct FontText {
  std::string Family;
  std::int32_t Size;
};
// "FAMILY,SIZE", the size in whole points from 1 to 500.
FontText ReadFont(const std::string& text);

// A day of the week by its English name or its first three letters, or 1 to
// 7 for Monday to Sunday: 0 = Sunday to 6 = Saturday.
std::int32_t ReadWeekDay(const std::string& text);

// "classic", "wall" or "planner".
StyleKind ReadStyle(const std::string& text);

// "narrow", "short" or "long".
NameWidth ReadNameWidth(const std::string& text);

// "cover" (true) or "contain" (false).
bool ReadPictureFitIsCover(const std::string& text);

// A photo's framing for one month: --focus "MONTH=X,Y" (shares from 0 to 1)
// or --zoom "MONTH=F" (F from 1 to kMostZoom), MONTH a calendar month
// ("2027-03"), a place of the run from 1, or "cover" (no key). Only the
// framed part is set: no focus for --zoom, a zoom of 1 for --focus.
struct PlaceFraming {
  MonthKey Month;
  PictureFraming Framing;
};

// A month's key as --picture, --focus and --zoom take it checked: a place
// from 1 to kMostMonths, or a calendar month of a year from 1 to 9999 and
// a month from 01 to 12. A UsageError names option and the value given.
void CheckMonthKey(MonthKey key, const std::string& option, const std::string& value);
PlaceFraming ReadFocus(const std::string& text);
PlaceFraming ReadZoom(const std::string& text);

// Millimetres, such as "3" or "3.5", from 0 to high; what names the option.
double ReadMillimetres(const std::string& text, double high, const std::string& what);

// "top", "left", "top:12" or "left:20": the edge and the band in
// millimetres (top alone is the wire-O band, left alone the same).
struct BindingText {
  BindingEdge Edge;
  double Millimetres;
};
BindingText ReadBinding(const std::string& text);

// "single" (false) or "saddle" (true).
bool ReadPagesAreSaddle(const std::string& text);

// A whole number from low to high; what names the option.
std::int32_t ReadNumber(const std::string& text, std::int32_t low, std::int32_t high,
                        const std::string& what);

}  // namespace velmora
