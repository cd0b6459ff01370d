#pragma once
// The holidays, events and birthdays of the options' files and regions,
// brought into the calendar.
// Steps of ComposePrintJob and ReadJobFiles (print_job.h): they may run
// off the window's thread as those do.
#include <string>
#include <vector>

#include "compose/print_job.h"

namespace velmora {

// The zone that timed events and the moon's phases are seen in: --timezone,
// else the system's, else UTC.
std::string SeenZone(const GivenOptions& options);

// The holidays, events and birthdays of the files: marked on their days,
// noted with the run of days they cover in each month in their file's
// colour, and listed by month (holidays first on a day). With --event-color
// every event takes that colour. A birthday's name carries the age reached.
std::vector<std::string> AddEvents(const GivenOptions& options, CalendarSpec& spec,
                                   const FileReading& files);

}  // namespace velmora
