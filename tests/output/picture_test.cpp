// Pictures are read only when whole: a file cut short, a FIFO or a text
// fails with a message that names it, and nothing waits. Photos of every
// kind a camera or an editor writes come out upright, in their colours, at
// no more pixels than asked and never enlarged.
#include "output/picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/failure.h"
#include "engine/pictures_ahead.h"
#include "output/picture_data.h"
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
  folder.Write("empty.jpg", "");
  // A phone's photo and an AVIF, as libheif writes them (fixtures/ORIGINS.md).
  for (const char* name : {"photo.heic", "photo.avif"}) {
    folder.Write(name, Bytes(std::string(VELMORA_FIXTURES) + "/" + name));
  }
  ASSERT_EQ(mkfifo(folder.File("fifo.jpg").c_str(), 0600), 0);

  const velmora::ImageFiles files;
  EXPECT_EQ(files.Load(folder.File("whole.jpg"), 600, 400).Width(), 600);
  const std::pair<const char*, const char*> broken[] = {
      {"cut.jpg", "the file ends before the picture does"},
      {"notes.jpg", "it is not an image"},
      {"fifo.jpg", "not a regular file"},
      {"missing.jpg", "No such file or directory"},
      {"empty.jpg", "the file is empty"},
      {"photo.heic",
       "it is in the HEIC format, which Velmora does not read; save it as JPEG or PNG"},
      {"photo.avif",
       "it is in the AVIF format, which Velmora does not read; save it as JPEG or PNG"},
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

std::string Fixture(const std::string& name) {
  return std::string(VELMORA_FIXTURES) + "/" + name;
}

// The colour at shares (x, y) of a picture, within tolerance of rgb.
bool Near(const TPicture& picture, double x, double y, QRgb rgb, int tolerance = 40) {
  const QImage& image = picture.Data()->image;
  const QRgb got = image.pixel(std::min(image.width() - 1, static_cast<int>(x * image.width())),
                               std::min(image.height() - 1, static_cast<int>(y * image.height())));
  return std::abs(qRed(got) - qRed(rgb)) <= tolerance &&
         std::abs(qGreen(got) - qGreen(rgb)) <= tolerance &&
         std::abs(qBlue(got) - qBlue(rgb)) <= tolerance;
}

// The fixtures (tests/output/fixtures) were made with ImageMagick and
// exiftool, and the line of 40,000 pixels with a short Python script: an
// upright picture of four coloured quarters stored as each EXIF orientation
// (CIPA DC-008) would store it, a CMYK JPEG with Adobe's inverted YCCK as
// Photoshop writes it, a 16-bit PNG, a two-frame GIF (red, then blue).
TEST(Picture, EveryKindOfFileComesOutUprightInItsColours) {
  const QRgb red = qRgb(255, 0, 0), lime = qRgb(0, 255, 0), blue = qRgb(0, 0, 255);
  const QRgb yellow = qRgb(255, 255, 0);
  struct Probe {
    double x, y;
    QRgb rgb;
  };
  const std::vector<Probe> quarters = {
      {0.25, 0.25, red}, {0.75, 0.25, lime}, {0.25, 0.75, blue}, {0.75, 0.75, yellow}};
  const struct {
    std::string file;
    int width, height;  // the upright size
    std::vector<Probe> probes;
  } cases[] = {
      {"orientation-1.jpg", 48, 32, quarters},
      {"orientation-2.jpg", 48, 32, quarters},  // mirrored
      {"orientation-3.jpg", 48, 32, quarters},  // upside down
      {"orientation-4.jpg", 48, 32, quarters},  // flipped
      {"orientation-5.jpg", 48, 32, quarters},  // mirrored and turned
      {"orientation-6.jpg", 48, 32, quarters},  // a camera held upright
      {"orientation-7.jpg", 48, 32, quarters},
      {"orientation-8.jpg", 48, 32, quarters},
      {"cmyk.jpg", 48, 32, {{0.5, 0.5, qRgb(0xd0, 0x1b, 0x1b)}}},
      {"rgb16.png", 48, 32, {{0.5, 0.02, red}, {0.5, 0.98, blue}}},
      {"animated.gif", 48, 32, {{0.5, 0.5, red}}},  // the first frame
      {"line-1x40000.png", 1, 40000, {{0, 0.001, red}, {0, 0.999, blue}}},
  };
  const velmora::ImageFiles files;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const velmora::PictureSize size = files.SizeOf(Fixture(c.file));
    EXPECT_EQ(size.Width, c.width);
    EXPECT_EQ(size.Height, c.height);
    const TPicture whole = files.Load(Fixture(c.file), 40000, 40000);
    EXPECT_EQ(whole.Width(), c.width);  // never enlarged
    EXPECT_EQ(whole.Height(), c.height);
    EXPECT_EQ(whole.Data()->image.format(), QImage::Format_RGB32);
    for (const Probe& p : c.probes) {
      EXPECT_TRUE(Near(whole, p.x, p.y, p.rgb)) << p.x << "," << p.y;
    }
  }
  // The line of pixels, scaled to a box a hundred pixels high.
  const TPicture line = files.Load(Fixture("line-1x40000.png"), 100, 100);
  EXPECT_EQ(line.Width(), 1);
  EXPECT_EQ(line.Height(), 100);
  EXPECT_TRUE(Near(line, 0, 0, red));
  EXPECT_TRUE(Near(line, 0, 0.99, blue));
}

