// Velmora Studio's window as a user drops files on it: a photo dropped on a
// month's thumbnail or on the large sheet becomes that month's photo, the
// strip names the months and badges a soft photo, and undo takes the photo
// back. The drops are the events Qt delivers for a drag from the file
// manager. And as a user frames a photo on the large sheet, with the mouse
// and the wheel (QTest's events): what is exported follows.
#include "studio/studio_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "compose/calendar_file.h"
#include "compose/command_line.h"
#include "compose/print_job.h"
#include "output/locale_names.h"
#include "output/paper.h"
#include "output/picture.h"
#include "same_words.h"
#include "studio/sheet_render.h"
#include "window_events.h"

namespace {

using velmora::GivenOptions;
using velmora::Opt;

using velmora::test::Named;
using velmora::test::RunUntil;

std::string Text(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" +
         std::to_string(r.x()) + "+" + std::to_string(r.y());
}

QAction* Action(const QWidget& window, const QString& text) {
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

// A drag from the file manager: it enters, then drops (Qt delivers no drop
// where no drag entered).
void Drop(QWidget* target, QPoint at, const QString& file) {
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(file)});
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  ASSERT_TRUE(enter.isAccepted()) << "the drag was refused on entering";
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

class Dropped : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    photo_ = folder_.filePath("march.png");
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(photo_));
    window_.show();
    ASSERT_TRUE(RunUntil([this] {
      strip_ = Named<QListWidget>(window_, "Sheets");
      return strip_ != nullptr && strip_->count() == 12;
    })) << "the wall's twelve sheets were not drawn";
  }

  QTemporaryDir folder_;
  QString photo_;
  velmora::StudioWindow window_{GivenOptions{{Opt::Year, {"2027"}}, {Opt::Style, {"wall"}}}};
  QListWidget* strip_ = nullptr;
};

TEST_F(Dropped, StripNamesEveryMonth) {
  for (const auto& [row, name] : {std::pair{0, "January"}, {2, "March"}, {11, "December"}}) {
    EXPECT_EQ(strip_->item(row)->text(), name);
  }
}

TEST_F(Dropped, OnMarchsThumbnailIsMarchsPhotoAndUndoTakesItBack) {
  const QRect march = strip_->visualItemRect(strip_->item(2));
  ASSERT_FALSE(march.isEmpty());
  Drop(strip_->viewport(), march.center(), photo_);
  EXPECT_EQ(window_.Options().Values(Opt::Picture),
            std::vector<std::string>{"3=" + photo_.toStdString()});
  QAction* undo = Action(window_, "&Undo");
  ASSERT_NE(undo, nullptr);
  ASSERT_TRUE(undo->isEnabled());
  undo->trigger();
  EXPECT_FALSE(window_.Options().Has(Opt::Picture));
  Action(window_, "&Redo")->trigger();
  EXPECT_EQ(window_.Options().Values(Opt::Picture),
            std::vector<std::string>{"3=" + photo_.toStdString()});
}

TEST_F(Dropped, OnTheLargeSheetIsTheShownMonthsPhoto) {
  strip_->setCurrentRow(5);
  auto* view = Named<QLabel>(window_, "Sheet");
  ASSERT_NE(view, nullptr);
  QWidget* viewport = view->parentWidget();
  Drop(viewport, viewport->rect().center(), photo_);
  EXPECT_EQ(window_.Options().Values(Opt::Picture),
            std::vector<std::string>{"6=" + photo_.toStdString()});
}

// A 60 x 40 photo stretched over a wall's box prints at a few pixels per
// inch: March's thumbnail carries the badge and the run's warning.
TEST_F(Dropped, ASoftPhotoBadgesItsThumbnail) {
  Drop(strip_->viewport(), strip_->visualItemRect(strip_->item(2)).center(), photo_);
  ASSERT_TRUE(RunUntil([this] {
    return strip_->count() == 12 &&
           strip_->item(2)->toolTip().contains("pixels per inch, under 150");
  })) << strip_->item(2)->toolTip().toStdString();
  EXPECT_TRUE(strip_->item(2)->toolTip().startsWith("March\n"));
  EXPECT_TRUE(strip_->item(2)->toolTip().contains("march.png\" for March prints at"));
  EXPECT_FALSE(strip_->item(2)->data(Qt::AccessibleDescriptionRole).toString().isEmpty());
  EXPECT_EQ(strip_->item(3)->toolTip(), "April");
  EXPECT_TRUE(strip_->item(3)->data(Qt::AccessibleDescriptionRole).isNull());
}

