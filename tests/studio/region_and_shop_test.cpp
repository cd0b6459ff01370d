// Velmora Studio's holidays by region and its print shop, as a user sets
// them in the panel: the region picked is the one printed (and the codes
// given beside it stay), the shop's check comes back from its worker, and
// the preview's guides stand where the shop cuts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "compose/print_job.h"
#include "engine/picture_reader.h"
#include "output/document_printer.h"
#include "output/paper.h"
#include "studio/message_bar.h"
#include "studio/picture_cache.h"
#include "studio/settings_panel.h"
#include "studio/sheet_render.h"
#include "studio/studio_window.h"
#include "window_events.h"

namespace {

using velmora::GivenOptions;
using velmora::Opt;

using velmora::test::Named;
using velmora::test::RunUntil;

// Whether the options print the day of January as a holiday.
bool JanuaryHoliday(const GivenOptions& options, int day) {
  std::vector<QImage> sheets;
  velmora::PrintRun run;
  run.ThisYear = 2027;
  run.Warn = [](const std::string&) {};
  run.MakePrinter = [&sheets](const velmora::PrintJob& job) {
    return velmora::MakeSheetImagePrinter(velmora::PaperLayout(job.Paper, job.Landscape), 10,
                                          sheets);
  };
  const velmora::PrintJob job = velmora::PrintFromOptions(options, run);
  return job.Spec.HolidayDays[0][static_cast<std::size_t>(day)];
}

class Opened : public ::testing::Test {
 protected:
  void Open(const GivenOptions& options) {
    window_ = std::make_unique<velmora::StudioWindow>(options);
    window_->show();
    ASSERT_TRUE(RunUntil([this] {
      country_ = Named<QComboBox>(*window_, "Holidays of");
      auto* strip = Named<QListWidget>(*window_, "Sheets");
      return country_ != nullptr && ((strip != nullptr && strip->count() > 0) ||
                                     !Said(velmora::StudioWindow::kDrawingTopic).isEmpty());
    })) << "the window was not drawn";
    region_ = Named<QComboBox>(*window_, "Region");
    ASSERT_NE(region_, nullptr);
  }
  // What the message bar says under the topic.
  QString Said(const char* topic) const { return window_->Messages().Text(topic); }
  void Pick(const QString& country, const QString& region) {
    country_->setCurrentIndex(country_->findData(country));
    ASSERT_GE(country_->currentIndex(), 0) << country.toStdString();
    region_->setCurrentIndex(region_->findData(region));
    ASSERT_GE(region_->currentIndex(), 0) << region.toStdString();
  }

