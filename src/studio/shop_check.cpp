#include "studio/shop_check.h"

#include <QDate>
#include <exception>

#include "output/locale_names.h"

namespace velmora {

ShopCheck::ShopCheck(std::function<void(const ShopFindings&)> done) : done_(std::move(done)) {
  worker_.setMaxThreadCount(1);
}

ShopCheck::~ShopCheck() {
  next_.reset();
  worker_.waitForDone();
}

void ShopCheck::Request(const GivenOptions& options, const PictureReader& pictures) {
  pictures_ = &pictures;
  if (running_) {
    next_ = options;
    return;
  }
  Start(options);
}

void ShopCheck::Start(const GivenOptions& options) {
  running_ = true;
  PrintRun run;
  // The process's year and locale are read here, on the window's thread.
  run.ThisYear = QDate::currentDate().year();
  run.UserLocale = UserTimeLocale();
  run.SkipBrokenFiles = true;
  run.Pictures = pictures_;
  worker_.start([this, options, run] {
    ShopFindings findings;
    try {
      findings.Report = Preflight(options, run);
    } catch (const std::exception& failure) {
      findings.Failure = failure.what();
    }
    QMetaObject::invokeMethod(
        this, [this, findings = std::move(findings)]() mutable { Finished(std::move(findings)); },
        Qt::QueuedConnection);
  });
}

void ShopCheck::Finished(ShopFindings findings) {
  running_ = false;
  if (next_) {
    const GivenOptions options = std::move(*next_);
    next_.reset();
    Start(options);
    return;
  }
  done_(findings);
}

}  // namespace velmora
