/*
 * Shows the calendar's sheets, one large in a scroll area and all of them as thumbnails in a strip
 * below, and turns pointer, key and drop events on them into calls to the handlers; it changes no
 * sheet itself. ShowSheets fills both views from images and their months, and ReplaceSheet puts
 * one back after it is drawn again. When whole_ is zero or more, only that sheet's image has full
 * pixels and the rest are thumbnails, so choosing another calls SheetWanted and shows the
 * thumbnail enlarged meanwhile. Zoom is held as scale_, relative to a drawn_ of one, or fitted to
 * the view while fit_ holds; shownScale_ maps pointer positions back to image pixels.
 */
#include "studio/sheet_preview.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "studio/sheet_menu.h"

namespace velmora {

namespace {

// Each ZoomIn multiplies the zoom by this, so 1 becomes 1.25 and then 1.5625; Ctrl with the wheel
// raises it to the number of notches.
constexpr double kZoomStep = 1.25;
// Bounds for scale_, the zoom relative to the sheet drawn at a drawn_ of one, not to the image as
// held.
constexpr double kLeastScale = 0.1, kMostScale = 4;
// How much a sheet drawn to fit the view may be smaller than the view
// before it is drawn again: the dpi it was drawn at is a whole number.
constexpr double kFitSlack = 1.05;
// A photo's enlargement for a notch of the wheel or a press of + or −.
constexpr double kPhotoZoomStep = 1.1;

// BadgeOf chooses the badge; Unread takes precedence over Soft.
enum class Badge { None, Soft, Unread };

// A badge in the top right corner of area: a red disc for a photo that
// prints soft, an amber triangle for one that cannot be read.
void DrawBadge(QPainter& painter, const QRect& area, Badge badge) {
  if (badge == Badge::None) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The side is a quarter of the area's width, kept between 14 and 32 pixels: a 72-pixel thumbnail
  // gets 18, inset 2 pixels from the top and right edges.
  const int side = std::clamp(area.width() / 4, 14, 32);
  const QRect mark(area.right() - side - 2, area.top() + 2, side, side);
  painter.setPen(QPen(Qt::white, 1.5));
  if (badge == Badge::Soft) {
    painter.setBrush(QColor(0xc6, 0x28, 0x28));
    painter.drawEllipse(mark);
  } else {
    painter.setBrush(QColor(0xe6, 0x8a, 0x00));
    // A triangle with its apex at the top centre and its base along the mark's bottom.
    painter.drawPolygon(
        QPolygon{{mark.center().x(), mark.top()}, mark.bottomRight(), mark.bottomLeft()});
  }
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(side * 3 / 4);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(mark.adjusted(0, side / 8, 0, 0), Qt::AlignCenter, "!");
  // Restored so the pen, brush and font set here do not carry over into the caller's later drawing
  // on the same painter.
  painter.restore();
}

// A Problem wins over a drawing Warning, so a photo that is both unreadable and soft shows the
// triangle.
Badge BadgeOf(const SheetMonth& month) {
  return !month.Problem.empty()         ? Badge::Unread
         : !month.Drawn.Warning.empty() ? Badge::Soft
                                        : Badge::None;
}

// A thumbnail, with its badge in its corner.
QIcon Thumbnail(const QImage& sheet, QSize size, Badge badge) {
  // Kept in proportion, so a sheet narrower than 72:96 fills the height and leaves the sides
  // empty.
  QPixmap pixmap =
      QPixmap::fromImage(sheet.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  QPainter painter(&pixmap);
  DrawBadge(painter, pixmap.rect(), badge);
  // The painter is ended before the pixmap is copied into the icon, so the badge is part of it.
  painter.end();
  return QIcon(pixmap);
}

// The picture's area, in the pixels of the sheet's image as held, not as shown.
QRect AreaOf(const DrawnPicture& drawn) {
  return {drawn.Area.Left, drawn.Area.Top, drawn.Area.Width, drawn.Area.Height};
}

// What the sheet's tooltip and its thumbnail's say beyond the sheet's name.
QString Warning(const SheetMonth& month) {
  // Only one is said: the Problem when there is one, otherwise the drawing's warning, which may be
  // empty.
  return QString::fromStdString(month.Problem.empty() ? month.Drawn.Warning : month.Problem);
}

// Only marked for translation here; it is translated where it is used, in the constructor and in
// ShowSheet.
constexpr const char* kSheetTip = QT_TRANSLATE_NOOP(
    "velmora::SheetPreview",
    "Drop a photo here to make it this month's. Drag the photo to choose what part of it shows; "
    "the wheel, or + and −, enlarge it. Right-click for the sheet's menu");

}  // namespace

SheetPreview::SheetPreview(Handlers handlers) : handlers_(std::move(handlers)) {
  auto* layout = new QVBoxLayout(this);
  view_ = new QScrollArea;
  view_->setAlignment(Qt::AlignCenter);
  view_->setBackgroundRole(QPalette::Dark);
  sheet_ = new QLabel;
  sheet_->setAccessibleName(tr("Sheet"));
  sheet_->setToolTip(QCoreApplication::translate("velmora::SheetPreview", kSheetTip));
  sheet_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The large sheet always shows the strip's current row, so that is the sheet its menu acts on.
  connect(sheet_, &QWidget::customContextMenuRequested, this,
          [this](QPoint at) { PopUpMenu(strip_->currentRow(), sheet_->mapToGlobal(at)); });
  // Tracking delivers MouseMove without a pressed button, so PointerOnSheet can change the cursor
  // over the photo.
  sheet_->setMouseTracking(true);
  sheet_->installEventFilter(this);
  // Strong focus lets the view take the keyboard, which KeyOnView needs for + and −.
  view_->setFocusPolicy(Qt::StrongFocus);
  // The keys + and − frame the photo when the sheet has the keyboard: a
  // frame in the highlight's colour says so. The same width unfocused keeps
  // the sheet from moving.
  view_->setObjectName("SheetView");
  view_->setStyleSheet(
      "#SheetView { border: 2px solid palette(mid); }"
      "#SheetView:focus { border-color: palette(highlight); }");
  view_->installEventFilter(this);
  view_->setWidget(sheet_);
  // The label keeps its pixmap's size through adjustSize, and the scroll area scrolls it when it
  // is larger than the view.
  view_->setWidgetResizable(false);
  strip_ = new QListWidget;
  strip_->setAccessibleName(tr("Sheets"));
  strip_->setToolTip(
      tr("Every sheet of the calendar; choose one to see it large. Drop a photo on a month, or "
         "drag one month onto another to swap their photos. Right-click for a sheet's menu"));
  strip_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(strip_, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
    // indexAt gives row -1 over empty space, and PopUpMenu ignores it.
    PopUpMenu(strip_->indexAt(at).row(), strip_->viewport()->mapToGlobal(at));
  });
  strip_->setViewMode(QListView::IconMode);
  // Static keeps thumbnails in place when dragged; a drag onto another thumbnail is handled by
  // eventFilter as a swap.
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
  // ShowSheets blocks this signal while refilling the strip and calls ShowSheet itself once.
  connect(strip_, &QListWidget::currentRowChanged, this, [this](int row) { ShowSheet(row); });
}

void SheetPreview::ShowSheets(std::vector<QImage> sheets, std::vector<SheetMonth> months, int whole,
                              double drawn) {
  // The row before refilling, at least 0, so an empty strip starts on the first sheet.
  const int current = std::max(0, strip_->currentRow());
  sheets_ = std::move(sheets);
  whole_ = whole;
  drawn_ = drawn;
  months_ = std::move(months);
  // Cut or padded to one month per sheet, so months_[i] exists for every sheet index used below.
  months_.resize(sheets_.size());
  // Blocked so that clear and addItem do not call ShowSheet on a half-filled strip.
  strip_->blockSignals(true);
  strip_->clear();
  for (std::size_t i = 0; i < sheets_.size(); ++i) {
    const SheetMonth& month = months_[i];
    const QString warning = Warning(month);
    auto* item = new QListWidgetItem(
        Thumbnail(sheets_[i], strip_->iconSize(), BadgeOf(month)),
        month.Name.empty() ? QString::number(i + 1) : QString::fromStdString(month.Name));
    item->setToolTip(warning.isEmpty() ? item->text() : item->text() + "\n" + warning);
    if (!warning.isEmpty()) item->setData(Qt::AccessibleDescriptionRole, warning);
    strip_->addItem(item);
  }
  strip_->blockSignals(false);
  // Keeps the earlier row where it still exists: row 11 with 10 sheets becomes 9; with no sheets
  // it is -1 and ShowSheet clears the label.
  const int shown = std::min(current, static_cast<int>(sheets_.size()) - 1);
  strip_->setCurrentRow(shown);
  ShowSheet(shown);
}

void SheetPreview::ReplaceSheet(int index, QImage sheet, SheetMonth month, double drawn) {
  if (index < 0 || index >= static_cast<int>(sheets_.size())) return;
  // The sheet held whole until now goes back to a thumbnail, so at most one image is held at full
  // pixels.
  if (whole_ >= 0 && whole_ != index && whole_ < static_cast<int>(sheets_.size())) {
    QImage& before = sheets_[static_cast<std::size_t>(whole_)];
    before = SheetThumbnail(before);
  }
  // A negative whole_ means every sheet is held whole, and it stays that way.
  if (whole_ >= 0) whole_ = index;
  drawn_ = drawn;
  sheets_[static_cast<std::size_t>(index)] = std::move(sheet);
  months_[static_cast<std::size_t>(index)] = std::move(month);
  // The sheet shown, or the one chosen since, which may want its whole.
  ShowSheet(strip_->currentRow());
}

int SheetPreview::CurrentSheet() const {
  return strip_->currentRow();
}

// Both are fractions of the sheet and are only stored; they appear at the next ShowSheet.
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
  // Scale() times drawn_ is the zoom the user sees, even while fitting, so zooming out of fit
  // starts from the fitted size: drawn_ 0.5 and a fitted 1.6 give 0.8, then 1.0 after one ZoomIn.
  scale_ = std::clamp(Scale() * drawn_ * factor, kLeastScale, kMostScale);
  fit_ = false;
  ShowSheet(strip_->currentRow());
}

