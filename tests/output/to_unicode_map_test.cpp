#include "output/to_unicode_map.h"

#include <gtest/gtest.h>

namespace {

std::string Map(const std::string& sections) {
  return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
         "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
         "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
         "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n" +
         sections + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// The three forms a map gives a glyph's text in, each holding a ligature:
// every glyph comes back one to an entry, the ligatures spelled out.
TEST(ToUnicodeMap, LigaturesAreSpelledInEveryForm) {
  const struct {
    const char* name;
    std::string sections;
    std::string spelled;
  } cases[] = {
      {"a range with a list, as Qt writes it",
       "2 beginbfrange\n<0000> <0000> <0000>\n<0001> <0004> [<004F> <FB03> <0063> <FB00>]\n"
       "endbfrange\n",
       "5 beginbfchar\n<0000> <0000>\n<0001> <004F>\n<0002> <006600660069>\n<0003> <0063>\n"
       "<0004> <00660066>\nendbfchar\n"},
      {"a range counted on from its first text",
       "1 beginbfrange\n<0010> <0012> <FB00>\nendbfrange\n",
       "3 beginbfchar\n<0010> <00660066>\n<0011> <00660069>\n<0012> <0066006C>\nendbfchar\n"},
      {"single glyphs", "2 beginbfchar\n<0005> <FB02>\n<0006> <0041>\nendbfchar\n",
       "2 beginbfchar\n<0005> <0066006C>\n<0006> <0041>\nendbfchar\n"},
  };
  for (const auto& c : cases) {
    const auto spelled = velmora::SpelledLigatures(Map(c.sections));
    ASSERT_TRUE(spelled) << c.name;
    EXPECT_EQ(*spelled, Map(c.spelled)) << c.name;
  }
}

TEST(ToUnicodeMap, MoreThanAHundredGlyphsAreWrittenInSectionsOfAHundred) {
  std::string list;
  for (int k = 0; k < 150; ++k) list += k == 149 ? "<FB01>" : "<0041> ";
  const auto many =
      velmora::SpelledLigatures(Map("1 beginbfrange\n<0000> <0095> [" + list + "]\nendbfrange\n"));
  ASSERT_TRUE(many);
  EXPECT_NE(many->find("100 beginbfchar\n<0000> <0041>\n"), std::string::npos);
  EXPECT_NE(many->find("50 beginbfchar\n<0064> <0041>\n"), std::string::npos);
  EXPECT_NE(many->find("<0095> <00660069>\nendbfchar\nendcmap"), std::string::npos);
}

TEST(ToUnicodeMap, AMapWithoutLigaturesOrThatDoesNotReadIsLeftAlone) {
  for (const std::string& map :
       {Map("1 beginbfchar\n<0001> <0041>\nendbfchar\n"),
        Map("1 beginbfchar\n<0001> <FB0>\nendbfchar\n"),
        Map("1 beginbfrange\n<0005> <0001> <FB00>\nendbfrange\n"),
        Map("1 beginbfrange\n<0001> <0002> [<FB00> <FB01> <FB02>]\nendbfrange\n"),
        std::string("1 beginbfchar\n<0001> <FB01>\nendbfchar\n")}) {
    EXPECT_FALSE(velmora::SpelledLigatures(map)) << map;
  }
}

}  // namespace
