#pragma once
// Minimal UTF-8 helpers for splitting text into characters.
#include <string>
#include <vector>

namespace velmora {

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// The text's characters as code points; an invalid byte stands for itself as
// U+FFFD.
std::vector<char32_t> Utf8CodePoints(const std::string& text);

// True when the bytes form valid UTF-8.
bool IsValidUtf8(const std::string& bytes);

}  // namespace velmora
