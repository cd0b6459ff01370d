#include "studio/studio_window.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "compose/calendar_file.h"
#include "compose/command_line.h"
#include "holidays/holiday_catalog.h"
#include "output/faces.h"
#include "output/locale_names.h"
#include "output/paper.h"
#include "studio/message_bar.h"
#include "studio/month_photos.h"
#include "studio/panel_scrolling.h"
#include "studio/photo_tray.h"
#include "studio/render_queue.h"
#include "studio/settings_panel.h"
#include "studio/sheet_preview.h"
#include "studio/shop_check.h"
#include "studio/studio_settings.h"

namespace velmora {

namespace {

// Sheets at their full size, as zoomed; fitted to the view, they are drawn
// with the view's pixels alone, which holds and draws a quarter as many.
constexpr int kPreviewDpi = 96;
// Where the settings of the last time are remembered, as command-line words.
constexpr const char* kRememberedKey = "options";

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// The sheets' size against their full size, as the preview zooms them.
double DrawnScale(const RenderedSheets& sheets) {
  return sheets.Dpi > 0 ? static_cast<double>(sheets.Dpi) / kPreviewDpi : 1;
}

void Tell(const std::string& line) {
  std::fprintf(stderr, "velmora-studio: %s\n", line.c_str());
}

// From November on, a calendar is mostly for next year.
int DefaultYear() {
  const QDate today = QDate::currentDate();
  return velmora::DefaultYear(today.year(), today.month());
}

}  // namespace

StudioWindow::StudioWindow(const GivenOptions& options, std::vector<std::string> notTaken,
                           std::string calendarFile, bool newCalendar, DeliveryAsks asks,
                           DocumentAsks fileAsks, PhotoAsks photoAsks)
    : notTaken_(std::move(notTaken)),
      openFirst_(std::move(calendarFile)),
      document_(options),
      fileAsks_(std::move(fileAsks)),
      newCalendar_(newCalendar) {
  calendarTitle_ = tr("Calendar").toStdString();
  setAcceptDrops(true);
  auto* splitter = new QSplitter;
  panelArea_ = new QScrollArea;
  panelArea_->setWidgetResizable(true);
  panelArea_->setFrameShape(QFrame::NoFrame);
  panelArea_->setMinimumWidth(360);
  panelScrolling_ = std::make_unique<PanelScrolling>(panelArea_);
  splitter->addWidget(panelArea_);
  preview_ = new SheetPreview(
      {[this](int sheet, const QStringList& files) { DroppedOnSheet(sheet, files); },
       [this](int from, int to) { SwapPictures(from, to); },
       [this](int sheet, QPointF moved, bool done) {
         if (const SheetMonth* month = MonthOf(sheet)) framing_->Drag(sheet, *month, moved, done);
       },
       [this](int sheet, double factor) {
         if (const SheetMonth* month = MonthOf(sheet)) framing_->Zoom(sheet, *month, factor);
       },
       [this](int sheet) { SheetWanted(sheet); }, [this](int sheet) { photos_->Choose(sheet); },
       [this](int sheet) { photos_->Remove(sheet); },
       [this](int sheet) { photos_->ResetFraming(sheet); }, [this] { SharperWanted(); }});
  photos_ = std::make_unique<MonthPhotos>(
      this, files_, photoAsks,
      MonthPhotos::Calls{[this] { return panel_->Settings(); },
                         [this](const StudioSettings& settings) {
                           NotTyped();
                           panel_->Show(settings);
                         },
                         [this]() -> const std::vector<SheetMonth>& { return sheetMonths_; },
                         [this](const QString& line) { Say(line); }});
  tray_ = new PhotoTray({[this, ask = photoAsks.Photos] { return ask(this); },
                         [this](const QStringList& photos) {
                           if (panel_ != nullptr) photos_->Fill(photos);
                         }});
  // The bar above the sheets, where the eye is, and not in the panel that
  // scrolls; the tray of photos under them.
  auto* sheets = new QWidget;
  auto* sheetsColumn = new QVBoxLayout(sheets);
  sheetsColumn->setContentsMargins(0, 0, 0, 0);
  sheetsColumn->setSpacing(2);
  messages_ = new MessageBar;
  sheetsColumn->addWidget(messages_);
  sheetsColumn->addWidget(preview_, 1);
  sheetsColumn->addWidget(tray_);
  splitter->addWidget(sheets);
  splitter->setStretchFactor(1, 1);
  setCentralWidget(splitter);

  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(tr("&New…"), QKeySequence::New, this, [this] { NewCalendar(); });
  file->addAction(tr("&Open…"), QKeySequence::Open, this, [this] { OpenChosen(); });
  recent_ = file->addMenu(tr("Open &recent"));
  file->addAction(tr("&Save"), QKeySequence::Save, this, [this] { Save(); });
  file->addAction(tr("Save &as…"), QKeySequence::SaveAs, this, [this] { SaveAs(); });
  file->addSeparator();
  file->addAction(tr("&Export…"), QKeySequence(Qt::CTRL | Qt::Key_E), this,
                  [this] { output_->Export(Options(), ExportName()); });
  file->addAction(tr("&Print…"), QKeySequence::Print, this, [this] {
    // The calendar's paper, as its sheets are drawn.
    const std::string paper = panel_ != nullptr ? panel_->Settings().Text(Opt::Paper) : "";
    output_->Print(Options(), paper.empty() ? DefaultPaper() : paper);
  });
  file->addAction(tr("Copy as &terminal command"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                  this, [this] { CopyCommandLine(); });
  file->addSeparator();
  file->addAction(tr("&Quit"), QKeySequence::Quit, this, [this] { close(); });
  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  undo_ = edit->addAction(tr("&Undo"), QKeySequence::Undo, this, [this] { Undo(); });
  redo_ = edit->addAction(tr("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this,
                          [this] { Redo(); });
  undo_->setEnabled(false);
  redo_->setEnabled(false);
  QMenu* view = menuBar()->addMenu(tr("&View"));
  view->addAction(tr("Zoom to &fit"), QKeySequence(Qt::CTRL | Qt::Key_0), this,
                  [this] { preview_->ZoomToFit(); });
  view->addAction(tr("Zoom &in"), QKeySequence::ZoomIn, this, [this] { preview_->ZoomIn(); });
  view->addAction(tr("Zoom &out"), QKeySequence::ZoomOut, this, [this] { preview_->ZoomOut(); });
  view->addSeparator();
  view->addAction(tr("&Next sheet"), QKeySequence(Qt::CTRL | Qt::Key_PageDown), this,
                  [this] { preview_->StepSheet(1); });
  view->addAction(tr("&Previous sheet"), QKeySequence(Qt::CTRL | Qt::Key_PageUp), this,
                  [this] { preview_->StepSheet(-1); });
  QMenu* photos = menuBar()->addMenu(tr("Ph&otos"));
  photos->addAction(tr("&Choose photo…"), QKeySequence(Qt::CTRL | Qt::Key_I), this, [this] {
    if (panel_ != nullptr) photos_->Choose(preview_->CurrentSheet());
  });
  photos->addAction(tr("&Add photos to the tray…"), this,
                    [this, ask = photoAsks.Photos] { tray_->Add(ask(this)); });
  photos->addAction(tr("&Fill empty months"), this, [this] {
    if (panel_ != nullptr) photos_->Fill(tray_->Photos());
  });

  debounce_ = new QTimer(this);
  debounce_->setSingleShot(true);
  debounce_->setInterval(120);
  connect(debounce_, &QTimer::timeout, this, [this] { Render(); });
  framing_ = std::make_unique<FramingSession>(FramingSession::Calls{
      [this] { return panel_->Settings(); },
      [this](const StudioSettings& settings) { panel_->Show(settings); },
      [this](const std::string& picture) { cache_.Framing(picture); },
      [this] { return renders_->Busy(); }, [this](int sheet) { RenderAlone(sheet); },
      // The whole framing is one change; every sheet is drawn again, with
      // what the new framing says of the photo's resolution.
      [this] {
        NotTyped();
        SettingsChanged();
      }});
  // Typing elsewhere, or again after the keyboard went away, is a new step.
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this] { typing_ = nullptr; });
  renders_ =
      std::make_unique<RenderQueue>([this](const RenderedSheets& sheets) { Rendered(sheets); });
  output_ = std::make_unique<PrintAndExport>(
      this, files_,
      PrintAndExport::Calls{
          [this](MessageKind kind, const QString& line) {
            messages_->Show(kDeliveryTopic, kind, line, {}, kind != MessageKind::Progress);
          },
          [](const std::string& line) { Tell(line); },
          [this](const QString& line) {
            messages_->Show(
                kDeliveryTopic, MessageKind::Info, line,
                {{tr("Open folder"), tr("Show the exported file's folder in the file manager"),
                  [this] { output_->OpenExportFolder(); }}});
          }},
      std::move(asks));
  shopCheck_ =
      std::make_unique<ShopCheck>([this](const ShopFindings& found) { ShopChecked(found); });

  qApp->installEventFilter(this);
  // Whole on the screen, message bar and status line included, on a
  // laptop's 1366 x 768 with a panel and the title bar.
  QSize size(1100, 760);
  if (QScreen* shown = screen())
    size = size.boundedTo(shown->availableGeometry().size() - QSize(0, 40));
  resize(size);
  setWindowTitle(tr("Velmora Studio"));
}

// The rest once the window is on the screen: its first expose is painted
// before the queued Complete runs.
void StudioWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (panel_ == nullptr && windowHandle() != nullptr) windowHandle()->installEventFilter(this);
}

