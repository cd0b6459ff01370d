#pragma once
// Reading the files a user names as input (month names, events, pictures).
// Only regular files are read, and they are opened without blocking, so that
// a FIFO or a device is refused at once instead of waited on.
#include <cstddef>
#include <string>

namespace velmora {

struct InputFile {
  std::string Bytes;
  // Why it was not read: the system's reason ("Permission denied"), "not a
  // regular file" or "larger than N KiB"; empty when it was.
  std::string Problem;
  bool Refused = false;  // the problem is ours (not regular, too large), not the system's
};

// The whole file, when it is a regular file of at most maxBytes.
InputFile ReadInputFile(const std::string& path, std::size_t maxBytes);

// Why the file cannot be read as input, without reading it; empty when it
// can be.
std::string InputFileProblem(const std::string& path);

}  // namespace velmora
