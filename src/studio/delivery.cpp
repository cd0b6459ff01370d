/*
 * Runs one print at a time on the worker. Start refuses while busy, takes the year and locale on
 * the caller's thread, and hands copies of the options and run to the worker. The worker gathers
 * warnings or the exception's text into a Delivered and returns a closure that passes it to done_.
 */
#include "studio/delivery.h"

#include <QDate>
#include <exception>

#include "compose/print_job.h"
#include "output/locale_names.h"

namespace velmora {

Delivery::Delivery(std::function<void(const Delivered&)> done) : done_(std::move(done)) {}

bool Delivery::Start(const GivenOptions& options, const PictureReader& pictures,
                     const std::string& pages) {
  if (worker_.Busy()) return false;
  PrintRun run;
  // The process's year and locale are read here, on the window's thread.
  run.ThisYear = QDate::currentDate().year();
  run.UserLocale = UserTimeLocale();
  run.Pictures = &pictures;
  run.Pages = pages;
  worker_.Request([this, options, run](const std::atomic<bool>&) -> SingleWorker::Outcome {
    Delivered delivered;
    PrintRun warned = run;
    // Warnings are appended to this run's own Delivered by reference. The closure below captures
    // it by value, since the local ends with the lambda.
    warned.Warn = [&delivered](const std::string& line) { delivered.Warnings.push_back(line); };
    try {
      PrintFromOptions(options, warned);
    } catch (const std::exception& failure) {
      delivered.Failure = failure.what();
    }
    return [this, delivered] { done_(delivered); };
  });
  return true;
}

}  // namespace velmora
