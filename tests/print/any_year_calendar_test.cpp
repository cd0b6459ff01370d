// The command line's calendars, drawn on the recording printer through the
// same sheets as the window.
#include "engine/any_year_calendar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <map>

#include "engine/failure.h"
#include "output/locale_names.h"
#include "output/picture.h"
#include "support/app_fixture.h"

namespace {

using velmora::CalendarSpec;

class AnyYearTest : public AppFixture {
 protected:
  // The texts of the one page of a year sheet, with where they end.
  std::vector<RecordedStep> Print(const CalendarSpec& spec) {
    velmora::PrintCalendar(printer(), spec);
    return LastDocument().at(0);
  }
  static std::vector<std::string> Dumps(const std::vector<RecordedStep>& steps) {
    std::vector<std::string> dumps;
    for (const auto& s : steps) dumps.push_back(s.Dump() + " " + s.font.Name);
    return dumps;
  }
  static int End(const RecordedStep& s) {
    return s.x0 + RecordingBackend::CharWidth(s.font) * static_cast<int>(s.text.size());
  }
  // The texts that follow a month's title: its initials, then its days.
  static std::vector<RecordedStep> After(const std::vector<RecordedStep>& page,
                                         const std::string& title) {
    std::vector<RecordedStep> texts;
    for (const auto& s : page) {
      if (s.kind == RecordedStep::Text) texts.push_back(s);
    }
    auto at = std::find_if(texts.begin(), texts.end(),
                           [&](const RecordedStep& s) { return s.text == title; });
    return at == texts.end() ? std::vector<RecordedStep>{}
                             : std::vector<RecordedStep>(at + 1, texts.end());
  }
  // How many days a month's frame has: the numbers after its initials.
  static std::size_t DayCount(const std::vector<RecordedStep>& page, const std::string& title) {
    const auto texts = After(page, title);
    std::size_t n = 0;
    while (7 + n < texts.size() && std::isdigit(static_cast<unsigned char>(texts[7 + n].text[0])))
      ++n;
    return n;
  }
};

TEST_F(AnyYearTest, WithOnlyTheYearItDrawsWhatTheWindowDraws) {
  form->PrintButton->Click();
  const auto window = LastDocument();
  const std::string windowTitle = printer().titles.back();
  CalendarSpec spec;
  spec.Year = 2015;
  velmora::PrintCalendar(printer(), spec);
  EXPECT_EQ(printer().titles.back(), windowTitle);
  ASSERT_EQ(LastDocument().size(), window.size());
  EXPECT_EQ(Dumps(LastDocument()[0]), Dumps(window[0]));

  // A month per page too, with the window's start-up size for that kind.
  form->ContinueButton->Click();
  form->TypeRadioGroup->Select(1);
  form->PrintButton->Click();
  const auto windowMonths = LastDocument();
  ASSERT_EQ(windowMonths.size(), 12u);
  spec.YearOnPage = false;
  spec.Font.Size = 24;
  spec.Font.Color.reset();
  velmora::PrintCalendar(printer(), spec);
  ASSERT_EQ(LastDocument().size(), 12u);
  for (std::size_t page = 0; page < 12; ++page) {
    EXPECT_EQ(Dumps(LastDocument()[page]), Dumps(windowMonths[page])) << page;
  }
}

TEST_F(AnyYearTest, EveryDayUnderItsWeekdayWithTheRealLeapRule) {
  struct Case {
    int year;
    const char* february;
    int days, firstColumn;  // February's length; the column of 1 January
  };
  // The column of day 1 is told by where "1" ends among the initials' edges.
  for (const Case& c : {Case{2027, "FEBRUARY 2027", 28, 6}, Case{2100, "FEBRUARY 2100", 28, 6},
                        Case{2000, "FEBRUARY 2000", 29, 7}, Case{2024, "FEBRUARY 2024", 29, 2},
                        Case{1583, "FEBRUARY 1583", 28, 7}}) {
    CalendarSpec spec;
    spec.Year = c.year;
    const auto page = Print(spec);
    EXPECT_EQ(DayCount(page, c.february), static_cast<std::size_t>(c.days)) << c.year;
    // Day 1 ends on the right edge of the initial of its weekday.
    const auto january = After(page, "JANUARY " + std::to_string(c.year));
    ASSERT_GE(january.size(), 8u);
    int column = 0;
    for (int k = 0; k < 7; ++k) {
      if (End(january[static_cast<std::size_t>(k)]) == End(january[7])) column = k + 1;
    }
    EXPECT_EQ(column, c.firstColumn) << c.year;
  }
}

TEST_F(AnyYearTest, WeekNumbersStandInsideTheFrameBeforeMondayFirstWeeks) {
  CalendarSpec spec;
  spec.Year = 2027;
  spec.YearOnPage = false;
  spec.Months = {true};
  spec.WeekNumbers = true;
  spec.WeekStart = 1;
  spec.Font = {"MS Sans Serif", 24, clBlack};
  velmora::PrintCalendar(printer(), spec);
  const auto& page = LastDocument().at(0);
  const auto texts = Texts(page);
  ASSERT_GE(texts.size(), 9u);
  // Title, then the initials Monday first, then the week numbers.
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 8),
            (std::vector<std::string>{"M", "T", "W", "T", "F", "S", "S"}));
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 8, texts.begin() + 13),
            (std::vector<std::string>{"53", "1", "2", "3", "4"}));
  // The frame is the first line step of the page; nothing crosses it.
  int frameLeft = 1 << 30, frameRight = -1;
  for (const auto& s : page) {
    if (s.kind != RecordedStep::Line) continue;
    frameLeft = std::min({frameLeft, s.x0, s.x1});
    frameRight = std::max({frameRight, s.x0, s.x1});
  }
  for (const auto& s : page) {
    if (s.kind != RecordedStep::Text) continue;
    const int width = RecordingBackend::CharWidth(s.font) * static_cast<int>(s.text.size());
    EXPECT_GT(s.x0, frameLeft) << s.text;
    EXPECT_LT(s.x0 + width, frameRight) << s.text;
  }
  // 1 January 2027, a Friday, ends on the edge of the fifth initial ("F"),
  // in the row of week 53.
  const auto week53 = std::find_if(page.begin(), page.end(), [](const RecordedStep& s) {
    return s.kind == RecordedStep::Text && s.text == "53";
  });
  ASSERT_NE(week53, page.end());
  const auto day1 = std::find_if(week53, page.end(), [&](const RecordedStep& s) {
    return s.kind == RecordedStep::Text && s.text == "1" && s.y0 == week53->y0;
  });
  ASSERT_NE(day1, page.end());
  const auto friday = std::find_if(page.begin(), page.end(), [](const RecordedStep& s) {
    return s.kind == RecordedStep::Text && s.text == "F";
  });
  ASSERT_NE(friday, page.end());
  EXPECT_EQ(day1->x0 + RecordingBackend::CharWidth(day1->font),
            friday->x0 + RecordingBackend::CharWidth(friday->font));
}

