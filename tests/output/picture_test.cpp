// Pictures are read only when whole: a file cut short, a FIFO or a text
// fails with a message that names it, and nothing waits. Photos of every
// kind a camera or an editor writes come out upright, in their colours, at
// no more pixels than asked and never enlarged.
#include "output/picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <algorithm>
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

// The sRGB green a photo of a lawn shows, and how near it must come back.
constexpr QRgb kGreen = qRgb(0, 160, 60);
constexpr int kColourTolerance = 16;

// A photo of the green stored in space, with that profile embedded.
void SaveGreenIn(const QColorSpace& space, const std::string& path, const char* format) {
  QImage photo(64, 48, QImage::Format_RGB32);
  photo.fill(kGreen);
  photo.setColorSpace(QColorSpace::SRgb);
  photo.convertToColorSpace(space);
  ASSERT_TRUE(photo.save(QString::fromStdString(path), format, 95));
}

QColorSpace AdobeRgb() {
  // Debian's icc-profiles-free, a profile nobody here wrote.
  QFile file("/usr/share/color/icc/compatibleWithAdobeRGB1998.icc");
  return file.open(QIODevice::ReadOnly) ? QColorSpace::fromIccProfile(file.readAll())
                                        : QColorSpace();
}

// Display P3 from its published primaries (those of DCI-P3, white D65) and
// the sRGB curve, as phones tag their photos.
QColorSpace DisplayP3() {
  return QColorSpace(QPointF(0.3127, 0.3290), QPointF(0.680, 0.320), QPointF(0.265, 0.690),
                     QPointF(0.150, 0.060), QColorSpace::TransferFunction::SRgb);
}

TEST(Picture, APhotoTaggedWithAnotherColourSpaceComesOutInSrgb) {
  ASSERT_TRUE(AdobeRgb().isValid()) << "install icc-profiles-free";
  TempFolder folder;
  const velmora::ImageFiles files;
  const std::pair<const char*, QColorSpace> spaces[] = {{"adobe", AdobeRgb()}, {"p3", DisplayP3()}};
  for (const auto& [name, space] : spaces) {
    // JPEGs are decoded by libjpeg, PNGs by Qt's plugin: both paths.
    for (const char* format : {"jpg", "png"}) {
      const std::string path = folder.File(std::string(name) + "." + format);
      SCOPED_TRACE(path);
      SaveGreenIn(space, path, format);
      // Taken as sRGB, the stored pixels are far from the green.
      QImage stored(QString::fromStdString(path));
      ASSERT_FALSE(stored.colorSpace().iccProfile().isEmpty()) << "no profile in the file";
      stored.setColorSpace(QColorSpace());
      EXPECT_GT(std::abs(qRed(stored.pixel(32, 24)) - qRed(kGreen)), kColourTolerance);
      EXPECT_TRUE(Near(files.Load(path, 64, 48), 0.5, 0.5, kGreen, kColourTolerance));
      // A part, scaled down, too.
      EXPECT_TRUE(
          Near(files.LoadPart(path, 8, 8, 40, 30, 10, 8), 0.5, 0.5, kGreen, kColourTolerance));
    }
  }
  EXPECT_TRUE(files.ProfileWarnings().empty());
}

// The Adobe RGB JPEG with its embedded profile spoilt in place: its pixels
// stay as stored, and the warning names the file and says why.
TEST(Picture, AProfileThatCannotBeUsedIsToldAndThePhotoPrintedAsSrgb) {
  ASSERT_TRUE(AdobeRgb().isValid()) << "install icc-profiles-free";
  TempFolder folder;
  SaveGreenIn(AdobeRgb(), folder.File("adobe.jpg"), "jpg");
  const std::string jpeg = Bytes(folder.File("adobe.jpg"));
  // The profile's header begins 36 bytes before its signature "acsp".
  const std::size_t header = jpeg.find("acsp") - 36;
  ASSERT_LT(header, jpeg.size());
  const struct {
    const char* name;
    std::size_t at;  // in the profile
    std::string bytes;
    const char* why;
  } cases[] = {
      {"grey.jpg", 16, "GRAY", "its colour profile is for grey pixels, not RGB"},
      {"cmyk.jpg", 16, "CMYK", "its colour profile is for CMYK pixels, not RGB"},
      // A tag count far past the profile's end.
      {"broken.jpg", 128, std::string("\x7f\xff\xff\xff", 4),
       "its colour profile is broken or of a kind Velmora cannot use"},
  };
  const velmora::ImageFiles files;
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string spoilt = jpeg;
    spoilt.replace(header + c.at, c.bytes.size(), c.bytes);
    folder.Write(c.name, spoilt);
    const TPicture picture = files.Load(folder.File(c.name), 64, 48);
    // Printed as stored: the Adobe RGB values, not the green.
    EXPECT_FALSE(Near(picture, 0.5, 0.5, kGreen, kColourTolerance));
    expected.push_back("Picture \"" + folder.File(c.name) + "\": " + c.why +
                       "; it is printed as if it were sRGB");
  }
  // Read twice, told once.
  files.Load(folder.File("grey.jpg"), 32, 24);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files.ProfileWarnings(), expected);
}

}  // namespace
