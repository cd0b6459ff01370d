#pragma once
// Velmora Studio's window: the settings in a side panel beside the real
// sheets, drawn off the window's thread a moment after each change; Export,
// Print and the command line in the File menu; above the sheets, the
// message bar (message_bar.h) with what runs, what was done and what went
// wrong, under the topics below. The window wires the parts:
// the calendar as a document (calendar_document.h), the photo framed by hand
// (framing_session.h), Export and Print (print_and_export.h), the months'
// photos and the photo tray (month_photos.h, photo_tray.h).
//
// Threads: the window's thread only; its drawings and deliveries run on
// their own workers (render_queue.h, delivery.h).
#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compose/print_options.h"
#include "output/picture.h"
#include "studio/calendar_document.h"
#include "studio/document_asks.h"
#include "studio/framing_session.h"
#include "studio/photo_asks.h"
#include "studio/picture_cache.h"
#include "studio/print_and_export.h"
#include "studio/sheet_render.h"

class QAction;
class QMenu;
class QScrollArea;
class QTimer;

namespace velmora {

class MessageBar;
class MonthPhotos;
class PanelScrolling;
class PhotoTray;
class RenderQueue;
class SettingsPanel;
class SheetPreview;
class ShopCheck;
struct ShopFindings;

class StudioWindow : public QMainWindow {
  Q_DECLARE_TR_FUNCTIONS(velmora::StudioWindow)

 public:
  // Opens on these options: velmora-print's, as given on the command line
  // or remembered from the last time; notTaken names what of the remembered
  // settings was left out.
  // newCalendar: the first start, with nothing given or remembered, whose
  // holidays are the language's country's.
  // asks: the Export and Print dialogs; fileAsks: the questions about the
  // calendar's file; photoAsks: the photos to choose (tests script them all).
  explicit StudioWindow(const GivenOptions& options, std::vector<std::string> notTaken = {},
                        std::string calendarFile = "", bool newCalendar = false,
                        DeliveryAsks asks = SystemAsks(),
                        DocumentAsks fileAsks = SystemDocumentAsks(),
                        PhotoAsks photoAsks = SystemPhotoAsks());
  ~StudioWindow() override;

  // The options the panel shows now, with those it has no setting for.
  GivenOptions Options() const;

  // The message bar's topics: Export and Print; a save or a copy, until the
  // next change; what the drawing left out, until mended; remembered
  // settings that were not taken; a photo refused.
  static constexpr const char* kDeliveryTopic = "delivery";
  static constexpr const char* kDoneTopic = "done";
  static constexpr const char* kDrawingTopic = "drawing";
  static constexpr const char* kRememberedTopic = "remembered";
  static constexpr const char* kPhotosTopic = "photos";
  const MessageBar& Messages() const { return *messages_; }
  MessageBar& Messages() { return *messages_; }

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
  // The whole frame on the screen, title bar to status line, once the
  // window manager has framed it.
  void FitOnScreen();
  void Render();
  void Rendered(const RenderedSheets& sheets);
  void ShopChecked(const ShopFindings& findings);
  // Files dropped on a sheet of the preview: a picture becomes its month's
  // photo; anything else is dropped as on the panel.
  void DroppedOnSheet(int sheet, const QStringList& files);
  // One month's sheet dropped on another's: their photos are swapped.
  void SwapPictures(int from, int to);
  // The month drawn on the sheet, if the last drawing has that sheet.
  const SheetMonth* MonthOf(int sheet) const;
  // A sheet chosen that the preview holds as a thumbnail: drawn whole.
  void SheetWanted(int sheet);
  // The sheet shown needs more pixels (zoomed, or its view grew): all drawn
  // again at the size the preview has room for.
  void SharperWanted();
  // Draws one sheet whole, alone where it can be (a month, or the cover
  // with the first month), else every sheet with it whole.
  void RenderAlone(int sheet);
  // The panel changed: the change is kept for undo, and drawn.
  void SettingsChanged();
  // The panel's field with the keyboard that typing changes, if any.
  QWidget* TypedField() const;
  // The next change is the window's (a drop, an undo), not typing.
  void NotTyped();
  void DropFiles(const QStringList& files, bool onHolidays);
  void Undo();
  void Redo();
  void ShowUndo();
  void CopyCommandLine();
  // The calendar as a file: opened into the panel, saved from it.
  void Open(const std::string& path);
  void OpenChosen();
  bool TrustedOutside(const std::string& path, const std::vector<std::string>& paths);
  // File → New: an untitled calendar of the kind, first month and region
  // chosen.
  void NewCalendar();
  // Unsaved changes about to be lost are saved or let go, as the user
  // answers; false to stop.
  bool MayDiscard();
  // The file Export suggests: the calendar file's name as a PDF beside
  // it, or calendar-YEAR.pdf for a calendar with no file.
  QString ExportName() const;
  bool Save();
  bool SaveAs();
  bool SaveTo(const std::string& path);
  void ShowTitle();
  void ShowRecent();
  // A message for the user in the bar (a refused photo, what the tray did).
  void Say(const QString& line);

  std::vector<std::string> notTaken_;
  std::string openFirst_;  // the .velmora file to open once the panel is there
  QScrollArea* panelArea_;
  std::unique_ptr<PanelScrolling> panelScrolling_;
  SettingsPanel* panel_ = nullptr;
  SheetPreview* preview_;
  QTimer* debounce_;
  std::vector<SheetMonth> sheetMonths_;  // of the last drawing, a sheet each
  int drawingSheet_ = -1;                // the sheet the newest drawing is of alone (-1 for all)
  CalendarDocument document_;
  DocumentAsks fileAsks_;
  // The field typed in for the last change, while it keeps the keyboard:
  // more typing there goes on the same step of undo.
  QPointer<QWidget> typing_;
  bool untyped_ = false;  // the change coming is the window's own
  QMetaObject::Connection focusWatch_;
  std::unique_ptr<FramingSession> framing_;
  std::unique_ptr<MonthPhotos> photos_;
  PhotoTray* tray_;
  QAction *undo_, *redo_;
  const ImageFiles files_;
  const PictureCache cache_{files_};
  std::unique_ptr<RenderQueue> renders_;
  std::unique_ptr<PrintAndExport> output_;
  std::string calendarTitle_;  // of the last drawing; "Calendar", translated, before it
  QMenu* recent_;
  MessageBar* messages_;
  bool newCalendar_;
  TrustQuestion askTrust_;
  // What a print shop would say, checked after each drawing.
  std::unique_ptr<ShopCheck> shopCheck_;
};

}  // namespace velmora
