#pragma once
// Velmora Studio's window: the settings in a side panel, the real sheets in
// the preview, drawn off the window's thread a moment after each change.
#include <QMainWindow>
#include <atomic>
#include <vector>

#include "compose/print_options.h"
#include "output/picture.h"
#include "studio/picture_cache.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTimer;

namespace velmora {

struct RenderedSheets;

class StudioWindow : public QMainWindow {
 public:
  // Opens on these options: velmora-print's, as given on the command line
  // or remembered from the last time.
  explicit StudioWindow(const GivenOptions& options);
  ~StudioWindow() override;

  // The options the panel shows now.
  GivenOptions Options() const;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* MakePanel();
  void ShowOptions(const GivenOptions& options);
  void Changed();
  void Render();
  void Rendered(int generation, const RenderedSheets& sheets);
  void ShowSheet(int index);
  void Export();
  void Print();
  void CopyCommandLine();
  void AddFiles(QListWidget* list, const QString& filter);

  GivenOptions base_;  // options the panel has no control for, kept as given
  QSpinBox* year_;
  QComboBox *style_, *kind_, *paper_, *orientation_, *locale_, *weekStart_, *weekdayNames_;
  QLineEdit *months_, *pictures_;
  QCheckBox* weekNumbers_;
  QListWidget *holidays_, *events_;
  QLabel* messages_;  // what belongs to no one setting
  // Beside the holidays, the events and the pictures: what went wrong with them.
  QLabel *holidayMessages_, *eventMessages_, *pictureMessages_;
  QPushButton *font_, *color_, *holidayColor_, *eventColor_;
  QListWidget* strip_;
  QScrollArea* view_;
  QLabel* sheet_;
  QTimer* debounce_;
  std::vector<QImage> sheets_;
  bool fit_ = true;
  bool showing_ = false;  // the panel is being filled: no redraw yet
  std::atomic<int> generation_{0};
  const ImageFiles files_;
  const PictureCache cache_{files_};
};

}  // namespace velmora