TEST_F(Dropped, BetweenThumbnailsIsNoPhoto) {
  QPoint between(-1, -1);
  for (int y = 0; y < strip_->viewport()->height() && between.x() < 0; y += 2) {
    for (int x = 0; x < strip_->viewport()->width(); x += 2) {
      if (!strip_->indexAt({x, y}).isValid()) {
        between = {x, y};
        break;
      }
    }
  }
  ASSERT_GE(between.x(), 0) << "the thumbnails fill the strip";
  Drop(strip_->viewport(), between, photo_);
  // Not a month's: the panel takes it, as a folder of pictures.
  EXPECT_FALSE(window_.Options().Has(Opt::Picture));
  EXPECT_EQ(window_.Options().Value(Opt::Pictures), folder_.path().toStdString());
}

// A photo framed by hand: a tall photo whose top fifth is red shows no red
// in the wall's wide box as it starts (cropped a third of the way down);
// dragged downwards on the large sheet, its top comes into the box, and
// the options the Studio prints and exports show it there.
class Framed : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    photo_ = folder_.filePath("tall.png");
    QImage image(300, 900, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 180; ++y) {
      for (int x = 0; x < 300; ++x) image.setPixel(x, y, qRgb(255, 0, 0));
    }
    ASSERT_TRUE(image.save(photo_));
    window_ = std::make_unique<velmora::StudioWindow>(
        GivenOptions{{Opt::Year, {"2027"}},
                     {Opt::Style, {"wall"}},
                     {Opt::Months, {"1"}},
                     {Opt::Picture, {"1=" + photo_.toStdString()}}});
    window_->show();
    ASSERT_TRUE(RunUntil([this] {
      sheet_ = Named<QLabel>(*window_, "Sheet");
      return sheet_ != nullptr && !PhotoOnScreen().isEmpty();
    })) << "the sheet with its photo was not shown";
  }

  // Where the photo's blue stands on the large sheet, as a user sees it.
  QRect PhotoOnScreen() const {
    const QImage shown = sheet_->pixmap().toImage();
    QRect blue;
    for (int y = 0; y < shown.height(); y += 2) {
      for (int x = 0; x < shown.width(); x += 2) {
        const QRgb pixel = shown.pixel(x, y);
        if (qBlue(pixel) > 200 && qRed(pixel) < 60) blue |= QRect(x, y, 1, 1);
      }
    }
    return blue;
  }

  // The rows of the photo's box drawn with red, by the print run of the
  // Studio's options, as the export draws them.
  std::vector<bool> RedRows() const {
    const velmora::ImageFiles files;
    const velmora::RenderedSheets drawn =
        velmora::RenderSheets(window_->Options(), 2027, "", 48, files);
    std::vector<bool> red;
    if (drawn.Sheets.size() != 1) return red;
    const QImage& sheet = drawn.Sheets[0];
    const velmora::Box& box = drawn.Months[0].Drawn.Area;
    for (int y = box.Top + 1; y < box.Top + box.Height - 1; ++y) {
      const QRgb pixel = sheet.pixel(box.Left + box.Width / 2, y);
      red.push_back(qRed(pixel) > 200 && qBlue(pixel) < 60);
    }
    return red;
  }

  QTemporaryDir folder_;
  QString photo_;
  std::unique_ptr<velmora::StudioWindow> window_;
  QLabel* sheet_ = nullptr;
};

