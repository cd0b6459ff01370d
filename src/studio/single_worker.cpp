#include "studio/single_worker.h"

namespace velmora {

SingleWorker::SingleWorker() {
  worker_.setMaxThreadCount(1);
}

SingleWorker::~SingleWorker() {
  next_.reset();
  if (stop_) *stop_ = true;
  worker_.waitForDone();
}

void SingleWorker::Request(Work work) {
  if (!running_) {
    Start(std::move(work));
    return;
  }
  next_ = std::move(work);
  *stop_ = true;  // what is under way is already out of date
}

void SingleWorker::Start(Work work) {
  running_ = true;
  stop_ = std::make_shared<std::atomic<bool>>(false);
  worker_.start([this, work = std::move(work), stop = stop_] {
    Outcome outcome = work(*stop);
    // Queued to this object: dropped by Qt if it is gone by then.
    QMetaObject::invokeMethod(
        this, [this, outcome = std::move(outcome)] { Finished(outcome); }, Qt::QueuedConnection);
  });
}

void SingleWorker::Finished(const Outcome& outcome) {
  running_ = false;
  if (next_) {
    Work work = std::move(*next_);
    next_.reset();
    Start(std::move(work));
    return;
  }
  if (outcome) outcome();
}

}  // namespace velmora
