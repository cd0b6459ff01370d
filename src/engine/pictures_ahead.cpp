#include "engine/pictures_ahead.h"

#include <algorithm>

namespace velmora {

PlacedPicture ReadPicture(const PictureReader& reader, const PictureJob& job) {
  PlacedPicture placed;
  placed.Size = reader.SizeOf(job.File);
  placed.Place =
      PlacePicture(job.Area, placed.Size.Width, placed.Size.Height, job.Cover, job.Framing);
  const Box& t = placed.Place.Target;
  const Box& p = placed.Place.Source;
  if (t.Width <= 0 || t.Height <= 0) return placed;
  placed.Pixels = reader.LoadPart(job.File, p.Left, p.Top, p.Width, p.Height,
                                  PicturePixels(t.Width, job.Dpi, job.PictureDpi),
                                  PicturePixels(t.Height, job.Dpi, job.PictureDpi));
  return placed;
}

unsigned PicturesAhead::Cores() {
  return std::max(1u, std::thread::hardware_concurrency());
}

PicturesAhead::PicturesAhead(const PictureReader& reader, std::vector<PictureJob> jobs,
                             unsigned threads)
    : reader_(reader), jobs_(std::move(jobs)), window_(threads + 1), slots_(jobs_.size()) {
  threads = static_cast<unsigned>(std::min<std::size_t>(threads, jobs_.size()));
  for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

PicturesAhead::~PicturesAhead() {
  {
    const std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void PicturesAhead::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(
        lock, [this] { return stop_ || next_ >= jobs_.size() || next_ < firstOpen_ + window_; });
    if (stop_ || next_ >= jobs_.size()) return;
    Read(lock, next_);
  }
}

void PicturesAhead::Read(std::unique_lock<std::mutex>& lock, std::size_t index) {
  slots_[index].Started = true;
  while (next_ < slots_.size() && slots_[next_].Started) ++next_;
  lock.unlock();
  Slot done;
  try {
    done.Picture = ReadPicture(reader_, jobs_[index]);
  } catch (...) {
    done.Failure = std::current_exception();
  }
  done.Started = done.Done = true;
  lock.lock();
  slots_[index] = std::move(done);
  changed_.notify_all();
}

PlacedPicture PicturesAhead::Take(std::size_t index) {
  std::unique_lock lock(mutex_);
  Slot& slot = slots_.at(index);
  if (slot.Taken) throw std::logic_error("a picture taken twice");
  // No worker has started it: the drawing thread reads it rather than wait.
  if (!slot.Started) Read(lock, index);
  changed_.wait(lock, [&slot] { return slot.Done; });
  slot.Taken = true;
  Slot taken = std::move(slot);
  slot = Slot{};
  slot.Started = slot.Done = slot.Taken = true;
  while (firstOpen_ < slots_.size() && slots_[firstOpen_].Taken) ++firstOpen_;
  lock.unlock();
  changed_.notify_all();
  if (taken.Failure) std::rethrow_exception(taken.Failure);
  return std::move(*taken.Picture);
}

}  // namespace velmora