TEST_F(Framed, ADragDownwardsShowsThePhotosTopInTheExport) {
  const std::vector<bool> before = RedRows();
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(std::count(before.begin(), before.end(), true), 0) << "red shows before the drag";

  const QRect photo = PhotoOnScreen();
  const QPoint from = photo.center();
  QTest::mousePress(sheet_, Qt::LeftButton, {}, from);
  for (int step = 1; step <= 10; ++step) {
    QTest::mouseMove(sheet_, from + QPoint(0, step * photo.height() / 4));
    QCoreApplication::processEvents();
  }
  QTest::mouseRelease(sheet_, Qt::LeftButton, {}, from + QPoint(0, 10 * photo.height() / 4));

  const std::vector<std::string> focus = window_->Options().Values(Opt::Focus);
  ASSERT_EQ(focus.size(), 1u);
  EXPECT_EQ(focus[0].rfind("1=0.5,", 0), 0u) << focus[0];
  const std::vector<bool> after = RedRows();
  ASSERT_FALSE(after.empty());
  // The photo's top edge at the box's top: its red fifth fills most of
  // the wide box.
  EXPECT_TRUE(after.front()) << "no red at the top of the box";
  const auto red = std::count(after.begin(), after.end(), true);
  EXPECT_GT(red, static_cast<long>(after.size()) / 2) << red << " of " << after.size();

  // The large sheet follows too: red at the top of the box the blue filled.
  EXPECT_TRUE(RunUntil([&] {
    const QRgb top = sheet_->pixmap().toImage().pixel(photo.center().x(), photo.top() + 2);
    return qRed(top) > 200 && qBlue(top) < 60;
  })) << "the preview does not show the photo's red top";

  // The whole drag is one change: one undo takes it back.
  QAction* undo = Action(*window_, "&Undo");
  ASSERT_TRUE(undo->isEnabled());
  undo->trigger();
  EXPECT_FALSE(window_->Options().Has(Opt::Focus));
  EXPECT_FALSE(undo->isEnabled());
}

// The wheel over the photo enlarges it, a run of turns one undo step; with
// Ctrl it zooms the view and leaves the photo alone.
TEST_F(Framed, TheWheelEnlargesThePhotoAndCtrlZoomsTheView) {
  const QPoint at = PhotoOnScreen().center();
  const auto turn = [this, at](Qt::KeyboardModifiers modifiers) {
    QWheelEvent wheel(at, sheet_->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(sheet_, &wheel);
  };
  const int shownWidth = sheet_->pixmap().width();
  turn(Qt::ControlModifier);
  EXPECT_GT(sheet_->pixmap().width(), shownWidth) << "Ctrl and the wheel did not zoom the view";
  EXPECT_FALSE(window_->Options().Has(Opt::Zoom));

  turn(Qt::NoModifier);
  turn(Qt::NoModifier);
  EXPECT_EQ(window_->Options().Values(Opt::Zoom), std::vector<std::string>{"1=1.21"});
  QAction* undo = Action(*window_, "&Undo");
  ASSERT_TRUE(RunUntil([undo] { return undo->isEnabled(); })) << "the turns never ended";
  undo->trigger();
  EXPECT_FALSE(window_->Options().Has(Opt::Zoom));
  EXPECT_FALSE(undo->isEnabled());
}

// A calendar file written by hand, as a user keeps one: the window opens it
// under its name, marks a change, and saves what it shows, so that the
// print run of the saved file is the run of the window's own options (what
// Export prints).
TEST(CalendarFile, OpensMarksAChangeAndSavesWhatTheWindowShows) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QImage photo(60, 40, QImage::Format_RGB32);
  photo.fill(Qt::blue);
  ASSERT_TRUE(photo.save(folder.filePath("dog.png")));
  const std::string path = folder.filePath("family.velmora").toStdString();
  {
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(
        "{\n  \"year\": \"2027\",\n  \"style\": \"wall\",\n  \"months\": \"3\",\n"
        "  \"picture\": [\"3=dog.png\"],\n  \"focus\": [\"3=0.5,0\"]\n}\n",
        file);
    std::fclose(file);
  }
  velmora::StudioWindow window({}, {}, path);
  window.show();
  const auto title = [&window] { return window.windowTitle().toStdString(); };
  ASSERT_TRUE(RunUntil([&] { return Named<QSpinBox>(window, "Year") != nullptr; }));
  EXPECT_EQ(title().rfind("family.velmora — ", 0), 0u) << title();
  const GivenOptions opened = window.Options();
  EXPECT_EQ(opened.Value(Opt::Focus), "3=0.5,0");
  EXPECT_EQ(opened.Value(Opt::Picture), "3=" + folder.filePath("dog.png").toStdString());

  Named<QSpinBox>(window, "Year")->setValue(2028);
  ASSERT_TRUE(RunUntil([&] { return title().rfind("family.velmora* — ", 0) == 0; })) << title();
  Action(window, "&Save")->trigger();
  ASSERT_TRUE(RunUntil([&] { return title().rfind("family.velmora — ", 0) == 0; })) << title();

  const velmora::CalendarFile saved = velmora::ReadCalendarFile(path);
  EXPECT_TRUE(saved.Warnings.empty());
  EXPECT_EQ(saved.Options, window.Options());
  EXPECT_EQ(saved.Options.Value(Opt::Year), "2028");
  EXPECT_EQ(saved.Options.Value(Opt::Focus), "3=0.5,0");
}