TEST_F(AnyYearTest, LocaleNamesAndTheirFirstDay) {
  const auto german = velmora::LocaleCalendarFor("de_DE");
  ASSERT_TRUE(german.has_value());
  EXPECT_EQ(german->Months[2], "M\xC3\xA4rz");
  EXPECT_EQ(german->FirstDay, 1);
  CalendarSpec spec;
  spec.Year = 2027;
  spec.Names.Titles = german->Months;
  spec.Names.SundayFirst = german->SundayFirst;
  spec.WeekStart = german->FirstDay;
  const auto texts = Texts(Print(spec));
  EXPECT_EQ(texts[0], "Januar 2027");
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 8),
            (std::vector<std::string>{"M", "D", "M", "D", "F", "S", "S"}));
  EXPECT_FALSE(velmora::LocaleCalendarFor("xx_YY").has_value());
  const auto japanese = velmora::LocaleCalendarFor("ja_JP");
  ASSERT_TRUE(japanese.has_value());
  EXPECT_EQ(japanese->Months[0], "1\xE6\x9C\x88");  // 1月
}

TEST_F(AnyYearTest, MonthsChosenGiveOneSheetEachAndAFailureLeavesNoDocument) {
  CalendarSpec spec;
  spec.YearOnPage = false;
  spec.Months = {false, true, false, false, true};
  velmora::PrintCalendar(printer(), spec);
  ASSERT_EQ(LastDocument().size(), 2u);
  EXPECT_EQ(Texts(LastDocument()[1])[0], "MAY 2027");

  const auto documents = printer().documents.size();
  printer().FailAt(RecordingPrinter::Call::NewPage, "Printer error");
  EXPECT_THROW(velmora::PrintCalendar(printer(), spec), std::exception);
  EXPECT_EQ(printer().documents.size(), documents);
  EXPECT_FALSE(printer().Printing());
}

}  // namespace

