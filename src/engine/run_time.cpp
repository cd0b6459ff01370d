#include "engine/run_time.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/failure.h"

EListError::EListError(int index)
    : EPlatformError("List index out of bounds (" + IntToStr(index) + ")") {}

std::string Trim(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= 32) ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
  return text.substr(first, last - first);
}

std::string IntToStr(std::int32_t value) {
  return std::to_string(value);
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

namespace velmora {

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

std::string TitleFromExecutablePath(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  name = name.substr(0, name.find('.'));
  for (std::size_t i = 1; i < name.size(); ++i) {
    name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  }
  return name;
}

std::string MapDrivePath(const std::string& name, const std::string& home,
                         const std::string& workingFolder) {
  const bool onDriveC = name.size() >= 2 && (name[0] == 'c' || name[0] == 'C') && name[1] == ':';
  if (!onDriveC) return name;
  const std::string rest = name.substr(2);
  if (!rest.empty() && (rest[0] == '/' || rest[0] == '\\')) return home + "/" + rest.substr(1);
  return workingFolder + "/" + rest;
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr) return entry->pw_dir;
  return ".";
}

std::string WorkingFolder() {
  std::vector<char> buffer(4096);
  if (getcwd(buffer.data(), buffer.size()) == nullptr) return ".";
  return buffer.data();
}

}  // namespace velmora
