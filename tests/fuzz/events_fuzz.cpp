// Feeds arbitrary bytes to the events loader: it loads them or refuses them
// with a message naming the file and a line, and never crashes or hangs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "events/ical_module.h"

// The module's entry, linked in: the loader is fuzzed in this process.
VELMORA_MODULE_ENTRY const velmora::IcalModule* velmora_ical_module();

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // A run across a year's end, so that places past December are walked too.
  velmora::RunEvents events(velmora::MonthRun{2027, 8, 16});
  try {
    velmora_ical_module()->AddEvents(events, text, "fuzz.ics", "Europe/Berlin");
  } catch (const velmora::EventsError& e) {
    if (std::string(e.what()).rfind("fuzz.ics:", 0) != 0) __builtin_trap();
    return 0;
  }
  for (const auto& entry : events.Entries) {
    if (entry.Place < 0 || entry.Place > 15 || entry.FirstDay < 1 || entry.LastDay > 31 ||
        entry.FirstDay > entry.LastDay || entry.Source != 0) {
      __builtin_trap();
    }
  }
  return 0;
}
