// Feeds arbitrary bytes to the decoder of text files and checks what every
// decoded list must be: lines without line ends or NUL, in valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/text_decode.h"
#include "engine/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (const std::string& line : velmora::DecodeTextLines(bytes)) {
    if (line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) __builtin_trap();
    if (!velmora::IsValidUtf8(line)) __builtin_trap();
  }
  return 0;
}
