#pragma once
// The sheets of Velmora Studio's preview: one sheet large, fitted to the
// view or at a zoom of its drawn size, and a strip of every sheet, each with
// its name, to choose from. Files dropped on a sheet, large or in the strip,
// and a sheet of the strip dropped on another, are told to the window.
//
// Threads: the window's thread only.
#include <QImage>
#include <QRectF>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QScrollArea;

namespace velmora {

class SheetPreview : public QWidget {
 public:
  // filesDropped gets the sheet they were dropped on (-1 for none);
  // sheetDropped the sheet dragged and the one it was dropped on.
  SheetPreview(std::function<void(int sheet, const QStringList& files)> filesDropped,
               std::function<void(int from, int to)> sheetDropped);

  // The sheets drawn, each with its name; the one chosen stays chosen where
  // it still exists.
  void ShowSheets(std::vector<QImage> sheets, const QStringList& names);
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
  // The scale the sheet is shown at now.
  double Scale() const;
  void Zoom(double factor);

  std::function<void(int, const QStringList&)> filesDropped_;
  std::function<void(int, int)> sheetDropped_;
  QListWidget* strip_;
  QScrollArea* view_;
  QLabel* sheet_;
  std::vector<QImage> sheets_;
  QRectF trim_, band_;
  bool fit_ = true;
  double scale_ = 1;  // when not fitted: 1 at the drawn size
};

}  // namespace velmora
