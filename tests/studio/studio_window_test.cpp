// Velmora Studio's window as a user drops files on it: a photo dropped on a
// month's thumbnail or on the large sheet becomes that month's photo, the
// strip names the months and badges a soft photo, and undo takes the photo
// back. The drops are the events Qt delivers for a drag from the file
// manager. And as a user frames a photo on the large sheet, with the mouse
// and the wheel (QTest's events): what is exported follows.
#include "studio/studio_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

#include "compose/calendar_file.h"
#include "compose/command_line.h"
#include "compose/print_job.h"
#include "output/locale_names.h"
#include "output/paper.h"
#include "output/picture.h"
#include "same_words.h"
#include "studio/message_bar.h"
#include "studio/sheet_render.h"
#include "window_events.h"

namespace {

// Runs open, answering the file dialog it shows as a user answers it: the
// name typed, then Enter. False when no dialog came.
bool AnswerFileDialog(const QString& file, const std::function<void()>& open) {
  bool answered = false;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* name = dialog != nullptr ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    if (name == nullptr || answered) return;
    answered = true;
    name->setText(file);
    QTest::keyClick(name, Qt::Key_Return);
  });
  answer.start(20);
  open();
  answer.stop();
  return answered;
}

using velmora::GivenOptions;
using velmora::MessageBar;
using velmora::Opt;
using velmora::StudioWindow;

using velmora::test::Named;
using velmora::test::RunUntil;

std::string Text(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" +
         std::to_string(r.x()) + "+" + std::to_string(r.y());
}

const MessageBar* Bar(const StudioWindow& window) {
  return &window.Messages();
}

// What the window's message bar says under the topic, "" for nothing.
QString Said(const StudioWindow& window, const char* topic) {
  return Bar(window)->Text(topic);
}

