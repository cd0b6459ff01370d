// Pictures are read only when whole: a file cut short, a FIFO or a text
// fails with a message that names it, and nothing waits.
#include "output/picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <fstream>

#include "engine/failure.h"
#include "support/temp_folder.h"

namespace {

std::string Bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Picture, OnlyAWholeImageFileIsRead) {
  TempFolder folder;
  // A photo-like JPEG (noise does not compress), then the same cut short.
  QImage photo(600, 400, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y) {
    for (int x = 0; x < photo.width(); ++x)
      photo.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
  }
  ASSERT_TRUE(photo.save(QString::fromStdString(folder.File("whole.jpg")), "JPEG", 90));
  const std::string whole = Bytes(folder.File("whole.jpg"));
  folder.Write("cut.jpg", whole.substr(0, whole.size() / 2));
  folder.Write("notes.jpg", "a text, named as a photo");
  ASSERT_EQ(mkfifo(folder.File("fifo.jpg").c_str(), 0600), 0);

  const velmora::ImageFiles files;
  EXPECT_EQ(files.Load(folder.File("whole.jpg"), 600, 400).Width(), 600);
  const std::pair<const char*, const char*> broken[] = {
      {"cut.jpg", "the file ends before the picture does"},
      {"notes.jpg", "it is not an image"},
      {"fifo.jpg", "not a regular file"},
      {"missing.jpg", "No such file or directory"},
  };
  for (const auto& [name, why] : broken) {
    try {
      files.SizeOf(folder.File(name));
      files.Load(folder.File(name), 600, 400);
      ADD_FAILURE() << name << " was read";
    } catch (const EPlatformError& error) {
      EXPECT_EQ(std::string(error.what()),
                "Cannot read picture \"" + folder.File(name) + "\": " + why);
    }
  }
}

}  // namespace
