#pragma once
// The events of a run in an order of their own, for tests to compare: by
// month, first day, then summary. An independent check of the order in which
// the loader and the print job list them.
#include <algorithm>

#include "events/ical_events.h"

namespace velmora {

inline void SortEntries(RunEvents& events) {
  std::stable_sort(events.Entries.begin(), events.Entries.end(),
                   [](const EventEntry& a, const EventEntry& b) {
                     if (a.Place != b.Place) return a.Place < b.Place;
                     if (a.FirstDay != b.FirstDay) return a.FirstDay < b.FirstDay;
                     return a.Summary < b.Summary;
                   });
}

}  // namespace velmora