namespace {

class EventsAndPicturesTest : public AnyYearTest {
 protected:
  CalendarSpec MarchSpec() {
    CalendarSpec spec;
    spec.Year = 2027;
    spec.YearOnPage = false;
    spec.Months = {false, false, true};
    spec.Font = {"MS Sans Serif", 24, clBlack};
    spec.EventDays[2][14] = true;
    spec.EventDays[2][22] = true;
    spec.EventLines[2] = {"14  Birthday", "22  Choir"};
    return spec;
  }
  static const RecordedStep* Find(const std::vector<RecordedStep>& page, const std::string& text) {
    for (const auto& s : page) {
      if (s.kind == RecordedStep::Text && s.text == text) return &s;
    }
    return nullptr;
  }
};

TEST_F(EventsAndPicturesTest, EventDaysAreBoldInTheEventColourAndListedAboveTheMonth) {
  const CalendarSpec spec = MarchSpec();
  velmora::PrintCalendar(printer(), spec);
  const auto& page = LastDocument().at(0);
  const RecordedStep* birthday = Find(page, "14");
  const RecordedStep* plain = Find(page, "15");
  ASSERT_NE(birthday, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(birthday->font.Bold);
  EXPECT_EQ(birthday->color, spec.EventColor);
  EXPECT_FALSE(plain->font.Bold);
  EXPECT_EQ(plain->color, clBlack);
  // The list stands above the month's title, one line under the other.
  const RecordedStep* first = Find(page, "14  Birthday");
  const RecordedStep* second = Find(page, "22  Choir");
  const RecordedStep* title = Find(page, "MARCH 2027");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_LT(first->y0, second->y0);
  EXPECT_LT(second->y0 + std::abs(second->font.Height), title->y0);
}

TEST_F(EventsAndPicturesTest, AYearSheetMarksTheDaysButListsNothing) {
  CalendarSpec spec = MarchSpec();
  spec.YearOnPage = true;
  spec.Months.fill(true);
  spec.Font = {"MS Sans Serif", 8, clBlack};
  velmora::PrintCalendar(printer(), spec);
  const auto texts = Texts(LastDocument().at(0));
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "14  Birthday"), 0);
  int bold = 0;
  for (const auto& s : LastDocument().at(0)) bold += s.font.Bold ? 1 : 0;
  EXPECT_EQ(bold, 2);
}

TEST_F(EventsAndPicturesTest, WhatDoesNotFitIsLeftOutAndCounted) {
  CalendarSpec spec = MarchSpec();
  spec.EventLines[2].assign(500, "1  Too many");
  const auto result = velmora::PrintCalendar(printer(), spec);
  const auto texts = Texts(LastDocument().at(0));
  const auto shown = std::count(texts.begin(), texts.end(), "1  Too many");
  EXPECT_GT(shown, 10);
  EXPECT_EQ(result.LinesLeftOut, 500 - shown);
}