StudioWindow::~StudioWindow() {
  qApp->removeEventFilter(this);
  // The panel's fields lose the focus as they go, after typing_ went.
  disconnect(focusWatch_);
  // The drawing under way is stopped; a delivery is finished.
  renders_.reset();
  shopCheck_.reset();
  output_.reset();
}

void StudioWindow::FitOnScreen() {
  const QScreen* shown = screen();
  if (shown == nullptr) return;
  const QRect room = shown->availableGeometry();
  const QRect frame = frameGeometry();
  if (room.contains(frame)) return;
  const QSize border = frame.size() - size();
  const QSize fitted = size().boundedTo(room.size() - border);
  resize(fitted);
  const int width = fitted.width() + border.width();
  move(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - width)),
       room.top());
}

void StudioWindow::Complete() {
  // The first expose reaches eventFilter through the window's filter and
  // the application's: it may be queued twice.
  if (panel_ != nullptr) return;
  // The window manager's frame is known by now.
  FitOnScreen();
  SubstituteFaces();
  panel_ = new SettingsPanel([this] { SettingsChanged(); });
  panel_->OnUntoldChosen([this](int sheet) { preview_->ChooseSheet(sheet); });
  panelArea_->setWidget(panel_);
  ShowRecent();
  if (!openFirst_.empty()) {
    Open(openFirst_);
    openFirst_.clear();
    return;
  }
  StudioSettings settings = SettingsFrom(document_.Given(), DefaultYear());
  if (newCalendar_ && settings.List(Opt::HolidaysFor).empty()) {
    // A new calendar has the holidays of the language's country, as
    // chosen in the picker: saved, exported and copied with the rest.
    const std::string region = DefaultRegion(
        settings.Text(Opt::Locale).empty() ? UserTimeLocale() : settings.Text(Opt::Locale),
        [](const std::string& code) { return HolidayCatalog::BuiltIn().Has(code); });
    if (!region.empty()) settings.SetList(Opt::HolidaysFor, {region});
  }
  panel_->Show(settings);
  document_.Start(panel_->Settings());
  ShowUndo();
  panel_->FirstField()->setFocus();
  QStringList notTaken;
  for (const std::string& line : notTaken_) {
    Tell("a remembered setting was not taken: " + line);
    notTaken << Q(line);
  }
  if (!notTaken.isEmpty()) {
    messages_->Show(kRememberedTopic, MessageKind::Warning,
                    tr("Some settings remembered from last time could not be used and were "
                       "left out: %1. Check the panel before printing.")
                        .arg(notTaken.join("; ")));
  }
  Render();
}

