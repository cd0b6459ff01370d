// The calendar as a file: read with its paths made whole, refused naming the
// file, the line and the key, written back so that it reads the same, and
// overridden by the options given beside --calendar.
#include "compose/calendar_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "compose/option_values.h"
#include "engine/failure.h"
#include "support/failing_files.h"
#include "support/temp_folder.h"

namespace {

using velmora::GivenOptions;
using velmora::Opt;

TEST(CalendarFile, ReadsOptionsWithPathsFromItsFolder) {
  TempFolder folder;
  folder.Write("family.velmora", R"({
  "year": "2027",
  "style": "wall",
  "week-numbers": true,
  "landscape": false,
  "holidays": ["se.ics", "/etc/other.ics"],
  "events": "family.ics",
  "made-by-a-newer-version": 3
})");
  const velmora::CalendarFile file = velmora::ReadCalendarFile(folder.File("family.velmora"));
  // A true switch becomes an option with one empty value, and a false one is left out. Relative
  // paths are joined to the file's folder, while absolute ones stay as written.
  EXPECT_EQ(file.Options, (GivenOptions{{Opt::Year, {"2027"}},
                                        {Opt::Style, {"wall"}},
                                        {Opt::WeekNumbers, {""}},
                                        {Opt::Holidays, {folder.File("se.ics"), "/etc/other.ics"}},
                                        {Opt::Events, {folder.File("family.ics")}}}));
  ASSERT_EQ(file.Warnings.size(), 1u);
  EXPECT_EQ(file.Warnings[0], folder.File("family.velmora") +
                                  ":8: \"made-by-a-newer-version\" is no setting of a calendar; "
                                  "passed over");
}

// One refused file: the name of the test instance, the file's text, and the message expected after
// the path.
struct BadFile {
  const char* name;
  const char* text;
  const char* says;  // after the file's path
};

class RefusedFile : public ::testing::TestWithParam<BadFile> {};

// Every refusal throws EPlatformError with a message of the file's path followed by the line and
// the reason.
TEST_P(RefusedFile, NamingTheFileTheLineAndTheKey) {
  TempFolder folder;
  folder.Write("bad.velmora", GetParam().text);
  try {
    velmora::ReadCalendarFile(folder.File("bad.velmora"));
    FAIL() << "it was read";
  } catch (const EPlatformError& failure) {
    EXPECT_EQ(std::string(failure.what()), folder.File("bad.velmora") + GetParam().says);
  }
}

INSTANTIATE_TEST_SUITE_P(
    CalendarFile, RefusedFile,
    ::testing::Values(
        BadFile{"NotJson", "{\n  \"year\": 2027,,\n}",
                ":2: not a calendar file: "
                "unterminated object"},
        BadFile{"NotAnObject", "[\"year\"]", ":1: not a calendar file: the file is no JSON object"},
        BadFile{"ANumberForAString", "{\n\"style\": \"wall\",\n\"year\": 2027\n}",
                ":3: \"year\" takes a string"},
        BadFile{"AStringForASwitch", "{\"week-numbers\": \"yes\"}",
                ":1: \"week-numbers\" takes true or false"},
        BadFile{"NumbersInAList", "{\n\"holidays\": [1, 2]\n}",
                ":2: \"holidays\" takes an array of strings"},
        BadFile{"AListForOneValue", "{\"year\": [\"2027\"]}", ":1: \"year\" takes a string"}),
    [](const auto& info) { return info.param.name; });

TEST(CalendarFile, WrittenAsItReadsBack) {
  TempFolder folder;
  const GivenOptions options{{Opt::Year, {"2027"}},
                             {Opt::Style, {"wall"}},
                             {Opt::WeekNumbers, {""}},
                             {Opt::Events, {folder.File("family.ics"), "/elsewhere/work.ics"}},
                             {Opt::Output, {"calendar.pdf"}}};
  // The options are stored as JSON in the given file.
  velmora::WriteCalendarFile(folder.File("c.velmora"), options);
  const std::string text = folder.Read("c.velmora");
  // Inside its folder a path is written relative; the print's own output is not kept.
  EXPECT_NE(text.find("\"family.ics\""), std::string::npos) << text;
  EXPECT_EQ(text.find("calendar.pdf"), std::string::npos) << text;
  // Output is dropped on writing, so all the rest must read back unchanged, with paths made
  // absolute again.
  GivenOptions expected = options;
  expected.Clear(Opt::Output);
  EXPECT_EQ(velmora::ReadCalendarFile(folder.File("c.velmora")).Options, expected);
}

