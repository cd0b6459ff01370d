#pragma once
// The file-system calls that writing a document makes, behind a seam so that
// tests can make any one of them fail (a full disk, a failed close or sync).
#include <sys/types.h>

#include <string>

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
};

// The system's own calls. They are the default only where a front end starts
// a write (PrintRun, MakeQtPrinter, WriteCalendarFile, SaveToFile); what
// those call takes the calls with no default and passes them on, so that a
// test's calls, failing where it chooses, reach every file written.
FileCalls& SystemFiles();

}  // namespace velmora
