#pragma once
// File calls that fail on purpose: the chosen call fails with the chosen
// error once it has succeeded `after` times. Passed to what writes files.
#include <cerrno>
#include <string>

#include "engine/file_calls.h"

class FailingFiles : public velmora::FileCalls {
 public:
  enum class Call { MakeTemp, Write, Sync, Close, Rename };
  FailingFiles(Call call, int error, int after = 0) : call_(call), error_(error), after_(after) {}

  int MakeTemp(std::string& pattern) override {
    return Fails(Call::MakeTemp) ? -1 : velmora::FileCalls::MakeTemp(pattern);
  }
  ssize_t Write(int fd, const char* data, size_t size) override {
    return Fails(Call::Write) ? -1 : velmora::FileCalls::Write(fd, data, size);
  }
  int Sync(int fd) override { return Fails(Call::Sync) ? -1 : velmora::FileCalls::Sync(fd); }
  int Close(int fd) override {
    // The descriptor goes either way, as close(2) does.
    const int result = velmora::FileCalls::Close(fd);
    return Fails(Call::Close) ? -1 : result;
  }
  int Rename(const std::string& from, const std::string& to) override {
    return Fails(Call::Rename) ? -1 : velmora::FileCalls::Rename(from, to);
  }

 private:
  bool Fails(Call call) {
    if (call != call_) return false;
    if (after_-- > 0) return false;
    errno = error_;
    return true;
  }
  Call call_;
  int error_;
  int after_;
};