// The rectangle on the screen, in the screen's coordinates.
QRect OnScreen(const QWidget& widget) {
  return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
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

// A fit lowers the dpi until the sheet fits in it, and no further; never
// below the least a thumbnail wants nor above the dpi asked for. Without
// one the dpi holds.
TEST(Sheets, DrawnToFitAViewHaveNoMorePixelsThanIt) {
  const velmora::ImageFiles files;
  const GivenOptions options{{Opt::Year, {"2027"}}, {Opt::Style, {"wall"}}, {Opt::Months, {"1"}}};
  for (const QSize fit : {QSize(), QSize(400, 500), QSize(500, 400), QSize(5000, 5000)}) {
    const velmora::RenderedSheets drawn =
        velmora::RenderSheets(options, 2027, "", 96, files, nullptr, 0, true, fit);
    const std::string name = std::to_string(fit.width()) + "x" + std::to_string(fit.height());
    ASSERT_EQ(drawn.Sheets.size(), 1u) << name;
    const QSize size = drawn.Sheets[0].size();
    const int dpi = drawn.Dpi;
    if (fit.isEmpty() || fit.width() > 2000) {
      EXPECT_EQ(dpi, 96) << name;
    } else {
      EXPECT_LT(dpi, 96) << name;
      EXPECT_TRUE(fit.expandedTo(size) == fit)
          << name << ": " << size.width() << "x" << size.height();
      // One dpi more would not fit.
      EXPECT_TRUE(size.width() * (dpi + 1) > fit.width() * dpi ||
                  size.height() * (dpi + 1) > fit.height() * dpi)
          << name << " at " << dpi;
    }
    // The photo's box is where the sheet's pixels have it.
    const velmora::Box& box = drawn.Months[0].Drawn.Area;
    EXPECT_GT(box.Width, size.width() / 2) << name;
    EXPECT_LE(box.Left + box.Width, size.width()) << name;
    EXPECT_LE(box.Top + box.Height, size.height()) << name;
  }
  const velmora::RenderedSheets tiny =
      velmora::RenderSheets(options, 2027, "", 96, files, nullptr, 0, true, QSize(10, 10));
  EXPECT_EQ(tiny.Dpi, velmora::kLeastFitDpi);
}

// In a run across two years each sheet carries its year: a 16-month run
// shows September twice, each with its own.
TEST(Strip, NamesTheYearOfEachMonthInARunAcrossTwoYears) {
  const velmora::ImageFiles files;
  const velmora::RenderedSheets drawn = velmora::RenderSheets(
      {{Opt::Style, {"wall"}}, {Opt::Start, {"2027-09"}}, {Opt::MonthCount, {"16"}}}, 2027, "", 10,
      files);
  ASSERT_EQ(drawn.Months.size(), 16u);
  const std::map<std::size_t, std::string> names = {{0, "September 2027"},
                                                    {3, "December 2027"},
                                                    {4, "January 2028"},
                                                    {12, "September 2028"},
                                                    {15, "December 2028"}};
  for (const auto& [sheet, name] : names) {
    EXPECT_EQ(drawn.Months[sheet].Name, name) << sheet;
  }
  EXPECT_EQ(drawn.Months[12].Key, (velmora::MonthKey{2028, 9}));
}

TEST_F(Dropped, OnMarchsThumbnailIsMarchsPhotoAndUndoTakesItBack) {
  const QRect march = strip_->visualItemRect(strip_->item(2));
  ASSERT_FALSE(march.isEmpty());
  Drop(strip_->viewport(), march.center(), photo_);
  EXPECT_EQ(window_.Options().Values(Opt::Picture),
            std::vector<std::string>{"2027-03=" + photo_.toStdString()});
  QAction* undo = Action(window_, "&Undo");
  ASSERT_NE(undo, nullptr);
  ASSERT_TRUE(undo->isEnabled());
  undo->trigger();
  EXPECT_FALSE(window_.Options().Has(Opt::Picture));
  Action(window_, "&Redo")->trigger();
  EXPECT_EQ(window_.Options().Values(Opt::Picture),
            std::vector<std::string>{"2027-03=" + photo_.toStdString()});
}

TEST_F(Dropped, OnTheLargeSheetIsTheShownMonthsPhoto) {
  strip_->setCurrentRow(5);
  auto* view = Named<QLabel>(window_, "Sheet");
  ASSERT_NE(view, nullptr);
  QWidget* viewport = view->parentWidget();
  Drop(viewport, viewport->rect().center(), photo_);
  EXPECT_EQ(window_.Options().Values(Opt::Picture),
            std::vector<std::string>{"2027-06=" + photo_.toStdString()});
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
  EXPECT_EQ(focus[0].rfind("2027-01=0.5,", 0), 0u) << focus[0];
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

// The sheet shown fitted is drawn with the view's pixels; zoomed, it is
// drawn again at its full size, so that it shows sharp rather than the
// fitted drawing enlarged: what the window shows comes to be nearer the
// full drawing made small than the fitted one made large.
TEST_F(Framed, ZoomedTheSheetIsDrawnAgainSharp) {
  const auto wheel = [this] {
    const QPoint at(2, 2);
    QWheelEvent turn(at, sheet_->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(sheet_, &turn);
  };
  const auto* view = window_->findChild<QScrollArea*>("SheetView");
  ASSERT_NE(view, nullptr);
  const QSize room = view->viewport()->size() - QSize(16, 16);
  const velmora::ImageFiles files;
  const auto drawing = [&](QSize fit) {
    const velmora::RenderedSheets drawn =
        velmora::RenderSheets(window_->Options(), 2027, "", 96, files, nullptr, 0, true, fit);
    return drawn.Sheets.empty() ? QImage() : drawn.Sheets[0];
  };
  const QImage full = drawing({}), fitted = drawing(room);
  ASSERT_FALSE(full.isNull());
  ASSERT_LT(fitted.width() * 5, full.width() * 4) << "the view is as large as the sheet";
  wheel();
  wheel();
  // How far the shown sheet is from a drawing brought to its size.
  const auto distance = [this](const QImage& drawn) {
    const QImage shown = sheet_->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage made = drawn.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    long sum = 0;
    for (int y = 0; y < shown.height(); y += 2) {
      for (int x = 0; x < shown.width(); x += 2) {
        const QRgb a = shown.pixel(x, y), b = made.pixel(x, y);
        sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b));
      }
    }
    return sum;
  };
  EXPECT_TRUE(RunUntil([&] {
    const QSize shown = sheet_->pixmap().size();
    return shown.expandedTo(room) != room && distance(full) * 2 < distance(fitted);
  })) << "zoomed, the sheet shown is the fitted drawing enlarged: "
      << distance(full) << " from the full drawing, " << distance(fitted) << " from the fitted one";
}

// A click on the photo, with no drag, frames nothing: no step of undo.
TEST_F(Framed, AClickOnThePhotoChangesNothing) {
  const QPoint at = PhotoOnScreen().center();
  QTest::mouseClick(sheet_, Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
  EXPECT_FALSE(window_->Options().Has(Opt::Focus));
  EXPECT_FALSE(Action(*window_, "&Undo")->isEnabled());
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
  EXPECT_EQ(window_->Options().Values(Opt::Zoom), std::vector<std::string>{"2027-01=1.21"});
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
  // The file's places are kept as the calendar months they are.
  EXPECT_EQ(opened.Value(Opt::Focus), "2027-03=0.5,0");
  EXPECT_EQ(opened.Value(Opt::Picture), "2027-03=" + folder.filePath("dog.png").toStdString());

  Named<QSpinBox>(window, "Year")->setValue(2028);
  ASSERT_TRUE(RunUntil([&] { return title().rfind("family.velmora* — ", 0) == 0; })) << title();
  Action(window, "&Save")->trigger();
  ASSERT_TRUE(RunUntil([&] { return title().rfind("family.velmora — ", 0) == 0; })) << title();

  const velmora::CalendarFile saved = velmora::ReadCalendarFile(path);
  EXPECT_TRUE(saved.Warnings.empty());
  EXPECT_EQ(saved.Options, window.Options());
  EXPECT_EQ(saved.Options.Value(Opt::Year), "2028");
  // The photo stays March 2027's, kept in the file though the year moved on.
  EXPECT_EQ(saved.Options.Value(Opt::Focus), "2027-03=0.5,0");
  // The bar says where it went, until the next change makes it untrue.
  EXPECT_EQ(Said(window, StudioWindow::kDoneTopic), "Saved to " + QString::fromStdString(path));
  Named<QSpinBox>(window, "Year")->setValue(2029);
  EXPECT_EQ(Said(window, StudioWindow::kDoneTopic), "");
}

// A calendar file as a user keeps one, in folder; its path.
std::string WriteCalendar(const QTemporaryDir& folder, const QString& name, const char* content) {
  const std::string path = folder.filePath(name).toStdString();
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) return "";
  std::fputs(content, file);
  std::fclose(file);
  return path;
}

// A turn of the wheel as the window system delivers it: to the widget
// under the pointer, handed up to its parents while none takes it.
void TurnWheel(QWidget& window, QPoint at, int steps) {
  QWidget* under = window.childAt(at);
  if (under == nullptr) under = &window;
  const QPoint local = under->mapFrom(&window, at);
  QWheelEvent wheel(local, window.mapToGlobal(at), {}, {0, 120 * steps}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  // notify keeps it spontaneous, as sendEvent would not.
  qApp->notify(under, &wheel);
}

// The side panel of a saved calendar, as a user scrolls and reaches it.
class Panel : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    path_ =
        WriteCalendar(folder_, "a.velmora", "{\n  \"year\": \"2027\",\n  \"style\": \"wall\"\n}\n");
    window_ =
        std::make_unique<velmora::StudioWindow>(GivenOptions{}, std::vector<std::string>{}, path_);
    window_->show();
    ASSERT_TRUE(RunUntil([this] { return Title().startsWith("a.velmora — "); }))
        << Title().toStdString();
    for (auto* area : window_->findChildren<QScrollArea*>()) {
      if (Named<QSpinBox>(*area, "Year") != nullptr) area_ = area;
    }
    ASSERT_NE(area_, nullptr);
  }
  QString Title() const { return window_->windowTitle(); }

  QTemporaryDir folder_;
  std::string path_;
  std::unique_ptr<velmora::StudioWindow> window_;
  QScrollArea* area_ = nullptr;
};