double SheetPreview::Scale() const {
  const int index = strip_->currentRow();
  // Converts the zoom of the full sheet into a factor on the image as drawn: scale_ 1 with drawn_
  // 0.5 gives 2.
  if (!fit_ || index < 0 || index >= static_cast<int>(sheets_.size())) return scale_ / drawn_;
  const QSize size = sheets_[static_cast<std::size_t>(index)].size();
  // The view less 8 pixels on each side.
  const QSize room = view_->viewport()->size() - QSize(16, 16);
  // An empty image would divide by zero.
  if (size.isEmpty()) return scale_ / drawn_;
  return std::min(static_cast<double>(room.width()) / size.width(),
                  static_cast<double>(room.height()) / size.height());
}

// The room a fitted sheet is drawn into, or an empty size when not fitting.
QSize SheetPreview::FitRoom() const {
  return fit_ ? view_->viewport()->size() - QSize(16, 16) : QSize();
}

void SheetPreview::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (fit_) ShowSheet(strip_->currentRow());
}

// True when the current sheet's image has full pixels: any sheet when whole_ is negative,
// otherwise only sheet whole_.
bool SheetPreview::ShownWhole() const {
  const int index = strip_->currentRow();
  // A thumbnail shown enlarged: its pixels are not the sheet's.
  return index >= 0 && index < static_cast<int>(months_.size()) && (whole_ < 0 || index == whole_);
}

