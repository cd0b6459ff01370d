/*
 * Converts between Windows-1252 bytes and UTF-8 through one table, built on first use and shared
 * by both directions: an array from each byte to a code point, and a map back.
 */
#include "engine/ansi_codepage.h"

#include <iconv.h>

#include <array>
#include <unordered_map>

#include "engine/utf8.h"

namespace velmora {

namespace {

// Windows-1252 decoded once through iconv, one byte at a time, so that the
// bytes iconv rejects can stand for the control characters of the same value.
struct CodePageTable {
  std::array<char32_t, 256> decode{};
  std::unordered_map<char32_t, unsigned char> encode;

  CodePageTable() {
    // If iconv_open fails, every byte decodes to the code point of its own value.
    iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1252");
    for (int byte = 0; byte < 256; ++byte) {
      // A byte keeps its own value unless iconv converts it and fills exactly four output bytes.
      char32_t result = static_cast<char32_t>(byte);
      if (cd != reinterpret_cast<iconv_t>(-1)) {
        char in = static_cast<char>(byte);
        unsigned char out[4] = {};
        char* inPtr = &in;
        char* outPtr = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        // The conversion state is reset before each byte, so a rejected byte cannot affect the
        // next.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) &&
            outLeft == 0) {
          // UTF-32LE output is read least significant byte first.
          result = static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) | (out[3] << 24));
        }
      }
      decode[byte] = result;
      // emplace keeps the first byte for a code point, so if two bytes decoded alike, encoding
      // would give the lower one.
      encode.emplace(result, static_cast<unsigned char>(byte));
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
};

const CodePageTable& Table() {
  // Built on the first call and reused by every later one.
  static const CodePageTable table;
  return table;
}

}  // namespace

std::string AnsiToUtf8(const std::string& bytes) {
  const auto& table = Table();
  std::string out;
  out.reserve(bytes.size());
  for (const char b : bytes) AppendUtf8(out, table.decode[static_cast<unsigned char>(b)]);
  return out;
}

std::string Utf8ToAnsi(const std::string& text) {
  const auto& table = Table();
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : Utf8CodePoints(text)) {
    const auto it = table.encode.find(c);
    // A code point missing from the map becomes '?'.
    out += it == table.encode.end() ? '?' : static_cast<char>(it->second);
  }
  return out;
}

}  // namespace velmora
