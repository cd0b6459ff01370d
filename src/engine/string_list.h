#pragma once
// TStringList: an ordered list of texts (UTF-8) that lives as long as its owner.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/file_calls.h"

class TStringList {
 public:
  void Add(const std::string& line) { lines_.push_back(line); }
  void Clear() { lines_.clear(); }
  int Count() const { return static_cast<int>(lines_.size()); }

  // Indexed read; outside the list it fails with "List index out of bounds (i)".
  const std::string& Strings(int index) const;
  const std::vector<std::string>& Lines() const { return lines_; }

  // Replaces the list with the file's lines (see DecodeTextLines). A file that
  // cannot be opened, is not a regular file or holds more than maxBytes fails
  // with "Cannot open file ..." and the reason, and leaves the list as it was.
  // Nothing waits: a FIFO is refused without being read.
  void LoadFromFile(const std::string& path, std::size_t maxBytes = SIZE_MAX);
  // True when the last file loaded had a UTF-8 mark before bytes that are
  // not UTF-8 (it then gave no lines).
  bool LoadedInvalidUtf8() const { return invalidUtf8_; }

  // Writes the lines in the ANSI code page, no byte-order mark, CR LF after
  // every line. The text goes to a new file beside the target that then
  // replaces it, so a failed write leaves any earlier file whole and a link at
  // that name is replaced rather than written through. Fails with
  // "Cannot create file ..." when the file cannot be written.
  void SaveToFile(const std::string& path,
                  velmora::FileCalls& files = velmora::SystemFiles()) const;

 private:
  std::vector<std::string> lines_;
  bool invalidUtf8_ = false;
};