// Down the panel and back up, the wheel turned at every point of it, over
// every box and field it passes: the panel scrolls, nothing changes.
TEST_F(Panel, TheWheelScrollsItAndChangesNothing) {
  const GivenOptions opened = window_->Options();
  QScrollBar* bar = area_->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0) << "the panel fits: nothing to scroll";
  QWidget* viewport = area_->viewport();
  for (const int steps : {-1, 1}) {  // down, then up
    for (int pass = 0; pass < 40; ++pass) {
      for (int y = 4; y < viewport->height(); y += 12) {
        for (const int x :
             {viewport->width() / 5, viewport->width() / 2, viewport->width() * 4 / 5}) {
          TurnWheel(*window_, viewport->mapTo(window_.get(), QPoint(x, y)), steps);
        }
      }
      QCoreApplication::processEvents();
    }
    EXPECT_EQ(bar->value(), steps < 0 ? bar->maximum() : 0) << "the wheel did not scroll";
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(Title().contains('*')) << Title().toStdString();
  EXPECT_EQ(window_->Options(), opened) << velmora::CommandLineFor(window_->Options());
}

// A box with the keyboard, clicked (on its text) or tabbed to, takes the
// wheel.
TEST_F(Panel, ABoxWithTheKeyboardTakesTheWheel) {
  auto* year = Named<QSpinBox>(*window_, "Year");
  window_->activateWindow();
  QLineEdit* text = year->findChild<QLineEdit*>();
  ASSERT_NE(text, nullptr);
  QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
  ASSERT_TRUE(RunUntil([year] { return year->hasFocus(); }));
  TurnWheel(*window_, year->mapTo(window_.get(), year->rect().center()), 1);
  EXPECT_EQ(year->value(), 2028);
  year->clearFocus();
  year->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(RunUntil([year] { return year->hasFocus(); }));
  TurnWheel(*window_, year->mapTo(window_.get(), year->rect().center()), -1);
  EXPECT_EQ(year->value(), 2027);
  TurnWheel(*window_, year->mapTo(window_.get(), year->rect().center()), 1);
  EXPECT_EQ(year->value(), 2028);
  EXPECT_TRUE(RunUntil([this] { return Title().startsWith("a.velmora* — "); }))
      << Title().toStdString();
}

// Alt and a label's underlined letter bring its field into view, however
// far down the panel it stands.
TEST_F(Panel, AMnemonicScrollsItsFieldIntoView) {
  window_->activateWindow();
  ASSERT_TRUE(RunUntil([this] { return window_->isActiveWindow(); }));
  // The letter of Alt+letter in a text, or none.
  const auto mnemonic = [](const QString& text) {
    const auto at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toUpper() : QChar();
  };
  std::map<QChar, int> uses;
  for (QLabel* each : window_->findChildren<QLabel*>()) ++uses[mnemonic(each->text())];
  for (QAbstractButton* each : window_->findChildren<QAbstractButton*>()) {
    ++uses[mnemonic(each->text())];
  }
  for (QAction* each : window_->menuBar()->actions()) ++uses[mnemonic(each->text())];
  // The lowest field whose letter leads to it alone.
  QLabel* label = nullptr;
  for (QLabel* each : area_->widget()->findChildren<QLabel*>()) {
    QWidget* buddy = each->buddy();
    if (buddy == nullptr || !buddy->isEnabled() || uses[mnemonic(each->text())] != 1) continue;
    const auto low = [](QWidget* widget) { return widget->mapTo(widget->window(), QPoint()).y(); };
    if (label == nullptr || low(buddy) > low(label->buddy())) label = each;
  }
  QWidget* field = label->buddy();
  const QRect shown(QPoint(0, 0), area_->viewport()->size());
  ASSERT_FALSE(shown.contains(field->mapTo(area_->viewport(), field->rect().center())))
      << "the lowest field is in view from the start";
  const QChar letter = mnemonic(label->text());
  QTest::keyClick(window_.get(), static_cast<Qt::Key>(letter.unicode()), Qt::AltModifier);
  ASSERT_TRUE(RunUntil([field] { return field->hasFocus(); }))
      << "Alt+" << QString(letter).toStdString() << " did not reach its field";
  EXPECT_TRUE(shown.contains(field->mapTo(area_->viewport(), field->rect().center())))
      << "the field with the keyboard is out of view";
}

