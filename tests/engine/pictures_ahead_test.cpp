// Photos read ahead on worker threads: each sheet gets its own photo, in
// any order it asks, a failure reaches the sheet whose photo failed, no more
// than a few photos wait decoded, and dropping the reader mid-document
// neither hangs nor leaves a worker behind.
#include "engine/pictures_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

using velmora::PictureJob;
using velmora::PicturesAhead;

// Photos named by their width ("120" is 120 by 400); "bad.jpg" fails.
class FakeReader : public velmora::PictureReader {
 public:
  velmora::PictureSize SizeOf(const std::string& path) const override {
    if (path == "bad.jpg") throw std::runtime_error("bad.jpg is broken");
    return {std::stoi(path), 400};
  }
  TPicture Load(const std::string& path, int, int) const override {
    return LoadPart(path, 0, 0, 0, 0, 0, 0);
  }
  TPicture LoadPart(const std::string&, int, int, int width, int height, int, int) const override {
    ++started;
    return TPicture(nullptr, width, height);
  }
  mutable std::atomic<int> started{0};
};

std::vector<PictureJob> Jobs(const std::vector<std::string>& files) {
  std::vector<PictureJob> jobs;
  for (const std::string& file : files) jobs.push_back({file, {0, 0, 300, 200}});
  return jobs;
}

TEST(PicturesAhead, EachSheetGetsItsOwnPhotoAndItsOwnFailure) {
  const FakeReader reader;
  const struct {
    unsigned threads;
    std::vector<std::size_t> order;  // the order the sheets take their photos
  } cases[] = {
      {2, {0, 1, 2, 3, 4, 5}},
      {2, {5, 4, 3, 2, 1, 0}},  // backwards: the drawing reads what no worker started
      {1, {2, 0, 1, 5, 3, 4}},
      {0, {0, 1, 2, 3, 4, 5}},  // no workers: read when taken
  };
  for (const auto& c : cases) {
    PicturesAhead ahead(reader, Jobs({"100", "110", "bad.jpg", "130", "140", "150"}), c.threads);
    for (const std::size_t index : c.order) {
      if (index == 2) {
        EXPECT_THROW(ahead.Take(index), std::runtime_error);
        continue;
      }
      const velmora::PlacedPicture placed = ahead.Take(index);
      // Taller than the box, the photo shows its full width.
      EXPECT_EQ(placed.Size.Width, static_cast<int>(100 + 10 * index)) << c.threads;
      EXPECT_EQ(placed.Pixels.Width(), placed.Size.Width) << c.threads;
    }
    EXPECT_THROW(ahead.Take(0), std::logic_error);  // taken twice
  }
}

TEST(PicturesAhead, AFewPhotosWaitDecodedAndEachIsReadOnce) {
  std::vector<std::string> files;
  for (int i = 0; i < 24; ++i) files.push_back(std::to_string(100 + i));
  const FakeReader reader;
  {
    PicturesAhead ahead(reader, Jobs(files), 2);
    for (std::size_t i = 0; i < files.size(); ++i) {
      ahead.Take(i);
      // Never more than the workers and one more ahead of the sheets taken.
      EXPECT_LE(reader.started.load(), static_cast<int>(i + 1 + 3));
    }
  }
  EXPECT_EQ(reader.started.load(), 24);  // each once
}

TEST(PicturesAhead, ADocumentGivenUpStopsTheReading) {
  std::vector<std::string> files(200, "100");
  const FakeReader reader;
  {
    PicturesAhead ahead(reader, Jobs(files), 2);
    ahead.Take(0);
  }  // the rest is never asked for
  EXPECT_LT(reader.started.load(), 200);
}

}  // namespace
