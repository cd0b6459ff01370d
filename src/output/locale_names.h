#pragma once
// Month names, weekday initials and the first day of the week of a locale,
// from Qt's locale data, in any script; the words Qt does not give (the
// year-month title, the week's name) from ICU, which Qt itself builds on.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/color.h"
#include "engine/styled_layout.h"

namespace velmora {

struct LocaleCalendar {
  std::array<std::string, 12> Months;      // standalone names, first letter capital
  std::array<std::string, 7> SundayFirst;  // narrow standalone day names
  std::array<std::string, 7> ShortSundayFirst, LongSundayFirst;
  int FirstDay = 0;               // 0 = Sunday to 6 = Saturday
  std::array<bool, 7> Weekend{};  // Sunday first: the days that are not working days
  bool RightToLeft = false;
  // ICU's short name for the week of the year, first letter capital and
  // without its abbreviating dot: "Wk", "KW", "V", "週".
  std::string WeekHeader = "Wk";
  // The weekdays whose numbers the locale's calendars print in a colour
  // (Sunday first): Japanese calendars print Sunday red, Saturday blue.
  std::array<std::optional<TColor>, 7> DayColors{};
  // The paper of the locale: "Letter" where it measures in inches, else "A4".
  std::string Paper = "A4";
};

// Nothing for a name Qt does not know (such as "xx_YY").
std::optional<LocaleCalendar> LocaleCalendarFor(const std::string& name);

// The wall's title of each month of year as the locale writes it, through
// ICU's pattern for the skeleton yMMMM: "March" and "2027"; "3月" and
// "2027年", the year first. Empty for a name ICU does not know.
std::optional<std::array<MonthTitle, 12>> MonthTitlesFor(const std::string& name,
                                                         std::int32_t year);

// A time of day, minutes after midnight, as the locale writes it short
// through ICU ("19:30", "7:30 PM"); a name ICU does not know writes it as
// ICU's root does.
std::string ShortTimeFor(const std::string& name, std::int32_t minutes);

// The user's locale for dates, as cal(1) reads it: LC_ALL, LC_TIME or LANG,
// the first that is set ("de_DE.UTF-8"); empty when none is.
std::string UserTimeLocale();

}  // namespace velmora