// A run across the new year: each sheet titled with its own year, with its
// own length; a cover first, with its photo and the run's years, leaves the
// months' sheets as they are without it.
TEST_F(EventsAndPicturesTest, ARunOfMonthsWithACover) {
  CalendarSpec spec;
  spec.Year = 2027;
  spec.FirstMonth = 10;  // November 2027 to February 2028
  spec.Count = 4;
  spec.YearOnPage = false;
  spec.Font = {"MS Sans Serif", 24, clBlack};
  spec.EventDays[3][29] = true;  // 29 February 2028
  velmora::PrintCalendar(printer(), spec);
  const auto months = LastDocument();
  ASSERT_EQ(months.size(), 4u);
  const char* titles[] = {"NOVEMBER 2027", "DECEMBER 2027", "JANUARY 2028", "FEBRUARY 2028"};
  for (std::size_t page = 0; page < 4; ++page) {
    EXPECT_EQ(Texts(months[page])[0], titles[page]);
  }
  EXPECT_EQ(DayCount(months[3], "FEBRUARY 2028"), 29u);
  int bold = 0;
  for (const auto& s : months[3]) bold += s.font.Bold && s.text == "29" ? 1 : 0;
  EXPECT_EQ(bold, 1);

  const std::string file = folder->File("cover.png");
  ASSERT_EQ(std::system(("convert -size 900x1200 xc:orange " + file).c_str()), 0);
  spec.Cover = file;
  const velmora::ImageFiles pictures;
  velmora::PrintCalendar(printer(), spec, &pictures);
  const auto covered = LastDocument();
  ASSERT_EQ(covered.size(), 5u);
  const auto& cover = covered[0];
  EXPECT_TRUE(std::any_of(cover.begin(), cover.end(),
                          [](const RecordedStep& s) { return s.kind == RecordedStep::Picture; }));
  EXPECT_NE(Find(cover,
                 "2027\xE2\x80\x93"
                 "2028"),
            nullptr);
  for (std::size_t page = 0; page < 4; ++page) {
    EXPECT_EQ(Dumps(covered[page + 1]), Dumps(months[page])) << page;
  }
  spec.CoverTitle = "Grandma's calendar";
  velmora::PrintCalendar(printer(), spec, &pictures);
  EXPECT_NE(Find(LastDocument().at(0), "Grandma's calendar"), nullptr);
}

TEST_F(EventsAndPicturesTest, APictureFillsTheUpperPartWithoutTouchingTheFrame) {
  // A wide picture, written by Qt's image plugins and read back.
  const std::string file = folder->File("wide.png");
  ASSERT_EQ(std::system(("convert -size 4000x1000 xc:skyblue " + file).c_str()), 0);
  CalendarSpec spec = MarchSpec();
  spec.Pictures[2] = file;
  const velmora::ImageFiles pictures;
  velmora::PrintCalendar(printer(), spec, &pictures);
  const auto& page = LastDocument().at(0);
  const RecordedStep* picture = nullptr;
  int frameTop = 1 << 30;
  for (const auto& s : page) {
    if (s.kind == RecordedStep::Picture) picture = &s;
    if (s.kind == RecordedStep::Line) frameTop = std::min({frameTop, s.y0, s.y1});
  }
  ASSERT_NE(picture, nullptr);
  const RecordedStep* list = Find(page, "14  Birthday");
  EXPECT_LT(picture->y1, list->y0);  // above the list
  EXPECT_LT(picture->y1, frameTop);  // and above the frame
  EXPECT_GE(picture->y0, 0);
  // As wide as the page allows (4000 pixels at 300 dpi is wider than 4800 dots at 600),
  // its proportions kept, centred.
  EXPECT_EQ(picture->x0, 0);
  EXPECT_EQ(picture->x1, 4800);
  EXPECT_EQ(picture->y1 - picture->y0, 1200);
  // Embedded at no more than 300 dpi: 2400 pixels across, not 4000.
  EXPECT_EQ(picture->text, "2401x600");
}

