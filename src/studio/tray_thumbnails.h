#pragma once
// The photo tray's thumbnails, made off the window's thread: a file is read
// at the thumbnail's size only (a JPEG's decoder scales as it reads), one
// file at a time on a worker of its own, and the thumbnails reach the window
// a few at a time, so that a tray of hundreds of photos never holds up the
// window's painting.
//
// Threads: Request, the destructor and the done callback are the window's
// thread's; MakeTrayThumbnail runs on the worker, and may run on any thread.
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <atomic>
#include <deque>
#include <functional>

class QTimer;

namespace velmora {

struct TrayThumbnail {
  QString Path;
  QImage Image;     // null when it cannot be read
  QString Problem;  // why not, naming the file; "" when read
};

// The file's picture at no more than side pixels on its longer side,
// turned upright.
TrayThumbnail MakeTrayThumbnail(const QString& path, int side);

class TrayThumbnails : public QObject {
 public:
  TrayThumbnails(int side, std::function<void(const TrayThumbnail&)> done);
  // Stops the worker after the file it reads; no thumbnail is told after.
  ~TrayThumbnails() override;

  // Each file's thumbnail to be made, after those asked for before.
  void Request(const QStringList& paths);
  // Whether thumbnails are being made or waiting to be told.
  bool Busy() const;

 private:
  void Deliver();

  const int side_;
  std::function<void(const TrayThumbnail&)> done_;
  QThreadPool worker_;
  QTimer* deliver_;
  std::atomic<bool> stop_ = false;  // files not yet read are passed over
  mutable QMutex mutex_;
  std::deque<TrayThumbnail> made_;  // by the worker, not yet told
  int waiting_ = 0;                 // asked for and not yet told
};

}  // namespace velmora
