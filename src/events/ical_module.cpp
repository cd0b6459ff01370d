// The module that links libical: events read from iCalendar text (see
// ical_module.h).
#include "events/ical_module.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>

#include "events/ical_parse.h"
#include "events/ical_source.h"

namespace velmora {

namespace {

// A rule that repeats more often than this within the span is cut short:
// marking days needs no more, and a hostile file cannot make us spin.
constexpr int kMaxInstances = 100000;
// Real calendars nest three or four components deep (a calendar, an event,
// an alarm); a file nested deeper is refused before libical walks it.
constexpr std::size_t kMaxDepth = 64;

// Where a text stands in the file, for messages: the first line (folded
// lines joined, as iCalendar folds them) that holds it.
class LineFinder {
 public:
  explicit LineFinder(const std::string& text) {
    std::size_t start = 0;
    int number = 0;
    while (start <= text.size()) {
      auto end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      ++number;
      if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && !lines_.empty()) {
        lines_.back().second += line.substr(1);
      } else {
        lines_.push_back({number, line});
      }
      if (end == text.size()) break;
      start = end + 1;
    }
  }
  // The first END line with no BEGIN open for it: the line that closed
  // something it did not begin, before libical came to an END that closes
  // more than was begun.
  int FindUnmatchedEnd() const {
    std::vector<std::string> open;
    for (const auto& [number, line] : lines_) {
      const Marker marker = MarkerOf(line);
      if (marker == Marker::None) continue;
      const auto colon = line.find(':');
      std::string component = colon == std::string::npos ? "" : line.substr(colon + 1);
      for (char& c : component) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (marker == Marker::Begin) {
        open.push_back(component);
      } else if (open.empty() || open.back() != component) {
        return number;
      } else {
        open.pop_back();
      }
    }
    return 1;
  }
  // The first line deeper than depth components, or 0.
  int FindTooDeep(std::size_t depth) const {
    std::size_t open = 0;
    for (const auto& [number, line] : lines_) {
      if (line.rfind("BEGIN:", 0) == 0 && ++open > depth) return number;
      if (line.rfind("END:", 0) == 0 && open > 0) --open;
    }
    return 0;
  }
  // The first line of the property with no value ("DESCRIPTION:"), with
  // the property's name; libical calls every X- property "X".
  std::pair<int, std::string> FindEmpty(const std::string& property) const {
    for (const auto& [number, line] : lines_) {
      const auto end = line.find_first_of(";:");
      if (end == std::string::npos || line.back() != ':') continue;
      const std::string name = line.substr(0, end);
      if (name == property || (property == "X" && name.rfind("X-", 0) == 0)) {
        return {number, name};
      }
    }
    return {1, property};
  }
  // Whether the file itself holds that X-LIC-ERROR property: one written by
  // the program that exported it, not a fault of its text.
  bool HoldsError(const std::string& error) const {
    for (const auto& [number, line] : lines_) {
      if (line.rfind("X-LIC-ERROR", 0) == 0 && line.find(error) != std::string::npos) return true;
    }
    return false;
  }
  // The first line of a property by its name, any case ("COLOR;X=1:red"), or 0.
  int FindProperty(const std::string& property) const {
    for (const auto& [number, line] : lines_) {
      const auto end = line.find_first_of(";:");
      if (end != std::string::npos && SameLetters(line.substr(0, end), property)) return number;
    }
    return 0;
  }
  int Find(const std::string& what) const {
    for (const auto& [number, line] : lines_) {
      if (!what.empty() && line.find(what) != std::string::npos) return number;
    }
    return 1;
  }

 private:
  std::vector<std::pair<int, std::string>> lines_;
};

// The zone of that name: UTC, or one of libical's built-in zones; null when
// there is none.
icaltimezone* ZoneNamed(const std::string& name) {
  return name == "UTC" ? icaltimezone_get_utc_timezone()
                       : icaltimezone_get_builtin_timezone(name.c_str());
}

[[noreturn]] void Fail(const std::string& name, int line, const std::string& what) {
  throw EventsError(name + ":" + std::to_string(line) + ": " + what);
}

// The text without its empty lines, which iCalendar does not allow but old
// exports hold, even inside folded lines ("VERSION", "", " :2.0"); calendar
// programs pass over them. Messages still give the lines of the file.
std::string WithoutBlankLines(const std::string& text) {
  std::string kept;
  kept.reserve(text.size());
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string_view line(text.data() + start, end - start);
    if (line.find_first_not_of("\r\n") != std::string_view::npos) kept.append(line);
    start = end;
  }
  return kept;
}

