#include "events/ical_events.h"

#include <libical/ical.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string_view>

#include "engine/input_file.h"

namespace velmora {

namespace {

// A rule that repeats more often than this within the span is cut short:
// marking days needs no more, and a hostile file cannot make us spin.
constexpr int kMaxInstances = 100000;
constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;
// Real calendars nest three or four components deep (a calendar, an event,
// an alarm); a file nested deeper is refused before libical walks it.
constexpr std::size_t kMaxDepth = 64;

struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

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
  // The first END line with no BEGIN open for it (the line libical warns of).
  int FindUnmatchedEnd() const {
    std::vector<std::string> open;
    for (const auto& [number, line] : lines_) {
      if (line.rfind("BEGIN:", 0) == 0) open.push_back(line.substr(6));
      if (line.rfind("END:", 0) != 0) continue;
      if (open.empty() || open.back() != line.substr(4)) return number;
      open.pop_back();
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
  int Find(const std::string& what) const {
    for (const auto& [number, line] : lines_) {
      if (!what.empty() && line.find(what) != std::string::npos) return number;
    }
    return 1;
  }

 private:
  std::vector<std::pair<int, std::string>> lines_;
};

// libical reports some faults of a file's structure only as warnings on
// stderr (an END without its BEGIN). They are caught while it parses, so
// that they become the file's error and the terminal stays clean.
class CaughtWarnings {
 public:
  CaughtWarnings() : file_(std::tmpfile()) {
    std::fflush(stderr);
    if (file_ != nullptr) saved_ = dup(STDERR_FILENO);
    if (saved_ >= 0) dup2(fileno(file_), STDERR_FILENO);
  }
  ~CaughtWarnings() {
    Restore();
    if (file_ != nullptr) std::fclose(file_);
  }
  CaughtWarnings(const CaughtWarnings&) = delete;
  CaughtWarnings& operator=(const CaughtWarnings&) = delete;

  // The first warning, without the place in libical's own source.
  std::string First() {
    Restore();
    if (file_ == nullptr) return "";
    std::rewind(file_);
    char line[512];
    if (std::fgets(line, sizeof line, file_) == nullptr) return "";
    std::string text = line;
    const auto colon = text.rfind(": ");
    if (colon != std::string::npos) text = text.substr(colon + 2);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  std::FILE* file_;
  int saved_ = -1;
};

// The zone of that name: UTC, or one of libical's built-in zones; null when
// there is none.
icaltimezone* ZoneNamed(const std::string& name) {
  icalerror_set_errors_are_fatal(0);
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

// A summary on one line: escaped line breaks ("\\n", which libical turns
// into real ones) and tabs become single spaces.
std::string OneLine(const char* text) {
  std::string line;
  bool space = false;
  for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
    if (*c == '\n' || *c == '\r' || *c == '\t' || *c == ' ') {
      space = !line.empty();
      continue;
    }
    if (space) line += ' ';
    space = false;
    line += *c;
  }
  return line;
}

struct Span {
  icaltimetype start;
  int seconds;  // length; a date-only event counts whole days
};

// The local dates an instance covers, marked and listed by month.
void AddInstance(YearEvents& events, const Span& span, bool allDay, icaltimezone* zone,
                 const std::string& summary, std::int32_t year) {
  icaltimetype first = span.start;
  icaltimetype last = span.start;
  if (allDay) {
    icaltime_adjust(&last, std::max(1, span.seconds / 86400) - 1, 0, 0, 0);
  } else {
    if (first.zone != nullptr || icaltime_is_utc(first))
      first = icaltime_convert_to_zone(first, zone);
    last = first;
    if (span.seconds > 0) icaltime_adjust(&last, 0, 0, 0, span.seconds - 1);
  }
  first.is_date = last.is_date = 1;
  // A file may give a day 0 or a 13th month; counted on, as the calendar does.
  first = icaltime_normalize(first);
  last = icaltime_normalize(last);
  // Day by day within the year, one entry per month it touches.
  icaltimetype day = first;
  EventEntry* entry = nullptr;
  for (int guard = 0; icaltime_compare_date_only(day, last) <= 0 && guard < 400; ++guard) {
    if (day.year == year && day.month >= 1 && day.month <= 12 && day.day >= 1 && day.day <= 31) {
      const auto im = static_cast<std::size_t>(day.month - 1);
      events.Marked[im][static_cast<std::size_t>(day.day)] = true;
      if (entry == nullptr || entry->Month != day.month - 1) {
        events.Entries.push_back({day.month - 1, day.day, day.day, summary});
        entry = &events.Entries.back();
      }
      entry->LastDay = day.day;
    }
    if (day.year > year) break;
    icaltime_adjust(&day, 1, 0, 0, 0);
  }
}

// The instances that other components of the same UID replace (moved or
// cancelled ones carry a RECURRENCE-ID), by UID.
using Overrides = std::map<std::string, std::vector<icaltimetype>>;

Overrides FindOverrides(const std::vector<icalcomponent*>& calendars) {
  Overrides overrides;
  for (icalcomponent* calendar : calendars) {
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
      if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) == nullptr) continue;
      const char* uid = icalcomponent_get_uid(event);
      overrides[uid != nullptr ? uid : ""].push_back(icalcomponent_get_recurrenceid(event));
    }
  }
  return overrides;
}

void AddEvent(YearEvents& events, icalcomponent* event, std::int32_t year, icaltimezone* zone,
              const std::string& name, const LineFinder& lines, const Overrides& overrides,
              Faults& faults) {
  if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) return;
  const icaltimetype dtstart = icalcomponent_get_dtstart(event);
  if (icaltime_is_null_time(dtstart)) return;  // nothing to place
  CheckZone(event, ICAL_DTSTART_PROPERTY, dtstart, lines, faults);
  icaltimetype dtend = icalcomponent_get_dtend(event);
  if (!icaltime_is_null_time(dtend)) CheckZone(event, ICAL_DTEND_PROPERTY, dtend, lines, faults);
  const bool allDay = dtstart.is_date != 0;
  int seconds = allDay ? 86400 : 0;
  if (!icaltime_is_null_time(dtend)) {
    const long long length =
        static_cast<long long>(icaltime_as_timet_with_zone(dtend, dtend.zone)) -
        icaltime_as_timet_with_zone(dtstart, dtstart.zone);
    seconds = static_cast<int>(std::clamp<long long>(length, 0, 366LL * 86400));
  }
  const std::string summary = OneLine(icalcomponent_get_summary(event));

