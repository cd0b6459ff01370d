#pragma once
// Velmora Studio's window: the settings in a side panel beside the real
// sheets, drawn off the window's thread a moment after each change; Export,
// Print and the command line in the File menu.
//
// Threads: the window's thread only; its drawings and deliveries run on
// their own workers (render_queue.h, delivery.h).
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compose/print_options.h"
#include "output/picture.h"
#include "studio/picture_cache.h"
#include "studio/settings_history.h"
#include "studio/sheet_render.h"

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QTimer;

namespace velmora {

struct Delivered;
class Delivery;
class RenderQueue;
class SettingsPanel;
class SheetPreview;
class ShopCheck;
struct ShopFindings;

class StudioWindow : public QMainWindow {
 public:
  // Opens on these options: velmora-print's, as given on the command line
  // or remembered from the last time; notTaken names what of the remembered
  // settings was left out.
  // newCalendar: the first start, with nothing given or remembered, whose
  // holidays are the language's country's.
  explicit StudioWindow(const GivenOptions& options, std::vector<std::string> notTaken = {},
                        std::string calendarFile = "", bool newCalendar = false);
  ~StudioWindow() override;

  // The options the panel shows now, with those it has no setting for.
  GivenOptions Options() const;

  // Asked once as a calendar file opens that names files outside its own
  // folder (the file, then those paths): whether they may be read. Without
  // an answer of yes they are left out. By default a message box.
  using TrustQuestion =
      std::function<bool(const std::string& file, const std::vector<std::string>& paths)>;
  void SetTrustQuestion(TrustQuestion ask) { askTrust_ = std::move(ask); }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the first paint does not need: the panel, the faces, the first
  // drawing.
  void Complete();
  void Render();
  void Rendered(const RenderedSheets& sheets);
  void ShopChecked(const ShopFindings& findings);
  // Files dropped on a sheet of the preview: a picture becomes its month's
  // photo; anything else is dropped as on the panel.
  void DroppedOnSheet(int sheet, const QStringList& files);
  // One month's sheet dropped on another's: their photos are swapped.
  void SwapPictures(int from, int to);
  // A sheet's photo framed by hand in the preview: one change for undo from
  // the first move to the end, drawn sheet by sheet meanwhile.
  void PhotoDragged(int sheet, QPointF moved, bool done);
  void PhotoZoomed(int sheet, double factor);
  bool StartFraming(int sheet);
  void Frame(const PictureFraming& framing);
  void EndFraming();
  // Draws the framed sheet alone, once the drawing under way is done.
  void RenderFramed();
  // A sheet chosen that the preview holds as a thumbnail: drawn whole.
  void SheetWanted(int sheet);
  // Draws one sheet whole, alone where it can be (a month, or the cover
  // with the first month), else every sheet with it whole.
  void RenderAlone(int sheet);
  // The panel changed: the change is kept for undo, and drawn.
  void SettingsChanged();
  void DropFiles(const QStringList& files, bool onHolidays);
  void Undo();
  void Redo();
  void Deliver(GivenOptions options, const QString& doing);
  void DeliveryEnded(const struct Delivered& outcome);
  void Export();
  void Print();
  void CopyCommandLine();
  // The calendar as a file: opened into the panel, saved from it.
  void Open(const std::string& path);
  void OpenChosen();
  bool TrustedOutside(const std::string& path, const std::vector<std::string>& paths);
  bool Save();
  bool SaveAs();
  bool SaveTo(const std::string& path);
  bool Modified() const;
  void ShowTitle();
  void Remember(const std::string& path);
  void ShowRecent();

  GivenOptions given_;  // as opened; what the panel has no setting for is kept from it
  std::vector<std::string> notTaken_;
  QScrollArea* panelArea_;
  SettingsPanel* panel_ = nullptr;
  SheetPreview* preview_;
  QTimer* debounce_;
  std::vector<std::string> drawingMessages_;  // of the last drawing
  std::vector<SheetMonth> sheetMonths_;       // of the last drawing, a sheet each
  // The photo framed by hand now: its sheet and place (0 for the cover),
  // and how it was drawn and framed when that began.
  struct Framing {
    int Sheet, Place;
    DrawnPicture Drawn;
    PictureFraming Start;
  };
  std::optional<Framing> framing_;
  QTimer* framingEnd_;          // turns of the wheel and presses of + and − end when it runs out
  bool framedWaiting_ = false;  // a framing not drawn yet: drawn when the drawing ends
  int drawingSheet_ = -1;       // the sheet the newest drawing is of alone (-1 for all)
  SettingsHistory history_;
  QAction *undo_, *redo_;
  const ImageFiles files_;
  const PictureCache cache_{files_};
  std::unique_ptr<RenderQueue> renders_;
  std::unique_ptr<Delivery> delivery_;
  QString delivering_;                      // what the status bar says while a delivery runs
  std::string calendarFile_;                // the .velmora file shown, or "" for none
  GivenOptions saved_;                      // the options as that file holds them
  std::string calendarTitle_ = "Calendar";  // of the last drawing
  QMenu* recent_;
  bool newCalendar_;
  TrustQuestion askTrust_;
  // What a print shop would say, checked after each drawing.
  std::unique_ptr<ShopCheck> shopCheck_;
};

}  // namespace velmora
