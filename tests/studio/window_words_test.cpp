// Every word the Studio's windows show goes through the translations: under
// a translator that brackets each of the Studio's words ("‹Open…›"), a text
// with letters outside the brackets was never handed to tr() and stays
// English in every language. What the texts show of the user's data (region
// names, papers, sheets, files) is passed over. translations_test.py checks
// that each word handed to tr() is translated in every shipped language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTranslator>
#include <memory>
#include <set>

#include "compose/command_line.h"
#include "output/paper.h"
#include "studio/print_dialog.h"
#include "studio/studio_window.h"
#include "window_events.h"

namespace {

using velmora::GivenOptions;
using velmora::Opt;
using velmora::test::Named;
using velmora::test::RunUntil;

// Every word bracketed, the Studio's and Qt's own (a dialog's Cancel, which
// qtbase's translations give).
class Bracketing : public QTranslator {
 public:
  QString translate(const char*, const char* source, const char*, int) const override {
    if (source == nullptr) return {};
    return QString::fromUtf8("‹") + QString::fromUtf8(source) + QString::fromUtf8("›");
  }
  bool isEmpty() const override { return false; }
};

// A text's letters outside the brackets, and outside the program's names,
// which no language translates: "" when every word was translated.
QString Untranslated(QString text) {
  text.remove(QRegularExpression("<[^>]*>"));  // a label's markup
  text.remove("Velmora Studio").remove("velmora-print");
  const QRegularExpression bracketed("‹[^‹›]*›");
  while (text.contains(bracketed)) text.remove(bracketed);
  return text.contains(QRegularExpression("\\p{L}{2,}")) ? text : QString();
}

// An entry that names the user's data: a region ("Bayern (DE-BY)"), a
// paper, a month of the locale, a recent calendar file.
bool IsData(const QString& item) {
  static const std::set<QString> data = [] {
    std::set<QString> names;
    for (const std::string& paper : velmora::KnownPapers())
      names.insert(QString::fromStdString(paper));
    const QLocale c(QLocale::C);
    for (int m = 1; m <= 12; ++m) names.insert(c.standaloneMonthName(m));
    return names;
  }();
  return data.count(item) > 0 ||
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
  // A wall calendar with a region's holidays and a bleed, so that the
  // regions, the print shop's rows and its check are filled in.
  velmora::StudioWindow window(GivenOptions{{Opt::Year, {"2027"}},
                                            {Opt::Style, {"wall"}},
                                            {Opt::HolidaysFor, {"DE-BY"}},
                                            {Opt::Bleed, {"3"}}});
  window.show();
  ASSERT_TRUE(RunUntil([&window] {
    auto* check = Named<QLabel>(window, QString::fromUtf8("‹Print shop check›"));
    return check != nullptr && check->isVisible();
  })) << "the window was not drawn and checked, or its check is not translated";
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

}  // namespace
