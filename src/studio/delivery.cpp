#include "studio/delivery.h"

#include <QDate>
#include <exception>

#include "compose/print_job.h"
#include "output/locale_names.h"

namespace velmora {

Delivery::Delivery(std::function<void(const Delivered&)> done) : done_(std::move(done)) {
  worker_.setMaxThreadCount(1);
}

Delivery::~Delivery() {
  worker_.waitForDone();
}

bool Delivery::Start(const GivenOptions& options, const PictureReader& pictures,
                     const std::string& pages) {
  if (busy_) return false;
  busy_ = true;
  const int thisYear = QDate::currentDate().year();
  const std::string locale = UserTimeLocale();
  worker_.start([this, options, &pictures, thisYear, locale, pages] {
    Delivered delivered;
    PrintRun run;
    run.ThisYear = thisYear;
    run.UserLocale = locale;
    run.Warn = [&delivered](const std::string& line) { delivered.Warnings.push_back(line); };
    run.Pictures = &pictures;
    run.Pages = pages;
    try {
      PrintFromOptions(options, run);
    } catch (const std::exception& failure) {
      delivered.Failure = failure.what();
    }
    QMetaObject::invokeMethod(
        this,
        [this, delivered = std::move(delivered)] {
          busy_ = false;
          done_(delivered);
        },
        Qt::QueuedConnection);
  });
  return true;
}

}  // namespace velmora
