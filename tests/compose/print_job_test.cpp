// velmora-print's options composed into a job: what each option sets, and
// what is refused, alone or together.
#include "compose/print_job.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <tuple>

#include "compose/command_line.h"
#include "compose/event_notes.h"
#include "compose/option_values.h"
#include "output/picture.h"
#include "support/recording_printer.h"
#include "support/temp_folder.h"

namespace {

using velmora::GivenOptions;
using velmora::Opt;
using velmora::PrintJob;

// Passed to every ComposePrintJob call as the current year, so the defaults checked below (the
// year, the output calendar-2031.pdf, this year's run) stay fixed whenever the suite runs.
constexpr std::int32_t kThisYear = 2031;

// A compose case: the options as given, and a check run on the job they produce.
struct ComposeCase {
  const char* name;
  GivenOptions given;
  std::function<void(const PrintJob&)> check;
};

// Names the case in gtest's output.
void PrintTo(const ComposeCase& c, std::ostream* out) {
  *out << c.name;
}

class Composed : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(Composed, SetsWhatTheOptionsSay) {
  // Every option set here is one the composer accepts; a UsageError escaping from it fails the
  // case.
  GetParam().check(velmora::ComposePrintJob(GetParam().given, kThisYear));
}

INSTANTIATE_TEST_SUITE_P(
    Options, Composed,
    ::testing::Values(
        ComposeCase{"nothing given: this year's sheet as the window starts, into a PDF",
                    {},
                    [](const PrintJob& job) {
                      EXPECT_EQ(job.Spec.Year, kThisYear);
                      EXPECT_TRUE(job.Spec.YearOnPage);
                      EXPECT_EQ(job.Spec.Font.Name, "MS Sans Serif");
                      EXPECT_EQ(job.Spec.Font.Size, 8);
                      EXPECT_FALSE(job.Spec.Fit);
                      // The output file is named from the year, and the empty queue means the job
                      // prints to that file.
                      EXPECT_EQ(job.Output, "calendar-2031.pdf");
                      EXPECT_EQ(job.Queue, "");
                    }},
        ComposeCase{"a month calendar starts at three times the size",
                    {{Opt::Kind, {"month"}}, {Opt::Months, {"3,5"}}, {Opt::Year, {"2027"}}},
                    [](const PrintJob& job) {
                      EXPECT_FALSE(job.Spec.YearOnPage);
                      // 24 is three times the classic 8 points, so a month sheet starts larger
                      // when no font is given.
                      EXPECT_EQ(job.Spec.Font.Size, 24);
                      // --months 3,5 marks places 2 and 4; the brace list sets the first five
                      // entries and leaves the array's remaining entries false.
                      EXPECT_EQ(job.Spec.Months, (std::array<bool, velmora::kMostMonths>{
                                                     false, false, true, false, true}));
                      // --year 2027 also renames the default output.
                      EXPECT_EQ(job.Output, "calendar-2027.pdf");
                    }},
        ComposeCase{"a wall is a month a sheet, named as people write them",
                    {{Opt::Style, {"wall"}}, {Opt::PictureFit, {"contain"}}},
                    [](const PrintJob& job) {
                      EXPECT_EQ(job.Spec.Style, velmora::StyleKind::Wall);
                      EXPECT_FALSE(job.Spec.YearOnPage);
                      // contain turns the cover cropping off.
                      EXPECT_FALSE(job.Spec.PictureCover);
                      EXPECT_TRUE(job.Spec.Legend);
                      // Titles are zero-based, so index 2 is the third month; the wall writes it
                      // in mixed case, where the classic sheet gets the uppercase MARCH seen in
                      // the locale test.
                      EXPECT_EQ(job.Spec.Names.Titles[2], "March");
                      EXPECT_FALSE(job.Landscape);
                    }},
        ComposeCase{"the cover's photo is framed on a classic month calendar too",
                    {{Opt::Kind, {"month"}},
                     {Opt::Cover, {"c.jpg"}},
                     {Opt::Focus, {"cover=0.5,0"}},
                     {Opt::Zoom, {"cover=2"}}},
                    [](const PrintJob& job) {
                      // cover=0.5,0 splits at '=' into its target and two focus coordinates; the
                      // zoom's 2 goes to the same cover framing.
                      EXPECT_EQ(job.Spec.CoverFraming.Focus, (std::array<double, 2>{0.5, 0}));
                      EXPECT_EQ(job.Spec.CoverFraming.Zoom, 2);
                    }},
        ComposeCase{"a planner is the year on a landscape sheet unless upright",
                    {{Opt::Style, {"planner"}}, {Opt::WeekdayNames, {"long"}}},
                    [](const PrintJob& job) {
                      EXPECT_TRUE(job.Spec.YearOnPage);
                      // A planner turns the paper unless --portrait is given, as the next case
                      // shows.
                      EXPECT_TRUE(job.Landscape);
                      EXPECT_EQ(job.Spec.WeekdayNames, velmora::NameWidth::Long);
                    }},
        ComposeCase{"an upright planner",
                    {{Opt::Style, {"planner"}}, {Opt::Portrait, {""}}},
                    [](const PrintJob& job) { EXPECT_FALSE(job.Landscape); }},
        ComposeCase{"a right-to-left locale and its weekend",
                    {{Opt::Locale, {"ar_EG"}}},
                    [](const PrintJob& job) {
                      // ar_EG both reverses the writing direction and moves the weekend.
                      EXPECT_TRUE(job.Spec.Names.RightToLeft);
                      EXPECT_TRUE(job.Spec.Names.Weekend[5]);   // Friday
                      EXPECT_FALSE(job.Spec.Names.Weekend[0]);  // Sunday works
                    }},
        ComposeCase{"a fitted frame scales its type unless a font is given",
                    {{Opt::Size, {"fit"}}},
                    [](const PrintJob& job) { EXPECT_TRUE(job.Spec.FontFollowsFrame); }},
        ComposeCase{"a font given keeps its size in a fitted frame",
                    {{Opt::Size, {"fit"}}, {Opt::Font, {"Liberation Sans,10"}}},
                    [](const PrintJob& job) { EXPECT_FALSE(job.Spec.FontFollowsFrame); }},
        ComposeCase{"months or pictures alone mean month sheets",
                    {{Opt::Months, {"3"}}},
                    [](const PrintJob& job) { EXPECT_FALSE(job.Spec.YearOnPage); }},
        ComposeCase{
            "a font given wins over the month size",
            {{Opt::Kind, {"month"}}, {Opt::Font, {"Liberation Serif,20"}}, {Opt::Color, {"red"}}},
            [](const PrintJob& job) {
              EXPECT_EQ(job.Spec.Font.Name, "Liberation Serif");
              EXPECT_EQ(job.Spec.Font.Size, 20);
              // TColor keeps red in its lowest byte, so red is 0x0000FF.
              EXPECT_EQ(job.Spec.Font.Color, TColor{0x0000FF});
            }},
        ComposeCase{"a heading in the start font unless given",
                    {{Opt::Heading, {""}}, {Opt::HeadingColor, {"#102030"}}},
                    [](const PrintJob& job) {
                      ASSERT_TRUE(job.Spec.Heading.has_value());
                      // The heading's size falls back to the start font's 8 points.
                      EXPECT_EQ(job.Spec.Heading->Size, 8);
                      // #102030 has red 0x10, green 0x20 and blue 0x30; stored with red lowest it
                      // reads 0x302010.
                      EXPECT_EQ(job.Spec.Heading->Color, TColor{0x302010});
                    }},
        ComposeCase{"a locale's names, first day and paper; week numbers keep the first day",
                    {{Opt::Locale, {"de_DE"}}, {Opt::WeekNumbers, {""}}},
                    [](const PrintJob& job) {
                      EXPECT_EQ(job.Spec.Names.Titles[2], "März");
                      // WeekStart counts from Sunday as 0, so 1 is Monday for German;
                      // --week-numbers does not move it.
                      EXPECT_EQ(job.Spec.WeekStart, 1);
                      EXPECT_TRUE(job.Spec.WeekNumbers);
                      EXPECT_EQ(job.Paper, "A4");
                    }},
        ComposeCase{"the United States: Sunday first with week numbers, and Letter",
                    {{Opt::Style, {"wall"}}, {Opt::Locale, {"en_US"}}, {Opt::WeekNumbers, {""}}},
                    [](const PrintJob& job) {
                      // en_US keeps Sunday as 0 even with week numbers on, and its paper is Letter
                      // rather than A4.
                      EXPECT_EQ(job.Spec.WeekStart, 0);
                      EXPECT_TRUE(job.Spec.WeekNumbers);
                      EXPECT_EQ(job.Paper, "Letter");
                      EXPECT_EQ(job.Spec.Names.WeekHeader, "Wk");
                    }},
        ComposeCase{"Japanese: the year-month title, the week's name, the weekday colours",
                    {{Opt::Style, {"wall"}}, {Opt::Locale, {"ja_JP"}}},
                    [](const PrintJob& job) {
                      ASSERT_TRUE(job.Spec.Names.RunTitles.has_value());
                      const velmora::MonthTitle march = (*job.Spec.Names.RunTitles)[2];
                      // No --year is given, so the year in the title is the passed-in year with
                      // the locale's suffix.
                      EXPECT_EQ(march.Year, std::to_string(kThisYear) + "年");
                      EXPECT_EQ(march.Month, "3月");
                      EXPECT_TRUE(march.YearFirst);
                      EXPECT_EQ(job.Spec.Names.WeekHeader, "週");
                      EXPECT_TRUE(job.Spec.Names.DayColors[0].has_value());
                      EXPECT_TRUE(job.Spec.Names.DayColors[6].has_value());
                      // Sunday and Saturday have colours of their own, and they differ; a midweek
                      // day has none.
                      EXPECT_NE(*job.Spec.Names.DayColors[0], *job.Spec.Names.DayColors[6]);
                      EXPECT_FALSE(job.Spec.Names.DayColors[3].has_value());
                    }},
        ComposeCase{"a face for the wall, and a family alone for classic",
                    {{Opt::Style, {"wall"}}, {Opt::Font, {"DejaVu Serif"}}},
                    [](const PrintJob& job) {
                      EXPECT_EQ(job.Spec.StyleFace, "DejaVu Serif");
                      // StyleOf reads the face back from the spec, so the wall draws in the family
                      // given.
                      EXPECT_EQ(velmora::StyleOf(job.Spec).Face, "DejaVu Serif");
                    }},
        ComposeCase{"a legend unless left out",
                    {{Opt::Style, {"wall"}}, {Opt::NoLegend, {""}}},
                    [](const PrintJob& job) { EXPECT_FALSE(job.Spec.Legend); }},
        ComposeCase{"a family alone keeps the classic size",
                    {{Opt::Font, {"DejaVu Serif"}}},
                    [](const PrintJob& job) {
                      EXPECT_EQ(job.Spec.Font.Name, "DejaVu Serif");
                      EXPECT_EQ(job.Spec.Font.Size, 8);
                    }},
        ComposeCase{"the week start, the border, the fitted size and the title",
                    {{Opt::WeekStart, {"saturday"}},
                     {Opt::Border, {"heavy"}},
                     {Opt::Size, {"fit"}},
                     {Opt::NoYearInTitle, {""}}},
                    [](const PrintJob& job) {
                      EXPECT_EQ(job.Spec.WeekStart, 6);
                      // heavy is stored as border 2.
                      EXPECT_EQ(job.Spec.Border, 2);
                      EXPECT_TRUE(job.Spec.Fit);
                      EXPECT_FALSE(job.Spec.YearInTitle);
                    }},
        ComposeCase{"a queue with copies, its paper turned",
                    {{Opt::Printer, {"Office"}},
                     {Opt::Copies, {"3"}},
                     {Opt::Paper, {"A3"}},
                     {Opt::Landscape, {""}}},
                    [](const PrintJob& job) {
                      EXPECT_EQ(job.Queue, "Office");
                      EXPECT_EQ(job.Copies, 3);
                      // A printer queue leaves Output empty: the job goes to the queue, not to a
                      // file.
                      EXPECT_EQ(job.Output, "");
                      EXPECT_EQ(job.Paper, "A3");
                      EXPECT_TRUE(job.Landscape);
                    }},
        ComposeCase{"--start and --count: a wall from September for sixteen months",
                    {{Opt::Style, {"wall"}}, {Opt::Start, {"2027-09"}}, {Opt::MonthCount, {"16"}}},
                    [](const PrintJob& job) {
                      // The run starts at month 8 counted from 0, September, and holds 16 places.
                      EXPECT_EQ(job.Spec.Run(), (velmora::MonthRun{2027, 8, 16}));
                      // Each month's title carries its own year.
                      ASSERT_TRUE(job.Spec.Names.RunTitles.has_value());
                      const auto& titles = *job.Spec.Names.RunTitles;
                      // Titles follow the run, not the calendar year: place 4 is September plus
                      // four, January 2028, and place 15 is December 2028.
                      EXPECT_EQ(titles[0].Month, "September");
                      EXPECT_EQ(titles[0].Year, "2027");
                      EXPECT_EQ(titles[4].Month, "January");
                      EXPECT_EQ(titles[4].Year, "2028");
                      EXPECT_EQ(titles[15].Month, "December");
                      EXPECT_EQ(titles[15].Year, "2028");
                      // The literal is split after the escape so the digits of 2028 are not read
                      // as further hex digits of it, which would change the character.
                      EXPECT_EQ(velmora::RunYears(job.Spec),
                                "2027\xE2\x80\x93"
                                "2028");
                    }},
        ComposeCase{"a start alone means month sheets, and --months counts from it",
                    {{Opt::Start, {"2027-09"}}, {Opt::MonthCount, {"16"}}, {Opt::Months, {"13"}}},
                    [](const PrintJob& job) {
                      // --start alone makes month sheets; places count from September 2027, so
                      // --months 13 is place 12, September 2028, while the spec's Year stays the
                      // start year.
                      EXPECT_FALSE(job.Spec.YearOnPage);
                      EXPECT_EQ(job.Spec.Year, 2027);
                      EXPECT_FALSE(job.Spec.Months[0]);
                      EXPECT_TRUE(job.Spec.Months[12]);  // September 2028
                      // CalendarTitle names the single printed place in the classic uppercase
                      // form.
                      EXPECT_EQ(velmora::CalendarTitle(job), "SEPTEMBER 2028");
                    }},
        ComposeCase{"--start in the year given",
                    {{Opt::Style, {"planner"}}, {Opt::Year, {"2027"}}, {Opt::Start, {"2027-09"}}},
                    [](const PrintJob& job) {
                      // A start inside --year gives the planner a twelve-month run from that
                      // month, still on one page.
                      EXPECT_EQ(job.Spec.Run(), (velmora::MonthRun{2027, 8, 12}));
                      EXPECT_TRUE(job.Spec.YearOnPage);
                    }},
        ComposeCase{
            "a month's picture in the second year of a run",
            {{Opt::Style, {"wall"}}, {Opt::MonthCount, {"16"}}, {Opt::Picture, {"13=a.png"}}},
            [](const PrintJob& job) { EXPECT_EQ(job.Spec.Count, 16); }},
        ComposeCase{"a cover with its title means month sheets",
                    {{Opt::Cover, {"c.jpg"}}, {Opt::Title, {"Our year"}}},
                    [](const PrintJob& job) {
                      EXPECT_FALSE(job.Spec.YearOnPage);
                      EXPECT_EQ(job.Spec.Cover, "c.jpg");
                      EXPECT_EQ(job.Spec.CoverTitle, "Our year");
                      // Without --year or --start the cover's run is the passed-in year.
                      EXPECT_EQ(job.Spec.Run(), velmora::MonthRun::Year(kThisYear));
                    }},
        ComposeCase{"the last of a repeated option counts",
                    {{Opt::Year, {"2020", "2024"}}, {Opt::Dpi, {"150"}}},
                    [](const PrintJob& job) {
                      // Every value of a repeated option is kept; the composer takes the last, so
                      // 2024 and not 2020.
                      EXPECT_EQ(job.Spec.Year, 2024);
                      EXPECT_EQ(job.Spec.PictureDpi, 150);
                    }},
        ComposeCase{
            "a wall for a shop: the photo runs into the bleed, below the band",
            {{Opt::Style, {"wall"}},
             {Opt::Paper, {"A4"}},
             {Opt::Bleed, {"3"}},
             {Opt::Binding, {"top"}},
             {Opt::PictureBleed, {""}},
             {Opt::Marks, {""}}},
            [](const PrintJob& job) {
              // --binding top with no millimetres gets the hanger's band width, kHangerBindingMm;
              // the bleed's millimetres are kept as given.
              EXPECT_EQ(job.Shop.BleedMm, 3);
              EXPECT_EQ(job.Shop.Binding, velmora::BindingEdge::Top);
              EXPECT_EQ(job.Shop.BindingMm, velmora::kHangerBindingMm);
              EXPECT_TRUE(job.Shop.Marks);
              // ShopPageOf turns paper, bleed and band into dot rectangles, and the run-off
              // entries are checked against them.
              const velmora::ShopPage page = velmora::ShopPageOf(job);
              // Left and right to the bleed's edges, up to the band.
              EXPECT_NEAR(job.Spec.PictureRunOff[0], page.Content.Left - page.Bleed.Left, 1e-9);
              // Measured from the band's bottom rather than from the bleed's top, so the photo
              // stops below the band.
              EXPECT_NEAR(job.Spec.PictureRunOff[1], page.Content.Top - page.Band.Bottom(), 1e-9);
              EXPECT_NEAR(job.Spec.PictureRunOff[2], page.Bleed.Right() - page.Content.Right(),
                          1e-9);
              EXPECT_EQ(velmora::SheetNames(job).front(), "2031 \u00B7 January");
            }},
        ComposeCase{"no shop option: the printer's page, nothing runs off",
                    {{Opt::Style, {"wall"}}},
                    [](const PrintJob& job) {
                      // Without shop options the setup equals its default and all three run-offs
                      // are zero.
                      EXPECT_EQ(job.Shop, velmora::ShopSetup{});
                      EXPECT_EQ(job.Spec.PictureRunOff, (std::array<double, 3>{}));
                    }}));

// A refused case: options that must throw UsageError, and a fragment its message must contain.
struct RefusedCase {
  const char* name;
  GivenOptions given;
  const char* says;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.name;
}

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, WithAUsageErrorThatSaysWhy) {
  try {
    // Only UsageError is caught: any other exception escapes and gtest reports it, and a normal
    // return reaches FAIL.
    velmora::ComposePrintJob(GetParam().given, kThisYear);
    FAIL() << "composed";
  } catch (const velmora::UsageError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().says), std::string::npos) << error.what();
  }
}

