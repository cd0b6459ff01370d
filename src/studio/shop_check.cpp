#include "studio/shop_check.h"

#include <QDate>
#include <QImage>
#include <algorithm>
#include <exception>
#include <memory>

#include "output/locale_names.h"
#include "output/picture_data.h"

namespace velmora {

namespace {

// The check reads where everything stands and the photos' sizes, never
// their pixels: a photo at a print's resolution is tens of megabytes to
// decode after every change. Each is drawn as one pixel over its place.
class SizesOnly : public PictureReader {
 public:
  explicit SizesOnly(const PictureReader& pictures) : pictures_(pictures) {}
  PictureSize SizeOf(const std::string& path) const override { return pictures_.SizeOf(path); }
  TPicture Load(const std::string& path, int maxWidth, int maxHeight) const override {
    const PictureSize size = SizeOf(path);
    return Pixel(std::min(size.Width, maxWidth), std::min(size.Height, maxHeight));
  }
  TPicture LoadPart(const std::string& path, int, int, int width, int height, int targetWidth,
                    int targetHeight) const override {
    SizeOf(path);
    return Pixel(std::min(width, targetWidth), std::min(height, targetHeight));
  }

 private:
  static TPicture Pixel(int width, int height) {
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::gray);
    return TPicture(std::make_shared<PictureData>(PictureData{pixel, false}), std::max(1, width),
                    std::max(1, height));
  }
  const PictureReader& pictures_;
};

}  // namespace

ShopCheck::ShopCheck(std::function<void(const ShopFindings&)> done) : done_(std::move(done)) {
  worker_.setMaxThreadCount(1);
}

ShopCheck::~ShopCheck() {
  next_.reset();
  worker_.waitForDone();
}

void ShopCheck::Request(const GivenOptions& options, const PictureReader& pictures) {
  pictures_ = &pictures;
  if (running_) {
    next_ = options;
    return;
  }
  Start(options);
}

void ShopCheck::Start(const GivenOptions& options) {
  running_ = true;
  PrintRun run;
  // The process's year and locale are read here, on the window's thread.
  run.ThisYear = QDate::currentDate().year();
  run.UserLocale = UserTimeLocale();
  run.SkipBrokenFiles = true;
  worker_.start([this, options, run, sizes = SizesOnly(*pictures_)]() mutable {
    run.Pictures = &sizes;
    ShopFindings findings;
    try {
      findings.Report = Preflight(options, run);
    } catch (const std::exception& failure) {
      findings.Failure = failure.what();
    }
    QMetaObject::invokeMethod(
        this, [this, findings = std::move(findings)]() mutable { Finished(std::move(findings)); },
        Qt::QueuedConnection);
  });
}

void ShopCheck::Finished(ShopFindings findings) {
  running_ = false;
  if (next_) {
    const GivenOptions options = std::move(*next_);
    next_.reset();
    Start(options);
    return;
  }
  done_(findings);
}

}  // namespace velmora
