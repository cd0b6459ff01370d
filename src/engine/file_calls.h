#pragma once
// The file-system calls that writing a document makes, behind a seam so that
// tests can make any one of them fail (a full disk, a failed close or sync).
#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace velmora {

class FileCalls {
 public:
  virtual ~FileCalls() = default;
  // mkstemp: the pattern's XXXXXX becomes the name; -1 and errno on failure.
  virtual int MakeTemp(std::string& pattern);
  virtual ssize_t Write(int fd, const char* data, size_t size);
  virtual int Sync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const std::string& from, const std::string& to);
  virtual int Unlink(const std::string& path);
  // lstat: a link is not followed.
  virtual int Status(const std::string& path, struct stat& info);
  // access(W_OK): 0 when this user may write the file.
  virtual int CanWrite(const std::string& path);
  virtual int SetMode(int fd, mode_t mode);
  // The names in a folder; none when it cannot be read.
  virtual std::vector<std::string> Names(const std::string& folder);
  // Opens a file to read, never through a link and never waiting (a FIFO).
  virtual int OpenToRead(const std::string& path);
  // flock(LOCK_EX | LOCK_NB): held until the file's last descriptor closes,
  // by a process's exit too.
  virtual int Lock(int fd);
};

// The system's own calls. They are the default only where a front end starts
// a write (PrintRun, MakeQtPrinter, WriteCalendarFile, SaveToFile); what
// those call takes the calls with no default and passes them on, so that a
// test's calls, failing where it chooses, reach every file written.
FileCalls& SystemFiles();

}  // namespace velmora
