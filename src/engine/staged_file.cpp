#include "engine/staged_file.h"

#include <sys/stat.h>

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

namespace {

std::string PartPrefix(const std::string& target) {
  return "." + target.substr(target.find_last_of('/') + 1) + ".part-";
}

}  // namespace

void RemoveAbandonedParts(const std::string& folder, const std::string& target, FileCalls& files) {
  const std::string prefix = PartPrefix(target);
  for (const std::string& name : files.Names(folder)) {
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string path = folder + "/" + name;
    struct stat info {};
    if (files.Status(path, info) != 0 || !S_ISREG(info.st_mode)) continue;
    const int fd = files.OpenToRead(path);
    if (fd < 0) continue;
    // Its writer holds the lock until it ends; taken, the writer is gone.
    if (files.Lock(fd) == 0) files.Unlink(path);
    files.Close(fd);
  }
}

StagedFile::StagedFile(const std::string& folder, const std::string& target, FileCalls& files)
    : files_(files), target_(target) {
  struct stat old {};
  const bool replaces = files_.Status(target, old) == 0 && S_ISREG(old.st_mode);
  if (replaces && ((old.st_mode & 0222) == 0 || files_.CanWrite(target) != 0)) {
    done_ = true;
    throw EPlatformError("Cannot replace \"" + target_ + "\": it is read-only");
  }
  RemoveAbandonedParts(folder, target, files_);
  // The lock is held on a descriptor of its own, from before the first byte
  // until the rename or removal: the file stays claimed after Finish closes
  // it (a PDF is finished into a second staged file). A cleaner may lock the
  // new file before this writer does, and remove it: then another is made.
  // Where files cannot be locked, none is removed.
  for (int attempt = 0; attempt < 3 && fd_ < 0; ++attempt) {
    temp_ = folder + "/" + PartPrefix(target) + "XXXXXX";
    fd_ = files_.MakeTemp(temp_);
    if (fd_ < 0) {
      done_ = true;
      Fail(errno);
    }
    lock_ = files_.OpenToRead(temp_);
    if (lock_ >= 0 && files_.Lock(lock_) != 0 && errno == EWOULDBLOCK) {
      files_.Close(fd_);
      fd_ = -1;
      Unlock();
    }
  }
  if (fd_ < 0) {
    done_ = true;
    Fail(EAGAIN);
  }
  if (replaces && files_.SetMode(fd_, old.st_mode & 0777) != 0) {
    const int error = errno;
    Discard();
    Fail(error);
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
  Unlock();
}

void StagedFile::Unlock() {
  if (lock_ >= 0) files_.Close(lock_);
  lock_ = -1;
}

void StagedFile::Discard() {
  if (done_) return;
  done_ = true;
  if (fd_ >= 0) files_.Close(fd_);
  fd_ = -1;
  files_.Unlink(temp_);
  Unlock();
}

}  // namespace velmora