// A picture for month 13 is refused with the default 12 places but accepted once --count 16 makes
// 16; numbered and calendar-month keys are checked against the run, and 13 or 00 is no month at
// all. A month's framing is only for the wall, whose pictures are cropped. --bleed 40 is past 10
// mm, --binding top:200 past 30 mm, and a bleed on a printer queue is refused because printers do
// not trim.
INSTANTIATE_TEST_SUITE_P(
    Options, Refused,
    ::testing::Values(
        RefusedCase{"a file and a queue",
                    {{Opt::Output, {"a.pdf"}}, {Opt::Printer, {"Office"}}},
                    "either --output or --printer"},
        RefusedCase{"a month past the calendar's",
                    {{Opt::Style, {"wall"}}, {Opt::Picture, {"13=a.jpg"}}},
                    "--picture 13=a.jpg: the calendar has 12 months"},
        RefusedCase{"a focus on a month past the run's",
                    {{Opt::Style, {"wall"}}, {Opt::MonthCount, {"6"}}, {Opt::Focus, {"7=0.5,0"}}},
                    "--focus 7=0.5,0: the calendar has 6 months"},
        RefusedCase{"a month's framing on the classic style, whose pictures are not cropped",
                    {{Opt::Kind, {"month"}}, {Opt::Zoom, {"2=2"}}},
                    "framed on --style wall"},
        RefusedCase{"a calendar month that is none",
                    {{Opt::Style, {"wall"}}, {Opt::Picture, {"2027-13=a.jpg"}}},
                    "--picture 2027-13=a.jpg: no month \"2027-13\""},
        RefusedCase{"a framing of a calendar month that is none",
                    {{Opt::Style, {"wall"}}, {Opt::Focus, {"2027-00=0.5,0"}}},
                    "--focus 2027-00=0.5,0: no month \"2027-00\""},
        RefusedCase{"a calendar month's framing on the classic style",
                    {{Opt::Kind, {"month"}}, {Opt::Zoom, {"2031-02=2"}}},
                    "framed on --style wall"},
        RefusedCase{"a month numbered 0",
                    {{Opt::Style, {"wall"}}, {Opt::Picture, {"0=a.jpg"}}},
                    "the months are numbered from 1"},
        RefusedCase{"one picture for all beside a folder",
                    {{Opt::Style, {"wall"}}, {Opt::Picture, {"a.jpg"}}, {Opt::Pictures, {"p"}}},
                    "give either --pictures or --picture FILE"},
        RefusedCase{"months of a year sheet",
                    {{Opt::Kind, {"year"}}, {Opt::Months, {"3"}}},
                    "--months is for --kind month"},
        RefusedCase{"a heading above months",
                    {{Opt::Kind, {"month"}}, {Opt::Heading, {""}}},
                    "--heading is for --kind year"},
        RefusedCase{"pictures on a year sheet",
                    {{Opt::Kind, {"year"}}, {Opt::Picture, {"a.png"}}},
                    "--picture is for --kind month or --style wall"},
        RefusedCase{"both kinds of pictures",
                    {{Opt::Kind, {"month"}}, {Opt::Picture, {"a.png"}}, {Opt::Pictures, {"dir"}}},
                    "either --pictures or --picture"},
        RefusedCase{"a size for the wall's face",
                    {{Opt::Style, {"wall"}}, {Opt::Font, {"DejaVu Serif,12"}}},
                    "is a family alone"},
        RefusedCase{"a colour that is none",
                    {{Opt::EventColor, {"nocolour"}}},
                    "--event-color takes a colour name"},
        RefusedCase{"an unknown locale", {{Opt::Locale, {"xx_YY"}}}, "unknown locale \"xx_YY\""},
        RefusedCase{"an unknown time zone",
                    {{Opt::Timezone, {"Mars/Base"}}},
                    "unknown time zone \"Mars/Base\""},
        RefusedCase{"a start that is no month",
                    {{Opt::Style, {"wall"}}, {Opt::Start, {"2027-9"}}},
                    "--start takes a month as YYYY-MM"},
        RefusedCase{"thirty months",
                    {{Opt::Style, {"wall"}}, {Opt::MonthCount, {"30"}}},
                    "--count takes a whole number from 1 to 24"},
        RefusedCase{"no months", {{Opt::Style, {"wall"}}, {Opt::MonthCount, {"0"}}}, "--count"},
        RefusedCase{"a start outside the year given",
                    {{Opt::Style, {"wall"}}, {Opt::Year, {"2026"}}, {Opt::Start, {"2027-09"}}},
                    "is not in --year 2026"},
        RefusedCase{"a run on the year sheet",
                    {{Opt::Kind, {"year"}}, {Opt::Start, {"2027-09"}}},
                    "--start is for --kind month"},
        RefusedCase{"a month past the run",
                    {{Opt::Style, {"wall"}}, {Opt::MonthCount, {"6"}}, {Opt::Months, {"7"}}},
                    "--months takes months 1 to 6"},
        RefusedCase{
            "a month's picture past the run",
            {{Opt::Style, {"wall"}}, {Opt::MonthCount, {"13"}}, {Opt::Picture, {"14=a.png"}}},
            "the calendar has 13 months"},
        RefusedCase{"a cover on the planner",
                    {{Opt::Style, {"planner"}}, {Opt::Cover, {"c.jpg"}}},
                    "--cover is for --kind month or --style wall, not --style planner"},
        RefusedCase{"a title without a cover",
                    {{Opt::Style, {"wall"}}, {Opt::Title, {"Ours"}}},
                    "--title is the cover's"},
        RefusedCase{"copies past the range",
                    {{Opt::Printer, {"Office"}}, {Opt::Copies, {"1000"}}},
                    "--copies"},
        RefusedCase{"a bleed on a printer",
                    {{Opt::Printer, {"Office"}}, {Opt::Bleed, {"3"}}},
                    "printers do not trim"},
        RefusedCase{"marks on an image", {{Opt::Output, {"a.png"}}, {Opt::Marks, {""}}}, "PDF"},
        RefusedCase{"saddle pages of an image",
                    {{Opt::Output, {"a.svg"}}, {Opt::Pages, {"saddle"}}},
                    "PDF"},
        RefusedCase{"a classic photo to the edge", {{Opt::PictureBleed, {""}}}, "--style wall"},
        RefusedCase{"another calendar on the planner",
                    {{Opt::Style, {"planner"}}, {Opt::SecondCalendar, {"dangi"}}},
                    "--second-calendar is for --kind month or --style wall, not --style planner"},
        RefusedCase{"another calendar on a year sheet",
                    {{Opt::SecondCalendar, {"hebrew"}}},
                    "--second-calendar is for --kind month or --style wall"},
        RefusedCase{"the moon in classic frames",
                    {{Opt::Kind, {"month"}}, {Opt::Moon, {""}}},
                    "--moon is for --style wall or planner, not classic"},
        RefusedCase{"a calendar nobody converts",
                    {{Opt::Style, {"wall"}}, {Opt::SecondCalendar, {"mayan"}}},
                    "islamic-umalqura, persian, chinese, dangi"},
        RefusedCase{"a bleed past 10 mm", {{Opt::Bleed, {"40"}}}, "0 to 10"},
        RefusedCase{"a band past 30 mm", {{Opt::Binding, {"top:200"}}}, "--binding"}));

