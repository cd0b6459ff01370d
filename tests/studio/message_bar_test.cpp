// The message bar alone: a message a topic, in place of the topic's last;
// cleared, the topic's message goes, and the bar when it was the last; a
// message the user dismissed stays away while its topic says the same.
#include "studio/message_bar.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "window_events.h"

namespace {

using velmora::MessageBar;
using velmora::MessageKind;
using velmora::test::Named;

// The messages the bar shows, top to bottom, as a reader sees them.
QStringList Shown(MessageBar& bar) {
  bar.layout()->activate();
  std::vector<const QLabel*> labels;
  for (const QLabel* label : bar.findChildren<QLabel*>()) {
    if (label->accessibleName() == "Message" && label->isVisibleTo(&bar)) labels.push_back(label);
  }
  // By their rows' places in the bar.
  std::sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) {
    return a->parentWidget()->y() < b->parentWidget()->y();
  });
  QStringList texts;
  for (const QLabel* label : labels) texts << label->text();
  return texts;
}

TEST(MessageBar, HoldsOneMessageATopicUntilCleared) {
  QWidget window;
  auto* bar = new MessageBar(&window);
  window.show();
  EXPECT_FALSE(bar->isVisible());
  bar->Show("delivery", MessageKind::Progress, "Exporting to a.pdf…", {}, false);
  bar->Show("drawing", MessageKind::Warning, "broken.ics:1: no calendar in it");
  bar->Show("delivery", MessageKind::Info, "Exported to a.pdf");
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(Shown(*bar), (QStringList{"Exported to a.pdf", "broken.ics:1: no calendar in it"}));
  EXPECT_EQ(bar->Kind("delivery"), MessageKind::Info);
  bar->Clear("delivery");
  EXPECT_EQ(Shown(*bar), QStringList{"broken.ics:1: no calendar in it"});
  EXPECT_TRUE(bar->isVisible());
  bar->Clear("drawing");
  EXPECT_EQ(bar->Text("drawing"), "");
  EXPECT_FALSE(bar->isVisible());
}

TEST(MessageBar, ProgressHasNoDismissAndActionsRun) {
  QWidget window;
  auto* bar = new MessageBar(&window);
  window.show();
  bar->Show("delivery", MessageKind::Progress, "Sending to the printer P…", {}, false);
  EXPECT_EQ(Named<QToolButton>(*bar, "Dismiss"), nullptr);
  int opened = 0;
  bar->Show("delivery", MessageKind::Info, "Exported to a.pdf",
            {{"Open folder", "Show the folder", [&opened] { ++opened; }}});
  QPushButton* open = bar->findChild<QPushButton*>();
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->text(), "Open folder");
  QTest::mouseClick(open, Qt::LeftButton);
  EXPECT_EQ(opened, 1);
}

TEST(MessageBar, ADismissedMessageStaysAwayWhileItsTopicSaysTheSame) {
  QWidget window;
  auto* bar = new MessageBar(&window);
  window.show();
  const QString broken = "broken.ics:1: no calendar in it";
  bar->Show("drawing", MessageKind::Warning, broken);
  QToolButton* dismiss = Named<QToolButton>(*bar, "Dismiss");
  ASSERT_NE(dismiss, nullptr);
  QTest::mouseClick(dismiss, Qt::LeftButton);
  EXPECT_FALSE(bar->isVisible());
  bar->Show("drawing", MessageKind::Warning, broken);
  EXPECT_FALSE(bar->isVisible()) << "dismissed, yet shown again";
  // Something else to say, or the topic mended and broken again: shown.
  bar->Show("drawing", MessageKind::Warning, "other.ics:1: no calendar in it");
  EXPECT_TRUE(bar->isVisible());
  bar->Clear("drawing");
  bar->Show("drawing", MessageKind::Warning, broken);
  EXPECT_EQ(Shown(*bar), QStringList{broken});
}

// Said again after each drawing, a message stays the same row (its
// Dismiss may have the keyboard); a long one shows its first lines, the
// whole in its tooltip.
TEST(MessageBar, KeepsARepeatedMessageAndShortensALongOne) {
  QWidget window;
  auto* bar = new MessageBar(&window);
  window.show();
  const auto label = [bar] {
    for (QLabel* each : bar->findChildren<QLabel*>()) {
      if (each->accessibleName() == "Message" && each->isVisibleTo(bar)) return each;
    }
    return static_cast<QLabel*>(nullptr);
  };
  bar->Show("drawing", MessageKind::Warning, "a.ics:1: no calendar in it");
  QLabel* first = label();
  ASSERT_NE(first, nullptr);
  bar->Show("drawing", MessageKind::Warning, "a.ics:1: no calendar in it");
  EXPECT_EQ(label(), first);

  QStringList many;
  for (int n = 1; n <= 10; ++n) many << QString("f%1.ics:1: no calendar in it").arg(n);
  bar->Show("drawing", MessageKind::Warning, many.join('\n'));
  ASSERT_NE(label(), nullptr);
  EXPECT_NE(label(), first);
  EXPECT_EQ(label()->text().split('\n'),
            (QStringList{many[0], many[1], many[2], "…and 7 more: point here to read them all."}));
  EXPECT_EQ(label()->toolTip(), many.join('\n'));
  EXPECT_EQ(bar->Text("drawing"), many.join('\n'));
}

}  // namespace