// A month's photo keeps its month through the file, a place of the run or a
// calendar month, its path relative to the file's folder; a file whose name
// holds "=" is a name, not a month's.
TEST(CalendarFile, MonthsPhotosKeepTheirMonths) {
  TempFolder folder;
  // Month keys stay in front while the path after them is made relative. "a=b.jpg" carries no
  // month key, so its whole value is the path.
  const GivenOptions options{
      {Opt::Style, {"wall"}},
      {Opt::Picture,
       {"3=" + folder.File("dog.jpg"), "2027-03=" + folder.File("photos/cat.jpg"),
        "2028-01=/elsewhere/snow.jpg", folder.File("a=b.jpg")}},
      {Opt::Focus, {"2027-03=0.5,0", "3=1,1"}},
      {Opt::Zoom, {"cover=2"}}};
  velmora::WriteCalendarFile(folder.File("c.velmora"), options);
  const std::string text = folder.Read("c.velmora");
  for (const char* written :
       {"\"3=dog.jpg\"", "\"2027-03=photos/cat.jpg\"", "\"2028-01=/elsewhere/snow.jpg\"",
        "\"a=b.jpg\"", "\"2027-03=0.5,0\""}) {
    EXPECT_NE(text.find(written), std::string::npos) << written << " in " << text;
  }
  // Read back, every path is absolute again and every key is in its place, giving the same
  // options.
  EXPECT_EQ(velmora::ReadCalendarFile(folder.File("c.velmora")).Options, options);
}

TEST(CalendarFile, AFailedWriteLeavesTheOldFileWhole) {
  TempFolder folder;
  folder.Write("c.velmora", "{\"year\": \"2026\"}");
  // Makes write calls fail with ENOSPC, the error of a full disk.
  FailingFiles full(FailingFiles::Call::Write, ENOSPC);
  EXPECT_THROW(velmora::WriteCalendarFile(folder.File("c.velmora"), {{Opt::Year, {"2027"}}}, full),
               EPlatformError);
  // The old text is still there after the failed write.
  EXPECT_EQ(folder.Read("c.velmora"), "{\"year\": \"2026\"}");
}

TEST(CalendarFile, OptionsBesideItReplaceItsOwn) {
  TempFolder folder;
  folder.Write("c.velmora", R"({"year": "2027", "events": ["a.ics", "b.ics"], "style": "wall"})");
  std::vector<std::string> warnings;
  // An option given beside --calendar replaces the file's value whole, so "events" loses both
  // a.ics and b.ics. Style, not given, is kept, and the calendar option itself is not in the
  // result.
  const GivenOptions merged =
      velmora::WithCalendarFile({{Opt::Calendar, {folder.File("c.velmora")}},
                                 {Opt::Events, {"c.ics"}},
                                 {Opt::Year, {"2030"}}},
                                warnings);
  EXPECT_EQ(merged, (GivenOptions{
                        {Opt::Year, {"2030"}}, {Opt::Style, {"wall"}}, {Opt::Events, {"c.ics"}}}));
  EXPECT_TRUE(warnings.empty());
}

// A calendar file may come from anyone: what it names outside its folder
// (a link inside that points out too) is read only with --calendar-trust,
// and refused naming each path; options beside it that replace those
// values leave nothing to trust.
TEST(CalendarFile, FilesItNamesOutsideItsFolderNeedTrust) {
  TempFolder folder;
  // A subfolder "shared" holds the calendar file and a link that points to a file one level up.
  ASSERT_EQ(mkdir(folder.File("shared").c_str(), 0700), 0);
  folder.Write("private.png", "");
  ASSERT_EQ(symlink("../private.png", folder.File("shared/link.png").c_str()), 0);
  folder.Write("shared/c.velmora", R"({"months-file": "/etc/passwd",
    "events": ["in.ics", "../up.ics"], "picture": ["3=link.png", "4=dog.png"]})");
  const std::string file = folder.File("shared/c.velmora");
  // Outside lists, resolved, the ".." path, the absolute path and the path of the link that leads
  // out. in.ics and dog.png lie inside the folder and are not listed.
  EXPECT_EQ(velmora::ReadCalendarFile(file).Outside,
            (std::vector<std::string>{folder.File("up.ics"), "/etc/passwd",
                                      folder.File("shared/link.png")}));
  std::vector<std::string> warnings;
  try {
    // Without --calendar-trust the file is refused with a UsageError that names every outside path
    // and that option, but no inside path.
    velmora::WithCalendarFile({{Opt::Calendar, {file}}}, warnings);
    ADD_FAILURE() << "read without trust";
  } catch (const velmora::UsageError& refused) {
    const std::string what = refused.what();
    for (const std::string& named :
         {std::string("/etc/passwd"), folder.File("up.ics"), folder.File("shared/link.png"),
          std::string("--calendar-trust")}) {
      EXPECT_NE(what.find(named), std::string::npos) << named << " not in: " << what;
    }
    EXPECT_EQ(what.find("in.ics"), std::string::npos) << what;
  }
  const GivenOptions trusted =
      velmora::WithCalendarFile({{Opt::Calendar, {file}}, {Opt::CalendarTrust, {""}}}, warnings);
  EXPECT_EQ(trusted.Value(Opt::MonthsFile), "/etc/passwd");
  // The options given beside the file replace all three values that named outside paths, so
  // nothing is left to trust and the file is read without trust.
  EXPECT_NO_THROW(velmora::WithCalendarFile({{Opt::Calendar, {file}},
                                             {Opt::MonthsFile, {"m.txt"}},
                                             {Opt::Events, {"e.ics"}},
                                             {Opt::Picture, {"p.png"}}},
                                            warnings));
}

}  // namespace
