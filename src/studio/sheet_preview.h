#pragma once
// The sheets of Velmora Studio's preview: one sheet large, fitted to the
// view or at a zoom of its drawn size, and a strip of every sheet, each with
// its name and, for a photo that prints soft or cannot be read, a badge. A
// wall's month without a photo shows its box with "Add a photo" (on the
// screen only); a click there asks for the photo. Each sheet, large or in
// the strip, has a menu (sheet_menu.h). Files dropped on a
// sheet, large or in the strip, and a sheet of the strip dropped on another,
// are told to the window; so is a photo framed by hand on the large sheet:
// dragged inside its box, or enlarged with the wheel over it or with + and −.
// Ctrl with the wheel, + or − zooms the view instead (the View menu's).
//
// Threads: the window's thread only.
#include <QCoreApplication>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "studio/sheet_render.h"

class QLabel;
class QListWidget;
class QScrollArea;

namespace velmora {

class SheetPreview : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(velmora::SheetPreview)

 public:
  // What the user does on the sheets. Framing is told only of a sheet
  // whose photo is framed (DrawnPicture::Framed), in the sheet's pixels.
  struct Handlers {
    // Files dropped on a sheet (-1 for none).
    std::function<void(int sheet, const QStringList& files)> FilesDropped;
    // A sheet of the strip dropped on another.
    std::function<void(int from, int to)> SheetDropped;
    // The photo dragged by moved since the button went down; done once it
    // is let go.
    std::function<void(int sheet, QPointF moved, bool done)> PhotoDragged;
    // The photo to be enlarged factor times (less than 1: made smaller).
    std::function<void(int sheet, double factor)> PhotoZoomed;
    // A sheet chosen that is held as a thumbnail: it is shown enlarged
    // until the window gives it whole (ReplaceSheet).
    std::function<void(int sheet)> SheetWanted;
    // The sheet's photo to be chosen (its "Add a photo" box clicked, or its
    // menu's entry), removed, or framed as it first was.
    std::function<void(int sheet)> PhotoWanted;
    std::function<void(int sheet)> PhotoRemoved;
    std::function<void(int sheet)> FramingReset;
    // The sheet shown whole needs more pixels than it was drawn with: it
    // is zoomed, or its view grew. It is shown enlarged until the window
    // gives the sheets drawn with FitRoom.
    std::function<void()> SharperWanted;
  };
  explicit SheetPreview(Handlers handlers);

  // The sheets drawn, each with its month, whole the sheet whole (all for
  // -1) and the others thumbnails; the one chosen stays chosen where it
  // still exists. drawn: the sheets' size against their full size (the
  // zoom's 1), less than 1 for sheets drawn to fit the view.
  void ShowSheets(std::vector<QImage> sheets, std::vector<SheetMonth> months, int whole = -1,
                  double drawn = 1);
  // One sheet drawn whole again, the others kept: a photo being framed, or
  // a sheet chosen. The sheet whole before it is kept as a thumbnail. Its
  // strip's thumbnail follows with the next ShowSheets.
  void ReplaceSheet(int index, QImage sheet, SheetMonth month, double drawn = 1);
  // The room, in pixels, a sheet shown fitted to the view has; empty when
  // the view is zoomed, which wants sheets at their full size.
  QSize FitRoom() const;
  // The sheet chosen in the strip (-1 for none).
  int CurrentSheet() const;
  // Chooses the sheet, as a click on its thumbnail does.
  void ChooseSheet(int index);
  // The sheet after (1) or before (-1) the one chosen, where there is one.
  void StepSheet(int step);
  // Where a shop cuts the sheets and the binding's band, as fractions of a
  // sheet (SheetGuides), drawn greyed over the sheet shown large; empty
  // boxes for none. Given before the sheets they go with.
  void ShowGuides(const QRectF& trim, const QRectF& band);
  void ZoomToFit();
  void ZoomIn();
  void ZoomOut();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowSheet(int index);
  // The scale the sheet is shown at now, against its pixels.
  double Scale() const;
  void Zoom(double factor);
  // The shown sheet's photo at a point of the large sheet, if it can be framed there.
  bool OnFramedPhoto(QPoint at) const;
  // The shown sheet's "Add a photo" box at a point of the large sheet.
  bool OnPhotoPlace(QPoint at) const;
  // The sheet chosen, drawn at its own pixels (not a thumbnail enlarged).
  bool ShownWhole() const;
  void PopUpMenu(int sheet, QPoint global);
  // The mouse and the wheel on the large sheet, and + and − on the view.
  bool PointerOnSheet(QEvent* event);
  bool KeyOnView(QEvent* event);

  Handlers handlers_;
  QListWidget* strip_;
  QScrollArea* view_;
  QLabel* sheet_;
  std::vector<QImage> sheets_;
  int whole_ = -1;  // the sheet held whole; -1: every sheet
  QRectF trim_, band_;
  std::vector<SheetMonth> months_;
  bool fit_ = true;
  double scale_ = 1;       // when not fitted: 1 at the full size
  double drawn_ = 1;       // the whole sheet's size against its full size
  double shownScale_ = 1;  // of the sheet as it is shown now
  int dragged_ = -1;       // the sheet whose photo is being dragged
  QPoint dragStart_;
};

}  // namespace velmora
