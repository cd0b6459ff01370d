#include "engine/staged_file.h"

#include <cerrno>
#include <cstring>

#include "engine/failure.h"
#include "engine/file_calls.h"

namespace velmora {

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

StagedFile::StagedFile(const std::string& folder, const std::string& target, FileCalls& files)
    : files_(files), target_(target) {
  const std::string base = target.substr(target.find_last_of('/') + 1);
  temp_ = folder + "/." + base + ".part-XXXXXX";
  fd_ = files_.MakeTemp(temp_);
  if (fd_ < 0) {
    done_ = true;
    Fail(errno);
  }
}

StagedFile::~StagedFile() {
  Discard();
}

void StagedFile::Fail(int error) {
  throw EPlatformError("Cannot create file \"" + target_ + "\". " + std::strerror(error));
}

bool StagedFile::Write(const char* data, std::size_t size) {
  while (error_ == 0 && size > 0) {
    const ssize_t n = files_.Write(fd_, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = n < 0 ? errno : ENOSPC;
      break;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return error_ == 0;
}

void StagedFile::Finish() {
  if (finished_) return;
  finished_ = true;
  if (error_ == 0 && files_.Sync(fd_) != 0) error_ = errno;
  const int fd = fd_;
  fd_ = -1;
  if (files_.Close(fd) != 0 && error_ == 0) error_ = errno;
  if (error_ != 0) {
    Discard();
    Fail(error_);
  }
}

void StagedFile::Commit() {
  Finish();
  if (files_.Rename(temp_, target_) != 0) {
    const int error = errno;
    Discard();
    Fail(error);
  }
  done_ = true;
}

void StagedFile::Discard() {
  if (done_) return;
  done_ = true;
  if (fd_ >= 0) files_.Close(fd_);
  fd_ = -1;
  files_.Unlink(temp_);
}

}  // namespace velmora
