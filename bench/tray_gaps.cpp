// Velmora Studio with hundreds of photos: the longest the window goes without
// running its event loop (so without a repaint) while 500 photos are dropped
// on the window, and while 500 are added to the photo tray and their
// thumbnails made. The goal is under 500 ms each.
// Usage: tray_gaps PHOTO [COUNT]   (PHOTO is copied COUNT times, 500 by default)
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "studio/photo_asks.h"
#include "studio/studio_window.h"

namespace {

// The longest gap between turns of the event loop while work runs, until
// done; in ms.
qint64 LongestGap(const std::function<void()>& work, const std::function<bool()>& done) {
  QElapsedTimer clock;
  qint64 last = 0, longest = 0;
  QTimer tick;
  tick.setInterval(5);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    longest = std::max(longest, now - last);
    last = now;
  });
  clock.start();
  tick.start();
  QTimer::singleShot(0, work);
  while (clock.elapsed() < 120000) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (clock.elapsed() > 50 && done()) break;
  }
  return std::max(longest, clock.elapsed() - last);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int count = argc > 2 ? std::atoi(argv[2]) : 500;
  QTemporaryDir folder;
  QStringList photos;
  for (int i = 1; i <= count; ++i) {
    photos << folder.filePath(QString("photo-%1.jpg").arg(i));
    if (!QFile::copy(argv[1], photos.back())) return 1;
  }
  velmora::PhotoAsks asks{[](QWidget*, const QString&) { return QString(); },
                          [&photos](QWidget*) { return photos; }};
  velmora::StudioWindow window(
      velmora::GivenOptions{{velmora::Opt::Year, {"2027"}}, {velmora::Opt::Style, {"wall"}}}, {},
      "", false, velmora::SystemAsks(), velmora::SystemDocumentAsks(), asks);
  window.show();
  QElapsedTimer wait;
  wait.start();
  QListWidget* strip = nullptr;
  while (wait.elapsed() < 60000 && (strip == nullptr || strip->count() < 12)) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    for (auto* list : window.findChildren<QListWidget*>()) {
      if (list->accessibleName() == "Sheets") strip = list;
    }
  }
  if (strip == nullptr) return 1;

  const qint64 dropped = LongestGap(
      [&] {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& photo : photos) urls << QUrl::fromLocalFile(photo);
        mime.setUrls(urls);
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        QDropEvent drop({5, 5}, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
      },
      [] { return true; });
  std::printf("drop of %d photos on the window: longest gap %lld ms\n", count,
              static_cast<long long>(dropped));

  QListWidget* tray = nullptr;
  for (auto* list : window.findChildren<QListWidget*>()) {
    if (list->accessibleName() == "Photo tray") tray = list;
  }
  QPushButton* add = nullptr;
  for (auto* button : window.findChildren<QPushButton*>()) {
    if (button->text() == "Add photos…") add = button;
  }
  if (tray == nullptr || add == nullptr) return 1;
  QElapsedTimer whole;
  whole.start();
  const qint64 added = LongestGap([add] { add->click(); },
                                  [tray, count] {
                                    if (tray->count() < count) return false;
                                    // The last thumbnail is no longer the grey stand-in.
                                    const QImage last =
                                        tray->item(count - 1)->icon().pixmap(8, 8).toImage();
                                    return last.pixelColor(4, 4) != QColor(0xe0, 0xe0, 0xe0);
                                  });
  std::printf("%d photos added to the tray: longest gap %lld ms, all thumbnails in %lld ms\n",
              count, static_cast<long long>(added), static_cast<long long>(whole.elapsed()));
  return dropped < 500 && added < 500 ? 0 : 1;
}
