// A module that is missing, or that lacks the entry asked for, is a failure
// that names it and says why, never a crash on first use.
#include "modules/module_loader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

#include "engine/failure.h"
#include "support/temp_folder.h"

namespace {

TEST(ModuleLoader, AMissingModuleOrEntryFailsNamingIt) {
  struct Case {
    const char* module;
    const char* entry;
    const char* says;
  };
  for (const Case& c :
       {Case{"no-such-module", "velmora_qpdf_module", "module \"no-such-module\" cannot be loaded"},
        Case{"qpdf", "velmora_no_such_module", "has no entry \"velmora_no_such_module\""}}) {
    try {
      velmora::ModuleTable(c.module, c.entry);
      ADD_FAILURE() << c.module << " " << c.entry << " was opened";
    } catch (const EPlatformError& failure) {
      EXPECT_NE(std::string(failure.what()).find(c.says), std::string::npos) << failure.what();
    }
  }
}

// A FIFO in a module's place is refused unopened: opening it would wait for
// a writer that never comes. (A module named by an absolute path is looked
// for there.)
TEST(ModuleLoader, AFifoInAModulesPlaceIsRefusedAtOnce) {
  TempFolder folder;
  const std::string fifo = folder.File("fifo.so");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  auto opened = std::async(std::launch::async, [&] {
    try {
      velmora::ModuleTable(fifo.substr(0, fifo.size() - 3), "velmora_qpdf_module");
      return std::string("opened");
    } catch (const EPlatformError& failure) {
      return std::string(failure.what());
    }
  });
  if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "the loader waits on the FIFO";
    close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));  // lets it go on
  }
  EXPECT_NE(opened.get().find("is not a regular file"), std::string::npos);
}

}  // namespace
