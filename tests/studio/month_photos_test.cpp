// Velmora Studio's window as a user gives months their photos without
// dragging from a file manager: a click on a month's "Add a photo" box, the
// keyboard (Ctrl+Page Down, Ctrl+I), a sheet's menu, and the photo tray.
// The file dialogs are scripted. A file that is not a photo is refused by
// every way in, and a photo cut short badges its month alone.
//
// The JPEG cut short is made from /usr/share/cups/doc-root/images/smiley.jpg
// (Debian's cups-server-common, 445 x 570), a photo nobody here made.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "compose/print_options.h"
#include "output/picture.h"
#include "studio/message_bar.h"
#include "studio/photo_asks.h"
#include "studio/photo_files.h"
#include "studio/sheet_render.h"
#include "studio/studio_window.h"
#include "window_events.h"

namespace {

using velmora::GivenOptions;
using velmora::Opt;
using velmora::test::Named;
using velmora::test::RunUntil;

constexpr const char* kSmiley = "/usr/share/cups/doc-root/images/smiley.jpg";

QAction* Action(const QWidget& window, const QString& text) {
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

void Drop(QWidget* target, QPoint at, const QStringList& files) {
  QMimeData mime;
  QList<QUrl> urls;
  for (const QString& file : files) urls << QUrl::fromLocalFile(file);
  mime.setUrls(urls);
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

// The sheet's menu, as a right click opens it; its entry triggered, if
// offered. The menu is closed either way.
bool ChooseFromMenu(QWidget* target, QPoint at, const QString& entry) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &event);
  bool chosen = false;
  for (QWidget* shown : QApplication::topLevelWidgets()) {
    auto* menu = qobject_cast<QMenu*>(shown);
    if (menu == nullptr || !menu->isVisible()) continue;
    for (QAction* action : menu->actions()) {
      if (action->text() == entry && action->isEnabled()) {
        action->trigger();
        chosen = true;
      }
    }
    menu->close();
  }
  return chosen;
}

bool CopyFile(const QString& from, const QString& to, qint64 bytes = -1) {
  QFile in(from);
  QFile out(to);
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return false;
  const QByteArray data = in.readAll();
  return out.write(bytes < 0 ? data : data.left(bytes)) > 0;
}

// A wall calendar of 2027, its photo dialogs scripted: each asked title is
// kept, and the file given back is chosen_.
class Photos : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(QFile::exists(kSmiley)) << "cups-server-common's smiley.jpg is needed";
    photo_ = folder_.filePath("smiley.jpg");
    ASSERT_TRUE(CopyFile(kSmiley, photo_));
  }

  void Open(GivenOptions options, const std::string& file = "", int sheets = 12) {
    window_ = std::make_unique<velmora::StudioWindow>(
        options, std::vector<std::string>{}, file, false, velmora::SystemAsks(),
        velmora::SystemDocumentAsks(),
        velmora::PhotoAsks{[this](QWidget*, const QString& title) {
                             asked_.push_back(title.toStdString());
                             return chosen_;
                           },
                           [this](QWidget*) { return tray_; }});
    window_->show();
    ASSERT_TRUE(RunUntil([this, sheets] {
      strip_ = Named<QListWidget>(*window_, "Sheets");
      return strip_ != nullptr && strip_->count() == sheets;
    })) << "the wall's sheets were not drawn";
    sheet_ = Named<QLabel>(*window_, "Sheet");
  }
  void Open() { Open(GivenOptions{{Opt::Year, {"2027"}}, {Opt::Style, {"wall"}}}); }

  std::vector<std::string> Pictures() const { return window_->Options().Values(Opt::Picture); }
  // A month's own photo of 2027, as the Studio writes it.
  std::string Own(int month, const QString& file) const {
    return (month < 10 ? "2027-0" : "2027-") + std::to_string(month) + "=" + file.toStdString();
  }
  QPoint Thumbnail(int row) const { return strip_->visualItemRect(strip_->item(row)).center(); }

  QTemporaryDir folder_;
  QString photo_, chosen_;
  QStringList tray_;
  std::vector<std::string> asked_;
  std::unique_ptr<velmora::StudioWindow> window_;
  QListWidget* strip_ = nullptr;
  QLabel* sheet_ = nullptr;
};

