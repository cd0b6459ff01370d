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
#include <QFormLayout>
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

#include "compose/command_line.h"
#include "output/cups_service.h"
#include "output/faces.h"
#include "output/locale_names.h"
#include "studio/delivery.h"
#include "studio/render_queue.h"
#include "studio/settings_panel.h"
#include "studio/sheet_preview.h"
#include "studio/studio_settings.h"

namespace velmora {

namespace {

constexpr int kPreviewDpi = 96;
// Where the settings of the last time are remembered, as command-line words.
constexpr const char* kRememberedKey = "options";

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

void Tell(const std::string& line) {
  std::fprintf(stderr, "velmora-studio: %s\n", line.c_str());
}

// From November on, a calendar is mostly for next year.
int DefaultYear() {
  const QDate today = QDate::currentDate();
  return today.month() >= 11 ? today.year() + 1 : today.year();
}

}  // namespace

StudioWindow::StudioWindow(const GivenOptions& options, std::vector<std::string> notTaken)
    : given_(options), notTaken_(std::move(notTaken)) {
  setAcceptDrops(true);
  auto* splitter = new QSplitter;
  panelArea_ = new QScrollArea;
  panelArea_->setWidgetResizable(true);
  panelArea_->setFrameShape(QFrame::NoFrame);
  panelArea_->setMinimumWidth(360);
  splitter->addWidget(panelArea_);
  preview_ = new SheetPreview;
  splitter->addWidget(preview_);
  splitter->setStretchFactor(1, 1);
  setCentralWidget(splitter);

  QMenu* file = menuBar()->addMenu("&File");
  file->addAction("&Export…", QKeySequence(Qt::CTRL | Qt::Key_E), this, [this] { Export(); });
  file->addAction("&Print…", QKeySequence::Print, this, [this] { Print(); });
  file->addAction("&Copy as command line", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this,
                  [this] { CopyCommandLine(); });
  file->addSeparator();
  file->addAction("&Quit", QKeySequence::Quit, this, [this] { close(); });
  QMenu* view = menuBar()->addMenu("&View");
  view->addAction("Zoom to &fit", QKeySequence(Qt::CTRL | Qt::Key_0), this,
                  [this] { preview_->ZoomToFit(); });
  view->addAction("Zoom &in", QKeySequence::ZoomIn, this, [this] { preview_->ZoomIn(); });

  debounce_ = new QTimer(this);
  debounce_->setSingleShot(true);
  debounce_->setInterval(120);
  connect(debounce_, &QTimer::timeout, this, [this] { Render(); });
  renders_ =
      std::make_unique<RenderQueue>([this](const RenderedSheets& sheets) { Rendered(sheets); });
  delivery_ = std::make_unique<Delivery>(
      [this](const struct Delivered& outcome) { DeliveryEnded(outcome); });

  // Text fields take Ctrl+E (end of line) for themselves; Export's key wins.
  qApp->installEventFilter(this);
  resize(1100, 760);
  setWindowTitle("Velmora Studio");
  // The rest once the window has been shown and painted.
  QTimer::singleShot(0, this, [this] { Complete(); });
}

StudioWindow::~StudioWindow() {
  qApp->removeEventFilter(this);
  // The drawing under way is stopped; a delivery is finished.
  renders_.reset();
  delivery_.reset();
}

void StudioWindow::Complete() {
  SubstituteFaces();
  panel_ = new SettingsPanel([this] { debounce_->start(); });
  panelArea_->setWidget(panel_);
  panel_->Show(SettingsFrom(given_, DefaultYear()));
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
  renders_->Request([this, options, locale](const std::atomic<bool>& stop) {
    return RenderSheets(options, QDate::currentDate().year(), locale, kPreviewDpi, cache_, &stop);
  });
}

void StudioWindow::Rendered(const RenderedSheets& sheets) {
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
  preview_->ShowSheets(sheets.Sheets);
  setWindowTitle(Q(sheets.Title.empty() ? "Calendar" : sheets.Title) + " — Velmora Studio");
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
  panel_->Drop(files, panel_->IsOverHolidays(mapToGlobal(event->position().toPoint())));
}

bool StudioWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_E) {
      event->ignore();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// The settings are remembered as the words of their command line: only
// what the panel shows.
void StudioWindow::closeEvent(QCloseEvent* event) {
  if (panel_ != nullptr) {
    QStringList words;
    for (const std::string& word : ArgumentsFor(OptionsFrom(panel_->Settings()))) words << Q(word);
    QSettings().setValue(kRememberedKey, words);
  }
  event->accept();
}

void StudioWindow::Deliver(GivenOptions options, const QString& doing) {
  if (!delivery_->Start(options, cache_)) {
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
    queues = Cups().List();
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