// Each Alt+letter leads to one place: no two of the panel's labels, check
// boxes and buttons, nor a menu, share a letter.
TEST_F(Panel, NoTwoControlsShareAMnemonic) {
  std::map<QKeySequence, QStringList> owners;
  const auto own = [&owners](const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty()) owners[key] << text;
  };
  for (QLabel* each : area_->widget()->findChildren<QLabel*>()) own(each->text());
  for (QAbstractButton* each : area_->widget()->findChildren<QAbstractButton*>()) {
    own(each->text());
  }
  for (QAction* each : window_->menuBar()->actions()) own(each->text());
  ASSERT_GT(owners.size(), 10u) << "the panel's letters were not found";
  for (const auto& [key, texts] : owners) {
    EXPECT_EQ(texts.size(), 1) << key.toString().toStdString() << " is shared by \""
                               << texts.join("\", \"").toStdString() << "\"";
  }
}

// A title typed a character at a time is one step of undo, the year typed
// after it another; undone, the file is as saved again.
TEST_F(Panel, TypingInAFieldIsOneStepOfUndo) {
  window_->activateWindow();
  auto* title = Named<QLineEdit>(*window_, "Title");
  auto* year = Named<QSpinBox>(*window_, "Year");
  ASSERT_TRUE(title != nullptr && year != nullptr);
  ASSERT_TRUE(title->isEnabled());
  title->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(RunUntil([title] { return title->hasFocus(); }));
  QTest::keyClicks(title, "Our year");
  year->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(RunUntil([year] { return year->hasFocus(); }));
  year->selectAll();
  QTest::keyClicks(year, "2030");
  ASSERT_EQ(title->text(), "Our year");
  ASSERT_EQ(year->value(), 2030);
  QAction* undo = Action(*window_, "&Undo");
  undo->trigger();
  EXPECT_EQ(year->value(), 2027);
  EXPECT_EQ(title->text(), "Our year");
  undo->trigger();
  EXPECT_EQ(title->text(), "");
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(RunUntil([this] { return Title().startsWith("a.velmora — "); }))
      << Title().toStdString();
}

// The large sheet with the keyboard (where + and − frame the photo) shows
// a frame in the highlight's colour; without it, none.
TEST_F(Panel, TheSheetShowsAFocusFrame) {
  window_->activateWindow();
  auto* sheet = Named<QLabel>(*window_, "Sheet");
  ASSERT_NE(sheet, nullptr);
  auto* view = qobject_cast<QScrollArea*>(sheet->parentWidget()->parentWidget());
  ASSERT_NE(view, nullptr);
  const QColor highlight = view->palette().color(QPalette::Highlight);
  const auto edge = [view] { return view->grab().toImage().pixelColor(0, view->height() / 2); };
  Named<QSpinBox>(*window_, "Year")->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(RunUntil([view] { return !view->hasFocus(); }));
  EXPECT_NE(edge(), highlight);
  view->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(RunUntil([view] { return view->hasFocus(); }));
  EXPECT_EQ(edge(), highlight);
}

// Two calendar files and a window whose questions about them are scripted:
// each question is written down, and answered as the case says.
class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    a_ = WriteCalendar(folder_, "a.velmora", "{\"year\": \"2027\", \"style\": \"wall\"}\n");
    b_ = WriteCalendar(folder_, "b.velmora", "{\"year\": \"2031\", \"style\": \"wall\"}\n");
  }

  std::unique_ptr<velmora::StudioWindow> Window(const std::string& path) {
    auto window = std::make_unique<velmora::StudioWindow>(
        GivenOptions{}, std::vector<std::string>{}, path, false, velmora::SystemAsks(),
        velmora::DocumentAsks{[this](QWidget*, const QString& name) {
                                asked_.push_back("unsaved " + name.toStdString());
                                return unsaved_;
                              },
                              [this](QWidget*) {
                                asked_.push_back("open");
                                return QString::fromStdString(open_);
                              },
                              [this](QWidget*, const QString&) {
                                asked_.push_back("save as");
                                return folder_.filePath("c.velmora");
                              },
                              [this](QWidget*, const QString& name) {
                                asked_.push_back("changed on disk " + name.toStdString());
                                return onDisk_;
                              },
                              [this](QWidget*, const velmora::NewCalendarChoice& offered) {
                                asked_.push_back("new, offering " + offered.Style);
                                return newCalendar_;
                              }});
    window->show();
    const QString name = QFileInfo(QString::fromStdString(path)).fileName();
    EXPECT_TRUE(RunUntil([&] { return window->windowTitle().startsWith(name + " — "); }))
        << window->windowTitle().toStdString();
    return window;
  }
  static void SetYear(velmora::StudioWindow& window, int year) {
    Named<QSpinBox>(window, "Year")->setValue(year);
  }
  static std::string Year(const std::string& path) {
    return velmora::ReadCalendarFile(path).Options.Value(Opt::Year);
  }

  QTemporaryDir folder_;
  std::string a_, b_, open_;
  velmora::UnsavedAnswer unsaved_ = velmora::UnsavedAnswer::Cancel;
  velmora::ChangedOnDiskAnswer onDisk_ = velmora::ChangedOnDiskAnswer::Cancel;
  std::optional<velmora::NewCalendarChoice> newCalendar_;
  std::vector<std::string> asked_;
};

