#pragma once
// The months' photos and their framing, from the options.
// Steps of ComposePrintJob and ReadJobFiles (print_job.h): they may run
// off the window's thread as those do.
#include <string>
#include <vector>

#include "compose/print_job.h"

namespace velmora {

// The pictures of the months printed: one file for all, or a folder's
// images, matched by their names 01 to 24 to the places of the run or else
// the k-th image for the k-th month from the first. Every image is checked
// before anything is drawn; a broken one fails, naming it. Returns a
// warning when months printed have none.
std::vector<std::string> AddPictures(const GivenOptions& options, const PictureReader& pictures,
                                     CalendarSpec& spec, const FileReading& reading);

// A framing of a printed place that has no photo is left out, and told:
// the Studio keeps a month's framing when its photo is taken away.
std::vector<std::string> LeaveOutFramingWithoutPhotos(const GivenOptions& options,
                                                      CalendarSpec& spec);

// A warning line for each --picture, --focus and --zoom of a calendar month
// the run does not hold: it is left out, and never silently.
std::vector<std::string> MonthsOutsideRun(const GivenOptions& options, const CalendarSpec& spec);

// The pictures' options checked against the run, and the photos' framing.
void ReadPictureOptions(const GivenOptions& options, CalendarSpec& spec);

}  // namespace velmora
