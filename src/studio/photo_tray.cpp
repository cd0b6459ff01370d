#include "studio/photo_tray.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "studio/photo_files.h"
#include "studio/tray_thumbnails.h"

namespace velmora {

namespace {

constexpr int kIconSide = 56;
// Read at twice the icon's side, for screens of two pixels to a point.
constexpr int kReadSide = 2 * kIconSide;
constexpr int kPathRole = Qt::UserRole;
constexpr int kProblemRole = Qt::UserRole + 1;

// A thumbnail's drag carries its file, as one from the file manager does,
// so that a sheet takes it as a dropped photo.
class TrayList : public QListWidget {
 protected:
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    for (const QListWidgetItem* item : items) {
      urls << QUrl::fromLocalFile(item->data(kPathRole).toString());
    }
    mime->setUrls(urls);
    return mime;
  }
  QStringList mimeTypes() const override { return {"text/uri-list"}; }
};

QIcon Waiting() {
  QPixmap pixmap(kIconSide, kIconSide);
  pixmap.fill(QColor(0xe0, 0xe0, 0xe0));
  return QIcon(pixmap);
}

QIcon Unreadable() {
  QPixmap pixmap(kIconSide, kIconSide);
  pixmap.fill(QColor(0xbd, 0xbd, 0xbd));
  QPainter painter(&pixmap);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(kIconSide / 2);
  painter.setFont(font);
  painter.setPen(QColor(0xe6, 0x8a, 0x00));
  painter.drawText(pixmap.rect(), Qt::AlignCenter, "!");
  painter.end();
  return QIcon(pixmap);
}

}  // namespace

PhotoTray::PhotoTray(Calls calls) : calls_(std::move(calls)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QVBoxLayout;
  auto* add = new QPushButton(tr("Add photos…"));
  add->setToolTip(tr("Put photos in the tray: several files at once, or a whole folder"));
  fill_ = new QPushButton(tr("Fill empty months"));
  fill_->setToolTip(tr("Give the months without a photo the tray's photos, in the tray's order"));
  fill_->setEnabled(false);
  count_ = new QLabel;
  buttons->addWidget(add);
  buttons->addWidget(fill_);
  buttons->addWidget(count_);
  buttons->addStretch();
  layout->addLayout(buttons);
  list_ = new TrayList;
  list_->setAccessibleName(tr("Photo tray"));
  list_->setToolTip(
      tr("Photos waiting for a month: drag one onto a sheet, or drop photos here to add them"));
  list_->setViewMode(QListView::IconMode);
  list_->setMovement(QListView::Static);
  list_->setFlow(QListView::LeftToRight);
  list_->setWrapping(false);
  list_->setIconSize(QSize(kIconSide, kIconSide));
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setDragEnabled(true);
  list_->setDragDropMode(QAbstractItemView::DragOnly);
  // A row of thumbnails with their names, and the scroll bar under them.
  list_->setFixedHeight(kIconSide + 2 * list_->fontMetrics().height() + 24);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Files dropped on the tray are added to it.
  list_->viewport()->setAcceptDrops(true);
  list_->viewport()->installEventFilter(this);
  layout->addWidget(list_, 1);
  ShowCount();
  connect(add, &QPushButton::clicked, this, [this] {
    if (calls_.ChoosePhotos) Add(calls_.ChoosePhotos());
  });
  connect(fill_, &QPushButton::clicked, this, [this] { calls_.Fill(Photos()); });
  thumbnails_ = std::make_unique<TrayThumbnails>(kReadSide,
                                                 [this](const TrayThumbnail& made) { Made(made); });
}

PhotoTray::~PhotoTray() = default;

void PhotoTray::Add(const QStringList& chosen) {
  const QStringList photos = PhotosIn(chosen);
  if (photos.isEmpty()) return;
  list_->setUpdatesEnabled(false);
  for (const QString& path : photos) {
    auto* item = new QListWidgetItem(Waiting(), QFileInfo(path).fileName());
    item->setData(kPathRole, path);
    item->setToolTip(path);
    list_->addItem(item);
  }
  list_->setUpdatesEnabled(true);
  thumbnails_->Request(photos);
  ShowCount();
}

QStringList PhotoTray::Photos() const {
  QStringList photos;
  for (int row = 0; row < list_->count(); ++row) {
    const QListWidgetItem* item = list_->item(row);
    if (item->data(kProblemRole).toString().isEmpty()) photos << item->data(kPathRole).toString();
  }
  return photos;
}

bool PhotoTray::Busy() const {
  return thumbnails_->Busy();
}

void PhotoTray::Made(const TrayThumbnail& made) {
  // The same file may be in the tray twice: each of its places gets it.
  for (int row = 0; row < list_->count(); ++row) {
    QListWidgetItem* item = list_->item(row);
    if (item->data(kPathRole).toString() != made.Path) continue;
    if (made.Image.isNull()) {
      item->setIcon(Unreadable());
      item->setData(kProblemRole, made.Problem);
      item->setToolTip(made.Problem);
    } else {
      item->setIcon(QIcon(QPixmap::fromImage(made.Image)));
    }
  }
  ShowCount();
}

void PhotoTray::ShowCount() {
  const int count = list_->count();
  count_->setText(count == 0   ? tr("No photos")
                  : count == 1 ? tr("1 photo")
                               : tr("%1 photos").arg(count));
  fill_->setEnabled(count > 0);
}

bool PhotoTray::eventFilter(QObject* watched, QEvent* event) {
  if (watched != list_->viewport()) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      // The tray's own thumbnails stay where they are.
      if (drag->source() != list_ && drag->mimeData()->hasUrls()) {
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
      } else {
        drag->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (drop->source() == list_) return true;
      QStringList files;
      for (const QUrl& url : drop->mimeData()->urls()) {
        if (url.isLocalFile()) files << url.toLocalFile();
      }
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      Add(files);
      return true;
    }
    default:
      return QWidget::eventFilter(watched, event);
  }
}

}  // namespace velmora
