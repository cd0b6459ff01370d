#include "engine/file_calls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace velmora {

int FileCalls::MakeTemp(std::string& pattern) {
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) {
    pattern.assign(name.data());
    // mkstemp makes the file private; a document gets the usual permissions.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
  }
  return fd;
}

ssize_t FileCalls::Write(int fd, const char* data, size_t size) {
  return write(fd, data, size);
}
int FileCalls::Sync(int fd) {
  return fsync(fd);
}
int FileCalls::Close(int fd) {
  return close(fd);
}
int FileCalls::Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str());
}
int FileCalls::Unlink(const std::string& path) {
  return unlink(path.c_str());
}

int FileCalls::Status(const std::string& path, struct stat& info) {
  return lstat(path.c_str(), &info);
}
int FileCalls::CanWrite(const std::string& path) {
  return access(path.c_str(), W_OK);
}
int FileCalls::SetMode(int fd, mode_t mode) {
  return fchmod(fd, mode);
}
std::vector<std::string> FileCalls::Names(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
  closedir(dir);
  return names;
}
int FileCalls::OpenToRead(const std::string& path) {
  return open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}
int FileCalls::Lock(int fd) {
  return flock(fd, LOCK_EX | LOCK_NB);
}

FileCalls& SystemFiles() {
  static FileCalls system;
  return system;
}

}  // namespace velmora