// What was passed over in a file, as calendar programs do: how many faults,
// and the first of them by its line.
struct Faults {
  int Count = 0;
  int FirstLine = 0;
  std::string First;
  void Add(int line, const std::string& what) {
    ++Count;
    if (FirstLine == 0 || line < FirstLine) {
      FirstLine = line;
      First = what;
    }
  }
};

// libical's text of a fault as a reason, without the trailing colon and
// full stop: "Parse error in property name: FOO" is "parse error in
// property name: FOO".
std::string Reason(std::string error) {
  while (!error.empty() && (error.back() == ':' || error.back() == '.' || error.back() == ' ')) {
    error.pop_back();
  }
  if (!error.empty())
    error[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(error[0])));
  return error;
}

// libical reports a line it cannot read as an X-LIC-ERROR property of the
// component it was in; its text ends with what it could not read. The tree
// is walked without recursion.
void CollectErrors(icalcomponent* root, const LineFinder& lines, Faults& faults) {
  static const std::string kNoValue = "No value for ";
  std::vector<icalcomponent*> pending{root};
  while (!pending.empty()) {
    icalcomponent* component = pending.back();
    pending.pop_back();
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY);
         p != nullptr; p = icalcomponent_get_next_property(component, ICAL_XLICERROR_PROPERTY)) {
      const std::string error = icalproperty_get_xlicerror(p);
      if (lines.HoldsError(error)) continue;
      if (error.rfind(kNoValue, 0) == 0) {
        const auto end = error.find(' ', kNoValue.size());
        const auto [line, property] =
            lines.FindEmpty(error.substr(kNoValue.size(), end - kNoValue.size()));
        faults.Add(line, "no value for " + property);
      } else {
        const auto colon = error.rfind(": ");
        faults.Add(lines.Find(colon == std::string::npos ? error : error.substr(colon + 2)),
                   Reason(error));
      }
    }
    for (icalcomponent* c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT);
         c != nullptr; c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
      pending.push_back(c);
    }
  }
}

// A date-time with a TZID that neither the file nor libical knows is read
// as local time, and counted as a fault.
void CheckZone(icalcomponent* event, icalproperty_kind kind, const icaltimetype& time,
               const LineFinder& lines, Faults& faults) {
  icalproperty* p = icalcomponent_get_first_property(event, kind);
  if (p == nullptr) return;
  icalparameter* tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
  if (tzid == nullptr || time.zone != nullptr || time.is_date) return;
  const std::string zone = icalparameter_get_tzid(tzid);
  faults.Add(lines.Find("TZID=" + zone), "unknown time zone \"" + zone + "\"");
}

// Days counted from 1 January 1970, for any year, month and day: a month
// past December or a day past the month's end counts on, as calendars do
// with a file's day 0 or 32nd.
std::int64_t DayNumber(std::int64_t year, std::int64_t month, std::int64_t day) {
  year += (month - 1 >= 0 ? (month - 1) / 12 : (month - 12) / 12);
  month = ((month - 1) % 12 + 12) % 12 + 1;
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yoe = year - era * 400;
  const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + (day - 1);
}

struct Date {
  std::int32_t Year, Month, Day;  // Month 1 to 12
};

Date DateOf(std::int64_t number) {
  number += 719468;
  const std::int64_t era = (number >= 0 ? number : number - 146096) / 146097;
  const std::int64_t doe = number - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<std::int32_t>(era * 400 + yoe + (month <= 2)),
          static_cast<std::int32_t>(month), static_cast<std::int32_t>(day)};
}

std::int64_t DayNumber(const icaltimetype& time) {
  return DayNumber(time.year, time.month, time.day);
}