  // The starts within reach of the year: the rule's, the extra dates, less
  // the excluded ones.
  std::vector<icaltimetype> starts;
  icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
  if (rule != nullptr) {
    const icalrecurrencetype recurrence = icalproperty_get_rrule(rule);
    icalrecur_iterator* it = icalrecur_iterator_new(recurrence, dtstart);
    // A rule without COUNT can start just before the year instead of
    // walking every instance since DTSTART (a birthday from 1990, say).
    icaltimetype near = dtstart;
    near.year = year - 1;
    near.month = 12;
    near.day = 1;
    if (it != nullptr && recurrence.count == 0 && icaltime_compare(near, dtstart) > 0 &&
        !icalrecur_iterator_set_start(it, near)) {
      icalrecur_iterator_free(it);  // the rule ended before the year
      it = nullptr;
    }
    if (it != nullptr) {
      int n = 0;
      icaltimetype next = icaltime_null_time();
      for (; n < kMaxInstances; ++n) {
        next = icalrecur_iterator_next(it);
        if (icaltime_is_null_time(next) || next.year > year + 1) break;
        if (next.year >= year - 1) starts.push_back(next);
      }
      icalrecur_iterator_free(it);
      if (n == kMaxInstances && next.year < year) {
        events.Warnings.push_back(
            name + ":" + std::to_string(lines.Find("RRULE:")) + ": the rule of \"" + summary +
            "\" repeats more than " + std::to_string(kMaxInstances) + " times before " +
            std::to_string(year) + "; its days in " + std::to_string(year) + " are not marked");
      }
    }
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
  if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY) == nullptr) {
    const char* uid = icalcomponent_get_uid(event);
    const auto replaced = overrides.find(uid != nullptr ? uid : "");
    if (replaced != overrides.end()) excluded = replaced->second;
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
    if (!skip) AddInstance(events, {start, seconds}, allDay, zone, summary, year);
  }
}

}  // namespace

