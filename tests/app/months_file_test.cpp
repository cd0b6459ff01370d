// "months.txt" in the working folder at start-up, and what it prints.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/shared_state.h"
#include "support/app_fixture.h"

namespace {

// Thirteen UTF-8 lines, some with multi-byte characters: twelve month names, then the seven
// weekday initials.
const std::string kFrench =
    "JANVIER\nF\xC3\x89VRIER\nMARS\nAVRIL\nMAI\nJUIN\nJUILLET\nAO\xC3\x9BT\nSEPTEMBRE\nOCTOBRE\n"
    "NOVEMBRE\nD\xC3\x89"
    "CEMBRE\nDLMMJVS\n";

// Builds the thirteen lines a months file needs, each ended by eol. With "\n" that is 12 * 4 = 48
// bytes of names plus 8 bytes for "SMTWTFS\n", 56 in all.
std::string Lines13(const std::string& eol, const std::string& initials = "SMTWTFS") {
  std::string text;
  for (const char* m :
       {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"}) {
    text += std::string(m) + eol;
  }
  return text + initials + eol;
}

// february, december and initials are the entries expected at MonthNames indexes 1, 11 and 12
// after a successful load.
struct MonthsCase {
  const char* name;
  std::string bytes;
  std::string february, december, initials;
  const char* refusedWith;  // a part of the error's text; nullptr: loaded
};

class MonthsFileTest : public AppFixture, public ::testing::WithParamInterface<MonthsCase> {};

TEST_P(MonthsFileTest, LoadedAtStartUp) {
  const MonthsCase& c = GetParam();
  folder->Write("months.txt", c.bytes);
  // The file is written before Start(), so the start-up load sees it.
  Start();
  const auto errors = dialogs.Texts(ScriptedDialogs::Kind::Error);
  if (c.refusedWith != nullptr) {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"months.txt\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.refusedWith), std::string::npos) << errors[0];
    // A refused file leaves the built-in list in place: 12 names plus the initials line, 13
    // entries.
    EXPECT_EQ(MonthNames->Strings(1), "FEBRUARY");
    EXPECT_EQ(MonthNames->Count(), 13);
    return;
  }
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(MonthNames->Strings(1), c.february);
  EXPECT_EQ(MonthNames->Strings(11), c.december);
  EXPECT_EQ(MonthNames->Strings(12), c.initials);
}

// replace(4, 3, ...) swaps "FEB" for a single non-ASCII byte, which must come back in its two-byte
// UTF-8 form. TwelveLines cuts the text where "SMTWTFS" begins, leaving 48 bytes. FourteenLines
// still loads the first thirteen. 0xFF never occurs in UTF-8. JustOverTheLimit is 56 + 65536 =
// 65592 bytes, over the 65536 allowed.
INSTANTIATE_TEST_SUITE_P(
    Files, MonthsFileTest,
    ::testing::Values(
        MonthsCase{"Utf8WithMark", "\xEF\xBB\xBF" + kFrench, "F\xC3\x89VRIER",
                   "D\xC3\x89"
                   "CEMBRE",
                   "DLMMJVS", nullptr},
        MonthsCase{"Utf8WithoutMark", kFrench, "F\xC3\x89VRIER",
                   "D\xC3\x89"
                   "CEMBRE",
                   "DLMMJVS", nullptr},
        MonthsCase{"Windows1252", Lines13("\n").replace(4, 3, "F\xC9V"), "F\xC3\x89V", "DEC",
                   "SMTWTFS", nullptr},
        MonthsCase{"CrLf", Lines13("\r\n"), "FEB", "DEC", "SMTWTFS", nullptr},
        MonthsCase{"CrOnly", Lines13("\r"), "FEB", "DEC", "SMTWTFS", nullptr},
        MonthsCase{"LfOnly", Lines13("\n"), "FEB", "DEC", "SMTWTFS", nullptr},
        MonthsCase{"LastLineWithoutEnd", Lines13("\n").substr(0, Lines13("\n").size() - 1), "FEB",
                   "DEC", "SMTWTFS", nullptr},
        MonthsCase{"FourteenLines", Lines13("\n") + "EXTRA\n", "FEB", "DEC", "SMTWTFS", nullptr},
        MonthsCase{"TwelveLines", Lines13("\n").substr(0, Lines13("\n").find("SMTWTFS")), "", "",
                   "", "has 12 lines"},
        MonthsCase{"Empty", "", "", "", "", "has 0 lines"},
        MonthsCase{"MarkedUtf8NotValid", "\xEF\xBB\xBF" + Lines13("\n") + "\xFF", "", "", "",
                   "is not valid UTF-8"},
        MonthsCase{"JustOverTheLimit", Lines13("\n") + std::string(64 * 1024, ' '), "", "", "",
                   "larger than 64 KiB"}),
    [](const auto& info) { return std::string(info.param.name); });

class MonthsPrintTest : public AppFixture {
 protected:
  // Prints with the current settings and keeps the first eight texts of January's sheet: the
  // title, then one text per weekday column.
  std::vector<std::string> JanuaryTexts() {
    form->PrintButton->Click();
    const auto texts = Texts(LastDocument()[0]);
    return {texts.begin(), texts.begin() + 8};
  }
};

TEST_F(MonthsPrintTest, NoFileGivesTheBuiltInNames) {
  EXPECT_EQ(JanuaryTexts(),
            (std::vector<std::string>{"JANUARY 2015", "S", "M", "T", "W", "T", "F", "S"}));
}

TEST_F(MonthsPrintTest, InitialsAreCharactersOneToSeven) {
  // Each of the first seven characters fills one column, spaces included, so the spaced initials
  // reach only "W".
  folder->Write("months.txt", Lines13("\n", "S M T W T F S"));
  Start();
  EXPECT_EQ(JanuaryTexts(),
            (std::vector<std::string>{"JAN 2015", "S", " ", "M", " ", "T", " ", "W"}));
  // An eighth character is dropped.
  folder->Write("months.txt", Lines13("\n", "SMTWTFSX"));
  Start();
  EXPECT_EQ(JanuaryTexts(),
            (std::vector<std::string>{"JAN 2015", "S", "M", "T", "W", "T", "F", "S"}));
}

TEST_F(MonthsPrintTest, ShortInitialsLeaveTheirColumnsEmpty) {
  // Only three columns get an initial, so the texts after "Z" are already the days 1 to 4.
  folder->Write("months.txt", Lines13("\n", "XYZ"));
  Start();
  EXPECT_EQ(JanuaryTexts(),
            (std::vector<std::string>{"JAN 2015", "X", "Y", "Z", "1", "2", "3", "4"}));
}

TEST_F(MonthsPrintTest, AFolderNamedLikeTheFileDoesNotCount) {
  // A directory at the file's path is passed over with no dialog, and the built-in names stay.
  mkdir(folder->File("months.txt").c_str(), 0755);
  Start();
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(MonthNames->Strings(0), "JANUARY");
}

TEST_F(MonthsPrintTest, AFifoIsRefusedWithoutWaitingForAWriter) {
  // Start() must return and report the FIFO rather than block opening it for reading.
  ASSERT_EQ(mkfifo(folder->File("months.txt").c_str(), 0644), 0);
  Start();
  const auto errors = dialogs.Texts(ScriptedDialogs::Kind::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("not a regular file"), std::string::npos) << errors[0];
  EXPECT_EQ(MonthNames->Strings(0), "JANUARY");
}

TEST_F(MonthsPrintTest, ReadOnceAtStartUp) {
  folder->Write("months.txt", Lines13("\n"));
  Start();
  // Rewriting the file after start-up has no effect on the names in use.
  folder->Write("months.txt", kFrench);
  EXPECT_EQ(JanuaryTexts()[0], "JAN 2015");
}

}  // namespace
