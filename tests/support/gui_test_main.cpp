// Runs the output layer's tests inside a Qt Gui application on the offscreen
// platform: fonts and documents need one, widgets do not.
#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication application(argc, argv);
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  return RUN_ALL_TESTS();
}