void AddEvents(YearEvents& events, const std::string& text, const std::string& name,
               std::int32_t year, const std::string& zoneName) {
  icaltimezone* zone = ZoneNamed(zoneName);
  if (zone == nullptr) throw EventsError("unknown time zone \"" + zoneName + "\"");
  if (text.find('\0') != std::string::npos) Fail(name, 1, "not an iCalendar file");
  const LineFinder lines(text);
  if (const int line = lines.FindTooDeep(kMaxDepth); line != 0) {
    Fail(name, line, "components nested deeper than " + std::to_string(kMaxDepth));
  }
  CaughtWarnings warnings;
  std::unique_ptr<icalcomponent, ComponentFree> root(
      icalparser_parse_string(WithoutBlankLines(text).c_str()));
  const std::string warning = warnings.First();
  // Several calendars in one file come as the children of one root.
  // An END without its BEGIN closes a calendar early: what follows it comes
  // as a further child of that root.
  std::vector<icalcomponent*> calendars;
  if (root && icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
    calendars.push_back(root.get());
  } else if (root && icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT &&
             icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT) != nullptr) {
    calendars.push_back(root.get());
    for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
         c != nullptr; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT)) {
      calendars.push_back(c);
    }
  }
  if (calendars.empty()) {
    Fail(name, 1, "no calendar in it (an iCalendar file begins with BEGIN:VCALENDAR)");
  }
  Faults faults;
  if (!warning.empty()) faults.Add(lines.FindUnmatchedEnd(), Reason(warning));
  CollectErrors(root.get(), lines, faults);
  const Overrides overrides = FindOverrides(calendars);
  for (icalcomponent* calendar : calendars) {
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
      AddEvent(events, event, year, zone, name, lines, overrides, faults);
    }
  }
  if (faults.Count > 0) {
    events.Warnings.push_back(name + ":" + std::to_string(faults.FirstLine) + ": skipped " +
                              std::to_string(faults.Count) +
                              (faults.Count == 1 ? " fault" : " faults") +
                              ", the first: " + faults.First);
  }
}

void AddEventsFile(YearEvents& events, const std::string& path, std::int32_t year,
                   const std::string& zone) {
  const InputFile file = ReadInputFile(path, kMaxFileBytes);
  if (!file.Problem.empty()) throw EventsError(path + ": " + file.Problem);
  AddEvents(events, file.Bytes, path, year, zone);
}

std::string EntryText(const EventEntry& entry) {
  std::string days = std::to_string(entry.FirstDay);
  if (entry.LastDay != entry.FirstDay) days += "\xE2\x80\x93" + std::to_string(entry.LastDay);
  return days + "  " + entry.Summary;
}

void SortEntries(YearEvents& events) {
  std::stable_sort(events.Entries.begin(), events.Entries.end(),
                   [](const EventEntry& a, const EventEntry& b) {
                     if (a.Month != b.Month) return a.Month < b.Month;
                     if (a.FirstDay != b.FirstDay) return a.FirstDay < b.FirstDay;
                     return a.Summary < b.Summary;
                   });
}

std::string SystemTimeZone() {
  if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
    return tz[0] == ':' ? tz + 1 : tz;
  }
  std::ifstream named("/etc/timezone");
  std::string zone;
  if (named >> zone && !zone.empty()) return zone;
  char link[PATH_MAX];
  const ssize_t n = readlink("/etc/localtime", link, sizeof link - 1);
  if (n > 0) {
    const std::string target(link, static_cast<std::size_t>(n));
    const auto at = target.find("zoneinfo/");
    if (at != std::string::npos) return target.substr(at + 9);
  }
  return "UTC";
}

bool IsKnownTimeZone(const std::string& zone) {
  return ZoneNamed(zone) != nullptr;
}

}  // namespace velmora