bool SheetPreview::OnFramedPhoto(QPoint at) const {
  if (!ShownWhole()) return false;
  const DrawnPicture& drawn = months_[static_cast<std::size_t>(strip_->currentRow())].Drawn;
  // The position is in the label's pixels; dividing by shownScale_ puts it in image pixels, as
  // Area is: 30 at 0.5 is 60.
  return drawn.Framed && AreaOf(drawn).contains((QPointF(at) / shownScale_).toPoint());
}

bool SheetPreview::OnPhotoPlace(QPoint at) const {
  if (!ShownWhole()) return false;
  const SheetMonth& month = months_[static_cast<std::size_t>(strip_->currentRow())];
  return month.PhotoPlace && AreaOf(month.Drawn).contains((QPointF(at) / shownScale_).toPoint());
}

void SheetPreview::PopUpMenu(int sheet, QPoint global) {
  if (sheet < 0 || sheet >= static_cast<int>(months_.size())) return;
  // Each call keeps the sheet's index taken now, not the row that is current when the entry is
  // chosen.
  PopUpSheetMenu(this, months_[static_cast<std::size_t>(sheet)], global,
                 {[this, sheet] { handlers_.PhotoWanted(sheet); },
                  [this, sheet] { handlers_.PhotoRemoved(sheet); },
                  [this, sheet] { handlers_.FramingReset(sheet); }});
}