// a.velmora changed (2028, not saved), then b.velmora opened by each way
// there is: the change is not lost unasked, and the file to open is asked
// for only once the answer is given.
TEST_F(Files, OpeningAnotherAsksFirstAboutUnsavedChanges) {
  using velmora::UnsavedAnswer;
  enum class Way { Menu, Recent, Drop };
  for (const Way way : {Way::Menu, Way::Recent, Way::Drop}) {
    for (const UnsavedAnswer answer :
         {UnsavedAnswer::Cancel, UnsavedAnswer::Discard, UnsavedAnswer::Save}) {
      SCOPED_TRACE(static_cast<int>(way) * 10 + static_cast<int>(answer));
      a_ = WriteCalendar(folder_, "a.velmora", "{\"year\": \"2027\", \"style\": \"wall\"}\n");
      // b first, so that it is among the recent files.
      auto window = Window(b_);
      open_ = a_;
      Action(*window, "&Open…")->trigger();
      ASSERT_TRUE(window->windowTitle().startsWith("a.velmora — "));
      SetYear(*window, 2028);
      ASSERT_TRUE(window->windowTitle().startsWith("a.velmora* — "));
      asked_.clear();
      unsaved_ = answer;
      open_ = b_;
      switch (way) {
        case Way::Menu:
          Action(*window, "&Open…")->trigger();
          break;
        case Way::Recent: {
          QAction* recent = nullptr;
          for (QAction* action : window->findChildren<QAction*>()) {
            if (action->toolTip() == QString::fromStdString(b_)) recent = action;
          }
          ASSERT_NE(recent, nullptr) << "b.velmora is not among the recent files";
          recent->trigger();
          break;
        }
        case Way::Drop:
          Drop(window.get(), window->rect().center(), QString::fromStdString(b_));
          break;
      }
      std::vector<std::string> expected{"unsaved a.velmora"};
      if (way == Way::Menu && answer != UnsavedAnswer::Cancel) expected.push_back("open");
      EXPECT_EQ(asked_, expected);
      const QString title = window->windowTitle();
      if (answer == UnsavedAnswer::Cancel) {
        EXPECT_TRUE(title.startsWith("a.velmora* — ")) << title.toStdString();
        EXPECT_EQ(window->Options().Value(Opt::Year), "2028");
      } else {
        EXPECT_TRUE(title.startsWith("b.velmora — ")) << title.toStdString();
        EXPECT_EQ(window->Options().Value(Opt::Year), "2031");
      }
      EXPECT_EQ(Year(a_), answer == UnsavedAnswer::Save ? "2028" : "2027");
    }
  }
}

// File → New over a changed a.velmora: asked about the change first, then
// what the new calendar is to be; it has no file, and nothing to undo.
TEST_F(Files, NewAsksFirstThenMakesAnUntitledCalendarOfTheChoice) {
  using velmora::UnsavedAnswer;
  for (const UnsavedAnswer answer : {UnsavedAnswer::Cancel, UnsavedAnswer::Discard}) {
    SCOPED_TRACE(static_cast<int>(answer));
    auto window = Window(a_);
    SetYear(*window, 2028);
    asked_.clear();
    unsaved_ = answer;
    newCalendar_ = velmora::NewCalendarChoice{"planner", 9, "DE"};
    QAction* create = Action(*window, "&New…");
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->shortcut(), QKeySequence(QKeySequence::New));
    create->trigger();
    if (answer == UnsavedAnswer::Cancel) {
      EXPECT_EQ(asked_, std::vector<std::string>{"unsaved a.velmora"});
      EXPECT_TRUE(window->windowTitle().startsWith("a.velmora* — "));
      continue;
    }
    EXPECT_EQ(asked_, (std::vector<std::string>{"unsaved a.velmora", "new, offering wall"}));
    const GivenOptions made = window->Options();
    EXPECT_EQ(made.Value(Opt::Style), "planner");
    EXPECT_EQ(made.Value(Opt::HolidaysFor), "DE");
    EXPECT_EQ(made.Value(Opt::Start).substr(4), "-09") << made.Value(Opt::Start);
    EXPECT_FALSE(window->windowTitle().contains("a.velmora"))
        << window->windowTitle().toStdString();
    EXPECT_FALSE(Action(*window, "&Undo")->isEnabled());
    EXPECT_EQ(Year(a_), "2027");
    // Saved, it asks for a name: it is no longer a.velmora.
    Action(*window, "&Save")->trigger();
    EXPECT_EQ(asked_.back(), "save as");
  }
}