TEST_F(EventsAndPicturesTest, TheWallDrawsEachMonthsPhotoAtItsOwnPixelsAndTellsItsResolution) {
  // Photos of different widths, so that each sheet shows whose photo it drew
  // (they are read on worker threads, a few sheets ahead).
  CalendarSpec spec;
  spec.Year = 2027;
  spec.YearOnPage = false;
  spec.Style = velmora::StyleKind::Wall;
  std::vector<int> widths;
  for (std::size_t im = 0; im < 12; ++im) {
    if (im == 4) continue;  // May has none, and keeps the place empty
    widths.push_back(300 + 10 * static_cast<int>(im));
    spec.Pictures[im] = folder->File("m" + std::to_string(im) + ".png");
    QImage photo(widths.back(), 400, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(QString::fromStdString(spec.Pictures[im])));
  }
  spec.Framing[1].Zoom = 2;
  const velmora::ImageFiles pictures;
  const velmora::CalendarResult result = velmora::PrintCalendar(printer(), spec, &pictures);
  const auto document = LastDocument();
  ASSERT_EQ(document.size(), 12u);
  std::vector<std::string> drawn;
  std::vector<std::pair<int, int>> boxes;
  for (const auto& page : document) {
    for (const auto& s : page) {
      if (s.kind != RecordedStep::Picture) continue;
      drawn.push_back(s.text);
      boxes.emplace_back(s.x1 - s.x0, s.y1 - s.y0);
    }
  }
  ASSERT_EQ(boxes.size(), 11u);
  EXPECT_EQ(std::count(boxes.begin(), boxes.end(), boxes[0]), 11);  // one box for all
  EXPECT_EQ(boxes[0].first, 4800);                                  // the sheet's width
  // Covering the landscape box, each taller photo shows its whole width and
  // a strip of its height, at its own pixels: nothing enlarged. February's
  // is zoomed twice: half the part, at its own pixels still.
  std::vector<std::string> expected;
  for (std::size_t k = 0; k < widths.size(); ++k) {
    const double zoom = k == 1 ? 2 : 1;
    const double height = widths[k] * static_cast<double>(boxes[0].second) / boxes[0].first;
    expected.push_back(std::to_string(static_cast<int>(widths[k] / zoom)) + "x" +
                       std::to_string(static_cast<int>(height / zoom)));
  }
  EXPECT_EQ(drawn, expected);
  // 300 pixels across 8 inches: 37 pixels per inch, far under 150.
  ASSERT_EQ(result.Pictures.size(), 11u);
  EXPECT_EQ(result.Pictures[0].Month, 0);
  EXPECT_EQ(result.Pictures[0].File, spec.Pictures[0]);
  EXPECT_EQ(result.Pictures[0].Ppi, 37);
  EXPECT_EQ(result.Pictures[1].Ppi, 19);  // zoomed: half the pixels on the same inches
  // Each tells where it went: its box as drawn, and the part of the photo
  // shown, the zoomed one's half as wide about its middle.
  for (std::size_t k = 0; k < result.Pictures.size(); ++k) {
    const velmora::PrintedPicture& printed = result.Pictures[k];
    EXPECT_EQ(printed.Place.Target.Width, boxes[k].first) << k;
    EXPECT_EQ(printed.Place.Target.Height, boxes[k].second) << k;
    EXPECT_EQ(printed.Size.Width, widths[k]) << k;
    EXPECT_EQ(printed.Size.Height, 400) << k;
  }
  EXPECT_EQ(result.Pictures[1].Place.Source.Width, widths[1] / 2);
  const velmora::Box& zoomed = result.Pictures[1].Place.Source;
  EXPECT_NEAR(zoomed.Left + zoomed.Width / 2.0, widths[1] / 2.0, 1);
  EXPECT_EQ(result.Pictures[4].Month, 5);
  EXPECT_EQ(velmora::ResolutionWarning(result.Pictures[0], "January"),
            "the picture \"" + spec.Pictures[0] +
                "\" for January prints at 37 pixels per inch, under 150: it will look soft");
  EXPECT_EQ(velmora::ResolutionWarning({0, "sharp.jpg", 150}, "January"), "");

  // A broken photo in the middle fails the whole document, naming it.
  folder->Write("empty.png", "");
  spec.Pictures[6] = folder->File("empty.png");
  const auto documents = printer().documents.size();
  try {
    velmora::PrintCalendar(printer(), spec, &pictures);
    ADD_FAILURE() << "printed with an empty photo";
  } catch (const EPlatformError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot read picture \"" + spec.Pictures[6] + "\": the file is empty");
  }
  EXPECT_EQ(printer().documents.size(), documents);
}

}  // namespace
