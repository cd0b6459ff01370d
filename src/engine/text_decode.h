#pragma once
// Decoding of a text file's bytes into lines, as a text list loads a file.
#include <string>
#include <vector>

namespace velmora {

// The first matching byte-order mark picks the encoding (FF FE: UTF-16LE,
// FE FF: UTF-16BE, EF BB BF: UTF-8) and is not part of the text. Without one
// the bytes are UTF-8 when they are valid UTF-8, and otherwise in the ANSI
// code page. Bytes after a UTF-8 mark that are not valid UTF-8 decode to no
// text at all, and set *invalidUtf8 when it is given. Lines end at CR LF, a lone CR or a lone LF
// (LF CR is two line ends); a line end at the very end adds no line; NUL ends the text. Lines are
// returned in UTF-8, blanks kept.
std::vector<std::string> DecodeTextLines(const std::string& bytes, bool* invalidUtf8 = nullptr);

}  // namespace velmora
