// The preview's drawings: one at a time, the newest request's result only,
// and a drawing that was overtaken told to stop.
#include "studio/render_queue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "window_events.h"

namespace {

using velmora::RenderedSheets;
using velmora::RenderQueue;

// The drawings are seconds at most.
bool RunUntil(const std::function<bool()>& done) {
  return velmora::test::RunUntil(done, 5000);
}

struct Drawings {
  std::atomic<int> running{0}, mostAtOnce{0}, started{0};
  std::atomic<bool> release{false};
  std::vector<std::string> stoppedEarly;
  std::mutex mutex;

  // A drawing that holds until released or told to stop.
  RenderQueue::Draw Held(const std::string& title) {
    return [this, title](const std::atomic<bool>& stop) {
      const int now = ++running;
      mostAtOnce = std::max(mostAtOnce.load(), now);
      ++started;
      while (!release && !stop) std::this_thread::yield();
      if (stop) {
        std::lock_guard lock(mutex);
        stoppedEarly.push_back(title);
      }
      --running;
      RenderedSheets sheets;
      sheets.Title = title;
      return sheets;
    };
  }
};

TEST(RenderQueue, DrawsOneAtATimeAndShowsOnlyTheNewest) {
  Drawings drawings;
  std::vector<std::string> shown;
  {
    RenderQueue queue([&](const RenderedSheets& sheets) { shown.push_back(sheets.Title); });
    queue.Request(drawings.Held("first"));
    ASSERT_TRUE(RunUntil([&] { return drawings.started == 1; }));
    // Held Up in the year field: many changes while the first is drawn.
    for (int year = 2028; year <= 2040; ++year) queue.Request(drawings.Held(std::to_string(year)));
    drawings.release = true;
    ASSERT_TRUE(RunUntil([&] { return !queue.Busy() && !shown.empty(); }));
  }
  EXPECT_EQ(drawings.mostAtOnce, 1);
  // The first, out of date, was stopped; of the waiting ones only the newest ran.
  EXPECT_EQ(drawings.started, 2);
  EXPECT_EQ(drawings.stoppedEarly, std::vector<std::string>{"first"});
  EXPECT_EQ(shown, std::vector<std::string>{"2040"});
}

TEST(RenderQueue, StopsTheDrawingUnderWayWhenTheWindowGoes) {
  Drawings drawings;
  bool shown = false;
  {
    RenderQueue queue([&](const RenderedSheets&) { shown = true; });
    queue.Request(drawings.Held("slow"));
    ASSERT_TRUE(RunUntil([&] { return drawings.started == 1; }));
  }
  EXPECT_EQ(drawings.stoppedEarly, std::vector<std::string>{"slow"});
  EXPECT_FALSE(shown);
}

}  // namespace