// Export and Print with their dialogs scripted: the file is written, the
// job reaches the queue, and the status line, which the screen shows
// whole, says so.
class Delivered : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    window_ = std::make_unique<velmora::StudioWindow>(
        GivenOptions{{Opt::Year, {"2027"}}, {Opt::Style, {"wall"}}, {Opt::Months, {"2"}}},
        std::vector<std::string>{}, "", false,
        velmora::DeliveryAsks{
            [this](QWidget*, const QString& suggested) {
              suggested_ = suggested;
              return folder_.filePath("out.pdf");
            },
            [this](QWidget*, const std::string& paper) -> std::optional<velmora::PrintChoice> {
              paper_ = paper;
              return velmora::PrintChoice{queue_, "Letter", 1, ""};
            }});
    window_->show();
    ASSERT_TRUE(RunUntil([this] { return Named<QSpinBox>(*window_, "Year") != nullptr; }));
  }
  QString Status() const { return window_->statusBar()->currentMessage(); }

  QTemporaryDir folder_;
  std::string queue_;
  QString suggested_;
  std::string paper_;
  std::unique_ptr<velmora::StudioWindow> window_;
};

TEST_F(Delivered, ExportWritesTheFileAndSaysSo) {
  Action(*window_, "&Export…")->trigger();
  EXPECT_EQ(suggested_, "calendar-2027.pdf");
  ASSERT_TRUE(RunUntil([this] { return Status().startsWith("Exported to "); }))
      << Status().toStdString();
  EXPECT_TRUE(QFileInfo(folder_.filePath("out.pdf")).size() > 0);
}

TEST_F(Delivered, PrintSaysWhenTheJobWasHandedToThePrinterOnTheVisibleWindow) {
  const char* queue = std::getenv("VELMORA_CUPS_QUEUE");
  if (queue == nullptr) GTEST_SKIP() << "no CUPS queue (VELMORA_CUPS_QUEUE) to print on";
  queue_ = queue;
  Action(*window_, "&Print…")->trigger();
  // The calendar's paper is offered first: the locale's, as drawn.
  EXPECT_EQ(paper_, velmora::DefaultPaper());
  ASSERT_TRUE(RunUntil([this] { return Status().startsWith("Handed to the printer "); }))
      << Status().toStdString();
  EXPECT_TRUE(Status().contains(QString::fromStdString(queue_)));
  // The status line stands whole within the screen's height.
  const QRect screen = window_->screen()->availableGeometry();
  const QRect line =
      window_->statusBar()->geometry().translated(window_->mapToGlobal(QPoint(0, 0)));
  EXPECT_TRUE(line.top() >= screen.top() && line.bottom() <= screen.bottom())
      << "the status line is off the screen: " << Text(line) << " in the window at "
      << Text(window_->geometry()) << " on " << Text(screen);
}

