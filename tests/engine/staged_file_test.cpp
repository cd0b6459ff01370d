// Files written whole or not at all: every failing call leaves the earlier
// file byte for byte as it was and nothing else behind.
#include "engine/staged_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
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

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A file replaced keeps its permissions (a private one stays private); a
// read-only one is refused as read-only and stays as it was.
TEST(StagedFile, AReplacedFileKeepsItsModeAndAReadOnlyOneIsRefused) {
  TempFolder folder;
  TStringList lines;
  lines.Add("new");
  for (const mode_t mode : {0600, 0640, 0664}) {
    folder.Write("private.txt", "old");
    ASSERT_EQ(chmod(folder.File("private.txt").c_str(), mode), 0);
    lines.SaveToFile(folder.File("private.txt"));
    EXPECT_EQ(folder.Read("private.txt"), "new\r\n");
    EXPECT_EQ(ModeOf(folder.File("private.txt")), mode) << std::oct << mode;
  }
  folder.Write("kept.txt", "old");
  ASSERT_EQ(chmod(folder.File("kept.txt").c_str(), 0444), 0);
  try {
    lines.SaveToFile(folder.File("kept.txt"));
    ADD_FAILURE() << "a read-only file was replaced";
  } catch (const EPlatformError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot replace \"" + folder.File("kept.txt") + "\": it is read-only");
  }
  EXPECT_EQ(folder.Read("kept.txt"), "old");
  EXPECT_EQ(ModeOf(folder.File("kept.txt")), 0444u);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"kept.txt", "private.txt"}));
}

// A run killed while writing leaves its temporary file; the next run that
// writes there removes it, but not one a live writer holds locked, nor
// another file's, nor a name that only looks alike.
TEST(StagedFile, TheNextRunRemovesTemporaryFilesWhoseWriterIsGone) {
  TempFolder folder;
  for (const char* name : {".out.pdf.part-Ab12Cd", ".out.pdf.part-Live01", ".other.pdf.part-Ab12Cd",
                           ".out.pdf.part-short", "out.pdf.part-Ab12Cd"}) {
    folder.Write(name, "left over");
  }
  const int live = open(folder.File(".out.pdf.part-Live01").c_str(), O_RDONLY);
  ASSERT_GE(live, 0);
  ASSERT_EQ(flock(live, LOCK_EX | LOCK_NB), 0);
  TStringList lines;
  lines.Add("new");
  lines.SaveToFile(folder.File("out.pdf"));
  EXPECT_EQ(folder.Names(),
            (std::vector<std::string>{".other.pdf.part-Ab12Cd", ".out.pdf.part-Live01",
                                      ".out.pdf.part-short", "out.pdf", "out.pdf.part-Ab12Cd"}));
  close(live);
  // Finished (closed) but not yet renamed, as a PDF waits to be finished
  // into a second staged file of the same target: still its writer's.
  velmora::StagedFile first(folder.Path(), folder.File("out.pdf"), velmora::SystemFiles());
  first.Write("x", 1);
  first.Finish();
  velmora::StagedFile second(folder.Path(), folder.File("out.pdf"), velmora::SystemFiles());
  EXPECT_EQ(access(first.TempPath().c_str(), F_OK), 0) << "a finished staged file was removed";
  first.Discard();
  second.Discard();
}

}  // namespace
