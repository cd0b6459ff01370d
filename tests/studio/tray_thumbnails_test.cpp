// The tray's thumbnails show a photo's colours as it prints them: one tagged
// Adobe RGB (the profile of Debian's icc-profiles-free) is shown in sRGB.
#include "studio/tray_thumbnails.h"

#include <gtest/gtest.h>

#include <QColorSpace>
#include <QFile>
#include <cstdlib>

#include "support/temp_folder.h"

namespace {

TEST(TrayThumbnails, AnAdobeRgbPhotoIsShownInSrgb) {
  QFile profile("/usr/share/color/icc/compatibleWithAdobeRGB1998.icc");
  ASSERT_TRUE(profile.open(QIODevice::ReadOnly)) << "install icc-profiles-free";
  const QColorSpace adobe = QColorSpace::fromIccProfile(profile.readAll());
  ASSERT_TRUE(adobe.isValid());
  TempFolder folder;
  const QRgb green = qRgb(0, 160, 60);
  QImage photo(400, 300, QImage::Format_RGB32);
  photo.fill(green);
  photo.setColorSpace(QColorSpace::SRgb);
  photo.convertToColorSpace(adobe);
  const QString path = QString::fromStdString(folder.File("adobe.jpg"));
  ASSERT_TRUE(photo.save(path, "JPEG", 95));

  const velmora::TrayThumbnail made = velmora::MakeTrayThumbnail(path, 100);
  ASSERT_TRUE(made.Problem.isEmpty()) << made.Problem.toStdString();
  EXPECT_EQ(made.Image.size(), QSize(100, 75));
  const QRgb got = made.Image.pixel(50, 37);
  EXPECT_LE(std::abs(qRed(got) - qRed(green)), 16) << qRed(got);
  EXPECT_LE(std::abs(qGreen(got) - qGreen(green)), 16) << qGreen(got);
  EXPECT_LE(std::abs(qBlue(got) - qBlue(green)), 16) << qBlue(got);
}

}  // namespace