GivenOptions StudioWindow::Options() const {
  GivenOptions options =
      panel_ != nullptr ? document_.OptionsOf(panel_->Settings()) : document_.Given();
  // What the panel shows is for the screen: no output file, no queue.
  options.Clear(Opt::Output);
  options.Clear(Opt::Printer);
  options.Clear(Opt::Copies);
  return options;
}

void StudioWindow::Render() {
  if (panel_ == nullptr) return;
  debounce_->stop();
  const GivenOptions options = Options();
  const std::string locale = UserTimeLocale();
  statusBar()->showMessage(tr("Drawing…"));
  drawingSheet_ = -1;
  // The sheet shown whole, the others as thumbnails.
  const int whole = std::max(0, preview_->CurrentSheet());
  const QSize fit = preview_->FitRoom();
  renders_->Request([this, options, locale, whole, fit](const std::atomic<bool>& stop) {
    return RenderSheets(options, QDate::currentDate().year(), locale, kPreviewDpi, cache_, &stop,
                        whole, true, fit);
  });
}

void StudioWindow::Rendered(const RenderedSheets& sheets) {
  if (drawingSheet_ >= 0) {
    // One sheet alone, framed or chosen: the first of its drawing (the
    // cover comes with a month). Showing it may ask for another.
    const int sheet = drawingSheet_;
    drawingSheet_ = -1;
    if (!sheets.Sheets.empty() && !sheets.Months.empty() &&
        sheet < static_cast<int>(sheetMonths_.size())) {
      sheetMonths_[static_cast<std::size_t>(sheet)] = sheets.Months.front();
      preview_->ReplaceSheet(sheet, sheets.Sheets.front(), sheets.Months.front(),
                             DrawnScale(sheets));
    }
    framing_->DrawingEnded();
    return;
  }
  statusBar()->clearMessage();
  for (const std::string& message : sheets.Messages) Tell(message);
  // Said until a drawing has nothing to say: the file mended or taken out.
  const QStringList lines = panel_->Explained(sheets.Messages);
  if (lines.isEmpty()) {
    messages_->Clear(kDrawingTopic);
  } else {
    messages_->Show(kDrawingTopic,
                    sheets.Sheets.empty() ? MessageKind::Error : MessageKind::Warning,
                    lines.join('\n'));
  }
  sheetMonths_ = sheets.Months;
  preview_->ShowGuides(sheets.Guides.Trim, sheets.Guides.Band);
  preview_->ShowSheets(sheets.Sheets, sheets.Months, sheets.Whole, DrawnScale(sheets));
  if (!sheets.Stopped) shopCheck_->Request(Options(), cache_);
  framing_->DrawingEnded();
  calendarTitle_ = sheets.Title.empty() ? tr("Calendar").toStdString() : sheets.Title;
  ShowTitle();
}

