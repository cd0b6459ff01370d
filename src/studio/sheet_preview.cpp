#include "studio/sheet_preview.h"

#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora {

namespace {

constexpr double kZoomStep = 1.25;
constexpr double kLeastScale = 0.1, kMostScale = 4;

}  // namespace

SheetPreview::SheetPreview(std::function<void(int, const QStringList&)> filesDropped,
                           std::function<void(int, int)> sheetDropped)
    : filesDropped_(std::move(filesDropped)), sheetDropped_(std::move(sheetDropped)) {
  auto* layout = new QVBoxLayout(this);
  view_ = new QScrollArea;
  view_->setAlignment(Qt::AlignCenter);
  view_->setBackgroundRole(QPalette::Dark);
  sheet_ = new QLabel;
  sheet_->setAccessibleName("Sheet");
  sheet_->setToolTip("Drop a photo here to make it this month's");
  view_->setWidget(sheet_);
  view_->setWidgetResizable(false);
  strip_ = new QListWidget;
  strip_->setAccessibleName("Sheets");
  strip_->setToolTip(
      "Every sheet of the calendar; choose one to see it large. Drop a photo on a month, or drag "
      "one month onto another to swap their photos");
  strip_->setViewMode(QListView::IconMode);
  strip_->setMovement(QListView::Static);
  strip_->setFlow(QListView::LeftToRight);
  strip_->setWrapping(false);
  strip_->setIconSize(QSize(72, 96));
  strip_->setFixedHeight(140);
  strip_->setDragEnabled(true);
  // Both views' drops are this preview's: it knows the sheet under them.
  for (QWidget* target : {strip_->viewport(), view_->viewport()}) {
    target->setAcceptDrops(true);
    target->installEventFilter(this);
  }
  layout->addWidget(view_, 1);
  layout->addWidget(strip_);
  connect(strip_, &QListWidget::currentRowChanged, this, [this](int row) { ShowSheet(row); });
}

void SheetPreview::ShowSheets(std::vector<QImage> sheets, const QStringList& names) {
  const int current = std::max(0, strip_->currentRow());
  sheets_ = std::move(sheets);
  strip_->blockSignals(true);
  strip_->clear();
  for (std::size_t i = 0; i < sheets_.size(); ++i) {
    const auto at = static_cast<qsizetype>(i);
    auto* item = new QListWidgetItem(
        QIcon(QPixmap::fromImage(
            sheets_[i].scaled(strip_->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation))),
        at < names.size() ? names[at] : QString::number(i + 1));
    item->setToolTip(item->text());
    strip_->addItem(item);
  }
  strip_->blockSignals(false);
  const int shown = std::min(current, static_cast<int>(sheets_.size()) - 1);
  strip_->setCurrentRow(shown);
  ShowSheet(shown);
}

void SheetPreview::ShowGuides(const QRectF& trim, const QRectF& band) {
  trim_ = trim;
  band_ = band;
}

void SheetPreview::ZoomToFit() {
  fit_ = true;
  ShowSheet(strip_->currentRow());
}

void SheetPreview::ZoomIn() {
  Zoom(kZoomStep);
}

void SheetPreview::ZoomOut() {
  Zoom(1 / kZoomStep);
}

void SheetPreview::Zoom(double factor) {
  scale_ = std::clamp(Scale() * factor, kLeastScale, kMostScale);
  fit_ = false;
  ShowSheet(strip_->currentRow());
}

double SheetPreview::Scale() const {
  const int index = strip_->currentRow();
  if (!fit_ || index < 0 || index >= static_cast<int>(sheets_.size())) return scale_;
  const QSize size = sheets_[static_cast<std::size_t>(index)].size();
  const QSize room = view_->viewport()->size() - QSize(16, 16);
  if (size.isEmpty()) return scale_;
  return std::min(static_cast<double>(room.width()) / size.width(),
                  static_cast<double>(room.height()) / size.height());
}

void SheetPreview::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (fit_) ShowSheet(strip_->currentRow());
}

bool SheetPreview::eventFilter(QObject* watched, QEvent* event) {
  const bool onStrip = watched == strip_->viewport();
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      const bool fromStrip = drag->source() == strip_ && onStrip;
      if (fromStrip || drag->mimeData()->hasUrls()) {
        // Copied, never moved: the strip's item is not taken away.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
      } else {
        drag->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const int under =
          onStrip ? strip_->indexAt(drop->position().toPoint()).row() : strip_->currentRow();
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      if (drop->source() == strip_) {
        if (onStrip && under >= 0 && under != strip_->currentRow()) {
          sheetDropped_(strip_->currentRow(), under);
        }
        return true;
      }
      QStringList files;
      for (const QUrl& url : drop->mimeData()->urls()) {
        if (url.isLocalFile()) files << url.toLocalFile();
      }
      if (!files.isEmpty()) filesDropped_(under, files);
      return true;
    }
    default:
      return QWidget::eventFilter(watched, event);
  }
}

void SheetPreview::ShowSheet(int index) {
  if (index < 0 || index >= static_cast<int>(sheets_.size())) {
    sheet_->clear();
    sheet_->adjustSize();
    return;
  }
  const QImage& image = sheets_[static_cast<std::size_t>(index)];
  const double scale = Scale();
  const QImage shown = scale == 1 ? image
                                  : image.scaled((QSizeF(image.size()) * scale).toSize(),
                                                 Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPixmap pixmap = QPixmap::fromImage(shown);
  if (!trim_.isEmpty() || !band_.isEmpty()) {
    // Greyed, over the sheet: the band veiled and hatched, the cut dashed.
    QPainter painter(&pixmap);
    const QRectF whole(QPointF(0, 0), QSizeF(pixmap.size()) / pixmap.devicePixelRatio());
    const auto on = [&whole](const QRectF& part) {
      return QRectF(whole.width() * part.x(), whole.height() * part.y(),
                    whole.width() * part.width(), whole.height() * part.height());
    };
    if (!band_.isEmpty()) {
      painter.fillRect(on(band_), QColor(128, 128, 128, 70));
      painter.fillRect(on(band_), QBrush(QColor(128, 128, 128, 110), Qt::BDiagPattern));
    }
    if (!trim_.isEmpty()) {
      painter.setPen(QPen(QColor(110, 110, 110), 1, Qt::DashLine));
      painter.drawRect(on(trim_));
    }
  }
  sheet_->setPixmap(pixmap);
  sheet_->adjustSize();
}

}  // namespace velmora
