#include "engine/string_list.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/ansi_codepage.h"
#include "engine/failure.h"
#include "engine/staged_file.h"
#include "engine/text_decode.h"

const std::string& TStringList::Strings(int index) const {
  if (index < 0 || index >= Count()) throw EListError(index);
  return lines_[static_cast<std::size_t>(index)];
}

void TStringList::LoadFromFile(const std::string& path, std::size_t maxBytes) {
  const auto refuse = [&path](const std::string& why) {
    throw EPlatformError("Cannot open file \"" + path + "\". " + why);
  };
  const auto fail = [&refuse](int error) { refuse(std::strerror(error)); };
  // Non-blocking, so that opening a FIFO does not wait for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) fail(errno);
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    refuse("It is not a regular file");
  }
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    close(fd);
    refuse("It is larger than " + std::to_string(maxBytes / 1024) + " KiB");
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      fail(error);
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > maxBytes) {  // it grew while being read
      close(fd);
      refuse("It is larger than " + std::to_string(maxBytes / 1024) + " KiB");
    }
  }
  close(fd);
  lines_ = velmora::DecodeTextLines(bytes, &invalidUtf8_);
}

void TStringList::SaveToFile(const std::string& path) const {
  std::string bytes;
  for (const auto& line : lines_) bytes += velmora::Utf8ToAnsi(line) + "\r\n";
  velmora::StagedFile file(velmora::FolderOf(path), path);
  file.Write(bytes.data(), bytes.size());
  file.Commit();
}
