#include "studio/message_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

constexpr int kMostLines = 4;  // of a message, on the screen

// Background and text: pale enough to read the text on, apart at a glance.
QString Colors(MessageKind kind) {
  switch (kind) {
    case MessageKind::Error:
      return "background: #fdecea; color: #8a1c12;";
    case MessageKind::Warning:
      return "background: #fff4e0; color: #6b4600;";
    case MessageKind::Progress:
    case MessageKind::Info:
      break;
  }
  return "background: #e8f1fb; color: #15385e;";
}

QWidget* Sign(MessageKind kind, const QStyle* style) {
  if (kind == MessageKind::Progress) {
    // Moving while the work runs: its end is not known.
    auto* busy = new QProgressBar;
    busy->setRange(0, 0);
    busy->setFixedSize(48, 12);
    busy->setTextVisible(false);
    return busy;
  }
  const QStyle::StandardPixmap icon = kind == MessageKind::Error ? QStyle::SP_MessageBoxCritical
                                      : kind == MessageKind::Warning
                                          ? QStyle::SP_MessageBoxWarning
                                          : QStyle::SP_MessageBoxInformation;
  auto* sign = new QLabel;
  sign->setPixmap(style->standardIcon(icon).pixmap(16, 16));
  return sign;
}

}  // namespace

MessageBar::MessageBar(QWidget* parent) : QFrame(parent) {
  setAccessibleName(tr("Messages"));
  rows_ = new QVBoxLayout(this);
  rows_->setContentsMargins(0, 0, 0, 0);
  rows_->setSpacing(1);
  hide();
}

void MessageBar::Show(const QString& topic, MessageKind kind, const QString& text,
                      std::vector<MessageAction> actions, bool dismissable) {
  const auto dismissed = dismissed_.find(topic);
  if (dismissed != dismissed_.end()) {
    if (dismissed->second == text) return;
    dismissed_.erase(dismissed);
  }
  // In the place of the topic's last message, or below the others.
  int at = rows_->count();
  if (const auto old = shown_.find(topic); old != shown_.end()) {
    // Said again after each drawing: left as it is, its buttons with the
    // keyboard they may have.
    const Shown& was = old->second;
    if (was.Kind == kind && was.Text == text && was.Plain && actions.empty() &&
        was.Dismissable == dismissable) {
      return;
    }
    at = rows_->indexOf(old->second.Row);
    Remove(old->second.Row);
    shown_.erase(old);
  }
  auto* row = new QFrame;
  row->setObjectName("message");
  row->setStyleSheet("QFrame#message { " + Colors(kind) + " border-radius: 3px; }");
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(8, 4, 4, 4);
  line->addWidget(Sign(kind, style()), 0, Qt::AlignTop);
  // A long message leaves the sheets in sight: its first lines, and the
  // whole in the tooltip.
  QStringList lines = text.split('\n');
  if (lines.size() > kMostLines) {
    const auto more = lines.size() - (kMostLines - 1);
    lines = lines.mid(0, kMostLines - 1);
    lines << tr("…and %1 more: point here to read them all.").arg(more);
  }
  auto* words = new QLabel(lines.join('\n'));
  if (lines.join('\n') != text) words->setToolTip(text);
  words->setAccessibleName(tr("Message"));
  words->setWordWrap(true);
  words->setTextFormat(Qt::PlainText);
  words->setTextInteractionFlags(Qt::TextSelectableByMouse);
  words->setStyleSheet(Colors(kind));
  line->addWidget(words, 1);
  for (const MessageAction& action : actions) {
    auto* button = new QPushButton(action.Text);
    button->setToolTip(action.Tip);
    connect(button, &QPushButton::clicked, this, action.Run);
    line->addWidget(button, 0, Qt::AlignTop);
  }
  if (dismissable) {
    auto* close = new QToolButton;
    close->setAutoRaise(true);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setToolTip(tr("Dismiss this message"));
    close->setAccessibleName(tr("Dismiss"));
    connect(close, &QToolButton::clicked, this, [this, topic] { Dismiss(topic); });
    line->addWidget(close, 0, Qt::AlignTop);
  }
  rows_->insertWidget(at, row);
  // At once, not when the layout gets round to it: a reader may ask now.
  row->show();
  shown_[topic] = {kind, text, row, actions.empty(), dismissable};
  show();
}

void MessageBar::Clear(const QString& topic) {
  dismissed_.erase(topic);
  const auto old = shown_.find(topic);
  if (old == shown_.end()) return;
  Remove(old->second.Row);
  shown_.erase(old);
  setVisible(!shown_.empty());
}

void MessageBar::Dismiss(const QString& topic) {
  const auto old = shown_.find(topic);
  if (old == shown_.end()) return;
  dismissed_[topic] = old->second.Text;
  Remove(old->second.Row);
  shown_.erase(old);
  setVisible(!shown_.empty());
}

// Deleted once the event under way is done: it may be a click on its own
// button.
void MessageBar::Remove(QWidget* row) {
  rows_->removeWidget(row);
  row->hide();
  row->deleteLater();
}

QString MessageBar::Text(const QString& topic) const {
  const auto found = shown_.find(topic);
  return found == shown_.end() ? QString() : found->second.Text;
}

MessageKind MessageBar::Kind(const QString& topic) const {
  const auto found = shown_.find(topic);
  return found == shown_.end() ? MessageKind::Info : found->second.Kind;
}

}  // namespace velmora
