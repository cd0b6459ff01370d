#include "engine/string_list.h"

#include "engine/ansi_codepage.h"
#include "engine/failure.h"
#include "engine/input_file.h"
#include "engine/staged_file.h"
#include "engine/text_decode.h"

const std::string& TStringList::Strings(int index) const {
  if (index < 0 || index >= Count()) throw EListError(index);
  return lines_[static_cast<std::size_t>(index)];
}

void TStringList::LoadFromFile(const std::string& path, std::size_t maxBytes) {
  const velmora::InputFile file = velmora::ReadInputFile(path, maxBytes);
  if (!file.Problem.empty()) {
    // The system's reason as it says it; our own as a sentence.
    const std::string why = file.Refused ? "It is " + file.Problem : file.Problem;
    throw EPlatformError("Cannot open file \"" + path + "\". " + why);
  }
  lines_ = velmora::DecodeTextLines(file.Bytes, &invalidUtf8_);
}

void TStringList::SaveToFile(const std::string& path, velmora::FileCalls& files) const {
  std::string bytes;
  for (const auto& line : lines_) bytes += velmora::Utf8ToAnsi(line) + "\r\n";
  velmora::StagedFile file(velmora::FolderOf(path), path, files);
  file.Write(bytes.data(), bytes.size());
  file.Commit();
}
