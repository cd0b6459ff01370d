#pragma once
// The pictures of a document's sheets, read on worker threads a few sheets
// ahead of the drawing: photos of different sheets decode on every core
// while the drawing thread draws (and the document's writer encodes) the
// sheet before them.
//
// Threads: the constructor, Take and the destructor belong to the drawing
// thread. The reader's SizeOf and LoadPart run on the workers (readers are
// safe to share, see picture_reader.h); nothing else does, and the workers
// touch no process-wide state.
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/canvas.h"
#include "engine/picture_reader.h"
#include "engine/styled_layout.h"

namespace velmora {

// One sheet's picture: the file, the box it is drawn in and how it is framed.
struct PictureJob {
  std::string File;
  Box Area;
  bool Cover = true;
  PictureFraming Framing;
  std::int32_t Dpi = 300;         // the sheet's dots per inch
  std::int32_t PictureDpi = 300;  // pictures are decoded at no more than this (see PicturePixels)
};

// What the drawing needs of it: where it goes and its pixels.
struct PlacedPicture {
  PicturePlace Place;
  PictureSize Size;  // of the whole photo, upright
  TPicture Pixels;
};

// Reads one job's picture: its size, its place, and the part shown at no
// more pixels than it has on paper at PictureDpi, nor than the sheet's dots.
PlacedPicture ReadPicture(const PictureReader& reader, const PictureJob& job);

class PicturesAhead {
 public:
  // Starts reading the jobs, in their order, on threads workers (none: each
  // job is read when taken). At most threads + 1 pictures wait decoded.
  PicturesAhead(const PictureReader& reader, std::vector<PictureJob> jobs, unsigned threads);
  // Jobs not started are dropped; the running ones are waited for.
  ~PicturesAhead();
  PicturesAhead(const PicturesAhead&) = delete;
  PicturesAhead& operator=(const PicturesAhead&) = delete;

  // The index-th job's picture, once it is read (read here when no worker
  // has started it); its failure is thrown here. Each job is taken once.
  PlacedPicture Take(std::size_t index);

  // The workers for this machine: one a core.
  static unsigned Cores();

 private:
  struct Slot {
    std::optional<PlacedPicture> Picture;
    std::exception_ptr Failure;
    bool Started = false, Done = false, Taken = false;
  };
  void Work();
  // Starts the index-th job and reads it with the lock let go, then keeps
  // the picture or its failure in its slot and wakes whoever waits.
  void Read(std::unique_lock<std::mutex>& lock, std::size_t index);

  const PictureReader& reader_;
  const std::vector<PictureJob> jobs_;
  const std::size_t window_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Slot> slots_;
  std::size_t next_ = 0;       // the first job not started
  std::size_t firstOpen_ = 0;  // the first job not taken yet
  bool stop_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace velmora
