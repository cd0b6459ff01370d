#pragma once
// Drawings of the preview, one at a time, off the window's thread. A request
// made while one is drawn waits as the next (a newer request replaces it),
// and the drawing it overtook is told to stop and its result dropped: only
// the newest request's result reaches the window (see single_worker.h).
// Destroying it stops the drawing under way and waits for it.
//
// Threads: Request, the destructor and the Done callback are the window's
// thread's; each Draw runs on the queue's own worker thread and must touch
// no process-wide state.
#include <atomic>
#include <functional>

#include "studio/sheet_render.h"
#include "studio/single_worker.h"

namespace velmora {

class RenderQueue {
 public:
  // Draws; should stop early (with any result) once stop is set.
  using Draw = std::function<RenderedSheets(const std::atomic<bool>& stop)>;

  explicit RenderQueue(std::function<void(const RenderedSheets&)> done);

  void Request(Draw draw);
  bool Busy() const { return worker_.Busy(); }

 private:
  std::function<void(const RenderedSheets&)> done_;
  SingleWorker worker_;
};

}  // namespace velmora
