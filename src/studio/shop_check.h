#pragma once
// What a print shop would say of the calendar the panel shows (compose's
// Preflight), found off the window's thread after each drawing. One check
// at a time: a request made while one runs waits as the next, a newer one
// replacing it, and only the newest options' findings are told (see
// single_worker.h). Destroying it waits for the check under way.
//
// Threads: Request, the destructor and the Done callback are the window's
// thread's; each check runs on the check's own worker thread, which touches
// no process-wide state (as PrintFromOptions).
#include <functional>
#include <string>

#include "compose/preflight.h"
#include "compose/print_options.h"
#include "studio/single_worker.h"

namespace velmora {

class PictureReader;

struct ShopFindings {
  PreflightReport Report;
  std::string Failure;  // why the options could not be checked; empty when they were
};

class ShopCheck {
 public:
  explicit ShopCheck(std::function<void(const ShopFindings&)> done);

  // Checks the options, with their pictures' sizes read with pictures,
  // which must outlive the check (their pixels are not read); files that
  // cannot be read are passed over, as the preview passes them.
  void Request(const GivenOptions& options, const PictureReader& pictures);

 private:
  std::function<void(const ShopFindings&)> done_;
  SingleWorker worker_;
};

}  // namespace velmora
