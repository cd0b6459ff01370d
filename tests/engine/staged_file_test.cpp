// Files written whole or not at all: every failing call leaves the earlier
// file byte for byte as it was and nothing else behind.
#include "engine/staged_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/failure.h"
#include "engine/string_list.h"
#include "support/failing_files.h"
#include "support/temp_folder.h"

namespace {

struct FailCase {
  const char* name;
  FailingFiles::Call call;
  int error;
  int after;
  const char* reason;
};

class StagedFileFailure : public ::testing::TestWithParam<FailCase> {};

TEST_P(StagedFileFailure, LeavesTheEarlierFileAndNoOther) {
  const FailCase& c = GetParam();
  TempFolder folder;
  folder.Write("calendar.pdf", "the good one");
  TStringList lines;
  lines.Add("a line");
  {
    FailingFiles failing(c.call, c.error, c.after);
    try {
      lines.SaveToFile(folder.File("calendar.pdf"), failing);
      FAIL() << "no failure";
    } catch (const EPlatformError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Cannot create file \"" + folder.File("calendar.pdf") + "\". " + c.reason);
    }
  }
  EXPECT_EQ(folder.Read("calendar.pdf"), "the good one");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"calendar.pdf"});
}

INSTANTIATE_TEST_SUITE_P(
    EveryCall, StagedFileFailure,
    ::testing::Values(
        FailCase{"NoRoomForTheTemporaryFile", FailingFiles::Call::MakeTemp, ENOSPC, 0,
                 "No space left on device"},
        FailCase{"FullDisk", FailingFiles::Call::Write, ENOSPC, 0, "No space left on device"},
        FailCase{"SyncFails", FailingFiles::Call::Sync, EIO, 0, "Input/output error"},
        FailCase{"CloseFails", FailingFiles::Call::Close, EIO, 0, "Input/output error"},
        FailCase{"RenameFails", FailingFiles::Call::Rename, EXDEV, 0, "Invalid cross-device link"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StagedFile, ALinkAtTheTargetIsReplacedNotWrittenThrough) {
  TempFolder folder;
  folder.Write("other.txt", "someone else's");
  ASSERT_EQ(symlink("other.txt", folder.File("log.txt").c_str()), 0);
  TStringList lines;
  lines.Add("new");
  lines.SaveToFile(folder.File("log.txt"));
  EXPECT_EQ(folder.Read("other.txt"), "someone else's");
  struct stat info {};
  ASSERT_EQ(lstat(folder.File("log.txt").c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(folder.Read("log.txt"), "new\r\n");
}

}  // namespace
