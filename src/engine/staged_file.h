#pragma once
// A file written beside its target under a temporary name and put in place
// only when it is whole: written, synced and closed without an error. The
// target is replaced by a rename, so an earlier file stays byte for byte as it
// was until then, and a symbolic link at the target's name is replaced, never
// written through. Every call goes through the file calls it is given, so tests can fail any;
// they have no default, so that whatever writes a file passes on the calls it was given.
#include <string>

#include "engine/file_calls.h"

namespace velmora {

class StagedFile {
 public:
  // Creates the temporary file in folder; fails with "Cannot create file"
  // naming target when it cannot be made.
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

  std::string target_;
  std::string temp_;
  int fd_ = -1;
  int error_ = 0;
  bool finished_ = false;
  bool done_ = false;
};

// The folder part of a path ("." when it has none).
std::string FolderOf(const std::string& path);

}  // namespace velmora