const char* const kMonthNames[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

// The run in messages: "2027" for a calendar year, else "September 2027 to
// December 2028".
std::string MonthText(std::int32_t year, std::int32_t month) {
  return std::string(kMonthNames[month]) + " " + std::to_string(year);
}
std::string RunStartText(const MonthRun& run) {
  return run == MonthRun::Year(run.FirstYear) ? std::to_string(run.FirstYear)
                                              : MonthText(run.FirstYear, run.FirstMonth);
}
std::string RunText(const MonthRun& run) {
  if (run == MonthRun::Year(run.FirstYear) || run.Count == 1) return RunStartText(run);
  return RunStartText(run) + " to " +
         MonthText(run.YearAt(run.Count - 1), run.MonthAt(run.Count - 1));
}

// The days of the run, or of an instance, as day numbers; and a timed
// instance's local start, in minutes after midnight.
struct Span {
  std::int64_t First, Last;
  std::int32_t StartMinute = -1;
};
Span RunDays(const MonthRun& run) {
  return {DayNumber(run.FirstYear, run.FirstMonth + 1, 1),
          DayNumber(run.YearAt(run.Count), run.MonthAt(run.Count) + 1, 1) - 1};
}

// What every instance of an event shares.
struct EventShape {
  std::int64_t Seconds;  // its length; a date-only event counts whole days
  bool AllDay;
  std::string Summary;
  std::int32_t Source, StartYear;
  bool Yearly;
};

// Longer than any calendar can show; keeps the arithmetic of days in range.
constexpr std::int64_t kMaxDays = 4000000;

// The local day numbers an instance covers.
Span InstanceDays(const icaltimetype& start, const EventShape& event, icaltimezone* zone) {
  if (event.AllDay) {
    const std::int64_t first = DayNumber(start);
    return {first, first + std::clamp<std::int64_t>(event.Seconds / 86400, 1, kMaxDays) - 1};
  }
  icaltimetype first = start;
  if (first.zone != nullptr || icaltime_is_utc(first))
    first = icaltime_convert_to_zone(first, zone);
  icaltimetype last = first;
  if (event.Seconds > 0) {
    const std::int64_t seconds = std::min(event.Seconds - 1, kMaxDays * 86400);
    icaltime_adjust(&last, static_cast<int>(seconds / 86400), 0, 0,
                    static_cast<int>(seconds % 86400));
  }
  return {DayNumber(first), DayNumber(last), first.hour * 60 + first.minute};
}

// The days an instance covers within the run, marked and listed by month.
void AddInstance(RunEvents& events, const icaltimetype& start, const EventShape& event,
                 icaltimezone* zone) {
  const Span run = RunDays(events.Run);
  const Span days = InstanceDays(start, event, zone);
  EventEntry* entry = nullptr;
  for (std::int64_t day = std::max(days.First, run.First); day <= std::min(days.Last, run.Last);
       ++day) {
    const Date date = DateOf(day);
    const std::int32_t place = events.Run.PlaceOf(date.Year, date.Month - 1);
    events.Marked[static_cast<std::size_t>(place)][static_cast<std::size_t>(date.Day)] = true;
    if (entry == nullptr || entry->Place != place) {
      events.Entries.push_back(
          {place, date.Day, date.Day, event.Summary, event.Source, event.StartYear, event.Yearly});
      entry = &events.Entries.back();
      entry->ManyDays = days.Last > days.First;
      if (day == days.First) entry->StartMinute = days.StartMinute;
    }
    entry->LastDay = date.Day;
  }
}

// The instances that other components of the same UID replace (moved or
// cancelled ones carry a RECURRENCE-ID), by UID; and the series they belong
// to, so that a moved birthday keeps its year of birth.
struct Series {
  std::int32_t StartYear = 0;
  bool Yearly = false;
};
struct Overrides {
  std::map<std::string, std::vector<icaltimetype>> Replaced;
  std::map<std::string, Series> Masters;
};

std::string UidOf(icalcomponent* event) {
  const char* uid = icalcomponent_get_uid(event);
  return uid != nullptr ? uid : "";
}

bool RepeatsYearly(icalcomponent* event) {
  icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
  return rule != nullptr && icalproperty_get_rrule(rule).freq == ICAL_YEARLY_RECURRENCE;
}

Overrides FindOverrides(const std::vector<icalcomponent*>& calendars) {
  Overrides overrides;
  for (icalcomponent* calendar : calendars) {
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
      if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) == nullptr) {
        if (icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) != nullptr) {
          overrides.Masters[UidOf(event)] = {icalcomponent_get_dtstart(event).year,
                                             RepeatsYearly(event)};
        }
        continue;
      }
      overrides.Replaced[UidOf(event)].push_back(icalcomponent_get_recurrenceid(event));
    }
  }
  return overrides;
}

// The context of one text's events.
struct Reading {
  RunEvents& Events;
  icaltimezone* Zone;
  const std::string& Name;
  const LineFinder& Lines;
  const Overrides& Replacements;
  Faults& Found;
  std::int32_t Source;
};