TEST(Picture, APartIsCutFromTheUprightPictureAtNoMorePixelsThanAsked) {
  const velmora::ImageFiles files;
  const QRgb lime = qRgb(0, 255, 0), blue = qRgb(0, 0, 255);
  const struct {
    const char* file;
    int left, top, width, height, targetWidth, targetHeight;
    int gotWidth, gotHeight;
    QRgb rgb;  // the whole part's colour
  } cases[] = {
      // The upper right quarter of the upright picture, however stored.
      {"orientation-1.jpg", 26, 2, 20, 12, 100, 100, 20, 12, lime},  // own pixels: not enlarged
      {"orientation-6.jpg", 26, 2, 20, 12, 100, 100, 20, 12, lime},
      {"orientation-7.jpg", 26, 2, 20, 12, 10, 6, 10, 6, lime},  // made smaller
      {"orientation-3.jpg", 2, 18, 20, 12, 10, 6, 10, 6, blue},  // the lower left quarter
      {"orientation-5.jpg", 2, 18, 20, 12, 20, 12, 20, 12, blue},
  };
  for (const auto& c : cases) {
    const TPicture part = files.LoadPart(Fixture(c.file), c.left, c.top, c.width, c.height,
                                         c.targetWidth, c.targetHeight);
    EXPECT_EQ(part.Width(), c.gotWidth) << c.file;
    EXPECT_EQ(part.Height(), c.gotHeight) << c.file;
    for (const double x : {0.1, 0.9}) {
      for (const double y : {0.1, 0.9}) {
        EXPECT_TRUE(Near(part, x, y, c.rgb)) << c.file << " at " << x << "," << y;
      }
    }
  }
}

TEST(Picture, PicturesAreReadOnSeveralThreadsAtOnce) {
  // The drawing reads photos on worker threads: a file cut short must still
  // fail, and a whole one still be read, whatever else is being read then.
  TempFolder folder;
  QImage photo(800, 600, QImage::Format_RGB32);
  for (int y = 0; y < photo.height(); ++y) {
    for (int x = 0; x < photo.width(); ++x)
      photo.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
  }
  ASSERT_TRUE(photo.save(QString::fromStdString(folder.File("whole.jpg")), "JPEG", 90));
  const std::string whole = Bytes(folder.File("whole.jpg"));
  folder.Write("cut.jpg", whole.substr(0, whole.size() / 2));
  const velmora::ImageFiles files;
  std::vector<std::string> outcomes(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    threads.emplace_back([&, i] {
      const std::string name = i % 2 ? "cut.jpg" : "whole.jpg";
      try {
        outcomes[i] =
            std::to_string(files.LoadPart(folder.File(name), 0, 0, 800, 600, 400, 300).Width());
      } catch (const EPlatformError& error) {
        outcomes[i] = error.what();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    if (i % 2) {
      EXPECT_EQ(outcomes[i], "Cannot read picture \"" + folder.File("cut.jpg") +
                                 "\": the file ends before the picture does");
    } else {
      EXPECT_EQ(outcomes[i], "400");
    }
  }
}

TEST(Picture, TheFramingChoosesWhatTheLandscapeBoxShowsOfATallPhoto) {
  // The top fifth red, the rest blue.
  TempFolder folder;
  QImage photo(300, 600, QImage::Format_RGB32);
  photo.fill(Qt::blue);
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 300; ++x) photo.setPixel(x, y, qRgb(255, 0, 0));
  }
  ASSERT_TRUE(photo.save(QString::fromStdString(folder.File("tall.jpg")), "JPEG", 95));
  const velmora::ImageFiles files;
  const auto focus = [](double x, double y) {
    return velmora::PictureFraming{std::array<double, 2>{x, y}};
  };
  const struct {
    const char* what;
    velmora::PictureFraming framing;
    bool redOnTop;
  } cases[] = {
      {"its top edge", focus(0.5, 0), true},
      {"its bottom edge", focus(0.5, 1), false},
      {"unframed: a third of the excess above", {}, false},
  };
  for (const auto& c : cases) {
    const velmora::PictureJob job{folder.File("tall.jpg"), {0, 0, 3000, 2000}, true, c.framing};
    const velmora::PlacedPicture placed = velmora::ReadPicture(files, job);
    const QImage& image = placed.Pixels.Data()->image;
    int redRows = 0;
    for (int y = 0; y < image.height(); ++y) {
      redRows += qRed(image.pixel(image.width() / 2, y)) > 128 ? 1 : 0;
    }
    EXPECT_EQ(qRed(image.pixel(150, 0)) > 128, c.redOnTop) << c.what;
    // 120 of the 200 rows shown are red when the top is shown; none otherwise.
    EXPECT_NEAR(redRows, c.redOnTop ? 120 : 0, 2) << c.what;
  }
}

}  // namespace
