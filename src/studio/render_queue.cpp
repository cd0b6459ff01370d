/*
 * Each Draw is handed to the SingleWorker with its stop flag. Its result is captured in a closure
 * that calls done_, so only the closures the worker chooses to run reach the callback.
 */
#include "studio/render_queue.h"

namespace velmora {

RenderQueue::RenderQueue(std::function<void(const RenderedSheets&)> done)
    : done_(std::move(done)) {}

void RenderQueue::Request(Draw draw) {
  worker_.Request([this, draw = std::move(draw)](const std::atomic<bool>& stop) {
    return [this, result = draw(stop)] { done_(result); };
  });
}

}  // namespace velmora
