#include "output/locale_names.h"

#include <QLocale>
#include <cstdlib>

namespace velmora {

std::optional<LocaleCalendar> LocaleCalendarFor(const std::string& name) {
  const QLocale locale(QString::fromStdString(name));
  // Qt answers an unknown name with the C locale.
  if (locale.language() == QLocale::C && name != "C" && name != "POSIX") return std::nullopt;
  LocaleCalendar calendar;
  for (int m = 1; m <= 12; ++m) {
    QString month = locale.standaloneMonthName(m, QLocale::LongFormat);
    if (!month.isEmpty()) month[0] = month[0].toUpper();
    calendar.Months[static_cast<std::size_t>(m - 1)] = month.toStdString();
  }
  for (int k = 0; k < 7; ++k) {
    const int qtDay = k == 0 ? 7 : k;  // Qt counts Monday = 1 to Sunday = 7
    const auto at = static_cast<std::size_t>(k);
    calendar.SundayFirst[at] = locale.standaloneDayName(qtDay, QLocale::NarrowFormat).toStdString();
    calendar.ShortSundayFirst[at] =
        locale.standaloneDayName(qtDay, QLocale::ShortFormat).toStdString();
    calendar.LongSundayFirst[at] =
        locale.standaloneDayName(qtDay, QLocale::LongFormat).toStdString();
    calendar.Weekend[at] = !locale.weekdays().contains(static_cast<Qt::DayOfWeek>(qtDay));
  }
  calendar.FirstDay = locale.firstDayOfWeek() % 7;
  calendar.RightToLeft = locale.textDirection() == Qt::RightToLeft;
  return calendar;
}

std::string UserTimeLocale() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

}  // namespace velmora