// March has no photo: its sheet shows the box the wall keeps for one, and
// a click inside it asks for March's photo.
TEST_F(Photos, AClickOnAddAPhotoChoosesThatMonthsPhoto) {
  Open();
  chosen_ = photo_;
  // Where the box is, from the same drawing the window makes.
  const velmora::ImageFiles files;
  const velmora::RenderedSheets drawn =
      velmora::RenderSheets(window_->Options(), 2027, "", 96, files, nullptr, -1, true);
  ASSERT_EQ(drawn.Months.size(), 12u);
  const velmora::SheetMonth& march = drawn.Months[2];
  ASSERT_TRUE(march.PhotoPlace);
  ASSERT_TRUE(march.Picture.empty());
  ASSERT_GT(march.Drawn.Area.Width, 0);
  // The print has no box at all: the stand-in is the preview's alone.
  EXPECT_FALSE(window_->Options().Has(Opt::Picture));

  strip_->setCurrentRow(2);
  const QPoint centre(march.Drawn.Area.Left + march.Drawn.Area.Width / 2,
                      march.Drawn.Area.Top + march.Drawn.Area.Height / 2);
  // Clicked until March is drawn whole: before, it is a thumbnail enlarged.
  ASSERT_TRUE(RunUntil([&] {
    if (!asked_.empty()) return true;
    const double scale = static_cast<double>(sheet_->pixmap().width()) / drawn.Sheets[2].width();
    QTest::mouseClick(sheet_, Qt::LeftButton, {}, (QPointF(centre) * scale).toPoint());
    return !asked_.empty();
  }));
  EXPECT_EQ(asked_, std::vector<std::string>{"Choose the photo for March 2027"});
  EXPECT_EQ(Pictures(), std::vector<std::string>{Own(3, photo_)});
  // One change, undone as one.
  Action(*window_, "&Undo")->trigger();
  EXPECT_FALSE(window_->Options().Has(Opt::Picture));
}

