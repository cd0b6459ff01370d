#pragma once
// Options that would harm what they are given.
// Steps of ComposePrintJob and ReadJobFiles (print_job.h): they may run
// off the window's thread as those do.
#include <string>
#include <vector>

#include "compose/print_job.h"

namespace velmora {

// An output file that is one of the inputs would overwrite it.
void CheckOutputIsNoInput(const GivenOptions& options, const std::string& output);

}  // namespace velmora