// Two windows on a.velmora: the first saves 2028; the second, which
// changed the year to 2030, is told on saving, and does as answered.
TEST_F(Files, SavingOverAnotherWindowsSaveAsksFirst) {
  using velmora::ChangedOnDiskAnswer;
  for (const ChangedOnDiskAnswer answer :
       {ChangedOnDiskAnswer::Cancel, ChangedOnDiskAnswer::Overwrite, ChangedOnDiskAnswer::Reload,
        ChangedOnDiskAnswer::SaveAs}) {
    SCOPED_TRACE(static_cast<int>(answer));
    a_ = WriteCalendar(folder_, "a.velmora", "{\"year\": \"2027\", \"style\": \"wall\"}\n");
    auto first = Window(a_);
    auto second = Window(a_);
    SetYear(*first, 2028);
    asked_.clear();
    Action(*first, "&Save")->trigger();
    EXPECT_TRUE(asked_.empty()) << "nobody else saved, yet the first window asked";
    ASSERT_EQ(Year(a_), "2028");
    SetYear(*second, 2030);
    onDisk_ = answer;
    Action(*second, "&Save")->trigger();
    std::vector<std::string> expected{"changed on disk a.velmora"};
    if (answer == ChangedOnDiskAnswer::SaveAs) expected.push_back("save as");
    EXPECT_EQ(asked_, expected);
    const velmora::CalendarFile a = velmora::ReadCalendarFile(a_);
    const QString title = second->windowTitle();
    switch (answer) {
      case ChangedOnDiskAnswer::Cancel:
        EXPECT_EQ(a.Options.Value(Opt::Year), "2028");
        EXPECT_TRUE(title.startsWith("a.velmora* — ")) << title.toStdString();
        break;
      case ChangedOnDiskAnswer::Overwrite:
        EXPECT_EQ(a.Options.Value(Opt::Year), "2030");
        EXPECT_TRUE(title.startsWith("a.velmora — ")) << title.toStdString();
        break;
      case ChangedOnDiskAnswer::Reload:
        EXPECT_EQ(a.Options.Value(Opt::Year), "2028");
        EXPECT_EQ(second->Options().Value(Opt::Year), "2028");
        EXPECT_TRUE(title.startsWith("a.velmora — ")) << title.toStdString();
        break;
      case ChangedOnDiskAnswer::SaveAs: {
        EXPECT_EQ(a.Options.Value(Opt::Year), "2028");
        EXPECT_EQ(Year(folder_.filePath("c.velmora").toStdString()), "2030");
        EXPECT_TRUE(title.startsWith("c.velmora — ")) << title.toStdString();
        break;
      }
    }
    // The first window saves again over the second's: it asks in turn,
    // unless the second left the file alone.
    asked_.clear();
    onDisk_ = ChangedOnDiskAnswer::Cancel;
    SetYear(*first, 2031);
    Action(*first, "&Save")->trigger();
    EXPECT_EQ(asked_.size(), answer == ChangedOnDiskAnswer::Overwrite ? 1u : 0u);
  }
}

// Export and Print with their dialogs scripted: the file is written, the
// job reaches the queue, and the message bar, which the screen shows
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
            },
            [this](const QUrl& folder) { opened_.push_back(folder); }});
    window_->show();
    ASSERT_TRUE(RunUntil([this] { return Named<QSpinBox>(*window_, "Year") != nullptr; }));
  }
  QString Status() const { return Said(*window_, StudioWindow::kDeliveryTopic); }

  QTemporaryDir folder_;
  std::string queue_;
  QString suggested_;
  std::string paper_;
  std::vector<QUrl> opened_;  // the folders shown in the file manager
  std::unique_ptr<velmora::StudioWindow> window_;
};

TEST_F(Delivered, ExportWritesTheFileAndSaysSoInTheBar) {
  Action(*window_, "&Export…")->trigger();
  EXPECT_EQ(suggested_, "calendar-2027.pdf");
  ASSERT_TRUE(RunUntil([this] { return Status().startsWith("Exported to "); }))
      << Status().toStdString();
  EXPECT_TRUE(Status().contains(folder_.filePath("out.pdf"))) << Status().toStdString();
  EXPECT_TRUE(QFileInfo(folder_.filePath("out.pdf")).size() > 0);
  // The bar stands whole on the laptop's screen, above the sheets.
  const MessageBar* bar = Bar(*window_);
  ASSERT_TRUE(bar->isVisible());
  const QRect screen = window_->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(OnScreen(*bar)))
      << "the bar is off the screen: " << Text(OnScreen(*bar)) << " on " << Text(screen);
  EXPECT_LT(OnScreen(*bar).bottom(), OnScreen(*Named<QListWidget>(*window_, "Sheets")).top());
  // Beside the message, Open folder shows where the file is.
  QPushButton* open = nullptr;
  for (auto* button : bar->findChildren<QPushButton*>()) {
    if (button->text() == "Open folder" && button->isVisible()) open = button;
  }
  ASSERT_NE(open, nullptr) << "no Open folder beside the message";
  EXPECT_TRUE(opened_.empty());
  QTest::mouseClick(open, Qt::LeftButton);
  EXPECT_EQ(opened_, std::vector<QUrl>{QUrl::fromLocalFile(folder_.path())});
  // Dismissed, the message goes, and the bar with it.
  QToolButton* dismiss = Named<QToolButton>(*bar, "Dismiss");
  ASSERT_NE(dismiss, nullptr);
  QTest::mouseClick(dismiss, Qt::LeftButton);
  EXPECT_EQ(Status(), "");
  EXPECT_FALSE(bar->isVisible());
}