// The starts of a rule within reach of the run: from `from` (a day number)
// to the day after the run. A rule that repeats more than kMaxInstances
// times before the run ends is cut, and told.
void AddRuleStarts(const Reading& reading, icalcomponent* event, const icaltimetype& dtstart,
                   const EventShape& shape, std::int64_t from, std::vector<icaltimetype>& starts) {
  icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
  const icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
  icalrecur_iterator* it = icalrecur_iterator_new(recurrence, dtstart);
  if (it == nullptr) return;
  // A rule without COUNT can start just before the run instead of walking
  // every instance since DTSTART (a birthday from 1990, say).
  icaltimetype near = dtstart;
  const Date fromDate = DateOf(from);
  near.year = fromDate.Year;
  near.month = fromDate.Month;
  near.day = fromDate.Day;
  if (recurrence.count == 0 && icaltime_compare(near, dtstart) > 0 &&
      !icalrecur_iterator_set_start(it, near)) {
    icalrecur_iterator_free(it);  // the rule ended before the run
    return;
  }
  const Span run = RunDays(reading.Events.Run);
  int n = 0;
  icaltimetype next = icaltime_null_time();
  for (; n < kMaxInstances; ++n) {
    next = icalrecur_iterator_next(it);
    if (icaltime_is_null_time(next) || DayNumber(next) > run.Last + 1) break;
    if (DayNumber(next) >= from) starts.push_back(next);
  }
  icalrecur_iterator_free(it);
  if (n < kMaxInstances) return;
  const Span reached = InstanceDays(next, shape, reading.Zone);
  if (reached.Last >= run.Last) return;
  const std::string head = reading.Name + ":" + std::to_string(reading.Lines.Find("RRULE:")) +
                           ": the rule of \"" + shape.Summary + "\" repeats more than " +
                           std::to_string(kMaxInstances) + " times ";
  const MonthRun& months = reading.Events.Run;
  if (reached.Last < run.First) {
    reading.Events.Warnings.push_back(head + "before " + RunStartText(months) + "; its days in " +
                                      RunText(months) + " are not marked");
  } else {
    const Date last = DateOf(reached.Last);
    reading.Events.Warnings.push_back(head + "by " + std::to_string(last.Day) + " " +
                                      MonthText(last.Year, last.Month - 1) +
                                      "; its days after that are not marked");
  }
}

void AddEvent(const Reading& reading, icalcomponent* event) {
  if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) return;
  const icaltimetype dtstart = icalcomponent_get_dtstart(event);
  if (icaltime_is_null_time(dtstart)) return;  // nothing to place
  CheckZone(event, ICAL_DTSTART_PROPERTY, dtstart, reading.Lines, reading.Found);
  const icaltimetype dtend = icalcomponent_get_dtend(event);
  if (!icaltime_is_null_time(dtend)) {
    CheckZone(event, ICAL_DTEND_PROPERTY, dtend, reading.Lines, reading.Found);
  }
  EventShape shape{0,
                   dtstart.is_date != 0,
                   OneLine(icalcomponent_get_summary(event)),
                   reading.Source,
                   dtstart.year,
                   RepeatsYearly(event)};
  shape.Seconds = shape.AllDay ? 86400 : 0;
  if (!icaltime_is_null_time(dtend)) {
    const std::int64_t length =
        static_cast<std::int64_t>(icaltime_as_timet_with_zone(dtend, dtend.zone)) -
        icaltime_as_timet_with_zone(dtstart, dtstart.zone);
    shape.Seconds = std::clamp<std::int64_t>(length, 0, kMaxDays * 86400);
  }
  const bool moved = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) != nullptr;
  if (moved) {
    const auto master = reading.Replacements.Masters.find(UidOf(event));
    if (master != reading.Replacements.Masters.end()) {
      shape.StartYear = master->second.StartYear;
      shape.Yearly = master->second.Yearly;
    }
  }

  // The starts within reach of the run: an instance that starts as early as
  // its length (and a day for the zone) before the run still shows in it.
  const Span run = RunDays(reading.Events.Run);
  const std::int64_t from = run.First - shape.Seconds / 86400 - 2;
  std::vector<icaltimetype> starts;
  if (icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) != nullptr) {
    AddRuleStarts(reading, event, dtstart, shape, from, starts);
  } else {
    starts.push_back(dtstart);
  }
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p != nullptr;
       p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
    const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
    icaltimetype t = icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time;
    if (!icaltime_is_null_time(t)) {
      if (t.zone == nullptr) t.zone = dtstart.zone;
      starts.push_back(t);
    }
  }
  std::vector<icaltimetype> excluded;
  if (!moved) {
    const auto replaced = reading.Replacements.Replaced.find(UidOf(event));
    if (replaced != reading.Replacements.Replaced.end()) excluded = replaced->second;
  }
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY);
       p != nullptr; p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
    excluded.push_back(icalproperty_get_exdate(p));
  }
  for (const icaltimetype& start : starts) {
    const bool skip = std::any_of(excluded.begin(), excluded.end(), [&](const icaltimetype& x) {
      return x.is_date || start.is_date ? icaltime_compare_date_only(x, start) == 0
                                        : icaltime_compare(x, start) == 0;
    });
    if (!skip) AddInstance(reading.Events, start, shape, reading.Zone);
  }
}