void StudioWindow::ShopChecked(const ShopFindings& findings) {
  if (panel_ != nullptr) panel_->ShowShopCheck(findings.Report, findings.Failure);
}

void StudioWindow::SettingsChanged() {
  // What was saved or copied is not what the panel shows any more.
  messages_->Clear(kDoneTopic);
  if (framing_->Active()) {
    // Recorded once it ends.
    ShowTitle();
    framing_->Changed();
    return;
  }
  QWidget* field = untyped_ ? nullptr : TypedField();
  untyped_ = false;
  document_.Record(panel_->Settings(), field != nullptr && field == typing_);
  typing_ = field;
  ShowUndo();
  ShowTitle();
  debounce_->start();
}

QWidget* StudioWindow::TypedField() const {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr || !panel_->isAncestorOf(focused)) return nullptr;
  // A spin box's own line edit is the spin box's.
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(focused->parentWidget())) return spin;
  if (qobject_cast<QLineEdit*>(focused) != nullptr ||
      qobject_cast<QAbstractSpinBox*>(focused) != nullptr) {
    return focused;
  }
  return nullptr;
}

void StudioWindow::NotTyped() {
  typing_ = nullptr;
  untyped_ = true;
}

void StudioWindow::ShowUndo() {
  undo_->setEnabled(document_.CanUndo());
  redo_->setEnabled(document_.CanRedo());
}

