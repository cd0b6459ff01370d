#include "studio/shop_check.h"

#include <QDate>
#include <exception>

#include "output/locale_names.h"

namespace velmora {

ShopCheck::ShopCheck(std::function<void(const ShopFindings&)> done) : done_(std::move(done)) {}

void ShopCheck::Request(const GivenOptions& options, const PictureReader& pictures) {
  PrintRun run;
  // The process's year and locale are read here, on the window's thread.
  run.ThisYear = QDate::currentDate().year();
  run.UserLocale = UserTimeLocale();
  run.SkipBrokenFiles = true;
  run.Pictures = &pictures;
  // A check cannot stop part-way; one overtaken runs on and is dropped.
  worker_.Request([this, options, run](const std::atomic<bool>&) -> SingleWorker::Outcome {
    ShopFindings findings;
    try {
      findings.Report = Preflight(options, run);
    } catch (const std::exception& failure) {
      findings.Failure = failure.what();
    }
    return [this, findings] { done_(findings); };
  });
}

}  // namespace velmora