bool SheetPreview::PointerOnSheet(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* press = static_cast<QMouseEvent*>(event);
      // A left click on an empty photo place asks for a photo instead of starting a drag.
      if (press->button() == Qt::LeftButton && OnPhotoPlace(press->position().toPoint())) {
        handlers_.PhotoWanted(strip_->currentRow());
        return true;
      }
      if (press->button() != Qt::LeftButton || !OnFramedPhoto(press->position().toPoint())) {
        return false;
      }
      // The sheet is remembered, so the whole drag goes to it even if the current row changes.
      dragged_ = strip_->currentRow();
      dragStart_ = press->position().toPoint();
      sheet_->setCursor(Qt::ClosedHandCursor);
      return true;
    }
    case QEvent::MouseMove: {
      auto* move = static_cast<QMouseEvent*>(event);
      if (dragged_ < 0) {
        const QPoint at = move->position().toPoint();
        sheet_->setCursor(OnFramedPhoto(at)  ? Qt::OpenHandCursor
                          : OnPhotoPlace(at) ? Qt::PointingHandCursor
                                             : Qt::ArrowCursor);
        return false;
      }
      // The offset is measured from the press, not from the last move, in image pixels; false
      // marks it as still moving, and the release sends the last one with true.
      handlers_.PhotoDragged(dragged_, (move->position() - dragStart_) / shownScale_, false);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* release = static_cast<QMouseEvent*>(event);
      if (dragged_ < 0 || release->button() != Qt::LeftButton) return false;
      const int sheet = dragged_;
      dragged_ = -1;
      sheet_->setCursor(Qt::OpenHandCursor);
      handlers_.PhotoDragged(sheet, (release->position() - dragStart_) / shownScale_, true);
      return true;
    }
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      // A standard notch is 120; finer wheels give fractions, which std::pow takes: 240 is two
      // notches, a photo zoom of 1.21.
      const double notches = wheel->angleDelta().y() / 120.0;
      // A purely sideways scroll goes on to the scroll area.
      if (notches == 0) return false;
      if (wheel->modifiers() & Qt::ControlModifier) {
        Zoom(std::pow(kZoomStep, notches));
        return true;
      }
      // Off the framed photo, the wheel scrolls the view as usual.
      if (!OnFramedPhoto(wheel->position().toPoint())) return false;
      handlers_.PhotoZoomed(strip_->currentRow(), std::pow(kPhotoZoomStep, notches));
      return true;
    }
    default:
      return false;
  }
}

