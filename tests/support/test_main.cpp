// Runs the tests inside a Qt application on the offscreen platform, so the
// window tests need no display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <cstdlib>

#include "platform/application.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  SetApplicationTitleFrom(argv[0]);
  return RUN_ALL_TESTS();
}
