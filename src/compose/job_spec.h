#pragma once
// The calendar the options describe, checked, with no file read.
// Steps of ComposePrintJob and ReadJobFiles (print_job.h): they may run
// off the window's thread as those do.
#include <string>
#include <vector>

#include "compose/print_job.h"

namespace velmora {

// The calendar of the options: its run, sheets, look, names, photos' framing
// and built-in days. Wrong options are a UsageError.
CalendarSpec SpecFrom(const GivenOptions& options, std::int32_t thisYear,
                      const std::string& userLocale);

}  // namespace velmora
