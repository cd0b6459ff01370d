// Velmora Studio's window as a user drops files on it: a photo dropped on a
// month's thumbnail or on the large sheet becomes that month's photo, the
// strip names the months, and undo takes the photo back. The drops are the
// events Qt delivers for a drag from the file manager.
#include "studio/studio_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>

namespace {

using velmora::GivenOptions;
using velmora::Opt;

bool RunUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 20000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return done();
}

template <typename Widget>
Widget* Named(const QWidget& window, const QString& name) {
  for (Widget* widget : window.findChildren<Widget*>()) {
    if (widget->accessibleName() == name) return widget;
  }
  return nullptr;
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

}  // namespace
