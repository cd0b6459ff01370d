#include "studio/render_queue.h"

namespace velmora {

RenderQueue::RenderQueue(std::function<void(const RenderedSheets&)> done) : done_(std::move(done)) {
  worker_.setMaxThreadCount(1);
}

RenderQueue::~RenderQueue() {
  next_.reset();
  if (stop_) *stop_ = true;
  worker_.waitForDone();
}

void RenderQueue::Request(Draw draw) {
  if (!running_) {
    Start(std::move(draw));
    return;
  }
  next_ = std::move(draw);
  *stop_ = true;  // what is being drawn is already out of date
}

void RenderQueue::Start(Draw draw) {
  running_ = true;
  stop_ = std::make_shared<std::atomic<bool>>(false);
  worker_.start([this, draw = std::move(draw), stop = stop_] {
    RenderedSheets result = draw(*stop);
    QMetaObject::invokeMethod(
        this, [this, result = std::move(result)]() mutable { Finished(std::move(result)); },
        Qt::QueuedConnection);
  });
}

void RenderQueue::Finished(RenderedSheets result) {
  running_ = false;
  if (next_) {
    Draw draw = std::move(*next_);
    next_.reset();
    Start(std::move(draw));
    return;
  }
  done_(result);
}

}  // namespace velmora
