#pragma once
// The days the calendar brings itself: another calendar's, the moon's.
// Steps of ComposePrintJob and ReadJobFiles (print_job.h): they may run
// off the window's thread as those do.
#include <string>
#include <vector>

#include "compose/print_job.h"

namespace velmora {

// The regions' codes checked; another calendar's days and the moon's phases
// in the days. The regions' holidays come with the files' (AddEvents).
void AddBuiltInDays(const GivenOptions& options, CalendarSpec& spec, const std::string& userLocale);

}  // namespace velmora
