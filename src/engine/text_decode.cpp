#include "engine/text_decode.h"

#include <algorithm>

#include "engine/ansi_codepage.h"
#include "engine/utf8.h"

namespace velmora {

namespace {

bool StartsWith(const std::string& bytes, const char* mark, std::size_t n) {
  return bytes.size() >= n && bytes.compare(0, n, mark, n) == 0;
}

// UTF-16 to UTF-8; an unpaired surrogate or an odd last byte becomes U+FFFD.
std::string Utf16ToUtf8(const std::string& bytes, bool bigEndian) {
  std::string out;
  const auto unit = [&](std::size_t i) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  };
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(out, (c >= 0xD800 && c <= 0xDFFF) ? U'\uFFFD' : c);
  }
  if (i < bytes.size()) AppendUtf8(out, U'\uFFFD');
  return out;
}

std::string DecodeText(const std::string& bytes, bool* invalidUtf8) {
  if (StartsWith(bytes, "\xFF\xFE", 2)) return Utf16ToUtf8(bytes.substr(2), false);
  if (StartsWith(bytes, "\xFE\xFF", 2)) return Utf16ToUtf8(bytes.substr(2), true);
  if (StartsWith(bytes, "\xEF\xBB\xBF", 3)) {
    std::string text = bytes.substr(3);
    if (IsValidUtf8(text)) return text;
    if (invalidUtf8 != nullptr) *invalidUtf8 = true;
    return {};
  }
  // Linux editors save UTF-8 without a mark; files made on Windows are in
  // its code page, which is seldom also valid UTF-8.
  return IsValidUtf8(bytes) ? bytes : AnsiToUtf8(bytes);
}

}  // namespace

std::vector<std::string> DecodeTextLines(const std::string& bytes, bool* invalidUtf8) {
  if (invalidUtf8 != nullptr) *invalidUtf8 = false;
  std::string text = DecodeText(bytes, invalidUtf8);
  // A NUL ends the text (std::find: GCC 12 misreads string::find here).
  text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace velmora
