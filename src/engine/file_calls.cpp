#include "engine/file_calls.h"

#include <fcntl.h>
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

FileCalls& SystemFiles() {
  static FileCalls system;
  return system;
}

}  // namespace velmora
