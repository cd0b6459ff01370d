// A module that is missing, or that lacks the entry asked for, is a failure
// that names it and says why, never a crash on first use.
#include "modules/module_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/failure.h"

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

}  // namespace