void StudioWindow::Undo() {
  if (panel_ == nullptr) return;
  NotTyped();
  framing_->End();
  if (const auto settings = document_.Undo()) panel_->Show(*settings);
}

void StudioWindow::Redo() {
  if (panel_ == nullptr) return;
  NotTyped();
  framing_->End();
  if (const auto settings = document_.Redo()) panel_->Show(*settings);
}

void StudioWindow::DroppedOnSheet(int sheet, const QStringList& files) {
  if (panel_ == nullptr) return;
  NotTyped();
  if (!photos_->Dropped(sheet, files)) DropFiles(files, false);
}

void StudioWindow::SwapPictures(int from, int to) {
  const int sheets = static_cast<int>(sheetMonths_.size());
  if (panel_ == nullptr || from < 0 || to < 0 || from >= sheets || to >= sheets) return;
  const SheetMonth& a = sheetMonths_[static_cast<std::size_t>(from)];
  const SheetMonth& b = sheetMonths_[static_cast<std::size_t>(to)];
  if (a.Month == 0 || b.Month == 0) return;
  NotTyped();
  panel_->Show(WithPicturesSwapped(panel_->Settings(), a.Key, a.Picture, b.Key, b.Picture));
}

const SheetMonth* StudioWindow::MonthOf(int sheet) const {
  if (panel_ == nullptr || sheet < 0 || sheet >= static_cast<int>(sheetMonths_.size())) {
    return nullptr;
  }
  return &sheetMonths_[static_cast<std::size_t>(sheet)];
}

void StudioWindow::SharperWanted() {
  // A drawing under way is shown, and asks again if it is not sharp enough.
  if (renders_->Busy() || panel_ == nullptr) return;
  Render();
}

void StudioWindow::SheetWanted(int sheet) {
  // A drawing under way gives the chosen sheet whole, or asks again.
  if (renders_->Busy() || panel_ == nullptr) return;
  RenderAlone(sheet);
}

void StudioWindow::RenderAlone(int sheet) {
  if (sheet < 0 || sheet >= static_cast<int>(sheetMonths_.size())) return;
  GivenOptions options = Options();
  // A month alone; the cover with the first month, since a cover comes with
  // months; a sheet of many months with the others.
  const int place = sheetMonths_[static_cast<std::size_t>(sheet)].Month;
  const bool cover = sheet == 0 && place == 0 && sheetMonths_.size() > 1 &&
                     sheetMonths_[1].Month > 0 && options.Has(Opt::Cover);
  const int month = place > 0 ? place : cover ? sheetMonths_[1].Month : 0;
  if (month <= 0) {
    Render();
    return;
  }
  options.Set(Opt::Months, std::to_string(month));
  if (place > 0) {
    options.Clear(Opt::Cover);
    options.Clear(Opt::Title);
  }
  drawingSheet_ = sheet;
  const std::string locale = UserTimeLocale();
  const QSize fit = preview_->FitRoom();
  renders_->Request([options, locale, fit, this](const std::atomic<bool>& stop) {
    return RenderSheets(options, QDate::currentDate().year(), locale, kPreviewDpi, cache_, &stop, 0,
                        true, fit);
  });
}

