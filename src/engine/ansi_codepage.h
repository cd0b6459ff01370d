#pragma once
// The system's ANSI code page, fixed to Windows-1252 on this platform.
#include <string>

namespace velmora {

// Decodes Windows-1252 bytes to UTF-8. The five bytes the code page leaves
// undefined (81, 8D, 8F, 90, 9D hex) become the control characters of the same
// value, so no byte is dropped.
std::string AnsiToUtf8(const std::string& bytes);

// Encodes UTF-8 text to Windows-1252; a character the code page lacks becomes
// '?'. Invalid UTF-8 bytes are treated the same way.
std::string Utf8ToAnsi(const std::string& text);

}  // namespace velmora