// A calendar file from someone else names a photo outside its folder: the
// window asks once, naming it, before it is read, and leaves it out unless
// the answer is yes. A photo inside the folder is read without a question.
TEST(CalendarFile, FilesOutsideItsFolderAreReadOnlyWhenTheUserAgrees) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkdir("shared"));
  QImage photo(60, 40, QImage::Format_RGB32);
  photo.fill(Qt::blue);
  ASSERT_TRUE(photo.save(folder.filePath("private.png")));
  ASSERT_TRUE(photo.save(folder.filePath("shared/dog.png")));
  const std::string path = folder.filePath("shared/family.velmora").toStdString();
  {
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(
        "{\n  \"year\": \"2027\",\n  \"style\": \"wall\",\n"
        "  \"picture\": [\"3=dog.png\", \"4=../private.png\"]\n}\n",
        file);
    std::fclose(file);
  }
  const std::string outside = folder.filePath("private.png").toStdString();
  const std::string inside = "3=" + folder.filePath("shared/dog.png").toStdString();
  for (const bool agree : {false, true}) {
    std::vector<std::vector<std::string>> asked;
    velmora::StudioWindow window({}, {}, path);
    window.SetTrustQuestion([&](const std::string& file, const std::vector<std::string>& paths) {
      EXPECT_EQ(file, path);
      asked.push_back(paths);
      return agree;
    });
    window.show();
    ASSERT_TRUE(RunUntil([&] { return Named<QSpinBox>(window, "Year") != nullptr; }));
    EXPECT_EQ(asked, (std::vector<std::vector<std::string>>{{outside}}));
    const std::vector<std::string> expected =
        agree ? std::vector<std::string>{inside, "4=" + outside} : std::vector<std::string>{inside};
    EXPECT_EQ(window.Options().Values(Opt::Picture), expected) << "answered " << agree;
  }
}

// Started with velmora-print's options, then Export, a file's name typed
// in the dialog and Enter, as a user does: the PDF has velmora-print's
// words at velmora-print's places, for the year the Studio opens on too.
TEST(Export, WritesWhatVelmoraPrintPrintsFromTheSameCommandLine) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkdir("photos"));
  for (int month = 1; month <= 12; ++month) {
    QImage photo(40 + 10 * month, 60, QImage::Format_RGB32);
    photo.fill(QColor::fromHsv(month * 30 % 360, 200, 200));
    ASSERT_TRUE(
        photo.save(folder.filePath(QString("photos/%1.png").arg(month, 2, 10, QChar('0')))));
  }
  const QString photos = folder.filePath("photos");
  const QStringList lines[] = {
      {"--pictures", photos, "-m", "3"},
      {"--style", "planner", "-y", "2027", "--holidays-for", "DE-BY", "--start", "2027-09"},
      {"--style", "wall", "-y", "2027", "-m", "10", "--second-calendar", "hebrew", "--moon"},
      {"-y", "2027", "--kind", "month", "--week-numbers", "--locale", "de_DE", "-m", "2"},
      // A folder alone asks for month sheets; a calendar the panel lists
      // from the code that converts it.
      {"-y", "2027", "--pictures", photos},
      {"--style", "wall", "-y", "2027", "-m", "2", "--second-calendar", "dangi"},
  };
  int n = 0;
  for (const QStringList& words : lines) {
    const std::string line = words.join(' ').toStdString();
    std::FILE* quiet = std::tmpfile();
    const velmora::ReadLine read =
        velmora::ReadCommandLine({"velmora-studio", "", "", true, false, ".velmora"},
                                 QStringList{"velmora-studio"} + words, quiet, quiet);
    std::fclose(quiet);
    ASSERT_FALSE(read.Exit.has_value()) << line;
    velmora::StudioWindow window(read.Options);
    window.show();
    ASSERT_TRUE(RunUntil([&] { return Named<QSpinBox>(window, "Year") != nullptr; })) << line;

    const QString exported = folder.filePath(QString("studio-%1.pdf").arg(++n));
    // The dialog answered as a user answers it: the name typed, then Enter.
    bool answered = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      auto* name = dialog != nullptr ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
      if (name == nullptr || answered) return;
      answered = true;
      name->setText(exported);
      QTest::keyClick(name, Qt::Key_Return);
    });
    answer.start(20);
    Action(window, "&Export…")->trigger();
    answer.stop();
    ASSERT_TRUE(answered) << line << ": no Export dialog";
    ASSERT_TRUE(RunUntil([&] {
      return window.statusBar()->currentMessage().startsWith("Exported");
    })) << line
        << ": " << window.statusBar()->currentMessage().toStdString();

    GivenOptions printed = read.Options;
    const std::string path = folder.filePath(QString("print-%1.pdf").arg(n)).toStdString();
    printed.Set(Opt::Output, path);
    const QDate today = QDate::currentDate();
    velmora::PrintFromOptions(printed, {velmora::DefaultYear(today.year(), today.month()),
                                        velmora::UserTimeLocale(), [](const std::string&) {}});
    EXPECT_EQ(velmora::test::WordsDiffer(exported.toStdString(), path), "") << line;
  }
}

}  // namespace