// Measures that depend on the paper are refused once it is known.
TEST(JobPrinter, RefusesASafeMarginOfHalfThePaper) {
  // The composer accepts a 74 mm safe margin; only ShopPageOf, which knows A5's 148 mm width,
  // refuses it, since two such margins leave 148 - 2 × 74 = 0 mm, while 73 leaves 2 mm and passes.
  PrintJob job = velmora::ComposePrintJob(
      {{Opt::Paper, {"A5"}}, {Opt::Safe, {"74"}}, {Opt::Output, {"a.pdf"}}}, kThisYear);
  EXPECT_THROW(velmora::ShopPageOf(job), velmora::UsageError);  // A5 is 148 mm wide
  job.Shop.SafeMm = 73;
  EXPECT_NO_THROW(velmora::ShopPageOf(job));
}

// With no --locale the user's locale gives the names and the first day, as
// cal(1) does; C and English keep the calendar's own.
TEST(Composed, TheUsersLocaleUnlessEnglish) {
  const struct {
    const char* locale;
    const char* march;
    std::int32_t weekStart;
  } cases[] = {
      {"de_DE.UTF-8", "März", 1}, {"fr_FR.UTF-8@euro", "Mars", 1}, {"en_GB.UTF-8", "MARCH", 0},
      {"en_US", "MARCH", 0},      {"C.UTF-8", "MARCH", 0},         {"POSIX", "MARCH", 0},
      {"", "MARCH", 0},
  };
  // The third argument stands for the user's locale; it gives the names and the week start unless
  // it is English, C, POSIX or empty, which keep the uppercase English names and Sunday. fr_FR's
  // codeset and @euro modifier do not stop it being recognised.
  for (const auto& c : cases) {
    const PrintJob job = velmora::ComposePrintJob({}, kThisYear, c.locale);
    EXPECT_EQ(job.Spec.Names.Titles[2], c.march) << c.locale;
    EXPECT_EQ(job.Spec.WeekStart, c.weekStart) << c.locale;
  }
  // --locale wins over the user's.
  const PrintJob chosen = velmora::ComposePrintJob({{Opt::Locale, {"it_IT"}}}, kThisYear, "de_DE");
  EXPECT_EQ(chosen.Spec.Names.Titles[2], "Marzo");
}

