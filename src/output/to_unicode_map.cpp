#include "output/to_unicode_map.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <map>
#include <vector>

namespace velmora {
namespace {

using Units = std::u16string;  // a glyph's text in UTF-16

// The letters of the Latin ligatures U+FB00 to U+FB06.
const char16_t* const kLetters[] = {u"ff", u"fi", u"fl", u"ffi", u"ffl", u"\u017Ft", u"st"};

bool IsLigature(char16_t unit) {
  return unit >= 0xFB00 && unit <= 0xFB06;
}

// A CMap's words: hexadecimal strings (kept with their brackets), "<<",
// ">>", "[" and "]", and the rest split at white space.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++at;
    } else if (text.compare(at, 2, "<<") == 0 || text.compare(at, 2, ">>") == 0) {
      words.push_back(text.substr(at, 2));
      at += 2;
    } else if (c == '<') {
      const std::size_t end = text.find('>', at);
      if (end == std::string::npos) return {};
      words.push_back(text.substr(at, end + 1 - at));
      at = end + 1;
    } else if (c == '[' || c == ']') {
      words.emplace_back(1, c);
      ++at;
    } else {
      std::size_t end = at;
      while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) &&
             text[end] != '<' && text[end] != '>' && text[end] != '[' && text[end] != ']') {
        ++end;
      }
      if (end == at) ++end;  // a stray ">" is a word of its own
      words.push_back(text.substr(at, end - at));
      at = end;
    }
  }
  return words;
}

// "<0066>" as its hexadecimal digits read in fours; none when it is not one.
std::optional<Units> UnitsOf(const std::string& word) {
  if (word.size() < 2 || word.front() != '<' || word.back() != '>') return std::nullopt;
  const std::string digits = word.substr(1, word.size() - 2);
  if (digits.empty() || digits.size() % 4 != 0) return std::nullopt;
  Units units;
  for (std::size_t k = 0; k < digits.size(); k += 4) {
    std::uint32_t unit = 0;
    for (std::size_t d = k; d < k + 4; ++d) {
      const auto digit = static_cast<unsigned char>(digits[d]);
      if (!std::isxdigit(digit)) return std::nullopt;
      unit = unit * 16 + static_cast<std::uint32_t>(
                             std::isdigit(digit) ? digit - '0' : std::tolower(digit) - 'a' + 10);
    }
    units.push_back(static_cast<char16_t>(unit));
  }
  return units;
}

std::string Hex(const Units& units) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text = "<";
  for (const char16_t unit : units) {
    for (int shift = 12; shift >= 0; shift -= 4) text += kDigits[(unit >> shift) & 0xF];
  }
  return text + ">";
}

}  // namespace

std::optional<std::string> SpelledLigatures(const std::string& cmap) {
  const std::vector<std::string> words = Words(cmap);
  std::map<Units, Units> glyphs;  // by the glyph's code, as written
  bool ligature = false;
  const auto add = [&](const Units& code, Units text) {
    for (const char16_t unit : text) ligature = ligature || IsLigature(unit);
    glyphs[code] = std::move(text);
  };
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (words[k] == "beginbfchar") {
      for (++k; k + 1 < words.size() && words[k] != "endbfchar"; k += 2) {
        const auto code = UnitsOf(words[k]), text = UnitsOf(words[k + 1]);
        if (!code || !text) return std::nullopt;
        add(*code, *text);
      }
    } else if (words[k] == "beginbfrange") {
      for (++k; k + 2 < words.size() && words[k] != "endbfrange";) {
        const auto low = UnitsOf(words[k]), high = UnitsOf(words[k + 1]);
        if (!low || !high || low->size() != 1 || high->size() != 1 || *high < *low) {
          return std::nullopt;
        }
        const char16_t first = (*low)[0], last = (*high)[0];
        if (words[k + 2] == "[") {
          k += 3;
          for (char16_t code = first; k < words.size() && words[k] != "]"; ++k, ++code) {
            const auto text = UnitsOf(words[k]);
            if (!text || code > last) return std::nullopt;
            add(Units(1, code), *text);
          }
          ++k;  // the "]"
        } else {
          const auto text = UnitsOf(words[k + 2]);
          if (!text) return std::nullopt;
          // Each next code's text is the first's with its last unit counted on.
          for (char16_t code = first;; ++code) {
            Units next = *text;
            next.back() = static_cast<char16_t>(next.back() + (code - first));
            add(Units(1, code), next);
            if (code == last) break;
          }
          k += 3;
        }
      }
    }
  }
  if (!ligature) return std::nullopt;
  const std::size_t begin = cmap.find("begincodespacerange");
  const std::size_t sections = cmap.find("endcodespacerange");
  const std::size_t end = cmap.find("endcmap");
  if (begin == std::string::npos || sections == std::string::npos || end == std::string::npos) {
    return std::nullopt;
  }
  std::string spelled = cmap.substr(0, sections) + "endcodespacerange\n";
  // At most 100 entries a section, as CMaps allow.
  std::size_t written = 0;
  for (auto glyph = glyphs.begin(); glyph != glyphs.end(); ++written) {
    if (written % 100 == 0) {
      const auto left = static_cast<std::size_t>(std::distance(glyph, glyphs.end()));
      spelled += std::to_string(std::min<std::size_t>(100, left)) + " beginbfchar\n";
    }
    Units text;
    for (const char16_t unit : glyph->second) {
      text += IsLigature(unit) ? Units(kLetters[unit - 0xFB00]) : Units(1, unit);
    }
    spelled += Hex(glyph->first) + " " + Hex(text) + "\n";
    ++glyph;
    if (written % 100 == 99 || glyph == glyphs.end()) spelled += "endbfchar\n";
  }
  return spelled + cmap.substr(end);
}

}  // namespace velmora
