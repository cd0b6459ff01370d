#pragma once
// The world's calendars beside the Gregorian, through ICU's calendars (the
// Chinese and Korean ones computed in chinese_calendar.h, named by ICU): a
// day's date in them, a date of theirs as a day, and their month names in
// a language. A OtherCalendar is used by one thread at a time (it keeps an ICU
// calendar); separate objects may run on any threads.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class CalendarSystem {
  Hebrew,
  Islamic,          // ICU's astronomical Hijri calendar
  IslamicCivil,     // the tabular Hijri calendar (civil epoch)
  IslamicUmalqura,  // Saudi Arabia's Umm al-Qura tables
  Persian,
  Chinese,
  Dangi,  // the Korean lunisolar calendar
  Indian,
  Coptic,
  Ethiopic,
  Julian,
};

// A calendar by the name --second-calendar takes ("islamic-civil") and its
// English title ("Islamic (civil)").
struct CalendarSystemName {
  CalendarSystem System;
  const char* Name;
  const char* Title;
};
// Every calendar this code converts, in the order lists show them.
std::vector<CalendarSystemName> CalendarSystems();

// "hebrew", "islamic-civil" and so on; none for a name it does not know.
std::optional<CalendarSystem> CalendarSystemNamed(const std::string& name);

// A date of such a calendar. Months count from 1 as the calendar numbers them
// for the lunisolar ones and by ICU's order otherwise: Hebrew months run from
// Tishri (1) through Adar I (6, leap years only) and Adar (7) to Elul (13);
// a Chinese leap month has the number of the month before it and LeapMonth.
struct OtherDate {
  std::int32_t Year = 0;  // the calendar's own era count (Chinese: since 2637 BCE)
  std::int32_t Month = 1;
  std::int32_t Day = 1;
  bool LeapMonth = false;
  bool operator==(const OtherDate&) const = default;
};

class OtherCalendar {
 public:
  explicit OtherCalendar(CalendarSystem system);
  ~OtherCalendar();
  OtherCalendar(const OtherCalendar&) = delete;
  OtherCalendar& operator=(const OtherCalendar&) = delete;

  CalendarSystem System() const { return system_; }
  // The date of a Gregorian day count (days since 1970-01-01).
  OtherDate DateOf(std::int64_t days) const;
  // The day count of a date; none when the calendar has no such date (Adar I
  // in a common year, the 30th of a month of 29 days).
  std::optional<std::int64_t> DaysOf(const OtherDate& date) const;
  // The month's name as a locale ("he_IL", "fa") writes it standing alone.
  std::string MonthName(std::int64_t days, const std::string& locale) const;
  // The year as the calendar writes it in the locale ("5788", "丁未").
  std::string YearText(std::int64_t days, const std::string& locale) const;

 private:
  OtherDate IcuDateOf(std::int64_t days) const;
  std::optional<std::int64_t> IcuDaysOf(const OtherDate& date) const;
  std::int64_t NamedDay(std::int64_t days) const;
  std::string Formatted(std::int64_t days, const std::string& locale, const char* pattern) const;

  struct Icu;
  CalendarSystem system_;
  std::unique_ptr<Icu> icu_;
};

}  // namespace velmora