bool SheetPreview::KeyOnView(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // = counts as +, which on many layouts needs Shift on the same key.
  const bool in = key->key() == Qt::Key_Plus || key->key() == Qt::Key_Equal;
  const bool out = key->key() == Qt::Key_Minus;
  // With Ctrl they are the View menu's; alone, they enlarge the shown
  // sheet's photo.
  if ((!in && !out) || (key->modifiers() & Qt::ControlModifier)) return false;
  const int index = strip_->currentRow();
  // Without a framed photo on the current sheet, the key goes on to the scroll area.
  if (index < 0 || index >= static_cast<int>(months_.size()) ||
      !months_[static_cast<std::size_t>(index)].Drawn.Framed) {
    return false;
  }
  handlers_.PhotoZoomed(index, in ? kPhotoZoomStep : 1 / kPhotoZoomStep);
  return true;
}

bool SheetPreview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sheet_) return PointerOnSheet(event) || QWidget::eventFilter(watched, event);
  if (watched == view_) return KeyOnView(event) || QWidget::eventFilter(watched, event);
  const bool onStrip = watched == strip_->viewport();
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      // A thumbnail dragged within the strip is accepted as a swap; one dragged onto the large
      // sheet is refused unless it carries URLs.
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
      // On the strip, the thumbnail under the drop, or -1 over empty space; on the large view, the
      // current sheet.
      const int under =
          onStrip ? strip_->indexAt(drop->position().toPoint()).row() : strip_->currentRow();
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      if (drop->source() == strip_) {
        // The dragged thumbnail is taken as the current row; dropping it on itself or on empty
        // space does nothing.
        if (onStrip && under >= 0 && under != strip_->currentRow()) {
          handlers_.SheetDropped(strip_->currentRow(), under);
        }
        return true;
      }
      QStringList files;
      // Only local files are passed on; other URLs are left out.
      for (const QUrl& url : drop->mimeData()->urls()) {
        if (url.isLocalFile()) files << url.toLocalFile();
      }
      // under may be -1 for a drop on the strip's empty space; FilesDropped gets that as it is.
      if (!files.isEmpty()) handlers_.FilesDropped(under, files);
      return true;
    }
    default:
      return QWidget::eventFilter(watched, event);
  }
}

void SheetPreview::ChooseSheet(int index) {
  // Out of range is ignored, so StepSheet stops at the first and last sheet.
  if (index >= 0 && index < strip_->count()) strip_->setCurrentRow(index);
}

void SheetPreview::StepSheet(int step) {
  // With no current row it steps from 0, so a step of 1 chooses the second sheet.
  ChooseSheet(std::max(0, strip_->currentRow()) + step);
}