// Checked on a page of 8 by 10.6 inches at 600 dots per inch.
TEST(JobChecks, AFrameTooLargeIsRefusedAndAFontTooLargeOrMissingIsTold) {
  RecordingPrinter printer({{"Office Laser"}}, 0);
  // Each check composes afresh and returns CheckJob's messages; a frame too large throws instead
  // of returning.
  const auto check = [&](const GivenOptions& given) {
    return velmora::CheckJob(velmora::ComposePrintJob(given, kThisYear), printer);
  };
  EXPECT_TRUE(check({}).empty());
  // Three frames across and four down: 3 × 2.625 = 7.875 inches and 4 × 2.625 = 10.5, inside 8 by
  // 10.6.
  EXPECT_TRUE(check({{Opt::Size, {"2.625,2.625"}}}).empty());  // 7.875 by 10.5 inches
  try {
    check({{Opt::Size, {"20,20"}}});
    ADD_FAILURE() << "a frame of 20 by 20 inches was taken";
  } catch (const velmora::UsageError& error) {
    // The message offers the largest frame that fits, the same 2.625 square as above.
    EXPECT_EQ(std::string(error.what()),
              "--size 20,20 does not fit the paper's printable area; the largest that fits is "
              "2.625,2.625");
  }
  // 2.6875 is one sixteenth more: 3 × 2.6875 = 8.0625 inches, past the 8-inch width.
  EXPECT_THROW(check({{Opt::Size, {"2.6875,1"}}}), velmora::UsageError);
  // A font too large is told, not refused; 2,1.5 inches is the default frame the message names.
  EXPECT_EQ(check({{Opt::Font, {"Liberation Sans,40"}}}),
            std::vector<std::string>{"the font's 40 points are too large for a frame of 2,1.5 "
                                     "inches: the month runs over it"});
  const auto missing = check({{Opt::Font, {"No Such Face Anywhere,8"}}});
  ASSERT_EQ(missing.size(), 1u);
  // Only the start of the message is fixed; what follows the opening quote is left unchecked.
  EXPECT_EQ(missing[0].rfind("there is no font \"No Such Face Anywhere\"; \"", 0), 0u)
      << missing[0];
  EXPECT_TRUE(check({{Opt::Font, {"MS Sans Serif,8"}}}).empty());  // it has its stand-in
}

// With a heading, a fitted year keeps the heading's line free above it.
TEST(JobChecks, AFittedYearLeavesRoomForItsHeading) {
  // 6360 dots is 10.6 inches and 4800 is 8 inches at 600 dpi, the page the check above uses.
  const std::int32_t page = 6360, dpi = 600;
  PrintJob job = velmora::ComposePrintJob({{Opt::Size, {"fit"}}}, kThisYear);
  // The year is fitted twice, without and with a 36-point heading; the heading has to take height
  // from the frames.
  const auto plain = velmora::LargestFrameFor(job.Spec, 4800, page, dpi, dpi);
  job.Spec.Heading = velmora::CalendarFont{"Liberation Sans", 36, std::nullopt};
  const auto headed = velmora::LargestFrameFor(job.Spec, 4800, page, dpi, dpi);
  EXPECT_LT(headed.Height, plain.Height);
  // The block is centred: the heading's line (36 pt is 300 dots) must fit
  // above it.
  const std::int32_t block = 4 * (headed.Height * 625 / 100 * dpi / 100);
  // Half of what the centred block leaves must hold the heading's line.
  EXPECT_GE((page - block) / 2, 300);
}

TEST(JobPrinter, RefusesAnUnknownFileTypeOrPaper) {
  // A default job with only the output and then the paper changed: an unknown extension is
  // refused, then an unknown paper with a known extension.
  PrintJob job;
  job.Output = "calendar.doc";
  EXPECT_THROW(velmora::MakeJobPrinter(job, {}, velmora::SystemFiles(), velmora::SystemCups()),
               velmora::UsageError);
  job.Output = "calendar.pdf";
  job.Paper = "B9";
  EXPECT_THROW(velmora::MakeJobPrinter(job, {}, velmora::SystemFiles(), velmora::SystemCups()),
               velmora::UsageError);
}

// A 4 by 3 blue PNG, enough for the image reader; the ASSERT returns only from this helper, so the
// calling test carries on after a failed save.
void WriteImage(const std::string& path) {
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG"));
}

