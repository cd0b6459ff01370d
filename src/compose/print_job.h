#pragma once
// The composition of velmora-print's options into a calendar and where it
// goes: one function for every front end that prints from these options, so
// that they print the same thing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "compose/print_options.h"
#include "engine/any_year_calendar.h"
#include "engine/printer.h"

namespace velmora {

class PictureReader;

struct PrintJob {
  CalendarSpec Spec;
  std::string Queue;  // a CUPS queue, or "" for a file
  std::int32_t Copies = 1;
  std::string Output;  // the file, when there is no queue
  std::string Paper;   // as given; "" for the locale's or the queue's own
  bool Landscape = false;
};

// The job the options describe, with no file read. Options that are wrong,
// or wrong together, fail with a UsageError that says why. thisYear is the
// year when none is given.
PrintJob ComposePrintJob(const GivenOptions& options, std::int32_t thisYear);

// The printer of the job: a CUPS queue, or a PDF, PNG or SVG file. An unknown
// file type or paper is a UsageError; a queue that cannot be used fails.
std::unique_ptr<TPrinter> MakeJobPrinter(const PrintJob& job);

// What the options' files bring into the spec: month names, events and
// pictures (each picture checked with pictures). Fails naming the file;
// returns what was passed over, a line each.
std::vector<std::string> ReadJobFiles(const GivenOptions& options, const PictureReader& pictures,
                                      CalendarSpec& spec);

}  // namespace velmora