  std::unique_ptr<velmora::StudioWindow> window_;
  QComboBox *country_ = nullptr, *region_ = nullptr;
};

struct PickCase {
  const char* name;
  QString country, region;  // "" for none, or the whole country
  std::vector<std::string> codes;
  bool epiphany;  // 6 January: a day off in Bavaria, not in all of Germany
};

void PrintTo(const PickCase& c, std::ostream* out) {
  *out << c.name;
}

class Picked : public Opened, public ::testing::WithParamInterface<PickCase> {};

TEST_P(Picked, IsTheRegionPrinted) {
  Open({{Opt::Year, {"2027"}}, {Opt::Style, {"wall"}}, {Opt::Months, {"1"}}});
  Pick(GetParam().country, GetParam().region);
  const GivenOptions options = window_->Options();
  EXPECT_EQ(options.Values(Opt::HolidaysFor), GetParam().codes);
  EXPECT_EQ(JanuaryHoliday(options, 1), !GetParam().codes.empty());
  EXPECT_EQ(JanuaryHoliday(options, 6), GetParam().epiphany);
}

INSTANTIATE_TEST_SUITE_P(
    RegionPicker, Picked,
    ::testing::Values(PickCase{"all of Germany", "DE", "", {"DE"}, false},
                      PickCase{"Bavaria", "DE", "DE-BY", {"DE-BY"}, true},
                      PickCase{"Sweden, where Epiphany is a day off", "SE", "", {"SE"}, true},
                      PickCase{"none", "", "", {}, false}));

TEST_F(Opened, ShowsTheFirstCodeAndKeepsTheOthers) {
  Open({{Opt::Year, {"2027"}},
        {Opt::Style, {"wall"}},
        {Opt::Months, {"1"}},
        {Opt::HolidaysFor, {"de-by", "AT"}}});
  EXPECT_EQ(country_->currentData().toString(), "DE");
  EXPECT_EQ(region_->currentData().toString(), "DE-BY");
  EXPECT_EQ(window_->Options().Values(Opt::HolidaysFor), (std::vector<std::string>{"DE-BY", "AT"}));
  Pick("SE", "");
  EXPECT_EQ(window_->Options().Values(Opt::HolidaysFor), (std::vector<std::string>{"SE", "AT"}));
  Pick("", "");
  EXPECT_FALSE(window_->Options().Has(Opt::HolidaysFor));
}

// A code the catalog does not have is kept as given, for the drawing to
// name in the message bar, not dropped by the picker. None drops it (the
// picker shows None for it, so a country comes first), and the message
// goes; the region picked then is printed without one.
TEST_F(Opened, KeepsACodeItDoesNotKnowUntilNoneIsPicked) {
  Open({{Opt::Year, {"2027"}},
        {Opt::Style, {"wall"}},
        {Opt::Months, {"1"}},
        {Opt::HolidaysFor, {"DE-BX"}}});
  EXPECT_EQ(country_->currentIndex(), 0);
  EXPECT_EQ(window_->Options().Values(Opt::HolidaysFor), (std::vector<std::string>{"DE-BX"}));
  const QString said = Said(velmora::StudioWindow::kDrawingTopic);
  EXPECT_TRUE(said.contains("DE-BX") && said.contains("DE-BY")) << said.toStdString();
  Pick("DE", "");
  Pick("", "");
  EXPECT_TRUE(RunUntil([this] { return Said(velmora::StudioWindow::kDrawingTopic).isEmpty(); }))
      << Said(velmora::StudioWindow::kDrawingTopic).toStdString();
  Pick("DE", "DE-BY");
  EXPECT_EQ(window_->Options().Values(Opt::HolidaysFor), (std::vector<std::string>{"DE-BY"}));
  EXPECT_TRUE(RunUntil([this] { return Said(velmora::StudioWindow::kDrawingTopic).isEmpty(); }))
      << Said(velmora::StudioWindow::kDrawingTopic).toStdString();
}

TEST_F(Opened, ShowsWhatAShopWouldRefuse) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // 300 x 200 pixels over an A4 wall's photo: far under 150 ppi.
  QImage small(300, 200, QImage::Format_RGB32);
  small.fill(Qt::darkGreen);
  const QString photo = folder.filePath("small.png");
  ASSERT_TRUE(small.save(photo));
  Open({{Opt::Year, {"2027"}},
        {Opt::Style, {"wall"}},
        {Opt::Months, {"1"}},
        {Opt::Paper, {"A4"}},
        {Opt::Bleed, {"3"}},
        {Opt::Picture, {"1=" + photo.toStdString()}}});
  QLabel* check = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    check = Named<QLabel>(*window_, "Print shop check");
    return check != nullptr && check->isVisible();
  })) << "no shop check was shown";
  EXPECT_TRUE(check->text().startsWith("Would be refused: 2027 · January: the photo"))
      << check->text().toStdString();
  // The unit in words a reader knows, the trade's beside them.
  EXPECT_TRUE(check->text().contains(" pixels per inch (ppi), under the 150"))
      << check->text().toStdString();
}

// Below the shop's word, what the sheets do not show, a line each; choosing
// one shows its sheet.
TEST_F(Opened, ListsWhatTheCalendarDoesNotShowAndLeadsToItsSheet) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Fourteen events on the 10th: more than an A4 wall's cell holds.
  std::string ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n";
  for (int n = 1; n <= 14; ++n) {
    ics += "BEGIN:VEVENT\r\nUID:" + std::to_string(n) +
           "\r\nDTSTART;VALUE=DATE:20270310\r\nSUMMARY:Event " + std::to_string(n) +
           "\r\nEND:VEVENT\r\n";
  }
  ics += "END:VCALENDAR\r\n";
  const QString events = folder.filePath("crowded.ics");
  QFile file(events);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(ics.c_str());
  file.close();
  Open({{Opt::Year, {"2027"}},
        {Opt::Style, {"wall"}},
        {Opt::Months, {"1-3"}},
        {Opt::Paper, {"A4"}},
        {Opt::Events, {events.toStdString()}}});
  QLabel* check = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    check = Named<QLabel>(*window_, "Print shop check");
    return check != nullptr && check->isVisible();
  })) << "no shop check was shown";
  EXPECT_EQ(check->text(), "Nothing a print shop would question.");
  QListWidget* untold = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    untold = Named<QListWidget>(*window_, "What the sheets do not show");
    return untold != nullptr && untold->isVisible() && untold->count() > 0;
  })) << "nothing listed as not shown";
  const QList<QListWidgetItem*> found =
      untold->findItems("Hidden: 2027-03-10 Event 14 (2027 \u00B7 March)", Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  for (int row = 0; row < untold->count(); ++row) {
    EXPECT_TRUE(untold->item(row)->text().startsWith("Hidden: 2027-03-10 Event "))
        << untold->item(row)->text().toStdString();
  }
  auto* sheets = Named<QListWidget>(*window_, "Sheets");
  ASSERT_NE(sheets, nullptr);
  ASSERT_EQ(sheets->count(), 3);
  sheets->setCurrentRow(0);
  untold->scrollToItem(found[0]);
  const QRect line = untold->visualItemRect(found[0]);
  QTest::mouseClick(untold->viewport(), Qt::LeftButton, {}, line.center());
  EXPECT_EQ(sheets->currentRow(), 2) << "March's sheet is not shown";
}

