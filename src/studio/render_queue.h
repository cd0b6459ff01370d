#pragma once
// Drawings of the preview, one at a time, off the window's thread. A request
// made while one is drawn waits as the next (a newer request replaces it),
// and the drawing it overtook is told to stop and its result dropped: only
// the newest request's result reaches the window.
//
// Threads: Request, the destructor and the Done callback are the window's
// thread's; each Draw runs on the queue's own worker thread and must touch
// no process-wide state.
#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "studio/sheet_render.h"

namespace velmora {

class RenderQueue : public QObject {
 public:
  // Draws; should stop early (with any result) once stop is set.
  using Draw = std::function<RenderedSheets(const std::atomic<bool>& stop)>;

  explicit RenderQueue(std::function<void(const RenderedSheets&)> done);
  // Stops the drawing under way and waits for it.
  ~RenderQueue() override;

  void Request(Draw draw);
  bool Busy() const { return running_; }

 private:
  void Start(Draw draw);
  void Finished(RenderedSheets result);

  std::function<void(const RenderedSheets&)> done_;
  QThreadPool worker_;
  bool running_ = false;
  std::shared_ptr<std::atomic<bool>> stop_;
  std::optional<Draw> next_;
};

}  // namespace velmora
