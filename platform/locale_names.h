#pragma once
// Month names, weekday initials and the first day of the week of a locale,
// from Qt's locale data, in any script.
#include <array>
#include <optional>
#include <string>

#include "color.h"

struct LocaleCalendar {
  std::array<std::string, 12> Months;      // standalone names, first letter capital
  std::array<std::string, 7> SundayFirst;  // narrow standalone day names
  int FirstDay = 0;                        // 0 = Sunday to 6 = Saturday
};

// Nothing for a name Qt does not know (such as "xx_YY").
std::optional<LocaleCalendar> LocaleCalendarFor(const std::string& name);

// A colour by name ("red", "darkblue") or as #rrggbb; nothing when unknown.
std::optional<TColor> ParseColorName(const std::string& text);

// Faces the program names that do not exist here get their stand-ins:
// "MS Sans Serif" draws as Liberation Sans, which has nearly its metrics.
void SubstituteFaces();
