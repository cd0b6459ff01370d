#include "studio/tray_thumbnails.h"

#include <QImageReader>
#include <QMutexLocker>
#include <QTimer>
#include <utility>

#include "output/photo_colour.h"

namespace velmora {

namespace {

// How often made thumbnails are told, and how many at most each time: the
// window paints in between.
constexpr int kDeliverMs = 40;
constexpr int kDeliverMost = 24;

}  // namespace

TrayThumbnail MakeTrayThumbnail(const QString& path, int side) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > side || size.height() > side)) {
    reader.setScaledSize(size.scaled(side, side, Qt::KeepAspectRatio));
  }
  QImage image = reader.read();
  if (image.isNull()) {
    return {path, {}, QString("Cannot read picture \"%1\": %2").arg(path, reader.errorString())};
  }
  // In sRGB as printed; a profile not used is told when the photo is printed.
  const QColorSpace space = ColourOfImage(image).Space;
  image = InSrgb(std::move(image), space);
  // A file whose decoder scaled it not (or turned it) comes out as large.
  if (image.width() > side || image.height() > side) {
    image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  return {path, std::move(image), {}};
}

TrayThumbnails::TrayThumbnails(int side, std::function<void(const TrayThumbnail&)> done)
    : side_(side), done_(std::move(done)), deliver_(new QTimer(this)) {
  // One file at a time: the preview's drawing keeps the other core.
  worker_.setMaxThreadCount(1);
  deliver_->setInterval(kDeliverMs);
  connect(deliver_, &QTimer::timeout, this, [this] { Deliver(); });
}

TrayThumbnails::~TrayThumbnails() {
  stop_ = true;
  worker_.clear();
  worker_.waitForDone();
}

void TrayThumbnails::Request(const QStringList& paths) {
  waiting_ += static_cast<int>(paths.size());
  for (const QString& path : paths) {
    // The destructor waits for the task under way: this outlives it.
    worker_.start([this, path] {
      if (stop_) return;
      TrayThumbnail made = MakeTrayThumbnail(path, side_);
      const QMutexLocker lock(&mutex_);
      made_.push_back(std::move(made));
    });
  }
  deliver_->start();
}

bool TrayThumbnails::Busy() const {
  return waiting_ > 0;
}

void TrayThumbnails::Deliver() {
  std::deque<TrayThumbnail> ready;
  {
    const QMutexLocker lock(&mutex_);
    for (int i = 0; i < kDeliverMost && !made_.empty(); ++i) {
      ready.push_back(std::move(made_.front()));
      made_.pop_front();
    }
  }
  waiting_ -= static_cast<int>(ready.size());
  if (waiting_ <= 0) deliver_->stop();
  for (const TrayThumbnail& made : ready) done_(made);
}

}  // namespace velmora