// From a panel's field with the keyboard: Ctrl+Page Down shows the next
// sheet, Ctrl+Page Up the one before, and Ctrl+I asks for the photo of the
// sheet shown.
TEST_F(Photos, CtrlPageDownAndCtrlIChooseTheNextMonthsPhotoFromAField) {
  Open();
  chosen_ = photo_;
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  auto* year = Named<QSpinBox>(*window_, "Year");
  auto* months = Named<QLineEdit>(*window_, "Months");
  ASSERT_NE(year, nullptr);
  ASSERT_NE(months, nullptr);
  // A spin box steps its value with Page Down, a line edit moves its cursor
  // with Ctrl and the arrows: neither takes the window's keys.
  for (QWidget* field : std::initializer_list<QWidget*>{months, year}) {
    SCOPED_TRACE(field->accessibleName().toStdString());
    strip_->setCurrentRow(0);
    field->setFocus();
    ASSERT_TRUE(RunUntil([field] { return field->hasFocus(); }));
    QTest::keyClick(field, Qt::Key_PageDown, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(strip_->currentRow(), 2);
    QTest::keyClick(field, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(strip_->currentRow(), 1);
    EXPECT_TRUE(field->hasFocus());
  }
  EXPECT_EQ(year->value(), 2027);
  EXPECT_TRUE(months->text().isEmpty());
  QTest::keyClick(year, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(asked_, std::vector<std::string>{"Choose the photo for February 2027"});
  EXPECT_EQ(Pictures(), std::vector<std::string>{Own(2, photo_)});
  // Cancelled: nothing changes.
  chosen_.clear();
  QTest::keyClick(year, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(asked_.size(), 2u);
  EXPECT_EQ(Pictures(), std::vector<std::string>{Own(2, photo_)});
}

// March's own photo, framed by hand: the menus of its thumbnail and of the
// large sheet put the framing back, then take the photo away.
TEST_F(Photos, TheSheetsMenuResetsTheFramingAndRemovesThePhoto) {
  Open(GivenOptions{{Opt::Year, {"2027"}},
                    {Opt::Style, {"wall"}},
                    {Opt::Picture, {Own(3, photo_)}},
                    {Opt::Focus, {"3=0.5,0"}},
                    {Opt::Zoom, {"3=1.5"}}});
  ASSERT_TRUE(window_->Options().Has(Opt::Zoom));
  ASSERT_TRUE(ChooseFromMenu(strip_->viewport(), Thumbnail(2), "Reset framing"));
  EXPECT_FALSE(window_->Options().Has(Opt::Zoom));
  EXPECT_FALSE(window_->Options().Has(Opt::Focus));
  EXPECT_EQ(Pictures(), std::vector<std::string>{Own(3, photo_)});
  // April has no photo to remove.
  EXPECT_FALSE(ChooseFromMenu(strip_->viewport(), Thumbnail(3), "Remove photo"));
  strip_->setCurrentRow(2);
  ASSERT_TRUE(ChooseFromMenu(sheet_, sheet_->rect().center(), "Remove photo"));
  EXPECT_FALSE(window_->Options().Has(Opt::Picture));
  Action(*window_, "&Undo")->trigger();
  EXPECT_EQ(Pictures(), std::vector<std::string>{Own(3, photo_)});
}

// A text file named like a photo, by each way a photo comes in: refused,
// named in the status line, and the settings as they were (no folder of
// pictures either, as a drop once set).
TEST_F(Photos, AFileThatIsNoPhotoIsRefusedNamingItByEveryWay) {
  Open();
  const QString text = folder_.filePath("x.jpg");
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Not a photo at all, only words.\n");
  file.close();
  const GivenOptions before = window_->Options();
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"dropped on March's thumbnail", [&] { Drop(strip_->viewport(), Thumbnail(2), {text}); }},
      {"dropped on the large sheet",
       [&] { Drop(sheet_->parentWidget(), sheet_->parentWidget()->rect().center(), {text}); }},
      {"dropped on the window",
       [&] {
         Drop(window_.get(), {5, 5}, {text});
       }},
      {"chosen in the dialog",
       [&] {
         chosen_ = text;
         Action(*window_, "&Choose photo…")->trigger();
       }},
      {"chosen in March's menu",
       [&] {
         chosen_ = text;
         ChooseFromMenu(strip_->viewport(), Thumbnail(2), "Choose photo…");
       }},
  };
  for (const auto& [way, give] : ways) {
    SCOPED_TRACE(way);
    const QString topic = velmora::StudioWindow::kPhotosTopic;
    window_->Messages().Clear(topic);
    give();
    const QString said = window_->Messages().Text(topic);
    EXPECT_TRUE(said.contains("x.jpg")) << said.toStdString();
    EXPECT_TRUE(said.contains("not an image")) << said.toStdString();
    EXPECT_EQ(window_->Options(), before);
    EXPECT_FALSE(Action(*window_, "&Undo")->isEnabled());
  }
}

// A folder of twelve photos whose 9th is cut short: every other sheet is
// drawn with its photo, and September alone carries the badge, saying
// which file and what to do.
TEST_F(Photos, APhotoCutShortBadgesItsMonthAndTheRestIsDrawn) {
  const QString photos = folder_.filePath("photos");
  ASSERT_TRUE(QDir().mkpath(photos));
  const qint64 size = QFile(kSmiley).size();
  for (int month = 1; month <= 12; ++month) {
    const QString name = QString("%1/%2.jpg").arg(photos).arg(month, 2, 10, QChar('0'));
    ASSERT_TRUE(CopyFile(kSmiley, name, month == 9 ? size / 3 : -1));
  }
  Open(GivenOptions{
      {Opt::Year, {"2027"}}, {Opt::Style, {"wall"}}, {Opt::Pictures, {photos.toStdString()}}});
  ASSERT_TRUE(RunUntil([this] {
    return strip_->count() == 12 && strip_->item(8)->toolTip().contains("09.jpg");
  })) << strip_->item(8)->toolTip().toStdString();
  const QString tip = strip_->item(8)->toolTip();
  EXPECT_TRUE(tip.startsWith("September\n")) << tip.toStdString();
  EXPECT_TRUE(tip.contains("Choose another photo")) << tip.toStdString();
  EXPECT_FALSE(strip_->item(8)->data(Qt::AccessibleDescriptionRole).toString().isEmpty());
  for (int row : {0, 7, 9, 11}) {
    SCOPED_TRACE(row);
    EXPECT_FALSE(strip_->item(row)->toolTip().contains("Cannot read"))
        << strip_->item(row)->toolTip().toStdString();
  }
  // The others are drawn with the smiley's yellow; September's box is not.
  const auto yellow = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); y += 2) {
      for (int x = 0; x < image.width(); x += 2) {
        const QColor pixel = image.pixelColor(x, y);
        count += pixel.red() > 200 && pixel.green() > 180 && pixel.blue() < 90;
      }
    }
    return count;
  };
  const auto shown = [this](int row) {
    return strip_->item(row)->icon().pixmap(strip_->iconSize()).toImage();
  };
  EXPECT_GT(yellow(shown(7)), 20);
  EXPECT_GT(yellow(shown(9)), 20);
  EXPECT_EQ(yellow(shown(8)), 0);
  // Shown large, the sheet's tooltip says it too.
  strip_->setCurrentRow(8);
  EXPECT_TRUE(sheet_->toolTip().contains("09.jpg"));
}

