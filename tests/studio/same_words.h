#pragma once
// Two PDFs read back with pdftotext: whether they hold the same words at the
// same places, as a reader sees them.
#include <cmath>
#include <string>
#include <vector>

#include "support/pdf_reader.h"

namespace velmora::test {

// "" when the PDFs' words are the same, page by page, each within 0.5 pt of
// the other's place; else the first difference. Two PDFs without words
// differ: there is nothing to compare.
inline std::string WordsDiffer(const std::string& a, const std::string& b) {
  const std::vector<PdfWord> first = PdfWords(a), second = PdfWords(b);
  if (first.empty()) return a + " has no words";
  if (first.size() != second.size()) {
    return std::to_string(first.size()) + " words against " + std::to_string(second.size());
  }
  for (std::size_t i = 0; i < first.size(); ++i) {
    const PdfWord &x = first[i], &y = second[i];
    if (x.page != y.page || x.text != y.text || std::abs(x.xMin - y.xMin) > 0.5 ||
        std::abs(x.yMin - y.yMin) > 0.5) {
      return "word " + std::to_string(i) + ": \"" + x.text + "\" at " + std::to_string(x.xMin) +
             "," + std::to_string(x.yMin) + " on page " + std::to_string(x.page) + " against \"" +
             y.text + "\" at " + std::to_string(y.xMin) + "," + std::to_string(y.yMin) +
             " on page " + std::to_string(y.page);
    }
  }
  return "";
}

}  // namespace velmora::test
