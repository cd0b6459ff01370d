#pragma once
// A PDF font's ToUnicode map (a CMap) tells readers what text each glyph
// stands for. Qt maps a ligature's glyph to its presentation form, U+FB03
// "ﬃ" for the f, f and i that the face joins, so "Office" is read back,
// searched and copied as "Oﬃce". SpelledLigatures writes the map again with
// the letters each ligature joins.
//
// Pure; any thread.
#include <optional>
#include <string>

namespace velmora {

// The map with every ligature of U+FB00 to U+FB06 spelled out in its
// letters, its entries written one glyph each; none when it maps to no
// ligature, or when it is not a map this reads.
std::optional<std::string> SpelledLigatures(const std::string& cmap);

}  // namespace velmora
