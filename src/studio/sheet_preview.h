#pragma once
// The sheets of Velmora Studio's preview: one sheet large, fitted to the
// view or at its drawn size, and a strip of every sheet to choose from.
//
// Threads: the window's thread only.
#include <QImage>
#include <QWidget>
#include <vector>

class QLabel;
class QListWidget;
class QScrollArea;

namespace velmora {

class SheetPreview : public QWidget {
 public:
  SheetPreview();

  // The sheets drawn; the one chosen stays chosen where it still exists.
  void ShowSheets(std::vector<QImage> sheets);
  void ZoomToFit();
  void ZoomIn();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowSheet(int index);

  QListWidget* strip_;
  QScrollArea* view_;
  QLabel* sheet_;
  std::vector<QImage> sheets_;
  bool fit_ = true;
};

}  // namespace velmora
