// What the preflight makes of drawn sheets: each rule a shop keeps, on a
// sheet of 5000 by 7000 dots at 600 dpi with a top band and a safe margin.
#include "compose/preflight.h"

#include <gtest/gtest.h>

namespace {

using velmora::Drawn;
using velmora::DrawnKind;

// Builds one sheet whose trim runs from -100,-300 to 4900,6900 in dots; the safe area lies 95 dots
// inside the trim on every side, and the band is the trim's top 300 dots, ending at 0, so anything
// drawn above 0 lies in the band.
velmora::CheckedSheet Sheet(bool bleed) {
  velmora::CheckedSheet sheet;
  sheet.Name = "2027 · March";
  sheet.Trim = {-100, -300, 4900, 6900};
  sheet.Safe = {-5, -205, 4805, 6805};  // 4 mm: 94.5 dots
  sheet.Band = {-100, -300, 4900, 0};
  sheet.Bleed = bleed;
  return sheet;
}

// Only a text carries a face, which the embedding check below looks up by name; a picture or a
// rule has an empty text and an empty face.
Drawn Picture(TRect box) {
  return {DrawnKind::Picture, box, "", {}};
}
Drawn Text(TRect box, const std::string& text, const std::string& face = "Liberation Sans") {
  return {DrawnKind::Text, box, text, {face, -50, false}};
}
Drawn Rule(TRect box) {
  return {DrawnKind::Rule, box, "", {}};
}

// One preflight case: what is drawn, whether the sheet has a bleed, the photo's pixels (a width of
// 0 means no photo), and the fragments the single expected refusal or question must contain.
struct InspectCase {
  const char* name;
  std::vector<Drawn> drawn;
  bool bleed;
  std::int32_t pictureWidth, pictureHeight;
  const char* refused;     // a part of the refusal, or "" for none
  const char* questioned;  // a part of the question, or "" for none
};

// Gives each case its name in gtest's output instead of a dump of its bytes.
void PrintTo(const InspectCase& c, std::ostream* out) {
  *out << c.name;
}

class Inspected : public ::testing::TestWithParam<InspectCase> {};

TEST_P(Inspected, RefusesOrQuestionsWhatAShopWould) {
  const InspectCase& c = GetParam();
  velmora::CheckedSheet sheet = Sheet(c.bleed);
  // With no pixels the sheet has no photo, so only texts, rules and fills are judged.
  if (c.pictureWidth > 0) {
    sheet.Picture = "photo.jpg";
    sheet.PictureWidth = c.pictureWidth;
    sheet.PictureHeight = c.pictureHeight;
  }
  // Four is the safe distance in millimetres, as the expected wording shows, and 600 the dots per
  // inch; the callback says a face can be embedded unless it is Locked Sans, and ignores its
  // second argument.
  const velmora::PreflightReport report =
      velmora::InspectSheets({c.drawn}, {sheet}, 4, 600,
                             [](const std::string& face, bool) { return face != "Locked Sans"; });
  // An empty fragment demands no line at all; any other demands exactly one line that contains it.
  const auto check = [](const std::vector<std::string>& lines, const std::string& part) {
    if (part.empty()) {
      // The streamed message is only evaluated when the expectation fails, that is when lines is
      // not empty, so front() is never read on an empty vector.
      EXPECT_TRUE(lines.empty()) << lines.front();
      return;
    }
    // ASSERT here ends only the lambda, so the questioned check still runs after a failed refused
    // check.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines.front().find(part), std::string::npos) << lines.front();
  };
  check(report.Refused, c.refused);
  check(report.Questioned, c.questioned);
}

// The ppi cases divide pixels by dots over 600: 3000 dots is 5 inches, so 150 pixels give 30 ppi
// and are refused, and 1000 give 200 and are questioned; a 3000 by 600 box gives 200 across and
// 750 down, and the fewer counts; 2000 over 4800 dots, 8 inches, is 250 and passes. The edge cases
// reach -100 or 4900, the trim's sides, and with a bleed may run to -180 and 4980; texts at -50
// and 4850 and a rule down to 6853 cross the safe line.
INSTANTIATE_TEST_SUITE_P(
    Rules, Inspected,
    ::testing::Values(
        InspectCase{"a sharp photo and a text inside",
                    {Picture({0, 0, 4800, 3600}), Text({10, 4000, 900, 4060}, "March")},
                    false,
                    4000,
                    3000,
                    "",
                    ""},
        InspectCase{"150 by 100 pixels over 5 inches: refused, named with its ppi",
                    {Picture({0, 0, 3000, 2000})},
                    false,
                    150,
                    100,
                    "photo.jpg\" (150 x 100) prints at 30 ppi",
                    ""},
        InspectCase{"200 ppi: questioned",
                    {Picture({0, 0, 3000, 2250})},
                    false,
                    1000,
                    750,
                    "",
                    "2027 · March: the photo \"photo.jpg\" (1000 x 750) prints at 200 ppi"},
        InspectCase{"cropped to cover: the fewer pixels per inch count",
                    {Picture({0, 0, 3000, 600})},
                    false,
                    1000,
                    750,
                    "",
                    "prints at 200"},
        InspectCase{"250 ppi passes", {Picture({0, 0, 4800, 3600})}, false, 2000, 1500, "", ""},
        InspectCase{"a text in the binding band is refused",
                    {Text({100, -100, 600, -40}, "Wk")},
                    false,
                    0,
                    0,
                    "1 text in the binding band (\"Wk\" first)",
                    ""},
        InspectCase{"a rule in the band is questioned",
                    {Rule({0, -10, 4800, -7})},
                    false,
                    0,
                    0,
                    "",
                    "1 rule in the binding band"},
        InspectCase{"texts and a rule near the edge",
                    {Text({-50, 3000, 200, 3060}, "27"), Text({4700, 3000, 4850, 3060}, "28"),
                     Rule({0, 6850, 4800, 6853})},
                    false,
                    0,
                    0,
                    "",
                    "2 texts and 1 rule nearer than 4 mm to the paper's edge (\"27\" first)"},
        InspectCase{"a rule on the content's edge is inside",
                    {Rule({-1, 0, 4801, 3})},
                    false,
                    0,
                    0,
                    "",
                    ""},
        InspectCase{"a photo to the edge without a bleed",
                    {Picture({-100, 0, 4900, 3000})},
                    false,
                    4000,
                    3000,
                    "",
                    "the photo reaches the paper's edge"},
        InspectCase{"a photo to the edge with a bleed",
                    {Picture({-180, 0, 4980, 3000})},
                    true,
                    4000,
                    3000,
                    "",
                    ""},
        InspectCase{"a tint to the edge without a bleed",
                    {{DrawnKind::Fill, {4000, 0, 4900, 6000}, "", {}}},
                    false,
                    0,
                    0,
                    "",
                    "a tint reaches"},
        InspectCase{"a face that cannot be embedded",
                    {Text({10, 10, 100, 60}, "1", "Locked Sans")},
                    false,
                    0,
                    0,
                    "the face \"Locked Sans\" cannot be embedded",
                    ""}));

// A finding on several sheets is one line that names them, or every sheet.
TEST(Inspected, OneLineForTheSheetsAFindingIsOn) {
  // One sheet copied three times and then named, so the findings differ only in the sheets' names.
  std::vector<velmora::CheckedSheet> sheets(3, Sheet(false));
  sheets[0].Name = "January", sheets[1].Name = "February", sheets[2].Name = "March";
  const std::vector<Drawn> edge{Picture({-100, 0, 4900, 3000})};
  // The same drawn content on every sheet yields one question headed by every sheet, not one line
  // per sheet.
  const auto all = velmora::InspectSheets({edge, edge, edge}, sheets, 4, 600,
                                          [](const std::string&, bool) { return true; });
  ASSERT_EQ(all.Questioned.size(), 1u);
  // rfind from position 0 can only match at the start, so this checks a prefix.
  EXPECT_EQ(all.Questioned[0].rfind("every sheet: ", 0), 0u) << all.Questioned[0];
  // With the middle sheet empty, the prefix names just the two sheets with the finding, in sheet
  // order.
  const auto two = velmora::InspectSheets({edge, {}, edge}, sheets, 4, 600,
                                          [](const std::string&, bool) { return true; });
  ASSERT_EQ(two.Questioned.size(), 1u);
  EXPECT_EQ(two.Questioned[0].rfind("January, March: ", 0), 0u) << two.Questioned[0];
}

// Arguments are the photo's pixels, its drawn size in dots, then dots per inch; each axis gives
// pixels over inches and the smaller wins: 4000 over 8 inches and 3000 over 6 inches are both 500.
TEST(DrawnPpi, TheFewerOfAcrossAndDown) {
  EXPECT_EQ(velmora::DrawnPpi(4000, 3000, 4800, 3600, 600), 500);
  // 3000 pixels over 2 inches would be 1500, so the 500 across is kept.
  EXPECT_EQ(velmora::DrawnPpi(4000, 3000, 4800, 1200, 600), 500);  // cropped in height
  // 6000 dots is 10 inches, so 300 pixels give 30; 4000 dots is about 6.67 inches, so 200 pixels
  // give 30 as well.
  EXPECT_EQ(velmora::DrawnPpi(300, 200, 6000, 4000, 600), 30);
  // A zero drawn width yields 0.
  EXPECT_EQ(velmora::DrawnPpi(300, 200, 0, 4000, 600), 0);
}

}  // namespace