// A calendar with a file exports, at first, to its own name beside it.
TEST(Export, SuggestsTheCalendarsOwnName) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string path =
      WriteCalendar(folder, "family.velmora", "{\"year\": \"2027\", \"style\": \"wall\"}\n");
  QString suggested;
  velmora::StudioWindow window(GivenOptions{}, {}, path, false,
                               velmora::DeliveryAsks{[&suggested](QWidget*, const QString& name) {
                                                       suggested = name;
                                                       return QString();  // cancelled
                                                     },
                                                     nullptr, nullptr});
  window.show();
  ASSERT_TRUE(RunUntil([&] { return window.windowTitle().startsWith("family.velmora — "); }));
  Action(window, "&Export…")->trigger();
  EXPECT_EQ(suggested, folder.filePath("family.pdf"));
}

// An export that cannot be written is named in the bar, with what to do;
// no dialog stops the window.
TEST(Export, AFailureIsNamedInTheBar) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString target = folder.filePath("no such folder/out.pdf");
  StudioWindow window(
      GivenOptions{{Opt::Year, {"2027"}}, {Opt::Style, {"wall"}}, {Opt::Months, {"2"}}}, {}, "",
      false,
      velmora::DeliveryAsks{[&target](QWidget*, const QString&) { return target; }, nullptr,
                            nullptr});
  window.show();
  ASSERT_TRUE(RunUntil([&] { return Named<QSpinBox>(window, "Year") != nullptr; }));
  Action(window, "&Export…")->trigger();
  const auto said = [&window] { return Said(window, StudioWindow::kDeliveryTopic); };
  ASSERT_TRUE(RunUntil([&] { return said().startsWith("Could not export to " + target); }))
      << said().toStdString();
  EXPECT_EQ(Bar(window)->Kind(StudioWindow::kDeliveryTopic), velmora::MessageKind::Error);
  EXPECT_TRUE(said().endsWith("Fix this, or export to another file.")) << said().toStdString();
  EXPECT_TRUE(Bar(window)->isVisible());
}

TEST_F(Delivered, PrintSaysWhenTheJobWasHandedToThePrinterOnTheVisibleWindow) {
  const char* queue = std::getenv("VELMORA_CUPS_QUEUE");
  if (queue == nullptr) GTEST_SKIP() << "no CUPS queue (VELMORA_CUPS_QUEUE) to print on";
  queue_ = queue;
  Action(*window_, "&Print…")->trigger();
  // The calendar's paper is offered first: the locale's, as drawn.
  EXPECT_EQ(paper_, velmora::DefaultPaper());
  ASSERT_TRUE(RunUntil([this] { return Status().startsWith("Sent to the printer "); }))
      << Status().toStdString();
  EXPECT_TRUE(Status().contains(QString::fromStdString(queue_)));
  // The bar stands whole within the screen.
  const QRect screen = window_->screen()->availableGeometry();
  const QRect bar = OnScreen(*Bar(*window_));
  EXPECT_TRUE(screen.contains(bar))
      << "the bar is off the screen: " << Text(bar) << " in the window at "
      << Text(window_->geometry()) << " on " << Text(screen);
}

