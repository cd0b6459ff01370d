#pragma once
// One piece of work at a time on a worker thread of its own, its outcome told
// on the window's thread: the shape of the preview's drawings (RenderQueue),
// the shop check (ShopCheck) and Export and Print (Delivery). A request made
// while work runs waits as the next, a newer one replacing it, and the work
// under way is told to stop (work that cannot stop runs on) and its outcome
// dropped: only the newest request's outcome is told.
//
// Threads: Request, Busy and the destructor are the window's thread's, and so
// is every outcome; the work runs on the worker and must touch no
// process-wide state.
#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class SingleWorker : public QObject {
 public:
  // What becomes of the work's result, run on the window's thread.
  using Outcome = std::function<void()>;
  // The work, on the worker: should stop early once stop is set.
  using Work = std::function<Outcome(const std::atomic<bool>& stop)>;

  SingleWorker();
  // Drops the waiting request, tells the work under way to stop and waits for
  // it; no outcome is told after.
  ~SingleWorker() override;

  void Request(Work work);
  bool Busy() const { return running_; }

 private:
  void Start(Work work);
  void Finished(const Outcome& outcome);

  QThreadPool worker_;
  bool running_ = false;
  std::shared_ptr<std::atomic<bool>> stop_;
  std::optional<Work> next_;
};

}  // namespace velmora
