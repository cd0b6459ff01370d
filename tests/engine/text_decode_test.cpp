/*
 * Checks how DecodeTextLines turns raw file bytes into UTF-8 lines. A byte-order mark selects
 * UTF-8 or UTF-16 in either byte order. Unmarked text counts as UTF-8 only if every byte is valid
 * UTF-8, and otherwise is read as Windows-1252. CR, LF and CRLF each end a line, and a NUL stops
 * decoding. A named parameter table covers each rule, and two further tests cover the
 * invalid-input flag and the round trip through the ANSI code page.
 */
#include "engine/text_decode.h"

#include <gtest/gtest.h>

#include "engine/ansi_codepage.h"

namespace {

// One table row: name becomes the test suffix, bytes is the raw input, lines the expected UTF-8
// output.
struct DecodeCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, Lines) {
  EXPECT_EQ(velmora::DecodeTextLines(GetParam().bytes), GetParam().lines);
}

// UTF-8 byte-order mark; with it, any invalid byte yields no lines at all instead of a code-page
// fallback.
const std::string kUtf8Mark = "\xEF\xBB\xBF";

// In FirstMarkWins, FF FE selects UTF-16LE, so EF BB is read as the unit 0xBBEF, which encodes as
// EB AF AF. In Utf16Surrogates, 3D D8 00 DE is the pair D83D DE00, which gives U+1F600.
INSTANTIATE_TEST_SUITE_P(
    MonthsFileRules, DecodeTest,
    ::testing::Values(
        DecodeCase{"CrLf", "A\r\nB\r\n", {"A", "B"}}, DecodeCase{"LoneCr", "A\rB\r", {"A", "B"}},
        DecodeCase{"LoneLf", "A\nB\n", {"A", "B"}},
        DecodeCase{"LfCrIsTwoLineEnds", "A\n\rB", {"A", "", "B"}},
        DecodeCase{"LastLineWithoutEnd", "A\nB", {"A", "B"}},
        DecodeCase{"OneTrailingEndAddsNothing", "A\n", {"A"}},
        DecodeCase{"EmptyLineInMiddleKept", "A\n\nB\n", {"A", "", "B"}},
        DecodeCase{"TwoTrailingEndsKeepAnEmptyLine", "A\n\n", {"A", ""}},
        DecodeCase{"BlanksKept", "  A  \n", {"  A  "}},
        DecodeCase{"NulEndsText", std::string("A\nB\0C\nD", 7), {"A", "B"}},
        DecodeCase{"Empty", "", {}},
        DecodeCase{
            "Utf8Mark", kUtf8Mark + "J\xC3\x84N\r\nF\xC3\x89V", {"J\xC3\x84N", "F\xC3\x89V"}},
        DecodeCase{"Utf8MarkInvalidBytesGiveNoText", kUtf8Mark + "A\nB\xFF\n", {}},
        DecodeCase{"NoMarkIsWindows1252", "J\xC4N\n\x80\n", {"J\xC3\x84N", "\xE2\x82\xAC"}},
        DecodeCase{"ValidUtf8WithoutMarkIsUtf8", "J\xC3\x84N\n", {"J\xC3\x84N"}},
        DecodeCase{"OneInvalidByteMakesTheWholeFileWindows1252",
                   "\xC3\x84\n\xC4\n",
                   {"\xC3\x83\xE2\x80\x9E", "\xC3\x84"}},
        DecodeCase{"UndefinedAnsiBytesKept",
                   "\x81\x8D\x8F\x90\x9D",
                   {"\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}},
        DecodeCase{"Utf16LittleEndian",
                   std::string("\xFF\xFE"
                               "A\0\n\0\xC4\0",
                               8),
                   {"A", "\xC3\x84"}},
        DecodeCase{"Utf16BigEndian", std::string("\xFE\xFF\0A\0\r\0\n\0B", 10), {"A", "B"}},
        DecodeCase{
            "Utf16Surrogates", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), {"\xF0\x9F\x98\x80"}},
        DecodeCase{"Utf16NulEndsText",
                   std::string("\xFF\xFE"
                               "A\0\0\0B\0",
                               8),
                   {"A"}},
        DecodeCase{"FirstMarkWins", std::string("\xFF\xFE\xEF\xBB", 4), {"\xEB\xAF\xAF"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The flag is still true from the first call, so the final check proves that a successful decode
// resets it.
TEST(DecodeReason, OnlyAMarkedInvalidFileIsReportedAsNotUtf8) {
  bool invalid = false;
  EXPECT_TRUE(velmora::DecodeTextLines("\xEF\xBB\xBF"
                                       "A\n\xFF",
                                       &invalid)
                  .empty());
  EXPECT_TRUE(invalid);
  velmora::DecodeTextLines("A\n\xFF", &invalid);  // no mark: the code page takes it
  EXPECT_FALSE(invalid);
}

TEST(AnsiCodePage, EncodesWhatItHasAndQuestionMarksTheRest) {
  EXPECT_EQ(velmora::Utf8ToAnsi("J\xC3\x84N \xE2\x82\xAC"), "J\xC4N \x80");
  EXPECT_EQ(velmora::Utf8ToAnsi("\xE4\xB8\x80x"), "?x");  // a CJK character is not in the code page
  // Every byte must survive the round trip, including undefined ones like 0x81, which map to
  // U+0081.
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(velmora::Utf8ToAnsi(velmora::AnsiToUtf8(one)), one) << byte;
  }
}

}  // namespace
