#pragma once
// Export and Print for Velmora Studio: the one print run on a worker thread,
// so that the window goes on painting while a file is written or a CUPS
// server takes its time; the outcome comes back on the window's thread (see
// single_worker.h).
//
// Threads: Start, Busy, the destructor and the Done callback are the
// window's thread's; the run itself is on the delivery's own worker.
#include <functional>
#include <string>
#include <vector>

#include "compose/print_options.h"
#include "studio/single_worker.h"

namespace velmora {

class PictureReader;

struct Delivered {
  std::string Failure;  // empty when it went well
  std::vector<std::string> Warnings;
};

// Destroying it finishes a delivery under way first: a file half written is
// no use (a print run does not stop part-way).
class Delivery {
 public:
  explicit Delivery(std::function<void(const Delivered&)> done);

  // Prints the options (with their --output or --printer) with pictures,
  // which must outlive the delivery; on a printer, only the pages given
  // (CUPS's page-ranges), or all for "". One at a time: false while busy.
  bool Start(const GivenOptions& options, const PictureReader& pictures,
             const std::string& pages = "");
  bool Busy() const { return worker_.Busy(); }

 private:
  std::function<void(const Delivered&)> done_;
  SingleWorker worker_;
};

}  // namespace velmora
