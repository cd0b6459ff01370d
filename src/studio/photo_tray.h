#pragma once
// The photo tray below the sheets: photos added (several files at once, or a
// folder) wait there as thumbnails, in the order added. A thumbnail dragged
// onto a sheet, large or in the strip, is dropped there as the file itself;
// "Fill empty months" gives the months without a photo the tray's photos in
// order. The tray is the window's, not the calendar's: it is not saved.
//
// Threads: the window's thread only; its thumbnails are made on their own
// worker (tray_thumbnails.h).
#include <QCoreApplication>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;

namespace velmora {

class TrayThumbnails;
struct TrayThumbnail;

class PhotoTray : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(velmora::PhotoTray)

 public:
  struct Calls {
    // The files and folders to add, as the user chooses them; none when
    // cancelled.
    std::function<QStringList()> ChoosePhotos;
    // The tray's photos to fill the empty months with.
    std::function<void(const QStringList& photos)> Fill;
  };
  explicit PhotoTray(Calls calls);
  ~PhotoTray() override;

  // Adds the files, a folder standing for its images; each is shown at
  // once and its thumbnail follows.
  void Add(const QStringList& chosen);
  // The photos in the tray, in order, less those that cannot be read.
  QStringList Photos() const;
  // Whether thumbnails are still being made.
  bool Busy() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Made(const TrayThumbnail& made);
  void ShowCount();

  Calls calls_;
  QListWidget* list_;
  QLabel* count_;
  QPushButton* fill_;
  std::unique_ptr<TrayThumbnails> thumbnails_;
};

}  // namespace velmora