void SheetPreview::ShowSheet(int index) {
  if (index < 0 || index >= static_cast<int>(sheets_.size())) {
    sheet_->clear();
    sheet_->adjustSize();
    return;
  }
  // The thumbnail is shown enlarged until the whole sheet comes back through ReplaceSheet.
  if (whole_ >= 0 && index != whole_ && handlers_.SheetWanted) handlers_.SheetWanted(index);
  const QImage& image = sheets_[static_cast<std::size_t>(index)];
  double scale = Scale();
  // A thumbnail at a zoom of the drawn size: at that of the sheet whole.
  if (!fit_ && whole_ >= 0 && index != whole_ && whole_ < static_cast<int>(sheets_.size()) &&
      image.width() > 0) {
    // Enlarged by the ratio of widths, so the thumbnail shows as large as the whole sheet would:
    // 2400 against 240 multiplies the scale by 10.
    scale *= static_cast<double>(sheets_[static_cast<std::size_t>(whole_)].width()) / image.width();
  }
  // A whole sheet drawn below full size and now shown larger than its pixels.
  if (ShownWhole() && drawn_ < 1 && scale > 1) {
    // Drawn to fit, it fits still within a dpi or so: shown as drawn.
    if (fit_ && scale < kFitSlack) {
      // A fitted scale of 1.03 is shown at 1, without rescaling or asking for a sharper drawing.
      scale = 1;
    } else if (handlers_.SharperWanted) {
      handlers_.SharperWanted();
    }
  }
  QImage shown = scale == 1 ? image
                            : image.scaled((QSizeF(image.size()) * scale).toSize(),
                                           Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // The ratio after rounding to whole pixels, used to map pointer positions back to image pixels.
  shownScale_ = image.width() > 0 ? static_cast<double>(shown.width()) / image.width() : 1;
  QPixmap pixmap = QPixmap::fromImage(std::move(shown));
  const SheetMonth& month = months_[static_cast<std::size_t>(index)];
  sheet_->setToolTip(month.Problem.empty()
                         ? QCoreApplication::translate("velmora::SheetPreview", kSheetTip)
                         : QString::fromStdString(month.Problem));
  // The soft photo's badge stays on the thumbnail: on the large sheet it
  // would hide the corner being framed.
  if (ShownWhole() && (month.PhotoPlace || !month.Problem.empty())) {
    // On the screen only: the print has neither.
    QPainter painter(&pixmap);
    const QRect area = AreaOf(month.Drawn);
    // The picture's area in the shown pixmap's pixels.
    const QRectF shownArea(QPointF(area.topLeft()) * shownScale_,
                           QSizeF(area.size()) * shownScale_);
    if (month.PhotoPlace && !area.isEmpty()) {
      painter.setPen(QPen(QColor(0x75, 0x75, 0x75), 2, Qt::DashLine));
      // Inset 4 pixels so the dashed outline stays inside the area.
      painter.drawRect(shownArea.adjusted(4, 4, -4, -4));
      QFont font = painter.font();
      // Text a tenth of the area's height, between 12 and 28 pixels: an area 300 pixels tall gets
      // 28.
      font.setPixelSize(std::clamp(static_cast<int>(shownArea.height() / 10), 12, 28));
      painter.setFont(font);
      painter.setPen(QColor(0x42, 0x42, 0x42));
      painter.drawText(shownArea, Qt::AlignCenter, tr("Add a photo"));
    }
    if (!month.Problem.empty()) {
      // Without an area, the badge goes in the corner of the whole sheet.
      DrawBadge(painter, area.isEmpty() ? pixmap.rect() : shownArea.toRect(), Badge::Unread);
    }
  }
  if (!trim_.isEmpty() || !band_.isEmpty()) {
    // Greyed, over the sheet: the band veiled and hatched, the cut dashed.
    QPainter painter(&pixmap);
    // The pixmap's logical size, in which the guides' fractions are measured.
    const QRectF whole(QPointF(0, 0), QSizeF(pixmap.size()) / pixmap.devicePixelRatio());
    // Maps fractions of the sheet to pixels: a band at x 0 and width 0.05 on a sheet 1000 wide
    // covers its left 50 pixels.
    const auto on = [&whole](const QRectF& part) {
      return QRectF(whole.width() * part.x(), whole.height() * part.y(),
                    whole.width() * part.width(), whole.height() * part.height());
    };
    if (!band_.isEmpty()) {
      // A translucent veil first, then a hatching over it in a darker grey.
      painter.fillRect(on(band_), QColor(128, 128, 128, 70));
      painter.fillRect(on(band_), QBrush(QColor(128, 128, 128, 110), Qt::BDiagPattern));
    }
    if (!trim_.isEmpty()) {
      painter.setPen(QPen(QColor(110, 110, 110), 1, Qt::DashLine));
      painter.drawRect(on(trim_));
    }
  }
  sheet_->setPixmap(pixmap);
  // The scroll area does not resize the label, so it takes its size from the new pixmap here.
  sheet_->adjustSize();
}

}  // namespace velmora
