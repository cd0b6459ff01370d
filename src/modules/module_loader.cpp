#include "modules/module_loader.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/failure.h"

namespace velmora {
namespace {

// A program in the build tree has a file beside it that gives the build's
// modules folder relative to its own (src/modules/CMakeLists.txt writes it);
// an installed one has none and opens those of its own installation,
// PREFIX/lib/velmora/modules beside PREFIX/bin, so that any prefix works and
// an installed program never opens a build's.
std::filesystem::path ModuleFolder() {
  std::error_code error;
  const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  std::ifstream marker(folder / "velmora-build-modules");
  std::string relative;
  if (marker && std::getline(marker, relative) && !relative.empty()) return folder / relative;
  return folder / VELMORA_INSTALLED_MODULES;
}

}  // namespace

const void* ModuleTable(const std::string& module, const std::string& entry) {
  const std::string path = (ModuleFolder() / (module + ".so")).lexically_normal();
  // dlopen would wait on a FIFO in a module's place, for ever.
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    throw EPlatformError("Velmora's module \"" + module + "\" cannot be loaded: " + path +
                         " is not a regular file. Is Velmora installed whole?");
  }
  // dlopen keeps one copy of a module, however often it is asked for it.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  const auto fail = [&](const std::string& what) {
    const char* reason = dlerror();
    return EPlatformError("Velmora's module \"" + module + "\" " + what + ": " +
                          (reason != nullptr ? reason : "no reason given") +
                          ". Is Velmora installed whole?");
  };
  if (handle == nullptr) throw fail("cannot be loaded");
  using Entry = const void* (*)();
  const auto function = reinterpret_cast<Entry>(dlsym(handle, entry.c_str()));
  if (function == nullptr) throw fail("has no entry \"" + entry + "\"");
  return function();
}

}  // namespace velmora
