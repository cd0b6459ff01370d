/*
 * Checks the small run-time text and path helpers. Trim cuts control codes and blanks at the ends,
 * and ErrorBoxText ends a message with a full stop. TitleFromExecutablePath makes a title from the
 * program's path, MapDrivePath maps drive-letter paths to the home or working folder, and
 * FileExists checks for a file that is not a folder.
 */
#include "engine/run_time.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

TEST(RunTime, TrimRemovesCodesUpToBlankAtBothEnds) {
  // Every byte with a code up to and including the space is cut at both ends, such as tab, 0x01,
  // CR and LF. Blanks between words stay.
  EXPECT_EQ(Trim(" \t\x01JANUARY 2015 \r\n"), "JANUARY 2015");
  EXPECT_EQ(Trim("MAY "), "MAY");
  EXPECT_EQ(Trim("  "), "");
  EXPECT_EQ(Trim("A B"), "A B");
  EXPECT_EQ(Trim("\xC3\x84 "), "\xC3\x84");  // letters beyond ASCII stay
}

TEST(RunTime, ErrorBoxTextAppendsAFullStopAfterCodesAboveIt) {
  // A full stop is added only when the last character's code is above '.'. ')' and '-' are below
  // it, '/' and '7' are above it, "." itself is left as it is, and empty input stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {"List index out of bounds (12)", "List index out of bounds (12)"},  // ')' is below '.'
      {"Printing in progress", "Printing in progress."},
      {"Done.", "Done."},
      {"Ends in a dash-", "Ends in a dash-"},
      {"Ends in a slash/", "Ends in a slash/."},
      {"Ends in 7", "Ends in 7."},
      {"", ""},
  };
  for (const auto& [message, text] : cases)
    EXPECT_EQ(velmora::ErrorBoxText(message), text) << message;
}

TEST(RunTime, TitleFromExecutablePath) {
  // The title is the file name without its folders and everything from its first dot. The first
  // character is kept as it is and the rest are lowered, so "./vElMora" gives "velmora".
  EXPECT_EQ(velmora::TitleFromExecutablePath("/usr/bin/velmora"), "velmora");
  EXPECT_EQ(velmora::TitleFromExecutablePath("/opt/VELMORA.EXE"), "Velmora");
  EXPECT_EQ(velmora::TitleFromExecutablePath("Velmora.tar.gz"), "Velmora");
  EXPECT_EQ(velmora::TitleFromExecutablePath("/x/App_Tests"), "App_tests");
  EXPECT_EQ(velmora::TitleFromExecutablePath("./vElMora"), "velmora");
}

TEST(RunTime, DriveNamesMapToHomeAndWorkingFolder) {
  // A drive letter in either case, followed by a slash or backslash, maps to the home folder. A
  // letter and colon with no separator maps to the working folder, and a path without a drive is
  // left unchanged.
  EXPECT_EQ(velmora::MapDrivePath("c:/_~Velmora.Txt", "/home/u", "/w"), "/home/u/_~Velmora.Txt");
  EXPECT_EQ(velmora::MapDrivePath("C:\\_~Velmora.Txt", "/home/u", "/w"), "/home/u/_~Velmora.Txt");
  EXPECT_EQ(velmora::MapDrivePath("c:_~Velmora.Txt", "/home/u", "/w"), "/w/_~Velmora.Txt");
  EXPECT_EQ(velmora::MapDrivePath("log.txt", "/home/u", "/w"), "log.txt");
}

TEST(RunTime, FileExistsCountsNoFolder) {
  TempFolder folder;
  folder.Write("months.txt", "");
  EXPECT_TRUE(FileExists("months.txt"));
  EXPECT_FALSE(FileExists("other.txt"));
  // An existing folder does not count as a file.
  EXPECT_FALSE(FileExists(folder.Path()));
}

}  // namespace