TEST(JobFiles, PicturesNamedByMonthGoToTheirMonths) {
  TempFolder folder;
  // Written out of order: the number in a name, not the order of writing, picks the month, so 01
  // goes to place 0 and 12 to place 11.
  for (const char* name : {"03.png", "12.png", "01.png"}) WriteImage(folder.File(name));
  const GivenOptions given{{Opt::Kind, {"month"}}, {Opt::Pictures, {folder.Path()}}};
  PrintJob job = velmora::ComposePrintJob(given, kThisYear);
  // ReadJobFiles fills the spec the composer made, so it has to follow ComposePrintJob.
  velmora::ReadJobFiles(given, velmora::ImageFiles(), job.Spec);
  EXPECT_EQ(job.Spec.Pictures[0], folder.File("01.png"));
  // There is no 02.png, so place 1 stays empty.
  EXPECT_EQ(job.Spec.Pictures[1], "");
  EXPECT_EQ(job.Spec.Pictures[2], folder.File("03.png"));
  EXPECT_EQ(job.Spec.Pictures[11], folder.File("12.png"));
}

// A month's own picture replaces the folder's; the other months keep theirs.
TEST(JobFiles, AMonthsOwnPictureReplacesTheFolders) {
  TempFolder folder;
  // Four files without month numbers go to months 1 to 4 in order.
  for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) WriteImage(folder.File(name));
  TempFolder own;
  WriteImage(own.File("dog.png"));
  // A name holding '=' still works: the value splits at the first '='.
  WriteImage(own.File("bottle=1.png"));
  const GivenOptions given{
      {Opt::Style, {"wall"}},
      {Opt::Pictures, {folder.Path()}},
      {Opt::Picture, {"2=" + own.File("dog.png"), "6=" + own.File("bottle=1.png")}}};
  PrintJob job = velmora::ComposePrintJob(given, kThisYear);
  const auto warnings = velmora::ReadJobFiles(given, velmora::ImageFiles(), job.Spec);
  EXPECT_EQ(job.Spec.Pictures[0], folder.File("a.png"));
  // Month 2's own photo replaces b.png without shifting the folder's others: c.png stays on month
  // 3.
  EXPECT_EQ(job.Spec.Pictures[1], own.File("dog.png"));
  EXPECT_EQ(job.Spec.Pictures[2], folder.File("c.png"));
  EXPECT_EQ(job.Spec.Pictures[5], own.File("bottle=1.png"));
  // The folder has only four photos, so month 7 gets none.
  EXPECT_EQ(job.Spec.Pictures[6], "");
  // Months 5 and 7 to 12 have none; 6 has its own.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("months 5, 7, 8, 9, 10, 11, 12 are printed without one"),
            std::string::npos)
      << warnings[0];
}

// The Studio keeps a month's framing when its photo is taken away: such a
// framing is told and left out, and one for a month not printed is not.
TEST(JobFiles, FramingsGoToTheirPlacesOrAreToldWithoutAPhoto) {
  TempFolder own;
  WriteImage(own.File("dog.png"));
  // Months 1 to 4 are printed and only month 2 has a photo, so only its framing is kept; months 3
  // and 4 and the cover are told, and month 6, not printed, is dropped without a word.
  const GivenOptions given{{Opt::Style, {"wall"}},
                           {Opt::Months, {"1-4"}},
                           {Opt::Picture, {"2=" + own.File("dog.png")}},
                           {Opt::Focus, {"2=0.5,0", "3=0.5,1", "6=0,0", "cover=1,1"}},
                           {Opt::Zoom, {"2=1.5", "4=2"}}};
  PrintJob job = velmora::ComposePrintJob(given, kThisYear);
  const auto warnings = velmora::ReadJobFiles(given, velmora::ImageFiles(), job.Spec);
  EXPECT_EQ(job.Spec.Framing[1].Focus, (std::array<double, 2>{0.5, 0}));
  EXPECT_EQ(job.Spec.Framing[1].Zoom, 1.5);
  // Places 0, 2 and 3 keep the default framing.
  for (const std::size_t place : {0u, 2u, 3u}) {
    EXPECT_EQ(job.Spec.Framing[place], velmora::PictureFraming{}) << place;
  }
  EXPECT_EQ(job.Spec.CoverFraming, velmora::PictureFraming{});
  // Told in option order: the --focus values first, then the --zoom ones.
  const std::vector<std::string> told{
      "--focus 3=0.5,1: month 3 has no photo; left out",
      "--focus cover=1,1: the calendar has no cover photo; left out",
      "--zoom 4=2: month 4 has no photo; left out"};
  EXPECT_EQ(warnings, told);
}

// A photo given to a calendar month, and its framing, stay on that month
// wherever the run starts; a month the run does not hold is told and left
// out, its file not read.
TEST(JobFiles, APhotoOfACalendarMonthStaysOnItsMonth) {
  TempFolder own;
  WriteImage(own.File("march.png"));
  // Keyed by calendar month, not by place, so it follows March 2027 into whichever place a run
  // gives it.
  const std::string march = "2027-03=" + own.File("march.png");
  // 2026-09 for 16 months reaches December 2027 and so holds March; 2027-04 for 12 ends at
  // 2028-03, the same month a year late, so picture and focus are both told and left out.
  const struct {
    const char* start;
    const char* count;
    const char* sheet;  // that shows the photo; "" for none
    std::vector<std::string> told;
  } cases[] = {
      {"2027-01", "12", "2027 \u00B7 March", {}},
      {"2027-02", "12", "2027 \u00B7 March", {}},
      {"2026-09", "16", "2027 \u00B7 March", {}},
      {"2027-04",
       "12",
       "",
       {"--picture " + march +
            ": 2027-03 is not among the calendar's months (2027-04 to 2028-03); left out",
        "--focus 2027-03=0.5,0: 2027-03 is not among the calendar's months (2027-04 to "
        "2028-03); left out"}},
      {"2027-03", "1", "2027 \u00B7 March", {}},
      {"2027-04",
       "1",
       "",
       {"--picture " + march + ": 2027-03 is not among the calendar's months (2027-04); left out",
        "--focus 2027-03=0.5,0: 2027-03 is not among the calendar's months (2027-04); left out"}},
  };
  for (const auto& c : cases) {
    const GivenOptions given{{Opt::Style, {"wall"}},
                             {Opt::Start, {c.start}},
                             {Opt::MonthCount, {c.count}},
                             {Opt::Picture, {march}},
                             {Opt::Focus, {"2027-03=0.5,0"}}};
    PrintJob job = velmora::ComposePrintJob(given, kThisYear);
    const auto warnings = velmora::ReadJobFiles(given, velmora::ImageFiles(), job.Spec);
    const std::vector<std::string> names = velmora::SheetNames(job);
    const std::vector<std::string> pictures = velmora::SheetPictures(job.Spec);
    // SheetNames and SheetPictures run in step, one entry per sheet.
    ASSERT_EQ(names.size(), pictures.size()) << c.start;
    for (std::size_t sheet = 0; sheet < names.size(); ++sheet) {
      EXPECT_EQ(pictures[sheet], names[sheet] == c.sheet ? own.File("march.png") : "")
          << c.start << " " << names[sheet];
    }
    // PlaceOf takes a year and a zero-based month; when the run lacks March 2027 no place may
    // carry a focus, so the value must match none of 0 to Count - 1.
    const std::int32_t place = job.Spec.Run().PlaceOf(2027, 2);
    for (std::int32_t at = 0; at < job.Spec.Count; ++at) {
      EXPECT_EQ(job.Spec.Framing[static_cast<std::size_t>(at)].Focus.has_value(), at == place)
          << c.start << " place " << at;
    }
    EXPECT_EQ(warnings, c.told) << c.start << " " << c.count;
  }
}

