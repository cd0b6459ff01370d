#include "holidays/other_calendars.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <map>
#include <stdexcept>
#include <tuple>

#include "holidays/chinese_calendar.h"

namespace velmora {

namespace {

constexpr double kMillisPerDay = 86400000.0;

struct SystemInfo {
  const char* Name;     // as --second-calendar takes it
  const char* IcuName;  // ICU's calendar keyword
  const char* Title;    // in English, as lists show it
};

const std::map<CalendarSystem, SystemInfo>& Systems() {
  static const std::map<CalendarSystem, SystemInfo> systems = {
      {CalendarSystem::Hebrew, {"hebrew", "hebrew", "Hebrew"}},
      {CalendarSystem::Islamic, {"islamic", "islamic", "Islamic"}},
      {CalendarSystem::IslamicCivil, {"islamic-civil", "islamic-civil", "Islamic (civil)"}},
      {CalendarSystem::IslamicUmalqura,
       {"islamic-umalqura", "islamic-umalqura", "Islamic (Umm al-Qura)"}},
      {CalendarSystem::Persian, {"persian", "persian", "Persian"}},
      {CalendarSystem::Chinese, {"chinese", "chinese", "Chinese"}},
      {CalendarSystem::Dangi, {"dangi", "dangi", "Korean (Dangi)"}},
      {CalendarSystem::Indian, {"indian", "indian", "Indian national"}},
      {CalendarSystem::Coptic, {"coptic", "coptic", "Coptic"}},
      {CalendarSystem::Ethiopic, {"ethiopic", "ethiopic", "Ethiopic"}},
      {CalendarSystem::Julian, {"julian", "gregorian", "Julian"}},
  };
  return systems;
}

icu::Locale LocaleFor(CalendarSystem system, const std::string& locale) {
  std::string name = locale.substr(0, locale.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") name = "en";
  return icu::Locale((name + "@calendar=" + Systems().at(system).IcuName).c_str());
}

bool Lunisolar(CalendarSystem system) {
  return system == CalendarSystem::Chinese || system == CalendarSystem::Dangi;
}

// The meridian of the lunisolar calendars: Beijing's standard time, and
// Korea's since 1961.
std::int32_t ZoneMinutes(CalendarSystem system) {
  return system == CalendarSystem::Dangi ? 9 * 60 : 8 * 60;
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace

std::vector<CalendarSystemName> CalendarSystems() {
  std::vector<CalendarSystemName> names;
  for (const auto& [system, info] : Systems()) names.push_back({system, info.Name, info.Title});
  return names;
}

std::optional<CalendarSystem> CalendarSystemNamed(const std::string& name) {
  for (const auto& [system, info] : Systems()) {
    if (name == info.Name) return system;
  }
  return std::nullopt;
}

struct OtherCalendar::Icu {
  std::unique_ptr<icu::Calendar> Calendar;
  std::unique_ptr<LunisolarCalendar> Lunar;  // for the Chinese and Korean calendars
  // The formats made, by locale and pattern: making one takes longer than
  // formatting a month of days.
  std::map<std::string, std::unique_ptr<icu::SimpleDateFormat>> Formats;
  // ICU's day in the middle of each lunisolar month named, by year and month.
  std::map<std::tuple<std::int32_t, std::int32_t, bool>, std::int64_t> NamedDays;
};

OtherCalendar::OtherCalendar(CalendarSystem system) : system_(system), icu_(new Icu) {
  UErrorCode status = U_ZERO_ERROR;
  icu_->Calendar.reset(icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(),
                                                     LocaleFor(system, "en"), status));
  if (U_FAILURE(status) || !icu_->Calendar) {
    throw std::runtime_error(std::string("ICU has no calendar ") + Systems().at(system).Name);
  }
  if (Lunisolar(system)) icu_->Lunar = std::make_unique<LunisolarCalendar>(ZoneMinutes(system));
  if (system == CalendarSystem::Julian) {
    // A Gregorian calendar whose reform never comes is the Julian one.
    auto* gregorian = static_cast<icu::GregorianCalendar*>(icu_->Calendar.get());
    gregorian->setGregorianChange(1e300, status);
  }
}

OtherCalendar::~OtherCalendar() = default;

OtherDate OtherCalendar::DateOf(std::int64_t days) const {
  if (icu_->Lunar) return icu_->Lunar->DateOf(days);
  return IcuDateOf(days);
}

std::optional<std::int64_t> OtherCalendar::DaysOf(const OtherDate& date) const {
  if (icu_->Lunar) return icu_->Lunar->DaysOf(date);
  return IcuDaysOf(date);
}

OtherDate OtherCalendar::IcuDateOf(std::int64_t days) const {
  icu::Calendar& calendar = *icu_->Calendar;
  UErrorCode status = U_ZERO_ERROR;
  calendar.setTime(static_cast<double>(days) * kMillisPerDay, status);
  OtherDate date;
  date.Year = calendar.get(UCAL_EXTENDED_YEAR, status);
  date.Month = calendar.get(UCAL_MONTH, status) + 1;
  date.Day = calendar.get(UCAL_DATE, status);
  if (Lunisolar(system_)) date.LeapMonth = calendar.get(UCAL_IS_LEAP_MONTH, status) != 0;
  return date;
}

std::optional<std::int64_t> OtherCalendar::IcuDaysOf(const OtherDate& date) const {
  icu::Calendar& calendar = *icu_->Calendar;
  calendar.clear();
  calendar.setLenient(false);
  calendar.set(UCAL_EXTENDED_YEAR, date.Year);
  calendar.set(UCAL_MONTH, date.Month - 1);
  if (Lunisolar(system_)) calendar.set(UCAL_IS_LEAP_MONTH, date.LeapMonth ? 1 : 0);
  calendar.set(UCAL_DATE, date.Day);
  UErrorCode status = U_ZERO_ERROR;
  const UDate time = calendar.getTime(status);
  calendar.setLenient(true);
  if (U_FAILURE(status)) return std::nullopt;
  const auto days = static_cast<std::int64_t>(time / kMillisPerDay + (time < 0 ? -0.5 : 0.5));
  // ICU takes some dates that are not there (a leap month in a year without
  // one) to the nearest that is: only a date that reads back is one.
  if (IcuDateOf(days) != date) return std::nullopt;
  return days;
}

std::string OtherCalendar::Formatted(std::int64_t days, const std::string& locale,
                                     const char* pattern) const {
  const std::string key = locale + "|" + pattern;
  auto found = icu_->Formats.find(key);
  if (found == icu_->Formats.end()) {
    UErrorCode status = U_ZERO_ERROR;
    auto format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(pattern),
                                                          LocaleFor(system_, locale), status);
    if (U_FAILURE(status)) return {};
    format->setCalendar(*icu_->Calendar);
    format->setTimeZone(*icu::TimeZone::getGMT());
    found = icu_->Formats.emplace(key, std::move(format)).first;
  }
  icu::UnicodeString text;
  found->second->format(static_cast<double>(days) * kMillisPerDay, text);
  return Utf8(text);
}

// ICU names the months and years; for the lunisolar calendars, of the day
// in the middle of the same month by ICU's reckoning, which differs from ours
// by a day at most at the months' ends.
std::int64_t OtherCalendar::NamedDay(std::int64_t days) const {
  if (!Lunisolar(system_)) return days;
  OtherDate date = DateOf(days);
  const auto key = std::make_tuple(date.Year, date.Month, date.LeapMonth);
  if (const auto found = icu_->NamedDays.find(key); found != icu_->NamedDays.end()) {
    return found->second;
  }
  date.Day = 15;
  return icu_->NamedDays.emplace(key, IcuDaysOf(date).value_or(days)).first->second;
}

std::string OtherCalendar::MonthName(std::int64_t days, const std::string& locale) const {
  return Formatted(NamedDay(days), locale, "LLLL");
}

std::string OtherCalendar::YearText(std::int64_t days, const std::string& locale) const {
  return Formatted(NamedDay(days), locale, Lunisolar(system_) ? "U" : "y");
}

}  // namespace velmora
