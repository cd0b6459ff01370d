/*
 * Holds the Qt start-up steps and a way to run blocking work away from the window's thread. The
 * screen's pixels per inch are measured once and cached for every later caller. WaitPainting keeps
 * an event loop spinning, with user input held back, until a worker thread has finished.
 */
#include "platform/qt_application.h"

#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <cmath>
#include <exception>
#include <thread>

#include "engine/printer.h"
#include "output/faces.h"
#include "platform/application.h"
#include "platform/qt_dialogs.h"
#include "platform/system_printer.h"

namespace {
int& CachedPixelsPerInch() {
  // Zero means the value has not been measured yet.
  static int dpi = 0;
  return dpi;
}
}  // namespace

int ScreenPixelsPerInch() {
  int& dpi = CachedPixelsPerInch();
  if (dpi == 0) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 96 is used; a logical 95.7 rounds to 96.
    dpi = screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
  }
  return dpi;
}

namespace velmora {

void InitializePlatform(const char* executablePath) {
  // The window's designed face does not exist here; its stand-in has nearly
  // its metrics, so captions fit their designed boxes.
  SubstituteFaces();
  SetApplicationTitleFrom(executablePath);
  // Static, so the seam registered below outlives this call.
  static QtDialogSeam dialogs;
  SetDefaultDialogSeam(&dialogs);
  SetPrinterFactory([] { return MakeQtPrinter(); });
  // Fills the cache while the application and its screens exist.
  ScreenPixelsPerInch();
}

void WaitPainting(const std::function<void()>& work) {
  QEventLoop loop;
  std::exception_ptr failure;
  std::thread worker([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    // Queued, so quit reaches the loop even when the work ends before exec has started.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  // Joined before rethrowing, since destroying a joinable std::thread ends the program.
  worker.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace velmora