// A calendar file whose March photo is gone, and whose April photo is a
// text file: it opens with both months badged and the files named, and
// nothing of it dropped.
TEST_F(Photos, ACalendarFileWithAMissingPhotoOpensWithItsMonthBadged) {
  QFile words(folder_.filePath("words.png"));
  ASSERT_TRUE(words.open(QIODevice::WriteOnly));
  words.write("words\n");
  words.close();
  const QString path = folder_.filePath("ours.velmora");
  QFile calendar(path);
  ASSERT_TRUE(calendar.open(QIODevice::WriteOnly));
  calendar.write(
      R"({"year": "2027", "style": "wall", "picture": ["3=gone.jpg", "4=words.png", "5=smiley.jpg"]})");
  calendar.close();
  Open({}, path.toStdString());
  ASSERT_TRUE(RunUntil([this] {
    return strip_->count() == 12 && strip_->item(2)->toolTip().contains("gone.jpg") &&
           strip_->item(3)->toolTip().contains("words.png");
  })) << strip_->item(2)->toolTip().toStdString();
  EXPECT_FALSE(strip_->item(4)->toolTip().contains("Cannot read"));
  EXPECT_EQ(Pictures(),
            (std::vector<std::string>{Own(3, folder_.filePath("gone.jpg")),
                                      Own(4, folder_.filePath("words.png")), Own(5, photo_)}));
  EXPECT_FALSE(window_->windowTitle().startsWith("ours.velmora*"));
  // The panel names the files beside its photos.
  const auto said = [this](const QString& file) {
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
      if (label->isVisible() && label->text().contains(file)) return true;
    }
    return false;
  };
  EXPECT_TRUE(said("gone.jpg"));
  EXPECT_TRUE(said("words.png"));
}

// Photos put in the tray fill the months without one in the tray's order,
// passing over March, which has its own, and a file that is no photo.
TEST_F(Photos, FillEmptyMonthsGivesTheTraysPhotosInOrder) {
  Open(GivenOptions{{Opt::Year, {"2027"}},
                    {Opt::Style, {"wall"}},
                    {Opt::Months, {"1-5"}},
                    {Opt::Picture, {Own(3, photo_)}}},
       "", 5);
  QStringList added;
  for (const char* name : {"b.jpg", "a.jpg", "c.jpg"}) {
    added << folder_.filePath(name);
    ASSERT_TRUE(CopyFile(kSmiley, added.back()));
  }
  QFile text(folder_.filePath("notes.jpg"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("notes\n");
  text.close();
  tray_ = {added[0], text.fileName(), added[1], added[2]};
  Action(*window_, "&Add photos to the tray…")->trigger();
  auto* tray = Named<QListWidget>(*window_, "Photo tray");
  ASSERT_NE(tray, nullptr);
  ASSERT_EQ(tray->count(), 4);
  ASSERT_TRUE(RunUntil([tray] { return tray->item(1)->toolTip().startsWith("Cannot read"); }));
  Action(*window_, "&Fill empty months")->trigger();
  EXPECT_EQ(Pictures(), (std::vector<std::string>{Own(1, added[0]), Own(2, added[1]),
                                                  Own(3, photo_), Own(4, added[2])}));
  // May is still without: the tray ran out. One step of undo takes all back.
  Action(*window_, "&Undo")->trigger();
  EXPECT_EQ(Pictures(), std::vector<std::string>{Own(3, photo_)});
}

// A thumbnail of the tray dragged onto May's thumbnail in the strip: the
// drag carries the file, and May takes it.
TEST_F(Photos, ATraysThumbnailDroppedOnAMonthIsItsPhoto) {
  Open();
  tray_ = {photo_};
  Action(*window_, "&Add photos to the tray…")->trigger();
  auto* tray = Named<QListWidget>(*window_, "Photo tray");
  ASSERT_NE(tray, nullptr);
  ASSERT_EQ(tray->count(), 1);
  std::unique_ptr<QMimeData> dragged(tray->model()->mimeData({tray->model()->index(0, 0)}));
  ASSERT_NE(dragged, nullptr);
  ASSERT_EQ(dragged->urls(), QList<QUrl>{QUrl::fromLocalFile(photo_)});
  QStringList files;
  for (const QUrl& url : dragged->urls()) files << url.toLocalFile();
  Drop(strip_->viewport(), Thumbnail(4), files);
  EXPECT_EQ(Pictures(), std::vector<std::string>{Own(5, photo_)});
}

// A folder stands for its images in the order a file manager shows them
// (2 before 10, whatever the letters' case), its other files passed over;
// files are taken as given.
TEST(PhotosIn, AFolderGivesItsImagesInNaturalOrder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const char* name : {"10.jpg", "2.jpg", "1.JPG", "notes.txt", "b.png"}) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QString given = folder.filePath("notes.txt");
  EXPECT_EQ(velmora::PhotosIn({folder.path(), given}),
            (QStringList{folder.filePath("1.JPG"), folder.filePath("2.jpg"),
                         folder.filePath("10.jpg"), folder.filePath("b.png"), given}));
}

}  // namespace
