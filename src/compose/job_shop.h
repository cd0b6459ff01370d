#pragma once
// What a print shop's options ask of the job's file.
// Steps of ComposePrintJob and ReadJobFiles (print_job.h): they may run
// off the window's thread as those do.
#include <string>
#include <vector>

#include "compose/print_job.h"

namespace velmora {

// What a print shop's options ask for: checked here so far as it does not
// depend on the paper.
ShopSetup ShopFrom(const GivenOptions& options, const PrintJob& job);

}  // namespace velmora
