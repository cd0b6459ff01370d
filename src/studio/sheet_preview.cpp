#include "studio/sheet_preview.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace velmora {

SheetPreview::SheetPreview() {
  auto* layout = new QVBoxLayout(this);
  view_ = new QScrollArea;
  view_->setAlignment(Qt::AlignCenter);
  view_->setBackgroundRole(QPalette::Dark);
  sheet_ = new QLabel;
  sheet_->setAccessibleName("Sheet");
  view_->setWidget(sheet_);
  view_->setWidgetResizable(false);
  strip_ = new QListWidget;
  strip_->setAccessibleName("Sheets");
  strip_->setToolTip("Every sheet of the calendar; choose one to see it large");
  strip_->setViewMode(QListView::IconMode);
  strip_->setFlow(QListView::LeftToRight);
  strip_->setWrapping(false);
  strip_->setIconSize(QSize(72, 96));
  strip_->setFixedHeight(130);
  layout->addWidget(view_, 1);
  layout->addWidget(strip_);
  connect(strip_, &QListWidget::currentRowChanged, this, [this](int row) { ShowSheet(row); });
}

void SheetPreview::ShowSheets(std::vector<QImage> sheets) {
  const int current = std::max(0, strip_->currentRow());
  sheets_ = std::move(sheets);
  strip_->blockSignals(true);
  strip_->clear();
  for (std::size_t i = 0; i < sheets_.size(); ++i) {
    strip_->addItem(new QListWidgetItem(
        QIcon(QPixmap::fromImage(
            sheets_[i].scaled(strip_->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation))),
        QString::number(i + 1)));
  }
  strip_->blockSignals(false);
  const int shown = std::min(current, static_cast<int>(sheets_.size()) - 1);
  strip_->setCurrentRow(shown);
  ShowSheet(shown);
}

void SheetPreview::ZoomToFit() {
  fit_ = true;
  ShowSheet(strip_->currentRow());
}

void SheetPreview::ZoomIn() {
  fit_ = false;
  ShowSheet(strip_->currentRow());
}

void SheetPreview::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (fit_) ShowSheet(strip_->currentRow());
}

void SheetPreview::ShowSheet(int index) {
  if (index < 0 || index >= static_cast<int>(sheets_.size())) {
    sheet_->clear();
    sheet_->adjustSize();
    return;
  }
  const QImage& image = sheets_[static_cast<std::size_t>(index)];
  const QSize room = view_->viewport()->size() - QSize(16, 16);
  const QImage shown =
      fit_ ? image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation) : image;
  sheet_->setPixmap(QPixmap::fromImage(shown));
  sheet_->adjustSize();
}

}  // namespace velmora