// Whether a line is "BEGIN:VCALENDAR" (or END), as libical reads one: in
// any case, with spaces before the colon and parameters after the name.
bool IsCalendarLine(std::string_view line, std::string_view name) {
  const auto trimmed = [](std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return std::string_view();
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
  };
  const auto same = [](std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::toupper(static_cast<unsigned char>(x)) == y;
           });
  };
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  return same(trimmed(line.substr(0, std::min(colon, line.find(';')))), name) &&
         same(trimmed(line.substr(colon + 1)), "VCALENDAR");
}

// Whether the text's first line, past a byte order mark and blank lines,
// opens a calendar, and whether some line closes one.
bool BeginsACalendar(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return false;
  text.remove_prefix(first);
  return IsCalendarLine(text.substr(0, text.find('\n')), "BEGIN");
}

bool HasCalendarEnd(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto end = std::min(text.find('\n', at), text.size());
    if (IsCalendarLine(text.substr(at, end - at), "END")) return true;
    at = end + 1;
  }
  return false;
}

std::int32_t AddEvents(RunEvents& events, const std::string& text, const std::string& name,
                       const std::string& zoneName) {
  icaltimezone* zone = ZoneNamed(zoneName);
  if (zone == nullptr) throw EventsError("unknown time zone \"" + zoneName + "\"");
  if (text.find('\0') != std::string::npos) Fail(name, 1, "not an iCalendar file");
  const LineFinder lines(text);
  if (const int line = lines.FindTooDeep(kMaxDepth); line != 0) {
    Fail(name, line, "components nested deeper than " + std::to_string(kMaxDepth));
  }
  const ParsedText parsed = ParseText(WithoutBlankLines(text));
  icalcomponent* root = parsed.Root.get();
  // Several calendars in one file come as the children of one root.
  // An END without its BEGIN closes a calendar early: what follows it comes
  // as a further child of that root.
  std::vector<icalcomponent*> calendars;
  if (root != nullptr && icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
    calendars.push_back(root);
  } else if (root != nullptr && icalcomponent_isa(root) == ICAL_XROOT_COMPONENT &&
             icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT) != nullptr) {
    calendars.push_back(root);
    for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT);
         c != nullptr; c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT)) {
      calendars.push_back(c);
    }
  }
  // Cut short (a download or a copy that stopped): whatever it read is not
  // the whole calendar.
  if (BeginsACalendar(text) && !HasCalendarEnd(text)) {
    const auto last = static_cast<int>(std::count(text.begin(), text.end(), '\n')) +
                      (text.empty() || text.back() == '\n' ? 0 : 1);
    Fail(name, std::max(last, 1), "the file ends early: its calendar has no END:VCALENDAR");
  }
  if (calendars.empty()) {
    Fail(name, 1, "no calendar in it (an iCalendar file begins with BEGIN:VCALENDAR)");
  }
  Faults faults;
  if (parsed.EndBeforeBegin) faults.Add(lines.FindUnmatchedEnd(), "encountered END before BEGIN");
  CollectErrors(root, lines, faults);
  const auto source = static_cast<std::int32_t>(events.Sources.size());
  events.Sources.push_back(SourceOf(calendars, name, [&lines](const std::string& property) {
    return lines.FindProperty(property);
  }));
  const Overrides overrides = FindOverrides(calendars);
  const Reading reading{events, zone, name, lines, overrides, faults, source};
  for (icalcomponent* calendar : calendars) {
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
      AddEvent(reading, event);
    }
  }
  if (faults.Count > 0) {
    events.Warnings.push_back(name + ":" + std::to_string(faults.FirstLine) + ": skipped " +
                              std::to_string(faults.Count) +
                              (faults.Count == 1 ? " fault" : " faults") +
                              ", the first: " + faults.First);
  }
  return source;
}

bool IsKnownTimeZone(const std::string& zone) {
  return ZoneNamed(zone) != nullptr;
}

constexpr IcalModule kModule{AddEvents, IsKnownTimeZone};

}  // namespace
}  // namespace velmora

VELMORA_MODULE_ENTRY const velmora::IcalModule* velmora_ical_module() {
  return &velmora::kModule;
}
