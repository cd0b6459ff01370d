#pragma once
// A file written beside its target under a temporary name and put in place
// only when it is whole: written, synced and closed without an error. The
// target is replaced by a rename, so an earlier file stays byte for byte as it
// was until then, and a symbolic link at the target's name is replaced, never
// written through. A file replaced keeps its permissions; a read-only one is
// refused. The temporary file is locked while it is written, so that a
// later run knows one whose writer is gone (killed) and removes it. Every
// call goes through the file calls it is given, so tests can fail any; they
// have no default, so that whatever writes a file passes on the calls it was
// given.
#include <string>

#include "engine/file_calls.h"

namespace velmora {

class StagedFile {
 public:
  // Removes the target's abandoned temporary files in folder (see
  // RemoveAbandonedParts), then creates its own; fails with "Cannot create
  // file" naming target when it cannot be made, or naming it read-only.
  StagedFile(const std::string& folder, const std::string& target, FileCalls& files);
  ~StagedFile();  // removes the temporary file unless it was committed
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // Appends bytes; returns false once any write failed (the error is kept).
  bool Write(const char* data, std::size_t size);
  bool Failed() const { return error_ != 0; }
  // Syncs and closes; fails with the first error seen. The file stays
  // under its temporary name.
  void Finish();
  // Finish, then the rename over the target.
  void Commit();
  // Removes the temporary file; never fails.
  void Discard();
  const std::string& TempPath() const { return temp_; }
  const std::string& Target() const { return target_; }

 private:
  FileCalls& files_;
  [[noreturn]] void Fail(int error);
  void Unlock();

  std::string target_;
  std::string temp_;
  int fd_ = -1;
  int lock_ = -1;  // holds the temporary file's lock while it is ours
  int error_ = 0;
  bool finished_ = false;
  bool done_ = false;
};

// Removes each ".NAME.part-XXXXXX" of target in folder that no writer holds
// locked: left by a run that was killed. One being written is left alone.
void RemoveAbandonedParts(const std::string& folder, const std::string& target,
                          FileCalls& files = SystemFiles());

// The folder part of a path ("." when it has none).
std::string FolderOf(const std::string& path);

}  // namespace velmora