struct GuideCase {
  const char* name;
  GivenOptions shop;
  QRectF trim, band;  // as fractions of the sheet drawn
};

void PrintTo(const GuideCase& c, std::ostream* out) {
  *out << c.name;
}

class Guides : public ::testing::TestWithParam<GuideCase> {};

void ExpectNear(const QRectF& got, const QRectF& expected, const char* what) {
  // The page is made whole steps of 3 points: within a hundredth.
  EXPECT_NEAR(got.left(), expected.left(), 0.01) << what;
  EXPECT_NEAR(got.top(), expected.top(), 0.01) << what;
  EXPECT_NEAR(got.width(), expected.width(), 0.01) << what;
  EXPECT_NEAR(got.height(), expected.height(), 0.01) << what;
  EXPECT_EQ(got.isEmpty(), expected.isEmpty()) << what;
}

TEST_P(Guides, StandWhereTheShopCutsAndBinds) {
  GivenOptions options = GetParam().shop;
  options.Set(Opt::Year, "2027");
  options.Set(Opt::Style, "wall");
  options.Set(Opt::Months, "2");
  options.Set(Opt::Paper, "A4");
  const velmora::ImageFiles files;
  const velmora::PictureCache cache(files);
  const velmora::RenderedSheets rendered = velmora::RenderSheets(options, 2027, "", 20, cache);
  ASSERT_EQ(rendered.Sheets.size(), 1u) << (rendered.Messages.empty() ? "" : rendered.Messages[0]);
  ExpectNear(rendered.Guides.Trim, GetParam().trim, "trim");
  ExpectNear(rendered.Guides.Band, GetParam().band, "band");
  // The sheet drawn is the page with its bleed: A4 and 6 mm across.
  const QImage& sheet = rendered.Sheets[0];
  const double across = GetParam().trim.isEmpty() ? 210 : 210 / GetParam().trim.width();
  EXPECT_NEAR(sheet.width(), across / 25.4 * 20, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Preview, Guides,
    ::testing::Values(GuideCase{"none without a bleed or binding", {}, {}, {}},
                      GuideCase{"a bleed of 3 mm",
                                {{Opt::Bleed, {"3"}}},
                                {3.0 / 216, 3.0 / 303, 210.0 / 216, 297.0 / 303},
                                {}},
                      // Crop marks are the file's: the sheet is the same as without them.
                      GuideCase{"a bleed with marks",
                                {{Opt::Bleed, {"3"}}, {Opt::Marks, {""}}},
                                {3.0 / 216, 3.0 / 303, 210.0 / 216, 297.0 / 303},
                                {}},
                      GuideCase{"a top binding of 12 mm with a bleed",
                                {{Opt::Bleed, {"3"}}, {Opt::Binding, {"top:12"}}},
                                {3.0 / 216, 3.0 / 303, 210.0 / 216, 297.0 / 303},
                                {3.0 / 216, 3.0 / 303, 210.0 / 216, 12.0 / 303}},
                      GuideCase{"a left binding on the paper alone",
                                {{Opt::Binding, {"left"}}},
                                {0, 0, 1, 1},
                                {0, 0, 11.0 / 210, 1}}));

// A folder dropped on the classic year sheet, which has no pictures: the
// panel turns to month sheets, as velmora-print reads --pictures without
// --kind, and the folder is printed.
TEST(DroppedFolder, TurnsTheClassicYearSheetToMonthSheets) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  velmora::SettingsPanel panel([] {});
  panel.Show(velmora::SettingsFrom({}, 2027));
  ASSERT_EQ(panel.Settings().Kind(), "year");
  panel.Drop({folder.path()}, false);
  const velmora::GivenOptions options = velmora::OptionsFrom(panel.Settings());
  EXPECT_EQ(options.Value(velmora::Opt::Kind), "month");
  EXPECT_EQ(options.Value(velmora::Opt::Pictures), folder.path().toStdString());
}

}  // namespace