// Of a run, files named 01 to 24 are the places': 13 is the 13th month.
TEST(JobFiles, PicturesNamedByPlaceInARun) {
  TempFolder folder;
  // In a run a number names a place, not a calendar month: 13 is place 12, September 2028.
  for (const char* name : {"01.png", "04.png", "13.png", "16.png"}) WriteImage(folder.File(name));
  const GivenOptions given{{Opt::Style, {"wall"}},
                           {Opt::Start, {"2027-09"}},
                           {Opt::MonthCount, {"16"}},
                           {Opt::Pictures, {folder.Path()}}};
  PrintJob job = velmora::ComposePrintJob(given, kThisYear);
  const auto warnings = velmora::ReadJobFiles(given, velmora::ImageFiles(), job.Spec);
  EXPECT_EQ(job.Spec.Pictures[0], folder.File("01.png"));   // September 2027
  EXPECT_EQ(job.Spec.Pictures[3], folder.File("04.png"));   // December 2027
  EXPECT_EQ(job.Spec.Pictures[12], folder.File("13.png"));  // September 2028
  EXPECT_EQ(job.Spec.Pictures[15], folder.File("16.png"));  // December 2028
  ASSERT_EQ(warnings.size(), 1u);
  // Places 2, 3, 5 to 12, 14 and 15 have no file, and all sixteen are printed, so all of them are
  // listed.
  EXPECT_NE(warnings[0].find("months 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15 are printed"),
            std::string::npos)
      << warnings[0];
}

TEST(JobFiles, ImageSheetsAreNamedByYearAndMonthAfterTheCover) {
  // SheetFileNames gives image sheets year-month names with the cover first; November 2027 for
  // three months reaches January 2028, and a year on one sheet gets no names.
  const struct {
    GivenOptions given;
    std::vector<std::string> names;
  } cases[] = {
      {{{Opt::Kind, {"month"}}, {Opt::Year, {"2027"}}, {Opt::Months, {"3,11"}}},
       {"2027-03", "2027-11"}},
      {{{Opt::Style, {"wall"}},
        {Opt::Start, {"2027-11"}},
        {Opt::MonthCount, {"3"}},
        {Opt::Cover, {"c.jpg"}}},
       {"cover", "2027-11", "2027-12", "2028-01"}},
      {{{Opt::Year, {"2027"}}}, {}},  // one sheet of the year
  };
  for (const auto& c : cases) {
    EXPECT_EQ(velmora::SheetFileNames(velmora::ComposePrintJob(c.given, kThisYear).Spec), c.names);
  }
}

// The shop check reads each sheet's name beside its photo: the cover's photo
// on the cover, each month's on its month, in a run across two years.
TEST(JobFiles, EachSheetsPhotoStandsBesideItsName) {
  PrintJob job = velmora::ComposePrintJob({{Opt::Style, {"wall"}},
                                           {Opt::Start, {"2027-11"}},
                                           {Opt::MonthCount, {"3"}},
                                           {Opt::Months, {"1,3"}},
                                           {Opt::Cover, {"c.jpg"}}},
                                          kThisYear);
  // Places 0 and 1 are November and December 2027; December is not among --months 1,3, so its
  // photo shows on no sheet.
  job.Spec.Pictures[0] = "nov.jpg";
  job.Spec.Pictures[1] = "dec.jpg";  // a month not printed
  const std::vector<std::string> names = velmora::SheetNames(job);
  const std::vector<std::string> photos = velmora::SheetPictures(job.Spec);
  // The run spans two years, so the cover is named by both; places 1 and 3 name November 2027 and
  // January 2028.
  EXPECT_EQ(names,
            (std::vector<std::string>{"2027–2028 · Cover", "2027 · November", "2028 · January"}));
  // January has no photo, so its entry is empty but kept, in step with the names.
  EXPECT_EQ(photos, (std::vector<std::string>{"c.jpg", "nov.jpg", ""}));
  job.Spec.Cover.clear();
  // With the cover cleared its entry is gone and the months move up.
  EXPECT_EQ(velmora::SheetPictures(job.Spec), (std::vector<std::string>{"nov.jpg", ""}));
  // A planner has no photo sheets.
  EXPECT_TRUE(
      velmora::SheetPictures(velmora::ComposePrintJob({{Opt::Style, {"planner"}}}, kThisYear).Spec)
          .empty());
}

// A camera's folder: photos with sidecars, a thumbnail cache, a hidden file
// and notes. The k-th photo is month k's, whichever months are printed.
TEST(JobFiles, ACameraFolderGivesTheKthPhotoToTheKthMonth) {
  TempFolder folder;
  // Odd numbers get .JPG and even ones .png, so both cases of extension and both formats are read;
  // each photo has an .xmp sidecar beside it.
  for (int i = 1; i <= 7; ++i) {
    const std::string stem = "IMG_000" + std::to_string(i);
    WriteImage(folder.File(stem + (i % 2 ? ".JPG" : ".png")));
    folder.Write(stem + ".xmp", "<x:xmpmeta/>");
  }
  // None of these three counts as a photo: the warning's count of seven shows they were passed
  // over.
  folder.Write("Thumbs.db", "not an image");
  folder.Write(".hidden.jpg", "not an image either");
  folder.Write("notes.txt", "holiday photos");
  // Photo k goes to month k: months 3 and 6 get IMG_0003 and IMG_0006, month 9 finds no ninth
  // photo, and month 1, not printed, gets nothing though IMG_0001 exists.
  const GivenOptions given{{Opt::Months, {"3,6,9"}}, {Opt::Pictures, {folder.Path()}}};
  PrintJob job = velmora::ComposePrintJob(given, kThisYear);
  const auto warnings = velmora::ReadJobFiles(given, velmora::ImageFiles(), job.Spec);
  EXPECT_EQ(job.Spec.Pictures[2], folder.File("IMG_0003.JPG"));
  EXPECT_EQ(job.Spec.Pictures[5], folder.File("IMG_0006.png"));
  EXPECT_EQ(job.Spec.Pictures[8], "");  // only seven photos
  EXPECT_EQ(job.Spec.Pictures[0], "");  // not printed
  EXPECT_EQ(warnings, std::vector<std::string>{folder.Path() +
                                               ": 7 pictures; month 9 is printed without one"});
}

TEST(JobFiles, ABrokenImageIsNeverPassedOver) {
  TempFolder folder;
  WriteImage(folder.File("IMG_0001.jpg"));
  // Named like a photo but not an image: reading must throw and name it rather than skip it.
  folder.Write("IMG_0002.jpg", "truncated");
  const GivenOptions given{{Opt::Kind, {"month"}}, {Opt::Pictures, {folder.Path()}}};
  PrintJob job = velmora::ComposePrintJob(given, kThisYear);
  try {
    velmora::ReadJobFiles(given, velmora::ImageFiles(), job.Spec);
    FAIL() << "read";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find("IMG_0002.jpg"), std::string::npos) << error.what();
  }
}

