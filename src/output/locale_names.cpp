#include "output/locale_names.h"

#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/fpositer.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/udat.h>

#include <QLocale>
#include <cstdlib>
#include <memory>

namespace velmora {

namespace {

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// ICU's locale of a name as LANG gives it ("de_DE.UTF-8"), through Qt's
// reading of it; its digits are the grid's, whatever the locale's own.
icu::Locale IcuLocale(const QLocale& locale) {
  return icu::Locale((locale.name().toStdString() + "@numbers=latn").c_str());
}

// "wk." → "Wk", "KW" → "KW": a header, not an abbreviation in a sentence.
std::string WeekHeaderOf(const QLocale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(IcuLocale(locale), status));
  if (U_FAILURE(status)) return "Wk";
  // The shorter of the short and the narrow name: the column is narrow.
  QString name;
  for (const UDateTimePGDisplayWidth width : {UDATPG_ABBREVIATED, UDATPG_NARROW}) {
    const QString found = QString::fromStdString(
        Utf8(generator->getFieldDisplayName(UDATPG_WEEK_OF_YEAR_FIELD, width)));
    if (name.isEmpty() || (!found.isEmpty() && found.size() < name.size())) name = found;
  }
  if (name.endsWith('.')) name.chop(1);
  if (name.isEmpty()) return "Wk";
  name = locale.toUpper(name.left(1)) + name.mid(1);
  return name.toStdString();
}

// The weekday colours of the locales whose calendars print them.
std::array<std::optional<TColor>, 7> DayColorsOf(const QLocale& locale) {
  std::array<std::optional<TColor>, 7> colors{};
  if (locale.language() == QLocale::Japanese) {
    colors[0] = RGB(0xD0, 0x1B, 0x1B);  // Sunday red
    colors[6] = RGB(0x1F, 0x60, 0xC0);  // Saturday blue
  }
  return colors;
}

}  // namespace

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
  calendar.WeekHeader = WeekHeaderOf(locale);
  calendar.DayColors = DayColorsOf(locale);
  calendar.Paper = locale.measurementSystem() == QLocale::ImperialUSSystem ? "Letter" : "A4";
  return calendar;
}

std::optional<std::array<MonthTitle, 12>> MonthTitlesFor(const std::string& name,
                                                         std::int32_t year) {
  const QLocale qlocale(QString::fromStdString(name));
  const icu::Locale locale = IcuLocale(qlocale);
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_FAILURE(status)) return std::nullopt;
  const icu::UnicodeString pattern = generator->getBestPattern("yMMMM", status);
  icu::SimpleDateFormat format(pattern, locale, status);
  // The Gregorian year whatever the locale's own calendar.
  std::unique_ptr<icu::Calendar> gregorian(
      icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, status));
  if (U_FAILURE(status)) return std::nullopt;
  std::array<MonthTitle, 12> titles;
  for (std::int32_t m = 0; m < 12; ++m) {
    gregorian->clear();
    gregorian->set(year, m, 15);
    const UDate date = gregorian->getTime(status);
    icu::UnicodeString text;
    icu::FieldPositionIterator fields;
    format.format(date, text, &fields, status);
    if (U_FAILURE(status)) return std::nullopt;
    std::int32_t yearStart = -1, monthStart = -1;
    icu::FieldPosition field;
    while (fields.next(field)) {
      if (field.getField() == UDAT_YEAR_FIELD) {
        yearStart = field.getBeginIndex();
      } else if (field.getField() == UDAT_MONTH_FIELD ||
                 field.getField() == UDAT_STANDALONE_MONTH_FIELD) {
        monthStart = field.getBeginIndex();
      }
    }
    if (yearStart < 0 || monthStart < 0) return std::nullopt;
    MonthTitle& title = titles[static_cast<std::size_t>(m)];
    title.YearFirst = yearStart < monthStart;
    // Each part takes the letters that belong to it ("2027年", "3月"); the
    // spaces between them are the layout's.
    const std::int32_t cut = title.YearFirst ? monthStart : yearStart;
    icu::UnicodeString first(text, 0, cut), second(text, cut);
    first.trim();
    second.trim();
    QString month = QString::fromStdString(Utf8(title.YearFirst ? second : first));
    title.Year = Utf8(title.YearFirst ? first : second);
    if (!month.isEmpty()) month = qlocale.toUpper(month.left(1)) + month.mid(1);
    title.Month = month.toStdString();
  }
  return titles;
}

std::string ShortTimeFor(const std::string& name, std::int32_t minutes) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createTimeInstance(
      icu::DateFormat::kShort, IcuLocale(QLocale(QString::fromStdString(name)))));
  if (!format) return {};
  format->adoptTimeZone(icu::TimeZone::getGMT()->clone());
  icu::UnicodeString text;
  format->format(static_cast<UDate>(minutes) * 60000.0, text, status);
  if (U_FAILURE(status)) return {};
  // The narrow space before "PM" is a plain one that does not break: every
  // face has it.
  text.findAndReplace(icu::UnicodeString(static_cast<UChar>(0x202F)),
                      icu::UnicodeString(static_cast<UChar>(0x00A0)));
  return Utf8(text);
}

std::string UserTimeLocale() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

}  // namespace velmora
