// The Studio's calendar as a document: a file opened is unchanged until the
// settings differ from it, saved it is unchanged again and holds what was
// shown, a file that cannot be read or written changes nothing, and the
// recent files are newest first, each once, eight at most.
#include "studio/calendar_document.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "support/failing_files.h"

namespace {

// The user's own calendars: whatever they name may be read.
bool TrustAll(const std::vector<std::string>&) {
  return true;
}

using velmora::CalendarDocument;
using velmora::GivenOptions;
using velmora::Opt;
using velmora::RecentStore;
using velmora::StudioSettings;

class Document : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

  std::string Path(const char* name) const { return folder_.filePath(name).toStdString(); }
  std::string Write(const char* name, const char* text) const {
    const std::string path = Path(name);
    std::FILE* file = std::fopen(path.c_str(), "w");
    EXPECT_NE(file, nullptr);
    if (file == nullptr) return path;
    std::fputs(text, file);
    std::fclose(file);
    return path;
  }
  // The recent files kept in memory, as QSettings keeps them.
  RecentStore Memory() {
    return {[this] { return recent_; },
            [this](const std::vector<std::string>& files) { recent_ = files; }};
  }

  QTemporaryDir folder_;
  std::vector<std::string> recent_;
};

TEST_F(Document, OpenedIsUnchangedUntilTheSettingsDifferAndSavedIsUnchangedAgain) {
  const std::string path =
      Write("family.velmora", "{\"year\": \"2027\", \"style\": \"wall\", \"moon\": true}\n");
  CalendarDocument document({}, Memory());
  EXPECT_TRUE(document.Open(path, TrustAll).empty());
  EXPECT_EQ(document.File(), path);
  const StudioSettings shown = velmora::SettingsFrom(document.Given(), 2026);
  document.Start(shown);
  EXPECT_FALSE(document.Modified(shown));
  EXPECT_EQ(document.WindowTitle("2027", shown), "family.velmora — 2027 — Velmora Studio");

  StudioSettings changed = shown;
  changed.SetYear(2028);
  document.Record(changed);
  EXPECT_TRUE(document.Modified(changed));
  EXPECT_EQ(document.WindowTitle("2028", changed), "family.velmora* — 2028 — Velmora Studio");

  document.SaveTo(path, changed);
  EXPECT_FALSE(document.Modified(changed));
  const velmora::CalendarFile saved = velmora::ReadCalendarFile(path);
  EXPECT_EQ(saved.Options.Value(Opt::Year), "2028");
  EXPECT_TRUE(saved.Options.Has(Opt::Moon));
  // Undo goes on across a save: the file is then changed again.
  EXPECT_EQ(document.Undo(), shown);
  EXPECT_TRUE(document.Modified(shown));
}

// Another window's save shows as a change on disk until this document
// saves or opens the file again; a file deleted meanwhile is no change.
TEST_F(Document, KnowsWhenItsFileWasChangedOnDisk) {
  const std::string path = Write("a.velmora", "{\"year\": \"2027\"}\n");
  CalendarDocument document({}, Memory());
  EXPECT_FALSE(document.ChangedOnDisk());  // no file
  document.Open(path, TrustAll);
  const StudioSettings shown = velmora::SettingsFrom(document.Given(), 2026);
  document.Start(shown);
  EXPECT_FALSE(document.ChangedOnDisk());
  Write("a.velmora", "{\"year\": \"2028\"}\n");
  EXPECT_TRUE(document.ChangedOnDisk());
  document.SaveTo(path, shown);
  EXPECT_FALSE(document.ChangedOnDisk());
  Write("a.velmora", "{\"year\": \"2029\"}\n");
  document.Open(path, TrustAll);
  EXPECT_FALSE(document.ChangedOnDisk());
  ASSERT_TRUE(QDir().remove(QString::fromStdString(path)));
  EXPECT_FALSE(document.ChangedOnDisk());
}

TEST_F(Document, WithoutAFileIsNeverChanged) {
  CalendarDocument document(GivenOptions{{Opt::Year, {"2027"}}}, Memory());
  StudioSettings settings = velmora::SettingsFrom(document.Given(), 2026);
  document.Start(settings);
  settings.SetYear(2030);
  EXPECT_FALSE(document.Modified(settings));
  EXPECT_EQ(document.WindowTitle("2030", settings), "2030 — Velmora Studio");
  EXPECT_EQ(document.OptionsOf(settings).Value(Opt::Year), "2030");
}

TEST_F(Document, OptionsThePanelDoesNotShowAreKeptFromTheFile) {
  const std::string path =
      Write("kept.velmora", "{\"year\": \"2027\", \"heading-color\": \"#ff0000\"}\n");
  CalendarDocument document({}, Memory());
  document.Open(path, TrustAll);
  const StudioSettings shown = velmora::SettingsFrom(document.Given(), 2026);
  document.Start(shown);
  const GivenOptions options = document.OptionsOf(shown);
  EXPECT_EQ(options.Value(Opt::Year), "2027");
  EXPECT_EQ(options.Value(Opt::HeadingColor), "#ff0000");
}

TEST_F(Document, AFileThatCannotBeReadOrWrittenChangesNothing) {
  const std::string good = Write("good.velmora", "{\"year\": \"2027\"}\n");
  CalendarDocument document({}, Memory());
  document.Open(good, TrustAll);
  StudioSettings shown = velmora::SettingsFrom(document.Given(), 2026);
  document.Start(shown);

  const std::string broken = Write("broken.velmora", "{\"year\": \n");
  EXPECT_THROW(document.Open(broken, TrustAll), std::exception);
  EXPECT_THROW(document.Open(Path("missing.velmora"), TrustAll), std::exception);
  EXPECT_EQ(document.File(), good);
  EXPECT_EQ(document.Given().Value(Opt::Year), "2027");

  FailingFiles full(FailingFiles::Call::Write, ENOSPC);
  CalendarDocument failing({}, Memory(), full);
  failing.Open(good, TrustAll);
  failing.Start(shown);
  shown.SetYear(2029);
  EXPECT_THROW(failing.SaveTo(Path("other.velmora"), shown), std::exception);
  EXPECT_EQ(failing.File(), good);
  EXPECT_TRUE(failing.Modified(shown));
  EXPECT_FALSE(QDir(folder_.path()).exists("other.velmora"));
  EXPECT_EQ(recent_, std::vector<std::string>{good});
}

TEST_F(Document, RecentFilesAreNewestFirstEachOnceAndAtMostEight) {
  CalendarDocument document({}, Memory());
  std::vector<std::string> paths;
  for (int i = 0; i < 10; ++i) {
    paths.push_back(Write(("c" + std::to_string(i) + ".velmora").c_str(), "{}\n"));
    document.Open(paths.back(), TrustAll);
  }
  document.Open(paths[5], TrustAll);
  const std::vector<std::string> recent = document.Recent();
  ASSERT_EQ(recent.size(), CalendarDocument::kRecentKept);
  EXPECT_EQ(recent[0], paths[5]);
  EXPECT_EQ(recent[1], paths[9]);
  EXPECT_EQ(std::count(recent.begin(), recent.end(), paths[5]), 1);
  EXPECT_EQ(recent.back(), paths[2]);  // c0 and c1 forgotten

  // Saved under a relative name, it is remembered by its absolute path.
  const QString was = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder_.path()));
  document.SaveTo("relative.velmora", velmora::SettingsFrom({}, 2027));
  QDir::setCurrent(was);
  EXPECT_EQ(document.Recent().front(), Path("relative.velmora"));
  EXPECT_EQ(document.File(), Path("relative.velmora"));
}

}  // namespace
