#include "studio/studio_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "compose/calendar_file.h"
#include "compose/command_line.h"
#include "holidays/holiday_catalog.h"
#include "output/cups_service.h"
#include "output/faces.h"
#include "output/locale_names.h"
#include "studio/delivery.h"
#include "studio/photo_framing.h"
#include "studio/render_queue.h"
#include "studio/settings_panel.h"
#include "studio/sheet_preview.h"
#include "studio/shop_check.h"
#include "studio/studio_settings.h"

namespace velmora {

namespace {

constexpr int kPreviewDpi = 96;
// Where the settings of the last time are remembered, as command-line words.
constexpr const char* kRememberedKey = "options";
constexpr const char* kRecentKey = "recent";

QString Q(const std::string& text) {
  return QString::fromStdString(text);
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
                           std::string calendarFile, bool newCalendar)
    : given_(options),
      notTaken_(std::move(notTaken)),
      calendarFile_(std::move(calendarFile)),
      newCalendar_(newCalendar) {
  setAcceptDrops(true);
  auto* splitter = new QSplitter;
  panelArea_ = new QScrollArea;
  panelArea_->setWidgetResizable(true);
  panelArea_->setFrameShape(QFrame::NoFrame);
  panelArea_->setMinimumWidth(360);
  splitter->addWidget(panelArea_);
  preview_ = new SheetPreview(
      {[this](int sheet, const QStringList& files) { DroppedOnSheet(sheet, files); },
       [this](int from, int to) { SwapPictures(from, to); },
       [this](int sheet, QPointF moved, bool done) { PhotoDragged(sheet, moved, done); },
       [this](int sheet, double factor) { PhotoZoomed(sheet, factor); },
       [this](int sheet) { SheetWanted(sheet); }});
  splitter->addWidget(preview_);
  splitter->setStretchFactor(1, 1);
  setCentralWidget(splitter);

  QMenu* file = menuBar()->addMenu("&File");
  file->addAction("&Open…", QKeySequence::Open, this, [this] { OpenChosen(); });
  recent_ = file->addMenu("Open &Recent");
  file->addAction("&Save", QKeySequence::Save, this, [this] { Save(); });
  file->addAction("Save &As…", QKeySequence::SaveAs, this, [this] { SaveAs(); });
  file->addSeparator();
  file->addAction("&Export…", QKeySequence(Qt::CTRL | Qt::Key_E), this, [this] { Export(); });
  file->addAction("&Print…", QKeySequence::Print, this, [this] { Print(); });
  file->addAction("&Copy as command line", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this,
                  [this] { CopyCommandLine(); });
  file->addSeparator();
  file->addAction("&Quit", QKeySequence::Quit, this, [this] { close(); });
  QMenu* edit = menuBar()->addMenu("&Edit");
  undo_ = edit->addAction("&Undo", QKeySequence::Undo, this, [this] { Undo(); });
  redo_ = edit->addAction("&Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this,
                          [this] { Redo(); });
  undo_->setEnabled(false);
  redo_->setEnabled(false);
  QMenu* view = menuBar()->addMenu("&View");
  view->addAction("Zoom to &fit", QKeySequence(Qt::CTRL | Qt::Key_0), this,
                  [this] { preview_->ZoomToFit(); });
  view->addAction("Zoom &in", QKeySequence::ZoomIn, this, [this] { preview_->ZoomIn(); });
  view->addAction("Zoom &out", QKeySequence::ZoomOut, this, [this] { preview_->ZoomOut(); });

  debounce_ = new QTimer(this);
  debounce_->setSingleShot(true);
  debounce_->setInterval(120);
  connect(debounce_, &QTimer::timeout, this, [this] { Render(); });
  framingEnd_ = new QTimer(this);
  framingEnd_->setSingleShot(true);
  framingEnd_->setInterval(400);
  connect(framingEnd_, &QTimer::timeout, this, [this] { EndFraming(); });
  renders_ =
      std::make_unique<RenderQueue>([this](const RenderedSheets& sheets) { Rendered(sheets); });
  delivery_ = std::make_unique<Delivery>(
      [this](const struct Delivered& outcome) { DeliveryEnded(outcome); });
  shopCheck_ =
      std::make_unique<ShopCheck>([this](const ShopFindings& found) { ShopChecked(found); });

  qApp->installEventFilter(this);
  resize(1100, 760);
  setWindowTitle("Velmora Studio");
}

// The rest once the window is on the screen: its first expose is painted
// before the queued Complete runs.
void StudioWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (panel_ == nullptr && windowHandle() != nullptr) windowHandle()->installEventFilter(this);
}

StudioWindow::~StudioWindow() {
  qApp->removeEventFilter(this);
  // The drawing under way is stopped; a delivery is finished.
  renders_.reset();
  shopCheck_.reset();
  delivery_.reset();
}

void StudioWindow::Complete() {
  SubstituteFaces();
  panel_ = new SettingsPanel([this] { SettingsChanged(); });
  panelArea_->setWidget(panel_);
  ShowRecent();
  if (!calendarFile_.empty()) {
    const std::string path = calendarFile_;
    calendarFile_.clear();
    Open(path);
    return;
  }
  StudioSettings settings = SettingsFrom(given_, DefaultYear());
  if (newCalendar_ && settings.Regions.empty()) {
    // A new calendar has the holidays of the language's country, as
    // chosen in the picker: saved, exported and copied with the rest.
    const std::string region =
        DefaultRegion(settings.Locale.empty() ? UserTimeLocale() : settings.Locale,
                      [](const std::string& code) { return HolidayCatalog::BuiltIn().Has(code); });
    if (!region.empty()) settings.Regions = {region};
  }
  panel_->Show(settings);
  history_.Reset(panel_->Settings());
  undo_->setEnabled(false);
  redo_->setEnabled(false);
  panel_->FirstField()->setFocus();
  for (const std::string& line : notTaken_) {
    Tell("a remembered setting was not taken: " + line);
  }
  Render();
}

GivenOptions StudioWindow::Options() const {
  GivenOptions options = panel_ != nullptr ? OptionsFrom(panel_->Settings(), given_) : given_;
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
  statusBar()->showMessage("Drawing…");
  drawingSheet_ = -1;
  framedWaiting_ = false;
  // The sheet shown whole, the others as thumbnails.
  const int whole = std::max(0, preview_->CurrentSheet());
  renders_->Request([this, options, locale, whole](const std::atomic<bool>& stop) {
    return RenderSheets(options, QDate::currentDate().year(), locale, kPreviewDpi, cache_, &stop,
                        whole);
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
      preview_->ReplaceSheet(sheet, sheets.Sheets.front(), sheets.Months.front());
    }
    if (framedWaiting_) RenderFramed();
    return;
  }
  if (delivery_->Busy()) {
    statusBar()->showMessage(delivering_);
  } else {
    statusBar()->clearMessage();
  }
  std::vector<std::string> messages;
  for (const std::string& line : notTaken_) {
    messages.push_back("A remembered setting was not taken: " + line);
  }
  for (const std::string& message : sheets.Messages) {
    Tell(message);
    messages.push_back(message);
  }
  drawingMessages_ = sheets.Messages;
  panel_->ShowMessages(messages);
  sheetMonths_ = sheets.Months;
  preview_->ShowGuides(sheets.Guides.Trim, sheets.Guides.Band);
  preview_->ShowSheets(sheets.Sheets, sheets.Months, sheets.Whole);
  if (!sheets.Stopped) shopCheck_->Request(Options(), cache_);
  if (framedWaiting_) RenderFramed();
  calendarTitle_ = sheets.Title.empty() ? "Calendar" : sheets.Title;
  ShowTitle();
}

void StudioWindow::ShopChecked(const ShopFindings& findings) {
  if (panel_ != nullptr) panel_->ShowShopCheck(findings.Report, findings.Failure);
}

void StudioWindow::SettingsChanged() {
  if (framing_) {
    // Recorded once it ends.
    ShowTitle();
    RenderFramed();
    return;
  }
  history_.Record(panel_->Settings());
  undo_->setEnabled(history_.CanUndo());
  redo_->setEnabled(history_.CanRedo());
  ShowTitle();
  debounce_->start();
}

void StudioWindow::Undo() {
  if (panel_ == nullptr) return;
  EndFraming();
  if (const auto settings = history_.Undo()) panel_->Show(*settings);
}

void StudioWindow::Redo() {
  if (panel_ == nullptr) return;
  EndFraming();
  if (const auto settings = history_.Redo()) panel_->Show(*settings);
}

void StudioWindow::DroppedOnSheet(int sheet, const QStringList& files) {
  if (panel_ == nullptr) return;
  const bool onMonth = sheet >= 0 && sheet < static_cast<int>(sheetMonths_.size()) &&
                       sheetMonths_[static_cast<std::size_t>(sheet)].Month > 0;
  const QString& first = files.first();
  if (onMonth && files.size() == 1 && !QImageReader::imageFormat(first).isEmpty()) {
    const int month = sheetMonths_[static_cast<std::size_t>(sheet)].Month;
    panel_->Show(WithMonthPicture(panel_->Settings(), month, first.toStdString()));
    return;
  }
  DropFiles(files, false);
}

void StudioWindow::SwapPictures(int from, int to) {
  const int sheets = static_cast<int>(sheetMonths_.size());
  if (panel_ == nullptr || from < 0 || to < 0 || from >= sheets || to >= sheets) return;
  const SheetMonth& a = sheetMonths_[static_cast<std::size_t>(from)];
  const SheetMonth& b = sheetMonths_[static_cast<std::size_t>(to)];
  if (a.Month == 0 || b.Month == 0) return;
  panel_->Show(WithPicturesSwapped(panel_->Settings(), a.Month, a.Picture, b.Month, b.Picture));
}

bool StudioWindow::StartFraming(int sheet) {
  if (panel_ == nullptr || sheet < 0 || sheet >= static_cast<int>(sheetMonths_.size())) {
    return false;
  }
  const SheetMonth& month = sheetMonths_[static_cast<std::size_t>(sheet)];
  if (!month.Drawn.Framed) return false;
  // From its next drawing on, its crop is cut from a copy kept whole.
  cache_.Framing(month.Picture);
  if (framing_ && framing_->Sheet == sheet) return true;
  if (framing_) EndFraming();
  const int place = month.Month;  // the cover's is 0
  const StudioSettings settings = panel_->Settings();
  const auto framed = settings.Framing.find(place);
  framing_ = Framing{sheet, place, month.Drawn,
                     framed == settings.Framing.end() ? PictureFraming{} : framed->second};
  return true;
}

void StudioWindow::PhotoDragged(int sheet, QPointF moved, bool done) {
  // A drag starts from the wheel's framing, drawn.
  if (framing_ && framingEnd_->isActive()) EndFraming();
  if (!StartFraming(sheet)) return;
  Frame(Dragged(framing_->Drawn, framing_->Start, moved.x(), moved.y()));
  if (done) EndFraming();
}

void StudioWindow::PhotoZoomed(int sheet, double factor) {
  if (!StartFraming(sheet)) return;
  const StudioSettings settings = panel_->Settings();
  const auto framed = settings.Framing.find(framing_->Place);
  Frame(Zoomed(framing_->Drawn,
               framed == settings.Framing.end() ? PictureFraming{} : framed->second, factor));
  framingEnd_->start();
}

void StudioWindow::Frame(const PictureFraming& framing) {
  const StudioSettings settings = panel_->Settings();
  const StudioSettings framed = WithFraming(settings, framing_->Place, framing);
  if (!(framed == settings)) panel_->Show(framed);
}

void StudioWindow::EndFraming() {
  if (!framing_) return;
  framingEnd_->stop();
  framing_.reset();
  // The whole framing is one change; every sheet is drawn again, with what
  // the new framing says of the photo's resolution.
  SettingsChanged();
}

void StudioWindow::RenderFramed() {
  if (!framing_) return;
  if (renders_->Busy()) {
    framedWaiting_ = true;
    return;
  }
  framedWaiting_ = false;
  RenderAlone(framing_->Sheet);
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
  renders_->Request([options, locale, this](const std::atomic<bool>& stop) {
    return RenderSheets(options, QDate::currentDate().year(), locale, kPreviewDpi, cache_, &stop,
                        0);
  });
}

// "March 2027 — Velmora Studio"; with a file, its name first, marked with
// "*" while it has changes that are not saved.
void StudioWindow::ShowTitle() {
  QString title = Q(calendarTitle_) + " — Velmora Studio";
  if (!calendarFile_.empty()) {
    title = QFileInfo(Q(calendarFile_)).fileName() + (Modified() ? "*" : "") + " — " + title;
  }
  setWindowTitle(title);
}

bool StudioWindow::Modified() const {
  return panel_ != nullptr && !calendarFile_.empty() &&
         !(OptionsFrom(panel_->Settings(), given_) == saved_);
}

void StudioWindow::Open(const std::string& path) {
  CalendarFile calendar;
  try {
    calendar = ReadCalendarFile(path);
  } catch (const std::exception& failure) {
    Tell(failure.what());
    QMessageBox::critical(this, "Velmora Studio", failure.what());
    return;
  }
  for (const std::string& warning : calendar.Warnings) Tell(warning);
  given_ = calendar.Options;
  calendarFile_ = path;
  panel_->Show(SettingsFrom(given_, DefaultYear()));
  history_.Reset(panel_->Settings());
  undo_->setEnabled(false);
  redo_->setEnabled(false);
  saved_ = OptionsFrom(panel_->Settings(), given_);
  Remember(path);
  ShowTitle();
}

void StudioWindow::OpenChosen() {
  if (panel_ == nullptr) return;
  const QString name =
      QFileDialog::getOpenFileName(this, "Open", QString(), "Velmora calendars (*.velmora)",
                                   nullptr, QFileDialog::DontUseNativeDialog);
  if (!name.isEmpty()) Open(name.toStdString());
}

bool StudioWindow::Save() {
  return calendarFile_.empty() ? SaveAs() : SaveTo(calendarFile_);
}

bool StudioWindow::SaveAs() {
  if (panel_ == nullptr) return false;
  QString name = QFileDialog::getSaveFileName(
      this, "Save As",
      calendarFile_.empty() ? "calendar-" + QString::number(panel_->Settings().Year) + ".velmora"
                            : Q(calendarFile_),
      "Velmora calendars (*.velmora)", nullptr, QFileDialog::DontUseNativeDialog);
  if (name.isEmpty()) return false;
  if (!name.endsWith(".velmora")) name += ".velmora";
  return SaveTo(name.toStdString());
}

bool StudioWindow::SaveTo(const std::string& path) {
  const GivenOptions options = OptionsFrom(panel_->Settings(), given_);
  try {
    WriteCalendarFile(path, options);
  } catch (const std::exception& failure) {
    QMessageBox::critical(this, "Velmora Studio", failure.what());
    return false;
  }
  calendarFile_ = QFileInfo(Q(path)).absoluteFilePath().toStdString();
  given_ = options;
  saved_ = options;
  Remember(calendarFile_);
  ShowTitle();
  statusBar()->showMessage("Saved " + Q(path), 5000);
  return true;
}

// The files opened or saved last, newest first.
void StudioWindow::Remember(const std::string& path) {
  QStringList files = QSettings().value(kRecentKey).toStringList();
  const QString file = QFileInfo(Q(path)).absoluteFilePath();
  files.removeAll(file);
  files.prepend(file);
  while (files.size() > 8) files.removeLast();
  QSettings().setValue(kRecentKey, files);
  ShowRecent();
}

void StudioWindow::ShowRecent() {
  recent_->clear();
  for (const QString& file : QSettings().value(kRecentKey).toStringList()) {
    recent_->addAction(QFileInfo(file).fileName(), this, [this, file] { Open(file.toStdString()); })
        ->setToolTip(file);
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
  for (const QString& file : files) {
    if (file.endsWith(".velmora")) {
      Open(file.toStdString());
      return;
    }
  }
  panel_->Drop(files, onHolidays);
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
  if (Modified()) {
    const auto answer = QMessageBox::question(
        this, "Velmora Studio",
        "Save the changes to \"" + QFileInfo(Q(calendarFile_)).fileName() + "\"?",
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel || (answer == QMessageBox::Save && !Save())) {
      event->ignore();
      return;
    }
  }
  if (panel_ != nullptr) {
    QStringList words;
    for (const std::string& word : ArgumentsFor(OptionsFrom(panel_->Settings()))) words << Q(word);
    QSettings().setValue(kRememberedKey, words);
  }
  event->accept();
}

void StudioWindow::Deliver(GivenOptions options, const QString& doing) {
  // At the photos' own pixels: the cache's are the screen's.
  if (!delivery_->Start(options, files_)) {
    statusBar()->showMessage("Wait: " + delivering_, 3000);
    return;
  }
  delivering_ = doing;
  statusBar()->showMessage(doing);
}

void StudioWindow::DeliveryEnded(const struct Delivered& outcome) {
  for (const std::string& warning : outcome.Warnings) Tell(warning);
  if (!outcome.Failure.empty()) {
    statusBar()->clearMessage();
    QMessageBox::critical(this, "Velmora Studio", Q(outcome.Failure));
    return;
  }
  QString done = delivering_;
  done.replace("Exporting", "Exported").replace("Sending", "Sent");
  done.chop(1);  // the "…" of what was under way
  statusBar()->showMessage(done, 5000);
}

void StudioWindow::Export() {
  const QString year = panel_ != nullptr ? QString::number(panel_->Settings().Year) : "";
  const QString name =
      QFileDialog::getSaveFileName(this, "Export", "calendar-" + year + ".pdf",
                                   "PDF (*.pdf);;PNG images (*.png);;SVG images (*.svg)", nullptr,
                                   QFileDialog::DontUseNativeDialog);
  if (name.isEmpty()) return;
  GivenOptions options = Options();
  options.Set(Opt::Output, name.toStdString());
  Deliver(options, "Exporting to " + name + "…");
}

void StudioWindow::Print() {
  CupsQueues queues;
  try {
    queues = SystemCups().List();
  } catch (const std::exception& failure) {
    QMessageBox::critical(this, "Velmora Studio", failure.what());
    return;
  }
  if (queues.Names.empty()) {
    QMessageBox::information(this, "Velmora Studio",
                             "There is no printer; Export… writes a PDF instead.");
    return;
  }
  QDialog dialog(this);
  dialog.setWindowTitle("Print");
  auto* form = new QFormLayout(&dialog);
  auto* queue = new QComboBox;
  queue->setAccessibleName("Printer");
  queue->setToolTip("The printer, with its own paper");
  for (const std::string& name : queues.Names) queue->addItem(Q(name));
  queue->setCurrentText(Q(queues.DefaultName));
  auto* copies = new QSpinBox;
  copies->setAccessibleName("Copies");
  copies->setToolTip("How many copies");
  copies->setRange(1, 999);
  form->addRow("&Printer:", queue);
  form->addRow("&Copies:", copies);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText("Print");
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return;
  GivenOptions options = Options();
  options.Set(Opt::Printer, queue->currentText().toStdString());
  if (copies->value() > 1) options.Set(Opt::Copies, std::to_string(copies->value()));
  Deliver(options, "Sending to " + queue->currentText() + "…");
}

void StudioWindow::CopyCommandLine() {
  QApplication::clipboard()->setText(Q(CommandLineFor(Options())));
  statusBar()->showMessage("The velmora-print command is on the clipboard", 5000);
}

}  // namespace velmora
