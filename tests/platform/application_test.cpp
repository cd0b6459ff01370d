#include "platform/application.h"

#include <gtest/gtest.h>

namespace {

TEST(Application, AnEmptyProgramNameStillGivesATitle) {
  const std::string before = ApplicationTitle();
  for (const char* path : {"", "/usr/bin/", ".hidden"}) {
    SetApplicationTitleFrom(path);
    EXPECT_EQ(ApplicationTitle(), "velmora") << path;
  }
  SetApplicationTitleFrom(before);
}

}  // namespace
