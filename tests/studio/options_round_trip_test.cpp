// velmora-print's command lines through the Studio: the settings made from
// each print what velmora-print prints from it, word for word at the same
// places, and a calendar file saved from them opens on the same settings.
#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "compose/calendar_file.h"
#include "compose/command_line.h"
#include "compose/option_values.h"
#include "compose/print_job.h"
#include "same_words.h"
#include "studio/studio_settings.h"

namespace {

using velmora::GivenOptions;
using velmora::Opt;

constexpr int kThisYear = 2027;

struct Line {
  const char* name;
  std::vector<std::string> words;  // DIR and PHOTO stand for the fixture's folder and photo
};

class RoundTrip : public ::testing::TestWithParam<Line> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(QDir(folder_.path()).mkdir("photos"));
    // Twelve photos of different shapes, one a month in name order.
    for (int month = 1; month <= 12; ++month) {
      QImage photo(40 + 10 * month, 60, QImage::Format_RGB32);
      photo.fill(QColor::fromHsv(month * 30 % 360, 200, 200));
      ASSERT_TRUE(
          photo.save(folder_.filePath(QString("photos/%1.png").arg(month, 2, 10, QChar('0')))));
    }
  }

  // The words as a shell gives them to velmora-print, read as it reads them.
  GivenOptions Read(const std::vector<std::string>& words) const {
    QStringList arguments{"velmora-print"};
    for (std::string word : words) {
      if (word == "DIR") word = folder_.filePath("photos").toStdString();
      const auto photo = word.find("PHOTO");
      if (photo != std::string::npos) {
        word.replace(photo, 5, folder_.filePath("photos/05.png").toStdString());
      }
      arguments << QString::fromStdString(word);
    }
    std::FILE* quiet = std::tmpfile();
    const velmora::ReadLine line =
        velmora::ReadCommandLine({"velmora-print", "", "", true, false, nullptr, velmora::ValuesOf},
                                 arguments, quiet, quiet);
    std::fclose(quiet);
    EXPECT_FALSE(line.Exit.has_value()) << "velmora-print refuses the line";
    return line.Options;
  }

  // The PDF the options print, as velmora-print prints it.
  std::string Printed(GivenOptions options, const std::string& name) const {
    const std::string path = folder_.filePath(QString::fromStdString(name)).toStdString();
    options.Set(Opt::Output, path);
    velmora::PrintRun run;
    run.ThisYear = kThisYear;
    run.Warn = [](const std::string&) {};  // a small photo's warning: the same on both
    velmora::PrintFromOptions(options, run);
    return path;
  }

  QTemporaryDir folder_;
};

TEST_P(RoundTrip, TheStudiosSettingsPrintWhatVelmoraPrintDoes) {
  const GivenOptions given = Read(GetParam().words);
  // As the window shows them: the settings, over the options it has no
  // setting for.
  const velmora::StudioSettings settings = velmora::SettingsFrom(given, kThisYear);
  const GivenOptions studio = velmora::OptionsFrom(settings, given);

  const velmora::PrintJob printJob = velmora::ComposePrintJob(given, kThisYear);
  velmora::PrintJob studioJob;
  ASSERT_NO_THROW(studioJob = velmora::ComposePrintJob(studio, kThisYear))
      << velmora::CommandLineFor(studio);
  EXPECT_EQ(velmora::SheetNames(studioJob), velmora::SheetNames(printJob));
  EXPECT_EQ(studioJob.Paper, printJob.Paper);
  EXPECT_EQ(studioJob.Landscape, printJob.Landscape);
  EXPECT_EQ(studioJob.Shop, printJob.Shop);
  EXPECT_EQ(velmora::test::WordsDiffer(Printed(studio, "studio.pdf"), Printed(given, "print.pdf")),
            "")
      << velmora::CommandLineFor(studio);

  // Saved as a calendar file and opened again: the same settings.
  const std::string file = folder_.filePath("saved.velmora").toStdString();
  velmora::WriteCalendarFile(file, studio);
  const velmora::CalendarFile opened = velmora::ReadCalendarFile(file);
  EXPECT_TRUE(opened.Warnings.empty());
  EXPECT_EQ(opened.Options, studio);
  EXPECT_EQ(velmora::SettingsFrom(opened.Options, kThisYear), settings);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, RoundTrip,
    ::testing::Values(
        Line{"PicturesWithoutKind", {"--pictures", "DIR"}},
        Line{"PicturesOfMarch", {"--pictures", "DIR", "-m", "3"}},
        Line{"APhotoForMay", {"-y", "2027", "--picture", "5=PHOTO"}},
        Line{"APhotoOfFebruaryInASchoolYear",
             {"--style", "wall", "--start", "2027-09", "--picture", "2028-02=PHOTO", "--focus",
              "2028-02=0.5,0", "-m", "6"}},
        Line{"PlannerOfASchoolYear",
             {"--style", "planner", "-y", "2027", "--holidays-for", "DE-BY", "--start", "2027-09"}},
        Line{
            "WallWithHebrewDaysAndTheMoon",
            {"--style", "wall", "-y", "2027", "-m", "10", "--second-calendar", "hebrew", "--moon"}},
        Line{"WallWithKoreanDays",
             {"--style", "wall", "-y", "2027", "-m", "2", "--second-calendar", "dangi"}},
        Line{"GermanMonthWithWeekNumbers",
             {"-y", "2027", "--kind", "month", "--week-numbers", "--locale", "de_DE", "-m", "2"}},
        Line{"ACoverAndItsTitle", {"-y", "2027", "--cover", "PHOTO", "--title", "Ours", "-m", "1"}},
        Line{"AStyleInCapitals", {"--style", "Wall", "-y", "2027", "-m", "4"}},
        Line{"ForAPrintShop",
             {"--style", "wall", "-y", "2027", "-m", "6", "--paper", "Letter", "--bleed", "3",
              "--marks", "--binding", "top"}},
        Line{"AClassicYearOnA3", {"-y", "2028", "--paper", "A3", "--landscape"}}),
    [](const ::testing::TestParamInfo<Line>& info) { return std::string(info.param.name); });

}  // namespace
