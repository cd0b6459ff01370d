#pragma once
// What the Studio's window tests share: running the event loop until a
// condition holds, and finding a widget as a screen reader does, by its
// accessible name.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <functional>

namespace velmora::test {

// Runs the window's event loop until done says so, or the time runs out
// (milliseconds); whether done said so.
inline bool RunUntil(const std::function<bool()>& done, int most = 20000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < most) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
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

}  // namespace velmora::test