TEST(JobFiles, TheOutputIsNoneOfTheInputs) {
  TempFolder folder;
  WriteImage(folder.File("photo.png"));
  folder.Write("dates.ics", "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
  // The '/./' path names the same file as the picture and is still refused, so the comparison
  // looks past the dot.
  const GivenOptions picture{{Opt::Picture, {folder.File("photo.png")}},
                             {Opt::Output, {folder.Path() + "/./photo.png"}}};
  EXPECT_THROW(velmora::ComposePrintJob(picture, kThisYear), velmora::UsageError);
  const GivenOptions events{{Opt::Events, {folder.File("dates.ics")}},
                            {Opt::Output, {folder.File("dates.ics")}}};
  EXPECT_THROW(velmora::ComposePrintJob(events, kThisYear), velmora::UsageError);
  const GivenOptions other{{Opt::Picture, {folder.File("photo.png")}},
                           {Opt::Output, {folder.File("calendar.png")}}};
  // A different name in the same folder is accepted.
  EXPECT_NO_THROW(velmora::ComposePrintJob(other, kThisYear));
}

// Holidays and events are two kinds: each marks its days, and both are
// noted once through the days they cover, holidays first on a day.
TEST(JobFiles, HolidaysAndEventsAreTwoKinds) {
  TempFolder folder;
  // Wraps events in a minimal VCALENDAR with CRLF line ends.
  const auto calendar = [](const std::string& events) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + events + "END:VCALENDAR\r\n";
  };
  folder.Write("holidays.ics",
               calendar("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270326\r\nSUMMARY:Good Friday\r\n"
                        "END:VEVENT\r\n"));
  // A date-valued DTEND is exclusive, so 25 to 27 covers the 25th and the 26th.
  folder.Write("family.ics",
               calendar("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270325\r\nDTEND;VALUE=DATE:"
                        "20270327\r\nSUMMARY:Visit\r\nEND:VEVENT\r\n"));
  const GivenOptions given{{Opt::Style, {"wall"}},
                           {Opt::Holidays, {folder.File("holidays.ics")}},
                           {Opt::Events, {folder.File("family.ics")}}};
  PrintJob job = velmora::ComposePrintJob(given, kThisYear);
  // The files' dates are in 2027, not the passed-in 2031, and ReadJobFiles marks days of the
  // spec's year, so the year is set before reading.
  job.Spec.Year = 2027;
  EXPECT_TRUE(velmora::ReadJobFiles(given, velmora::ImageFiles(), job.Spec).empty());
  // Indexes are the zero-based month, then the day of the month: [2][26] is 26 March.
  EXPECT_TRUE(job.Spec.HolidayDays[2][26]);
  EXPECT_FALSE(job.Spec.HolidayDays[2][25]);
  EXPECT_TRUE(job.Spec.EventDays[2][25]);
  EXPECT_TRUE(job.Spec.EventDays[2][26]);
  // An event in its file's colour, the palette's first; a holiday in the holiday colour.
  const TColor blue = velmora::kEventPalette[0];
  // A range is one note through its days.
  EXPECT_EQ(job.Spec.Notes[2],
            (std::vector<velmora::DayNote>{{25, "Visit", false, blue, 26, true},
                                           {26, "Good Friday", true, std::nullopt, 26}}));
  // The legend lists the events file under its file stem with its colour; the holidays file is not
  // in it.
  EXPECT_EQ(job.Spec.EventCalendars, (std::vector<velmora::CalendarKey>{{"family", blue}}));
}

// A timed event's start before its name, as the locale writes a time; a
// birthday marked as one; the last day of a range begun the month before
// drawn as a range.
TEST(JobFiles, TimesInTheLocalesWayBirthdaysMarkedAndTailsKeptAsRanges) {
  TempFolder folder;
  const auto calendar = [](const std::string& events) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + events + "END:VCALENDAR\r\n";
  };
  // 18:30 UTC read with --timezone UTC stays 18:30; the Trip runs from 27 February up to the
  // exclusive 2 March, so March holds only its last day, the 1st.
  folder.Write("family.ics",
               calendar("BEGIN:VEVENT\r\nDTSTART:20270310T183000Z\r\nSUMMARY:Choir\r\n"
                        "END:VEVENT\r\n"
                        "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270227\r\nDTEND;VALUE=DATE:"
                        "20270302\r\nSUMMARY:Trip\r\nEND:VEVENT\r\n"));
  // Born 1987 and yearly, so in 2027 the age reached is 40.
  folder.Write("birthdays.ics",
               calendar("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19870317\r\nRRULE:FREQ=YEARLY\r\n"
                        "SUMMARY:Anna\r\nEND:VEVENT\r\n"));
  const struct {
    const char* locale;
    std::string choir;
  } cases[] = {
      {"en_GB", "18:30 Choir"},
      {"en_US", "6:30\xC2\xA0PM Choir"},  // the narrow space made one every face has
      {"de_DE", "18:30 Choir"},
  };
  for (const auto& c : cases) {
    const GivenOptions given{{Opt::Style, {"wall"}},
                             {Opt::Year, {"2027"}},
                             {Opt::Locale, {c.locale}},
                             {Opt::Timezone, {"UTC"}},
                             {Opt::Events, {folder.File("family.ics")}},
                             {Opt::Birthdays, {folder.File("birthdays.ics")}}};
    PrintJob job = velmora::ComposePrintJob(given, kThisYear);
    velmora::ReadJobFiles(given, velmora::ImageFiles(), job.Spec);
    const auto& march = job.Spec.Notes[2];
    // The notes come sorted by day: the 1st, the 10th, then the 17th.
    ASSERT_EQ(march.size(), 3u) << c.locale;
    EXPECT_EQ(march[0].Text, "Trip");
    // A tail beginning on the 1st is still a range, with its first and last day both 1.
    EXPECT_EQ(std::tie(march[0].Day, march[0].LastDay, march[0].Range), std::tuple(1, 1, true));
    // Only the time differs by locale: 24-hour for en_GB and de_DE, 12-hour for en_US.
    EXPECT_EQ(march[1].Text, c.choir) << c.locale;
    EXPECT_FALSE(march[1].Range || march[1].Birthday);
    EXPECT_EQ(march[2].Text, "Anna (40)");
    EXPECT_TRUE(march[2].Birthday);
  }
}

// Events and holidays are read for every month of a run, each at its place.
TEST(JobFiles, EventsOfEveryMonthOfARun) {
  TempFolder folder;
  const auto calendar = [](const std::string& date, const std::string& name) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:" + date +
           "\r\nSUMMARY:" + name + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  };
  // In a run from September 2027, 1 January 2028 is place 4 and 31 October 2028 place 13.
  folder.Write("holidays.ics", calendar("20280101", "New Year's Day"));
  folder.Write("family.ics", calendar("20281031", "Trip"));
  const GivenOptions given{{Opt::Style, {"wall"}},
                           {Opt::Start, {"2027-09"}},
                           {Opt::MonthCount, {"16"}},
                           {Opt::Holidays, {folder.File("holidays.ics")}},
                           {Opt::Events, {folder.File("family.ics")}}};
  PrintJob job = velmora::ComposePrintJob(given, kThisYear);
  EXPECT_TRUE(velmora::ReadJobFiles(given, velmora::ImageFiles(), job.Spec).empty());
  EXPECT_TRUE(job.Spec.HolidayDays[4][1]);  // January 2028
  EXPECT_FALSE(job.Spec.HolidayDays[0][1]);
  EXPECT_TRUE(job.Spec.EventDays[13][31]);  // October 2028, past the first twelve
  ASSERT_EQ(job.Spec.Notes[13].size(), 1u);
  EXPECT_EQ(job.Spec.Notes[13][0].Text, "Trip");
  // Place 1 is October 2027; the October event is 2028's, so only place 13 has it.
  EXPECT_TRUE(job.Spec.Notes[1].empty());  // October 2027
}

// A birthdays file's yearly events carry the age reached// A birthdays file's yearly events carry
// the age reached; the same event in an events file does not, nor does an event that is not yearly,
// without a word.
TEST(JobFiles, BirthdaysShowTheAgeReached) {
  TempFolder folder;
  // Three events: one born in 1987, a yearly one that starts in the year printed, and one that
  // does not repeat.
  const std::string text =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
      "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:19870317\r\nRRULE:FREQ=YEARLY\r\n"
      "SUMMARY:Anna\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:2\r\nDTSTART;VALUE=DATE:20270318\r\nRRULE:FREQ=YEARLY\r\n"
      "SUMMARY:Baby\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:3\r\nDTSTART;VALUE=DATE:20270319\r\nSUMMARY:Party\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\n";
  folder.Write("people.ics", text);
  struct Case {
    Opt option;
    std::vector<std::string> names;
  };
  // As birthdays, only the 1987 event gets an age: the one starting in 2027 shows none, and the
  // one-off is not yearly. As events, none gets an age, and neither way raises a warning.
  const Case cases[] = {
      {Opt::Birthdays, {"Anna (40)", "Baby", "Party"}},
      {Opt::Events, {"Anna", "Baby", "Party"}},
  };
  for (const Case& c : cases) {
    const GivenOptions given{{Opt::Style, {"wall"}}, {c.option, {folder.File("people.ics")}}};
    PrintJob job = velmora::ComposePrintJob(given, kThisYear);
    // The file's dates are in 2027, so the spec's year is moved there before reading.
    job.Spec.Year = 2027;
    EXPECT_TRUE(velmora::ReadJobFiles(given, velmora::ImageFiles(), job.Spec).empty());
    std::vector<std::string> names;
    for (const velmora::DayNote& note : job.Spec.Notes[2]) names.push_back(note.Text);
    EXPECT_EQ(names, c.names) << velmora::Flag(c.option);
    // EventLines writes the day, two spaces, then the note's text.
    EXPECT_EQ(job.Spec.EventLines[2].front(), "17  " + c.names.front());
  }
}

