// Every word the Studio's windows show goes through the translations: under
// a translator that brackets each translated word ("‹Open…›"), a text with
// letters outside the brackets was never handed to tr() and stays English in
// every language. The brackets leave a sentence's placeholders out
// ("‹Questioned: ›%1"), so that a sentence put into another (a finding's)
// is checked too. What the texts show of the user's data (region names,
// papers, months, files, option words) is passed over. translations_test.py
// checks that each word handed to tr() is translated in every shipped
// language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <memory>
#include <set>

#include "compose/command_line.h"
#include "holidays/holiday_catalog.h"
#include "output/paper.h"
#include "studio/document_asks.h"
#include "studio/print_dialog.h"
#include "studio/studio_settings.h"
#include "studio/studio_window.h"
#include "window_events.h"

namespace {

using velmora::GivenOptions;
using velmora::Opt;
using velmora::test::Named;
using velmora::test::RunUntil;

// Every word bracketed, the Studio's and Qt's own (a dialog's Cancel, which
// qtbase's translations give), each stretch between placeholders alone.
class Bracketing : public QTranslator {
 public:
  QString translate(const char*, const char* source, const char*, int) const override {
    if (source == nullptr) return {};
    QString bracketed;
    for (const QString& piece :
         QString::fromUtf8(source).split(QRegularExpression("(?=%\\d)|(?<=%\\d)"))) {
      const bool placeholder = QRegularExpression("^%\\d$").match(piece).hasMatch();
      bracketed += placeholder || piece.isEmpty() ? piece : "‹" + piece + "›";
    }
    return bracketed;
  }
  bool isEmpty() const override { return false; }
};

// A month of the calendar's language (the window's are English) or the
// system's (the New dialog's), whose names the sheets and lists carry.
bool IsMonth(const QString& word) {
  for (const QLocale& locale : {QLocale(QLocale::C), QLocale()}) {
    for (int m = 1; m <= 12; ++m) {
      if (word == locale.standaloneMonthName(m)) return true;
    }
  }
  return false;
}

// A text's letters outside the brackets, the program's names, which no
// language translates, and the user's data: "" when every word was
// translated.
QString Untranslated(QString text) {
  text.remove(QRegularExpression("<[^>]*>"));  // a label's markup
  text.remove("Velmora Studio").remove("velmora-print");
  // Innermost first: a translated word may be put inside another's.
  const QRegularExpression bracketed("‹[^‹›]*›");
  while (text.contains(bracketed)) text.remove(bracketed);
  text.remove(QRegularExpression("/[^\\s\"]+"));         // a file's path
  text.remove(QRegularExpression("[\\w-]+\\.velmora"));  // a calendar file's name
  text.remove(QRegularExpression("--[a-z-]+"));          // an option's word
  for (const QString& word : text.split(QRegularExpression("\\W+"))) {
    if (word.contains(QRegularExpression("\\p{L}{2,}")) && !IsMonth(word)) return text;
  }
  return {};
}

// An entry that names the user's data: a region ("Bayern (DE-BY)", or by
// its name alone in the system's language), a paper, a month of the locale,
// a recent calendar file.
bool IsData(const QString& item) {
  static const std::set<QString> data = [] {
    std::set<QString> names;
    for (const std::string& paper : velmora::KnownPapers())
      names.insert(QString::fromStdString(paper));
    const std::string language = QLocale().name().section('_', 0, 0).toStdString();
    for (const velmora::RegionInfo& region : velmora::HolidayCatalog::BuiltIn().Regions(language))
      names.insert(QString::fromStdString(region.Name));
    return names;
  }();
  return data.count(item) > 0 || IsMonth(item) ||
         QRegularExpression("^.+ \\([A-Z]{2}(-[A-Z0-9]{1,3})?\\)$").match(item).hasMatch() ||
         item.endsWith(".velmora");
}

// Every text the widget and those inside it show, each with where it is.
std::vector<std::pair<QString, QString>> Texts(QWidget& top) {
  std::vector<std::pair<QString, QString>> texts;
  const auto add = [&texts](const QObject* where, const char* what, const QString& text) {
    texts.emplace_back(QString(where->metaObject()->className()) + " " + what, text);
  };
  add(&top, "window title", top.windowTitle());
  QList<QWidget*> widgets = top.findChildren<QWidget*>();
  widgets.prepend(&top);
  for (QWidget* widget : widgets) {
    add(widget, "tooltip", widget->toolTip());
    add(widget, "accessible name", widget->accessibleName());
    if (auto* label = qobject_cast<QLabel*>(widget)) add(label, "text", label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(button, "text", button->text());
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
      add(field, "placeholder", field->placeholderText());
    }
    if (auto* menu = qobject_cast<QMenu*>(widget)) add(menu, "title", menu->title());
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
      for (int i = 0; i < box->count(); ++i) {
        if (!IsData(box->itemText(i))) add(box, "entry", box->itemText(i));
      }
    }
    if (auto* spin = qobject_cast<QSpinBox*>(widget)) add(spin, "suffix", spin->suffix());
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget)) {
      add(spin, "suffix", spin->suffix());
      add(spin, "zero", spin->specialValueText());
    }
    if (auto* bar = qobject_cast<QStatusBar*>(widget)) add(bar, "message", bar->currentMessage());
    // A list's entries are the user's files, sheets and events.
  }
  for (QAction* action : top.findChildren<QAction*>()) {
    if (!IsData(action->text())) add(action, "text", action->text());
  }
  return texts;
}

