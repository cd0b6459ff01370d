#pragma once
// Month names, weekday initials and the first day of the week of a locale,
// from Qt's locale data, in any script.
#include <array>
#include <optional>
#include <string>

namespace velmora {

struct LocaleCalendar {
  std::array<std::string, 12> Months;      // standalone names, first letter capital
  std::array<std::string, 7> SundayFirst;  // narrow standalone day names
  std::array<std::string, 7> ShortSundayFirst, LongSundayFirst;
  int FirstDay = 0;               // 0 = Sunday to 6 = Saturday
  std::array<bool, 7> Weekend{};  // Sunday first: the days that are not working days
  bool RightToLeft = false;
};

// Nothing for a name Qt does not know (such as "xx_YY").
std::optional<LocaleCalendar> LocaleCalendarFor(const std::string& name);

// The user's locale for dates, as cal(1) reads it: LC_ALL, LC_TIME or LANG,
// the first that is set ("de_DE.UTF-8"); empty when none is.
std::string UserTimeLocale();

}  // namespace velmora
