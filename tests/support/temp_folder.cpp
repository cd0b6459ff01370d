/*
 * Gives each test a private folder. The constructor creates a uniquely named folder under the
 * system temp folder and makes it both the working folder and HOME. The destructor restores both
 * before deleting the folder. Write, Read and Names work on plain files inside it by name.
 */
#include "support/temp_folder.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, so it needs a writable, NUL-terminated buffer.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  path_ = mkdtemp(name.data());
  oldCwd_ = std::filesystem::current_path().string();
  // oldHome_ stays empty when HOME was unset, so the destructor then sets HOME to an empty string
  // instead of unsetting it.
  if (const char* home = std::getenv("HOME")) oldHome_ = home;
  std::filesystem::current_path(path_);
  setenv("HOME", path_.c_str(), 1);
}

TempFolder::~TempFolder() {
  std::filesystem::current_path(oldCwd_);
  setenv("HOME", oldHome_.c_str(), 1);
  std::error_code ignored;
  // Adds owner permissions to the folder itself first, so that a test that removed them does not
  // stop remove_all; failures are ignored.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(File(name), std::ios::binary) << bytes;
}

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> TempFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}
