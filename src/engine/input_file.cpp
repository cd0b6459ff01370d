#include "engine/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velmora {

namespace {

// Opens the file for reading when it is a regular one: the descriptor, or
// -1 with the problem said.
int OpenRegular(const std::string& path, std::string& problem, bool& refused, struct stat& info) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    problem = std::strerror(errno);
    return -1;
  }
  if (fstat(fd, &info) != 0) {
    problem = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    problem = "not a regular file";
    refused = true;
  }
  if (!problem.empty()) {
    close(fd);
    return -1;
  }
  return fd;
}

std::string TooLarge(std::size_t maxBytes) {
  return "larger than " + std::to_string(maxBytes / 1024) + " KiB";
}

}  // namespace

InputFile ReadInputFile(const std::string& path, std::size_t maxBytes) {
  InputFile file;
  struct stat info {};
  const int fd = OpenRegular(path, file.Problem, file.Refused, info);
  if (fd < 0) return file;
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    close(fd);
    file.Problem = TooLarge(maxBytes);
    file.Refused = true;
    return file;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      file.Problem = std::strerror(errno);
      break;
    }
    file.Bytes.append(buffer, static_cast<std::size_t>(n));
    if (file.Bytes.size() > maxBytes) {  // it grew while being read
      file.Problem = TooLarge(maxBytes);
      file.Refused = true;
      break;
    }
  }
  close(fd);
  if (!file.Problem.empty()) file.Bytes.clear();
  return file;
}

std::string InputFileProblem(const std::string& path) {
  std::string problem;
  bool refused = false;
  struct stat info {};
  const int fd = OpenRegular(path, problem, refused, info);
  if (fd >= 0) close(fd);
  return problem;
}

}  // namespace velmora
