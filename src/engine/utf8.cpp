/*
 * Encodes code points as UTF-8, and decodes UTF-8 one character at a time through DecodeOne, which
 * both Utf8CodePoints and IsValidUtf8 use. Utf8CodePoints turns each bad byte into U+FFFD and
 * steps one byte on, while IsValidUtf8 stops at the first bad byte.
 */
#include "engine/utf8.h"

namespace velmora {

void AppendUtf8(std::string& out, char32_t c) {
  // The byte count follows the value. Example: U+00E9 is below 0x800, so it becomes 0xC0 | (0xE9
  // >> 6) = C3, then 0x80 | 0x29 = A9.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

namespace {
// Decodes one character at i; returns its length, or 0 when the bytes there
// are not valid UTF-8.
std::size_t DecodeOne(const std::string& s, std::size_t i, char32_t& out) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = b(i);
  std::size_t len = 0;
  char32_t c = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    out = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    len = 2, c = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    len = 3, c = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    len = 4, c = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence that the end of the string cuts short is invalid.
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b(i + k) & 0x3F);
  }
  // This rejects overlong forms (C0 80 decodes to 0, below min 0x80), values past U+10FFFF and
  // surrogate code points.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  out = c;
  return len;
}
}  // namespace

std::vector<char32_t> Utf8CodePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t len = DecodeOne(text, i, c);
    out.push_back(len == 0 ? U'\uFFFD' : c);
    // Stepping one byte past a bad lead lets decoding resynchronise; any stray continuation bytes
    // after it each become a U+FFFD of their own.
    i += len == 0 ? 1 : len;
  }
  return out;
}

bool IsValidUtf8(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t c = 0;
    const std::size_t len = DecodeOne(bytes, i, c);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

}  // namespace velmora
