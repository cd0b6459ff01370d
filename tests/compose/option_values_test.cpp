/*
 * Checks how the text of command-line option values is read into years, month selections, sizes,
 * fonts, week days, bindings and month-keyed paths and framings. Each reader returns a typed value
 * for good text and throws UsageError for bad. Each test's tables of good and bad cases mark the
 * bounds that reader keeps. Messages of UsageError pass through CutLongQuotes, so long quoted
 * values are shortened wherever an error is raised.
 */
#include "compose/option_values.h"

#include <gtest/gtest.h>

namespace {

using velmora::UsageError;

TEST(CliOptions, Years) {
  EXPECT_EQ(velmora::ReadYear("1583"), 1583);
  EXPECT_EQ(velmora::ReadYear("9999"), 9999);
  // Years outside 1583 to 9999 are refused, as are empty text, signs, spaces and trailing letters.
  for (const char* bad : {"1582", "10000", "", "2027x", "-5", "20 27"}) {
    EXPECT_THROW(velmora::ReadYear(bad), UsageError) << bad;
  }
}

TEST(CliOptions, MonthListsArePlacesInTheRun) {
  // The text counts months from 1, but the result is indexed by zero-based place, so "1,3-5,12"
  // sets places 0, 2, 3, 4 and 11.
  const auto months = velmora::ReadMonths("1,3-5,12");
  for (std::size_t place = 0; place < velmora::kMostMonths; ++place) {
    EXPECT_EQ(months[place], place == 0 || (place >= 2 && place <= 4) || place == 11) << place;
  }
  EXPECT_EQ(velmora::ReadMonths("2")[1], true);
  // Of a run of 16, the 13th to the 16th.
  const auto late = velmora::ReadMonths("13-16", 16);
  EXPECT_FALSE(late[11]);
  EXPECT_TRUE(late[12]);
  EXPECT_TRUE(late[15]);
  EXPECT_FALSE(late[16]);
  for (const char* bad : {"", "0", "13", "5-3", "1,,2", "a", "1-", "-3"}) {
    EXPECT_THROW(velmora::ReadMonths(bad), UsageError) << bad;
  }
  EXPECT_THROW(velmora::ReadMonths("17", 16), UsageError);
  // A month past the run's length is refused, even in a run of two.
  EXPECT_THROW(velmora::ReadMonths("3", 2), UsageError);
}

TEST(CliOptions, StartsAreYearAndMonth) {
  const struct {
    const char* text;
    std::int32_t year, month;
  } good[] = {{"2027-09", 2027, 8}, {"1583-01", 1583, 0}, {"9999-12", 9999, 11}};
  for (const auto& c : good) {
    // The month comes back zero-based, so "2027-09" gives 8.
    const velmora::MonthRun run = velmora::ReadStart(c.text);
    EXPECT_EQ(run.FirstYear, c.year) << c.text;
    EXPECT_EQ(run.FirstMonth, c.month) << c.text;
  }
  // Only four digits, a hyphen and a two-digit month from 01 to 12 are read, with years from 1583.
  for (const char* bad : {"", "2027", "2027-9", "2027-13", "2027-00", "27-09", "2027/09",
                          "2027-09-01", "1582-12", "September", "2027--9", "2027-+9"}) {
    EXPECT_THROW(velmora::ReadStart(bad), UsageError) << bad;
  }
}

TEST(CliOptions, SizesAreWholeSixteenths) {
  // Width and height in inches are counted in sixteenths: 1.5 × 16 = 24 and 5.0625 × 16 = 81.
  EXPECT_EQ(velmora::ReadSize("2,1.5"), (velmora::SizePositions{32, 24}));
  EXPECT_EQ(velmora::ReadSize("8,5.0625"), (velmora::SizePositions{128, 81}));
  EXPECT_EQ(velmora::ReadSize(".5,100"), (velmora::SizePositions{8, 1600}));
  // 1.51 is no whole sixteenth. 0.25 (4 sixteenths) is refused while 0.5 (8) is read, and 101
  // inches is refused while 100 is read.
  for (const char* bad : {"2", "2,1.51", "0.25,1", "2,1,3", "x,1", "2,", "101,2"}) {
    EXPECT_THROW(velmora::ReadSize(bad), UsageError) << bad;
  }
}

TEST(CliOptions, BordersFontsAndDays) {
  // Border names are read in any case and give the style's index.
  EXPECT_EQ(velmora::ReadBorder("none"), 0);
  EXPECT_EQ(velmora::ReadBorder("Heavy"), 2);
  EXPECT_THROW(velmora::ReadBorder("thick"), UsageError);

  // The size follows the last comma, so commas inside the family name stay part of it.
  const auto font = velmora::ReadFont("DejaVu Serif, Book,10");
  EXPECT_EQ(font.Family, "DejaVu Serif, Book");
  EXPECT_EQ(font.Size, 10);
  for (const char* bad : {"Serif", ",10", "Serif,0", "Serif,ten"}) {
    EXPECT_THROW(velmora::ReadFont(bad), UsageError) << bad;
  }

  const std::pair<const char*, int> days[] = {{"sunday", 0},   {"Mon", 1}, {"tu", 2},
                                              {"SATURDAY", 6}, {"1", 1},   {"7", 0}};
  // Days are numbered from Sunday as 0. As digits they run 1 to 7, with 7 for Sunday, and "0" is
  // refused.
  for (const auto& [text, day] : days) EXPECT_EQ(velmora::ReadWeekDay(text), day) << text;
  for (const char* bad : {"", "m", "8", "0", "someday"}) {
    EXPECT_THROW(velmora::ReadWeekDay(bad), UsageError) << bad;
  }
}

TEST(CliOptions, MillimetresBindingsAndPages) {
  // The second argument is the largest value read, 10 here, so 40 is refused. Only plain decimals
  // are read, not exponents, nan, inf or a decimal comma.
  EXPECT_EQ(velmora::ReadMillimetres("3", 10, "--bleed"), 3);
  EXPECT_EQ(velmora::ReadMillimetres("3.175", 10, "--bleed"), 3.175);
  EXPECT_EQ(velmora::ReadMillimetres("0", 10, "--bleed"), 0);
  for (const char* bad : {"-1", "40", "", ".", "3mm", "1e1", "nan", "inf", "3,5", "1.2.3"}) {
    EXPECT_THROW(velmora::ReadMillimetres(bad, 10, "--bleed"), UsageError) << bad;
  }
  struct Binding {
    const char* text;
    velmora::BindingEdge edge;
    double mm;
  };
  // A binding is an edge in any case, with an optional ":mm"; without it the width is 11 mm.
  for (const Binding& b : {Binding{"top", velmora::BindingEdge::Top, 11},
                           Binding{"Top:12", velmora::BindingEdge::Top, 12},
                           Binding{"left", velmora::BindingEdge::Left, 11},
                           Binding{"left:20.5", velmora::BindingEdge::Left, 20.5}}) {
    const velmora::BindingText read = velmora::ReadBinding(b.text);
    EXPECT_EQ(read.Edge, b.edge) << b.text;
    EXPECT_EQ(read.Millimetres, b.mm) << b.text;
  }
  // Whatever is wrong, one message.
  for (const char* bad : {"bottom", "top:", "top:0", "top:200", "top:-3", "", ":12", "top:1e1"}) {
    try {
      velmora::ReadBinding(bad);
      ADD_FAILURE() << bad << " was read";
    } catch (const UsageError& refused) {
      // Every refusal gives the same text, BindingRefusal of the value as given.
      EXPECT_EQ(std::string(refused.what()), velmora::BindingRefusal(bad));
    }
  }
  velmora::ShopSetup wide;
  wide.Binding = velmora::BindingEdge::Left;
  wide.BindingMm = 45;
  // A binding the page cannot take is reported with the message of a refused value, built as
  // "left:45".
  EXPECT_EQ(velmora::ShopSetupError(210, 297, wide), velmora::BindingRefusal("left:45"));
  EXPECT_TRUE(velmora::ReadPagesAreSaddle("saddle"));
  EXPECT_FALSE(velmora::ReadPagesAreSaddle("single"));
  EXPECT_THROW(velmora::ReadPagesAreSaddle("double"), UsageError);
}

// A long value is cut in its middle, by characters (never inside one), so
// that the message stays a line and a path keeps its file name.
TEST(CliOptions, LongQuotedValuesAreCut) {
  // The path is 6 + 100 + 19 = 125 characters.
  const std::string longPath = "/home/" + std::string(100, 'a') + "/photo-of-march.jpg";
  std::string alphas;
  for (int i = 0; i < 70; ++i) alphas += "\u03B1";
  // A quoted value of up to 60 characters stays whole. A longer one keeps its first 44 and last 15
  // characters around an ellipsis: for the path, "/home/" and 38 a's, then "to-of-march.jpg".
  const struct {
    std::string given, shown;
  } cases[] = {
      {"not \"short\"", "not \"short\""},
      {"not \"" + std::string(60, 'x') + "\"", "not \"" + std::string(60, 'x') + "\""},
      {"--output \"" + longPath + "\" is \"" + std::string(61, 'y') + "\"",
       "--output \"/home/" + std::string(38, 'a') + "\u2026" +
           std::string("/photo-of-march.jpg").substr(4) + "\" is \"" + std::string(44, 'y') +
           "\u2026" + std::string(15, 'y') + "\""},
      {"not \"" + alphas + "\"",
       "not \"" + alphas.substr(0, 88) + "\u2026" + alphas.substr(alphas.size() - 30) + "\""},
      {"an unpaired \"" + std::string(80, 'z'), "an unpaired \"" + std::string(80, 'z')},
  };
  // Each α is two bytes, so the 88 and 30 bytes kept are again 44 and 15 characters. An unpaired
  // quote is not cut.
  for (const auto& c : cases) EXPECT_EQ(velmora::CutLongQuotes(c.given), c.shown);
  // Every usage error is cut so.
  EXPECT_EQ(std::string(UsageError("not \"" + longPath + "\"").what()).size(),
            std::string("not \"\"").size() + 59 + std::string("\u2026").size());
}

// A photo's file keyed to a calendar month or a place of the run; anything
// else before "=" is part of the file's name.
TEST(CliOptions, PathsKeyedToAMonth) {
  // A key is a place of one or two digits, or a four-digit year other than 0000 with a two-digit
  // month. Anything else, such as "123" or "2027-3", leaves the whole value as the path.
  const struct {
    const char* value;
    velmora::MonthKey key;
    const char* path;
  } cases[] = {
      {"dog.jpg", {}, "dog.jpg"},
      {"3=dog.jpg", {0, 3}, "dog.jpg"},
      {"24=a=b.jpg", {0, 24}, "a=b.jpg"},
      {"2027-03=dog.jpg", {2027, 3}, "dog.jpg"},
      {"2028-01=/p/x.jpg", {2028, 1}, "/p/x.jpg"},
      // Kept for the reader to refuse, naming it.
      {"2027-13=dog.jpg", {2027, 13}, "dog.jpg"},
      {"0=dog.jpg", {}, "dog.jpg"},
      // Not a month's key: the whole value is the file.
      {"123=dog.jpg", {}, "123=dog.jpg"},
      {"2027-3=dog.jpg", {}, "2027-3=dog.jpg"},
      {"0000-03=dog.jpg", {}, "0000-03=dog.jpg"},
      {"a=b.jpg", {}, "a=b.jpg"},
      {"photos/3=dog.jpg", {}, "photos/3=dog.jpg"},
  };
  for (const auto& c : cases) {
    const velmora::KeyedPath keyed = velmora::KeyedPathOf(c.value);
    EXPECT_EQ(keyed.Key, c.key) << c.value;
    EXPECT_EQ(keyed.Path, c.path) << c.value;
  }
  // A key's text is the place alone, or the year and a two-digit month.
  EXPECT_EQ(velmora::MonthKeyText({2027, 3}), "2027-03");
  EXPECT_EQ(velmora::MonthKeyText({0, 3}), "3");
}

TEST(CliOptions, FramingsOfAMonthOrTheCover) {
  // A focus names a place up to 24, a year and month, or the cover, then two fractions from 0 to
  // 1. The zoom read with it stays 1.
  const struct {
    const char* text;
    velmora::MonthKey month;
    double x, y;
  } focuses[] = {{"3=0.5,0", {0, 3}, 0.5, 0},
                 {"24=1,1", {0, 24}, 1, 1},
                 {"2027-03=0.5,0", {2027, 3}, 0.5, 0},
                 {"2028-12=0,1", {2028, 12}, 0, 1},
                 {"cover=0.25,.75", {}, 0.25, 0.75}};
  for (const auto& f : focuses) {
    const velmora::PlaceFraming read = velmora::ReadFocus(f.text);
    EXPECT_EQ(read.Month, f.month) << f.text;
    ASSERT_TRUE(read.Framing.Focus) << f.text;
    EXPECT_EQ(*read.Framing.Focus, (std::array<double, 2>{f.x, f.y})) << f.text;
    EXPECT_EQ(read.Framing.Zoom, 1) << f.text;
  }
  // Refused are fractions outside 0 to 1, one or three numbers, places 0 and 25, a missing or
  // unknown key, and months 00 or single-digit.
  for (const char* bad :
       {"3=2,0", "3=0.5", "3=-0.1,0", "0=0.5,0.5", "25=0.5,0.5", "0.5,0.5", "back=0.5,0.5",
        "3=0.5,0.5,1", "3=nan,0", "3=", "", "2027-00=0.5,0", "0000-03=0.5,0", "2027-3=0.5,0"}) {
    EXPECT_THROW(velmora::ReadFocus(bad), UsageError) << bad;
  }
  try {
    velmora::ReadZoom("2027-13=2");
    ADD_FAILURE() << "month 13 was read";
  } catch (const UsageError& error) {
    // The refusal quotes the bad key.
    EXPECT_NE(std::string(error.what()).find("\"2027-13\""), std::string::npos) << error.what();
  }
  // "Cover" is read in any case and leaves the month key empty. A zoom alone sets no focus.
  const velmora::PlaceFraming zoom = velmora::ReadZoom("Cover=1.5");
  EXPECT_EQ(zoom.Month, velmora::MonthKey{});
  EXPECT_EQ(zoom.Framing.Zoom, 1.5);
  EXPECT_FALSE(zoom.Framing.Focus);
  EXPECT_EQ(velmora::ReadZoom("12=10").Framing.Zoom, 10);
  // Zooms of 0.5, 0 and 11 are refused while 1.5 and 10 are read, and so are exponents, a missing
  // key and a missing value.
  for (const char* bad : {"3=0.5", "3=0", "3=11", "3=1e1", "3", "13", "=2"}) {
    EXPECT_THROW(velmora::ReadZoom(bad), UsageError) << bad;
  }
}

}  // namespace
