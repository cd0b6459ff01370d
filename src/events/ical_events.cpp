/*
 * Entry points over the libical module that Ical() returns, plus listing an entry's text and
 * finding the system's time zone. AddEventsFile reads at most kMaxFileBytes. It turns a read
 * problem into an EventsError that begins with the path, and otherwise loads the bytes with the
 * path as the source's name.
 */
#include "events/ical_events.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>

#include "engine/input_file.h"
#include "events/ical_module.h"

namespace velmora {

namespace {

constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

}  // namespace

std::int32_t AddEvents(RunEvents& events, const std::string& text, const std::string& name,
                       const std::string& zone) {
  return Ical().AddEvents(events, text, name, zone);
}

std::int32_t AddEventsFile(RunEvents& events, const std::string& path, const std::string& zone) {
  const InputFile file = ReadInputFile(path, kMaxFileBytes);
  if (!file.Problem.empty()) throw EventsError(path + ": " + file.Problem);
  return AddEvents(events, file.Bytes, path, zone);
}

std::string EntryText(const EventEntry& entry) {
  std::string days = std::to_string(entry.FirstDay);
  // A range joins its days with an en dash, as in "2–6  Summer camp"; a one-day entry shows only
  // its day.
  if (entry.LastDay != entry.FirstDay) days += "\xE2\x80\x93" + std::to_string(entry.LastDay);
  return days + "  " + entry.Summary;
}

std::string SystemTimeZone() {
  if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
    // A leading colon in TZ is dropped: ":Europe/Berlin" gives "Europe/Berlin".
    return tz[0] == ':' ? tz + 1 : tz;
  }
  std::ifstream named("/etc/timezone");
  std::string zone;
  // Only the file's first whitespace-separated word is taken.
  if (named >> zone && !zone.empty()) return zone;
  char link[PATH_MAX];
  // readlink writes no terminating NUL, so the string is built from n. The zone is whatever
  // follows "zoneinfo/" (9 characters): "/usr/share/zoneinfo/Europe/Berlin" gives "Europe/Berlin".
  const ssize_t n = readlink("/etc/localtime", link, sizeof link - 1);
  if (n > 0) {
    const std::string target(link, static_cast<std::size_t>(n));
    const auto at = target.find("zoneinfo/");
    if (at != std::string::npos) return target.substr(at + 9);
  }
  return "UTC";
}

bool IsKnownTimeZone(const std::string& zone) {
  return Ical().IsKnownTimeZone(zone);
}

}  // namespace velmora