// Each events file in its own colour: the one it gives, else the palette's
// next; --event-color one colour for all.
TEST(JobFiles, EachEventsFileInItsColour) {
  TempFolder folder;
  const auto calendar = [](const std::string& head, const std::string& day) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + head +
           "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:" + day + "\r\nSUMMARY:" + day +
           "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  };
  folder.Write("family.ics", calendar("", "20270301"));
  // X-WR-CALNAME names the legend entry Office; the other files go by their stem.
  folder.Write("office.ics", calendar("X-WR-CALNAME:Office\r\n", "20270302"));
  // COLOR:darkorange is the CSS colour ff8c00 and takes no palette slot, so choir gets palette[2],
  // not palette[3].
  folder.Write("club.ics", calendar("COLOR:darkorange\r\n", "20270303"));
  folder.Write("choir.ics", calendar("", "20270304"));
  const std::vector<std::string> files = {folder.File("family.ics"), folder.File("office.ics"),
                                          folder.File("club.ics"), folder.File("choir.ics")};
  // RGB puts red in the low byte, the order TColor keeps.
  const TColor orange = RGB(0xff, 0x8c, 0x00);
  struct Case {
    const char* name;
    GivenOptions given;
    std::vector<std::optional<TColor>> notes;  // the colour of each file's note
    std::vector<TColor> legend;
  };
  const auto& palette = velmora::kEventPalette;
  // With --event-color each note's own colour is empty and the legend shows the one colour, green
  // as 0, 128, 0.
  const Case cases[] = {
      {"OwnOrPalette",
       {{Opt::Style, {"wall"}}, {Opt::Events, files}},
       {palette[0], palette[1], orange, palette[2]},
       {palette[0], palette[1], orange, palette[2]}},
      {"OneForAll",
       {{Opt::Style, {"wall"}}, {Opt::Events, files}, {Opt::EventColor, {"green"}}},
       {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
       {RGB(0, 128, 0), RGB(0, 128, 0), RGB(0, 128, 0), RGB(0, 128, 0)}},
  };
  for (const Case& c : cases) {
    PrintJob job = velmora::ComposePrintJob(c.given, kThisYear);
    job.Spec.Year = 2027;
    EXPECT_TRUE(velmora::ReadJobFiles(c.given, velmora::ImageFiles(), job.Spec).empty()) << c.name;
    std::vector<std::optional<TColor>> notes;
    for (const velmora::DayNote& note : job.Spec.Notes[2]) notes.push_back(note.Color);
    EXPECT_EQ(notes, c.notes) << c.name;
    std::vector<std::string> names;
    std::vector<TColor> legend;
    for (const velmora::CalendarKey& key : job.Spec.EventCalendars) {
      names.push_back(key.Name);
      legend.push_back(key.Color);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"family", "Office", "club", "choir"})) << c.name;
    EXPECT_EQ(legend, c.legend) << c.name;
  }
}

// A character that no installed face has is told; every script that has a
// face is not (the test command installs Noto CJK).
TEST(JobChecks, TextsWithNoFaceAreTold) {
  PrintJob job =
      velmora::ComposePrintJob({{Opt::Locale, {"ja_JP"}}, {Opt::Style, {"wall"}}}, kThisYear);
  // Cyrillic, Greek, CJK and Hangul text each find an installed face, so nothing is told.
  job.Spec.Notes[2] = {{14, "Секрет Ωμέγα 秘密 비밀", false}};
  EXPECT_TRUE(velmora::CheckScripts(job.Spec).empty());
  job.Spec.Notes[2].push_back({15, "Secret \xEE\x80\x80 day", false});  // a private-use character
  EXPECT_EQ(velmora::CheckScripts(job.Spec),
            std::vector<std::string>{"no installed font has every character of \"Secret "
                                     "\xEE\x80\x80 day\"; it prints with empty boxes"});
}

// The command written back from options reads back as the same options.
TEST(CommandLine, WrittenInTheTablesOrderAndQuotedForAShell) {
  const GivenOptions given{{Opt::Events, {"my dates.ics", "it's.ics"}},
                           {Opt::Style, {"wall"}},
                           {Opt::Year, {"2027"}},
                           {Opt::WeekNumbers, {""}}};
  // Options come out in the table's order, not the order given, and a value with a space or a
  // quote is single-quoted, an inner quote written as '\''.
  const std::string command = velmora::CommandLineFor(given);
  EXPECT_EQ(command,
            "velmora-print --year 2027 --style wall --week-numbers --events 'my dates.ics' "
            "--events 'it'\\''s.ics'");
  QCommandLineParser parser;
  // ParserOptions builds the Qt options from the table with ValuesOf; the same list is handed to
  // Given to read them back.
  const auto options = velmora::ParserOptions(velmora::ValuesOf);
  for (const auto& option : options) parser.addOption(option);
  // The words a shell makes of it.
  ASSERT_TRUE(parser.parse({"velmora-print", "--year", "2027", "--style", "wall", "--week-numbers",
                            "--events", "my dates.ics", "--events", "it's.ics"}));
  const GivenOptions read = velmora::Given(parser, options);
  EXPECT_EQ(read.Values(Opt::Events), (std::vector<std::string>{"my dates.ics", "it's.ics"}));
  EXPECT_TRUE(read.Has(Opt::WeekNumbers));
  // Reading the words back and writing them again gives the same command.
  EXPECT_EQ(velmora::CommandLineFor(read), command);
}

// The options that take a default from the table, given it on each kind of
// sheet they are for, draw what those sheets draw without it: the Studio
// leaves a default out, and a default that is not the same on every sheet
// (the weekday names') has no place in the table. Printed to SVG files.
TEST(Defaults, GivenDrawWhatTheyDrawWithout) {
  // Each kind of sheet with the options that produce it; an option is tried on a kind only if it
  // is for that kind.
  const struct {
    unsigned sheets;
    GivenOptions options;
  } kinds[] = {
      {velmora::kClassicYear, {}},
      {velmora::kClassicMonths, {{Opt::Kind, {"month"}}, {Opt::Months, {"1"}}}},
      {velmora::kWallSheets, {{Opt::Style, {"wall"}}, {Opt::Months, {"1"}}}},
      {velmora::kPlannerSheet, {{Opt::Style, {"planner"}}}},
  };
  int checked = 0;
  for (const velmora::OptionInfo& info : velmora::PrintOptions()) {
    // An option with an empty default has nothing to give.
    if (*info.Default == '\0') continue;
    // Copies are for a printer's queue: a file refuses them.
    if (info.Key == Opt::Copies) continue;
    for (const auto& kind : kinds) {
      // Not where the sheets' own options give it another value, nor the
      // kind where the style chooses it.
      if (!velmora::IsFor(info.Key, kind.sheets) || kind.options.Has(info.Key)) continue;
      if (info.Key == Opt::Kind && kind.sheets != velmora::kClassicYear) continue;
      const auto printed = [&](bool given) {
        // Each print gets its own folder, so the files of the two prints never mix.
        TempFolder folder;
        GivenOptions options = kind.options;
        // The year is fixed, so the two prints differ only by the option under test.
        options.Set(Opt::Year, "2027");
        // The output ends in .svg; every file in the folder is read back whole and compared byte
        // for byte.
        options.Set(Opt::Output, folder.File("c.svg"));
        if (given) options.Set(info.Key, info.Default);
        velmora::PrintRun run;
        run.ThisYear = kThisYear;
        // Warnings are dropped; only the files drawn are compared.
        run.Warn = [](const std::string&) {};
        velmora::PrintFromOptions(options, run);
        std::vector<std::string> files;
        for (const std::string& name : folder.Names()) files.push_back(folder.Read(name));
        return files;
      };
      const std::vector<std::string> without = printed(false);
      // Something must be printed, or two empty results would prove nothing.
      EXPECT_FALSE(without.empty());
      EXPECT_EQ(printed(true), without) << velmora::Flag(info.Key) << " " << info.Default;
      ++checked;
    }
  }
  // At least one option must have been compared, so the loop cannot pass without checking
  // anything.
  EXPECT_GT(checked, 0);
}

}  // namespace
