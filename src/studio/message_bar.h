#pragma once
// Velmora Studio's message bar, above the sheets: what runs (an export),
// what was done (saved, exported) and what went wrong (a file that cannot
// be read, named, with what to do about it). Each message belongs to a
// topic, one message a topic: a new one of the topic takes its place, and
// clearing the topic (the error mended) takes it away. Otherwise it stays
// until the user dismisses it; a dismissed message is not shown again while
// its topic keeps saying the same.
//
// Threads: the window's thread only.
#include <QCoreApplication>
#include <QFrame>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QVBoxLayout;

namespace velmora {

enum class MessageKind { Progress, Info, Warning, Error };

// A button beside a message, such as Open folder.
struct MessageAction {
  QString Text;
  QString Tip;
  std::function<void()> Run;
};

class MessageBar : public QFrame {
  Q_DECLARE_TR_FUNCTIONS(velmora::MessageBar)

 public:
  explicit MessageBar(QWidget* parent = nullptr);

  // Shows text as the topic's message, in place of the one it had.
  // dismissable: with a button that takes it away (progress is not).
  void Show(const QString& topic, MessageKind kind, const QString& text,
            std::vector<MessageAction> actions = {}, bool dismissable = true);
  // The topic says nothing any more.
  void Clear(const QString& topic);

  // The topic's message, "" when none is shown (a long one shows its first
  // lines, and the whole in its tooltip).
  QString Text(const QString& topic) const;
  // Info when none is shown.
  MessageKind Kind(const QString& topic) const;

 private:
  struct Shown {
    MessageKind Kind;
    QString Text;
    QWidget* Row;
    bool Plain;  // without actions
    bool Dismissable;
  };
  void Dismiss(const QString& topic);
  void Remove(QWidget* row);

  QVBoxLayout* rows_;
  std::map<QString, Shown> shown_;
  std::map<QString, QString> dismissed_;  // by topic, the text the user dismissed
};

}  // namespace velmora