class Bracketed : public ::testing::Test {
 protected:
  void SetUp() override { QCoreApplication::installTranslator(&bracketing_); }
  void TearDown() override { QCoreApplication::removeTranslator(&bracketing_); }

  // The texts of top with a word that was not translated.
  static std::vector<std::string> Untranslated(QWidget& top) {
    std::vector<std::string> found;
    for (const auto& [where, text] : Texts(top)) {
      const QString left = ::Untranslated(text);
      if (!left.isEmpty()) found.push_back((where + ": " + text).toStdString());
    }
    return found;
  }

  Bracketing bracketing_;
};

TEST_F(Bracketed, TheWindowShowsNoWordUntranslated) {
  // A wall calendar with a region's holidays and a photo a shop would ask
  // about (about 200 pixels per inch; under 150 the engine's own English
  // warning would show), so that the regions, the print shop's rows and its
  // findings are filled in, with remembered settings it did not take among
  // the messages.
  QTemporaryDir folder;
  const QString photo = folder.filePath("photo.png");
  QImage image(1800, 1200, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  image.save(photo);
  const velmora::Remembered remembered =
      velmora::ReadRemembered({"--bogus", "--color", "#12345", "--locale"});
  ASSERT_EQ(remembered.NotTaken.size(), 3u);
  velmora::StudioWindow window(GivenOptions{{Opt::Year, {"2027"}},
                                            {Opt::Style, {"wall"}},
                                            {Opt::Locale, {"en_US"}},
                                            {Opt::HolidaysFor, {"DE-BY"}},
                                            {Opt::Bleed, {"3"}},
                                            {Opt::Picture, {"1=" + photo.toStdString()}}},
                               remembered.NotTaken);
  window.show();
  QLabel* check = nullptr;
  ASSERT_TRUE(RunUntil([&window, &check] {
    check = Named<QLabel>(window, QString::fromUtf8("‹Print shop check›"));
    return check != nullptr && check->isVisible();
  })) << "the window was not drawn and checked, or its check is not translated";
  // The findings are there to be seen: the photo's resolution.
  EXPECT_TRUE(check->text().contains("ppi")) << check->text().toStdString();
  const std::vector<std::string> left = Untranslated(window);
  EXPECT_TRUE(left.empty()) << ::testing::PrintToString(left);
}

TEST_F(Bracketed, ThePrintDialogShowsNoWordUntranslated) {
  // Without a printer, which it says in words (a printer's name is the
  // user's).
  velmora::PrintDialog dialog("A4", [] { return velmora::CupsQueues{}; });
  ASSERT_TRUE(RunUntil([&dialog] {
    auto* queue = dialog.findChild<QComboBox*>();
    return queue != nullptr && queue->itemText(0) == QString::fromUtf8("‹No printer›");
  })) << "the printers were not listed, or that there is none is not translated";
  const std::vector<std::string> left = Untranslated(dialog);
  EXPECT_TRUE(left.empty()) << ::testing::PrintToString(left);
}

TEST_F(Bracketed, TheCalendarFilesQuestionsShowNoWordUntranslated) {
  // Each dialog walked once it is up, then closed unanswered.
  const velmora::DocumentAsks asks = velmora::SystemDocumentAsks();
  const std::vector<std::pair<const char*, std::function<void()>>> dialogs = {
      {"New", [&asks] { asks.NewCalendar(nullptr, {}); }},
      {"Unsaved", [&asks] { asks.Unsaved(nullptr, "family.velmora"); }},
      {"Changed on disk", [&asks] { asks.ChangedOnDisk(nullptr, "family.velmora"); }},
      {"Open", [&asks] { asks.OpenFile(nullptr); }}};
  for (const auto& [name, ask] : dialogs) {
    std::vector<std::string> left;
    bool walked = false;
    QTimer::singleShot(0, [&left, &walked] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog == nullptr) return;
      left = Untranslated(*dialog);
      walked = true;
      dialog->close();
    });
    ask();
    EXPECT_TRUE(walked) << name << ": no dialog came up";
    EXPECT_TRUE(left.empty()) << name << ": " << ::testing::PrintToString(left);
  }
}

}  // namespace