// A broken events file: the bar names it and says what to do, and the
// calendar is drawn all the same. Removed from the panel, the message goes;
// dropped in again, it comes back; dismissed, it stays away through the
// drawings that follow.
TEST(Messages, NameABrokenFileUntilItIsMendedOrDismissed) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString broken = folder.filePath("broken.ics");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("hello\n");
  file.close();
  StudioWindow window(GivenOptions{{Opt::Year, {"2027"}},
                                   {Opt::Style, {"wall"}},
                                   {Opt::Months, {"3"}},
                                   {Opt::Events, {broken.toStdString()}}});
  window.show();
  const auto said = [&window] { return Said(window, StudioWindow::kDrawingTopic); };
  ASSERT_TRUE(RunUntil([&] { return said().contains("broken.ics"); })) << said().toStdString();
  EXPECT_TRUE(said().contains("Remove the file from Your events")) << said().toStdString();
  EXPECT_EQ(Bar(window)->Kind(StudioWindow::kDrawingTopic), velmora::MessageKind::Warning);
  EXPECT_TRUE(Bar(window)->isVisible());
  auto* sheets = Named<QListWidget>(window, "Sheets");
  ASSERT_TRUE(sheets != nullptr && sheets->count() == 1) << "the calendar was not drawn";

  auto* events = Named<QListWidget>(window, "Your events");
  ASSERT_NE(events, nullptr);
  events->setCurrentRow(0);
  auto* remove = Named<QPushButton>(window, "Remove your events");
  ASSERT_NE(remove, nullptr);
  QTest::mouseClick(remove, Qt::LeftButton);
  EXPECT_TRUE(RunUntil([&] { return said().isEmpty(); })) << said().toStdString();
  EXPECT_FALSE(Bar(window)->isVisible());

  Drop(&window, window.rect().center(), broken);
  ASSERT_TRUE(RunUntil([&] { return said().contains("broken.ics"); })) << "not named again";
  QTest::mouseClick(Named<QToolButton>(*Bar(window), "Dismiss"), Qt::LeftButton);
  EXPECT_FALSE(Bar(window)->isVisible());
  Named<QSpinBox>(window, "Year")->setValue(2028);
  ASSERT_TRUE(RunUntil([&] { return window.windowTitle().startsWith("March 2028"); }))
      << window.windowTitle().toStdString();
  EXPECT_EQ(said(), "");
  EXPECT_FALSE(Bar(window)->isVisible());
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
  const std::string inside = "2027-03=" + folder.filePath("shared/dog.png").toStdString();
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
        agree ? std::vector<std::string>{inside, "2027-04=" + outside}
              : std::vector<std::string>{inside};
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
    ASSERT_TRUE(AnswerFileDialog(exported, [&] { Action(window, "&Export…")->trigger(); }))
        << line << ": no Export dialog";
    ASSERT_TRUE(RunUntil([&] {
      return Said(window, StudioWindow::kDeliveryTopic).startsWith("Exported");
    })) << line
        << ": " << Said(window, StudioWindow::kDeliveryTopic).toStdString();

    GivenOptions printed = read.Options;
    const std::string path = folder.filePath(QString("print-%1.pdf").arg(n)).toStdString();
    printed.Set(Opt::Output, path);
    const QDate today = QDate::currentDate();
    velmora::PrintFromOptions(printed, {velmora::DefaultYear(today.year(), today.month()),
                                        velmora::UserTimeLocale(), [](const std::string&) {}});
    EXPECT_EQ(velmora::test::WordsDiffer(exported.toStdString(), path), "") << line;
  }
}

// The notes of March the options print: the birthdays' ages among them.
std::vector<std::string> MarchNotes(const GivenOptions& options) {
  velmora::PrintJob job = velmora::ComposePrintJob(options, 2027);
  velmora::ReadJobFiles(options, velmora::ImageFiles(), job.Spec);
  std::vector<std::string> notes;
  for (const auto& note : job.Spec.Notes[2]) notes.push_back(note.Text);
  return notes;
}

// Birthdays beside holidays and events: a file added with the panel's
// button, as a user chooses it in the dialog, is printed with the ages;
// removed, it is gone from the options; a calendar opened with --birthdays
// lists its file.
TEST(Birthdays, AddedInThePanelArePrintedAndRemovedAreGone) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString birthdays = folder.filePath("birthdays.ics");
  {
    std::FILE* file = std::fopen(birthdays.toStdString().c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19870317\r\n"
        "RRULE:FREQ=YEARLY\r\nSUMMARY:Anna\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
        file);
    std::fclose(file);
  }
  velmora::StudioWindow window(GivenOptions{{Opt::Year, {"2027"}}, {Opt::Style, {"wall"}}});
  window.show();
  ASSERT_TRUE(RunUntil([&] { return Named<QListWidget>(window, "Birthdays") != nullptr; }));
  auto* list = Named<QListWidget>(window, "Birthdays");
  EXPECT_EQ(list->count(), 0);
  EXPECT_FALSE(window.Options().Has(Opt::Birthdays));

  ASSERT_TRUE(AnswerFileDialog(birthdays, [&] {
    Named<QPushButton>(window, "Add birthdays")->click();
  })) << "no dialog to choose the file in";
  EXPECT_EQ(window.Options().Values(Opt::Birthdays),
            (std::vector<std::string>{birthdays.toStdString()}));
  const std::vector<std::string> notes = MarchNotes(window.Options());
  EXPECT_NE(std::find(notes.begin(), notes.end(), "Anna (40)"), notes.end());

  list->setCurrentRow(0);
  Named<QPushButton>(window, "Remove birthdays")->click();
  EXPECT_EQ(list->count(), 0);
  EXPECT_FALSE(window.Options().Has(Opt::Birthdays));
  const std::vector<std::string> left = MarchNotes(window.Options());
  EXPECT_EQ(std::find(left.begin(), left.end(), "Anna (40)"), left.end());

  velmora::StudioWindow opened(
      GivenOptions{{Opt::Year, {"2027"}}, {Opt::Birthdays, {birthdays.toStdString()}}});
  opened.show();
  ASSERT_TRUE(RunUntil([&] { return Named<QListWidget>(opened, "Birthdays") != nullptr; }));
  const QListWidget* shown = Named<QListWidget>(opened, "Birthdays");
  ASSERT_EQ(shown->count(), 1);
  EXPECT_EQ(shown->item(0)->text(), birthdays);
  EXPECT_EQ(opened.Options().Values(Opt::Birthdays),
            (std::vector<std::string>{birthdays.toStdString()}));
}

}  // namespace