void StudioWindow::ShowTitle() {
  setWindowTitle(Q(document_.WindowTitle(
      calendarTitle_, panel_ != nullptr ? panel_->Settings() : StudioSettings{})));
}

void StudioWindow::Open(const std::string& path) {
  try {
    const auto trusted = [&](const std::vector<std::string>& outside) {
      return TrustedOutside(path, outside);
    };
    for (const std::string& warning : document_.Open(path, trusted)) Tell(warning);
  } catch (const std::exception& failure) {
    Tell(failure.what());
    QMessageBox::critical(this, tr("Velmora Studio"), failure.what());
    return;
  }
  panel_->Show(SettingsFrom(document_.Given(), DefaultYear()));
  document_.Start(panel_->Settings());
  ShowUndo();
  ShowRecent();
  ShowTitle();
}

// A calendar file may come from anyone: the files it names outside its
// folder could be the user's own, carried into a print.
bool StudioWindow::TrustedOutside(const std::string& path, const std::vector<std::string>& paths) {
  if (askTrust_) return askTrust_(path, paths);
  QString list;
  for (const std::string& named : paths) list += "\n" + Q(named);
  return QMessageBox::question(
             this, tr("Velmora Studio"),
             tr("%1 names files outside its own folder. Read them into the calendar?\n%2")
                 .arg(QFileInfo(Q(path)).fileName(), list),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void StudioWindow::OpenChosen() {
  if (panel_ == nullptr || !MayDiscard()) return;
  const QString name = fileAsks_.OpenFile(this);
  if (!name.isEmpty()) Open(name.toStdString());
}

void StudioWindow::NewCalendar() {
  if (panel_ == nullptr || !MayDiscard()) return;
  const StudioSettings now = panel_->Settings();
  const std::string locale =
      now.Text(Opt::Locale).empty() ? UserTimeLocale() : now.Text(Opt::Locale);
  NewCalendarChoice offered;
  offered.Region = DefaultRegion(
      locale, [](const std::string& code) { return HolidayCatalog::BuiltIn().Has(code); });
  const std::optional<NewCalendarChoice> choice = fileAsks_.NewCalendar(this, offered);
  if (!choice) return;
  document_.New({});
  StudioSettings settings = SettingsFrom({}, DefaultYear());
  settings.Set(Opt::Style, choice->Style);
  settings.SetStartMonth(choice->StartMonth);
  if (!choice->Region.empty()) settings.SetList(Opt::HolidaysFor, {choice->Region});
  NotTyped();
  panel_->Show(settings);
  document_.Start(panel_->Settings());
  ShowUndo();
  ShowTitle();
  Render();
}

bool StudioWindow::MayDiscard() {
  if (panel_ == nullptr || !document_.Modified(panel_->Settings())) return true;
  switch (fileAsks_.Unsaved(this, QFileInfo(Q(document_.File())).fileName())) {
    case UnsavedAnswer::Save:
      return Save();
    case UnsavedAnswer::Discard:
      return true;
    case UnsavedAnswer::Cancel:
      break;
  }
  return false;
}

QString StudioWindow::ExportName() const {
  if (!document_.File().empty()) {
    const QFileInfo file(Q(document_.File()));
    return file.absoluteDir().filePath(file.completeBaseName() + ".pdf");
  }
  const int year = panel_ != nullptr ? panel_->Settings().Year() : 0;
  return "calendar-" + (year > 0 ? QString::number(year) : "") + ".pdf";
}

bool StudioWindow::Save() {
  if (document_.File().empty()) return SaveAs();
  if (!document_.ChangedOnDisk()) return SaveTo(document_.File());
  // Saved from elsewhere since: that save is not lost unasked.
  switch (fileAsks_.ChangedOnDisk(this, QFileInfo(Q(document_.File())).fileName())) {
    case ChangedOnDiskAnswer::Overwrite:
      return SaveTo(document_.File());
    case ChangedOnDiskAnswer::Reload:
      Open(document_.File());
      return false;
    case ChangedOnDiskAnswer::SaveAs:
      return SaveAs();
    case ChangedOnDiskAnswer::Cancel:
      break;
  }
  return false;
}

bool StudioWindow::SaveAs() {
  if (panel_ == nullptr) return false;
  QString name = fileAsks_.SaveFile(
      this, document_.File().empty()
                ? "calendar-" + QString::number(panel_->Settings().Year()) + ".velmora"
                : Q(document_.File()));
  if (name.isEmpty()) return false;
  if (!name.endsWith(".velmora")) name += ".velmora";
  return SaveTo(name.toStdString());
}

bool StudioWindow::SaveTo(const std::string& path) {
  try {
    document_.SaveTo(path, panel_->Settings());
  } catch (const std::exception& failure) {
    QMessageBox::critical(this, tr("Velmora Studio"), failure.what());
    return false;
  }
  ShowRecent();
  ShowTitle();
  messages_->Show(kDoneTopic, MessageKind::Info, tr("Saved to %1").arg(Q(path)));
  return true;
}

// The files opened or saved last, newest first.
void StudioWindow::ShowRecent() {
  recent_->clear();
  for (const std::string& file : document_.Recent()) {
    recent_
        ->addAction(QFileInfo(Q(file)).fileName(), this,
                    [this, file] {
                      if (MayDiscard()) Open(file);
                    })
        ->setToolTip(Q(file));
  }
  recent_->setEnabled(!recent_->isEmpty());
}

void StudioWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// Dropped .ics files are events (holidays when dropped on that list), a
// dropped folder or picture the pictures.
void StudioWindow::dropEvent(QDropEvent* event) {
  if (panel_ == nullptr) return;
  QStringList files;
  for (const QUrl& url : event->mimeData()->urls()) files << url.toLocalFile();
  DropFiles(files, panel_->IsOverHolidays(mapToGlobal(event->position().toPoint())));
}

// A calendar file is opened; the others go to the panel.
void StudioWindow::DropFiles(const QStringList& files, bool onHolidays) {
  if (panel_ == nullptr) return;
  NotTyped();
  for (const QString& file : files) {
    if (file.endsWith(".velmora")) {
      if (MayDiscard()) Open(file.toStdString());
      return;
    }
  }
  const QStringList photos = photos_->WithoutNonPhotos(files);
  if (!photos.isEmpty()) panel_->Drop(photos, onHolidays);
}

bool StudioWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && panel_ == nullptr &&
      windowHandle()->isExposed()) {
    windowHandle()->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] { Complete(); });
  }
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Text fields take Ctrl+E (end of line) and Ctrl+Z for themselves; the
    // window's Export and undo of every setting win.
    const auto modifiers = key->modifiers();
    if ((modifiers == Qt::ControlModifier &&
         (key->key() == Qt::Key_E || key->key() == Qt::Key_Z)) ||
        (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && key->key() == Qt::Key_Z)) {
      event->ignore();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// The settings are remembered as the words of their command line: only
// what the panel shows.
void StudioWindow::closeEvent(QCloseEvent* event) {
  if (!MayDiscard()) {
    event->ignore();
    return;
  }
  if (panel_ != nullptr) {
    QStringList words;
    for (const std::string& word : ArgumentsFor(OptionsFrom(panel_->Settings()))) words << Q(word);
    QSettings().setValue(kRememberedKey, words);
  }
  event->accept();
}

void StudioWindow::Say(const QString& line) {
  Tell(line.toStdString());
  messages_->Show(kPhotosTopic, MessageKind::Warning, line);
}

void StudioWindow::CopyCommandLine() {
  QApplication::clipboard()->setText(Q(CommandLineFor(Options())));
  messages_->Show(kDoneTopic, MessageKind::Info,
                  tr("Copied: the velmora-print command that prints this calendar, to paste "
                     "in a terminal."));
}

}  // namespace velmora
