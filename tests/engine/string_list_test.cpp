#include "engine/string_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/failure.h"
#include "support/temp_folder.h"

namespace {

TEST(StringList, IndexedReadOutsideFailsWithTheIndex) {
  TStringList list;
  list.Add("a");
  EXPECT_EQ(list.Strings(0), "a");
  for (int index : {1, -1, 12}) {
    try {
      list.Strings(index);
      FAIL() << index;
    } catch (const EPlatformError& e) {
      EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
}

TEST(StringList, LoadReplacesTheList) {
  TempFolder folder;
  folder.Write("m.txt", "X\r\nY");
  TStringList list;
  list.Add("old");
  list.LoadFromFile(folder.File("m.txt"));
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"X", "Y"}));
}

TEST(StringList, UnreadableFileFailsAndLeavesTheList) {
  TempFolder folder;
  std::filesystem::create_directory(folder.File("dir.txt"));
  TStringList list;
  list.Add("kept");
  for (const std::string& name : {folder.File("missing.txt"), folder.File("dir.txt")}) {
    try {
      list.LoadFromFile(name);
      FAIL() << name;
    } catch (const EPlatformError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Cannot open file \"" + name + "\"", 0), 0u)
          << e.what();
    }
  }
  EXPECT_EQ(list.Lines(), std::vector<std::string>{"kept"});
}

TEST(StringList, SavesAnsiWithCrLfAfterEveryLine) {
  TempFolder folder;
  TStringList list;
  list.Add("J\xC3\x84N");
  list.Add("");
  list.Add("\xE4\xB8\x80");
  list.SaveToFile(folder.File("log.txt"));
  EXPECT_EQ(folder.Read("log.txt"), "J\xC4N\r\n\r\n?\r\n");
}

TEST(StringList, SaveReplacesALinkInsteadOfWritingThroughIt) {
  TempFolder folder;
  folder.Write("target.txt", "untouched");
  std::filesystem::create_symlink(folder.File("target.txt"), folder.File("log.txt"));
  TStringList list;
  list.Add("new");
  list.SaveToFile(folder.File("log.txt"));
  EXPECT_EQ(folder.Read("target.txt"), "untouched");
  EXPECT_EQ(folder.Read("log.txt"), "new\r\n");
  EXPECT_FALSE(std::filesystem::is_symlink(folder.File("log.txt")));
}

TEST(StringList, SaveIntoAMissingFolderFailsClearly) {
  TempFolder folder;
  TStringList list;
  list.Add("x");
  const std::string name = folder.File("no/such/log.txt");
  try {
    list.SaveToFile(name);
    FAIL();
  } catch (const EPlatformError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Cannot create file \"" + name + "\"", 0), 0u);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
