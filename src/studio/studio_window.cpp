#include "studio/studio_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "compose/command_line.h"
#include "compose/print_job.h"
#include "output/cups_service.h"
#include "output/locale_names.h"
#include "studio/sheet_render.h"

namespace velmora {

namespace {

constexpr int kPreviewDpi = 96;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// A setting's label, tooltip and accessible name in one go.
template <typename Widget>
Widget* Named(Widget* widget, const QString& name, const QString& tip) {
  widget->setAccessibleName(name);
  widget->setToolTip(tip);
  return widget;
}

QComboBox* Choices(const std::vector<std::pair<QString, QString>>& items) {
  auto* box = new QComboBox;
  for (const auto& [text, value] : items) box->addItem(text, value);
  return box;
}

void Choose(QComboBox* box, const std::string& value) {
  const int at = box->findData(Q(value));
  box->setCurrentIndex(at >= 0 ? at : 0);
}

QLabel* MessageLabel(const QString& name) {
  auto* label = new QLabel;
  label->setAccessibleName(name);
  label->setWordWrap(true);
  label->setStyleSheet("background: #fdecea; color: #8a1c12; padding: 6px; border-radius: 3px");
  label->hide();
  return label;
}

void ShowMessages(QLabel* label, const QStringList& lines) {
  label->setText(lines.join('\n'));
  label->setVisible(!lines.isEmpty());
}

// A colour option shown on its button, "#rrggbb" or "" for the style's own.
void ShowColor(QPushButton* button, const std::string& color) {
  button->setProperty("colorOption", QString::fromStdString(color));
  button->setText(color.empty() ? "Style's own" : QString::fromStdString(color));
  button->setStyleSheet(color.empty() ? QString()
                                      : "color: " + QString::fromStdString(color) + ";");
}

std::string ColorOf(const QPushButton* button) {
  return button->property("colorOption").toString().toStdString();
}

std::vector<std::string> Files(const QListWidget* list) {
  std::vector<std::string> files;
  for (int i = 0; i < list->count(); ++i) files.push_back(list->item(i)->text().toStdString());
  return files;
}

}  // namespace

StudioWindow::StudioWindow(const GivenOptions& options) : base_(options) {
  setAcceptDrops(true);
  auto* splitter = new QSplitter;
  auto* panel = new QScrollArea;
  panel->setWidget(MakePanel());
  panel->setWidgetResizable(true);
  panel->setFrameShape(QFrame::NoFrame);
  splitter->addWidget(panel);

  auto* preview = new QWidget;
  auto* previewLayout = new QVBoxLayout(preview);
  view_ = new QScrollArea;
  view_->setAlignment(Qt::AlignCenter);
  view_->setBackgroundRole(QPalette::Dark);
  sheet_ = new QLabel;
  sheet_->setAccessibleName("Sheet");
  view_->setWidget(sheet_);
  view_->setWidgetResizable(false);
  strip_ = new QListWidget;
  strip_->setAccessibleName("Sheets");
  strip_->setToolTip("Every sheet of the calendar; choose one to see it large");
  strip_->setViewMode(QListView::IconMode);
  strip_->setFlow(QListView::LeftToRight);
  strip_->setWrapping(false);
  strip_->setIconSize(QSize(72, 96));
  strip_->setFixedHeight(130);
  previewLayout->addWidget(view_, 1);
  previewLayout->addWidget(strip_);
  splitter->addWidget(preview);
  splitter->setStretchFactor(1, 1);
  setCentralWidget(splitter);
  connect(strip_, &QListWidget::currentRowChanged, this, [this](int row) { ShowSheet(row); });

  QMenu* file = menuBar()->addMenu("&File");
  file->addAction("&Export…", QKeySequence(Qt::CTRL | Qt::Key_E), this, [this] { Export(); });
  file->addAction("&Print…", QKeySequence::Print, this, [this] { Print(); });
  file->addAction("&Copy as command line", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this,
                  [this] { CopyCommandLine(); });
  file->addSeparator();
  file->addAction("&Quit", QKeySequence::Quit, this, [this] { close(); });
  QMenu* view = menuBar()->addMenu("&View");
  view->addAction("Zoom to &fit", QKeySequence(Qt::CTRL | Qt::Key_0), this, [this] {
    fit_ = true;
    ShowSheet(strip_->currentRow());
  });
  view->addAction("Zoom &in", QKeySequence::ZoomIn, this, [this] {
    fit_ = false;
    ShowSheet(strip_->currentRow());
  });

  debounce_ = new QTimer(this);
  debounce_->setSingleShot(true);
  debounce_->setInterval(120);
  connect(debounce_, &QTimer::timeout, this, [this] { Render(); });

  // Text fields take Ctrl+E (end of line) for themselves; Export's key wins.
  qApp->installEventFilter(this);
  ShowOptions(options);
  resize(1100, 760);
  setWindowTitle("Velmora Studio");
  year_->setFocus();
  Changed();
}

StudioWindow::~StudioWindow() {
  // A draw still running holds this window; it finishes first.
  QThreadPool::globalInstance()->waitForDone();
}

QWidget* StudioWindow::MakePanel() {
  auto* panel = new QWidget;
  auto* outer = new QVBoxLayout(panel);
  messages_ = MessageLabel("Messages");
  outer->addWidget(messages_);
  holidayMessages_ = MessageLabel("Holiday messages");
  eventMessages_ = MessageLabel("Event messages");
  pictureMessages_ = MessageLabel("Picture messages");
  auto* form = new QFormLayout;
  outer->addLayout(form);

  year_ = Named(new QSpinBox, "Year", "The year of the calendar, 1583 to 9999");
  year_->setRange(1583, 9999);
  form->addRow("&Year:", year_);
  style_ =
      Named(Choices({{"Classic", "classic"}, {"Wall", "wall"}, {"Planner", "planner"}}), "Style",
            "Classic: the window's month frames. Wall: a month a sheet with a picture. "
            "Planner: the year on one sheet");
  form->addRow("&Style:", style_);
  kind_ = Named(Choices({{"A year on one sheet", "year"}, {"A month a sheet", "month"}}), "Kind",
                "For the classic style: twelve months on one sheet, or a month a sheet");
  form->addRow("&Kind:", kind_);
  months_ =
      Named(new QLineEdit, "Months", "The months to print, such as 3 or 1,3-5; empty for all");
  months_->setPlaceholderText("all");
  form->addRow("&Months:", months_);
  paper_ = Named(Choices({{"The locale's", ""},
                          {"A4", "A4"},
                          {"A3", "A3"},
                          {"A5", "A5"},
                          {"Letter", "Letter"},
                          {"Legal", "Legal"},
                          {"Tabloid", "Tabloid"}}),
                 "Paper", "The paper of the sheets");
  form->addRow("&Paper:", paper_);
  orientation_ = Named(Choices({{"As the style has it", ""}, {"Landscape", "landscape"}}),
                       "Orientation", "Turn the paper sideways (the planner is landscape already)");
  form->addRow("&Orientation:", orientation_);
  locale_ = Named(Choices({{"Your own", ""},
                           {"English (US)", "en_US"},
                           {"German", "de_DE"},
                           {"French", "fr_FR"},
                           {"Spanish", "es_ES"},
                           {"Italian", "it_IT"},
                           {"Swedish", "sv_SE"},
                           {"Russian", "ru_RU"},
                           {"Greek", "el_GR"},
                           {"Hebrew", "he_IL"},
                           {"Arabic", "ar_EG"},
                           {"Japanese", "ja_JP"},
                           {"Chinese", "zh_CN"},
                           {"Korean", "ko_KR"}}),
                  "Language", "The language of the names, and the locale's first day and weekend");
  form->addRow("&Language:", locale_);
  weekStart_ = Named(Choices({{"The locale's", ""},
                              {"Monday", "monday"},
                              {"Saturday", "saturday"},
                              {"Sunday", "sunday"}}),
                     "First weekday", "The day of the first column");
  form->addRow("&First weekday:", weekStart_);
  weekdayNames_ = Named(Choices({{"As the style has it", ""},
                                 {"Narrow (M)", "narrow"},
                                 {"Short (Mon)", "short"},
                                 {"Long (Monday)", "long"}}),
                        "Weekday names", "How the weekdays are headed");
  form->addRow("&Weekday names:", weekdayNames_);
  weekNumbers_ = Named(new QCheckBox("ISO &week numbers"), "Week numbers",
                       "ISO 8601 week numbers; weeks begin on Monday");
  form->addRow(weekNumbers_);

  const auto colorButton = [&](const QString& label, const QString& name, const QString& tip) {
    auto* button = Named(new QPushButton, name, tip);
    ShowColor(button, "");
    form->addRow(label, button);
    connect(button, &QPushButton::clicked, this, [this, button] {
      const std::string now = ColorOf(button);
      const QColor chosen = QColorDialog::getColor(
          now.empty() ? QColor(Qt::black) : QColor(QString::fromStdString(now)), this);
      if (!chosen.isValid()) return;
      ShowColor(button, chosen.name().toStdString());
      Changed();
    });
    return button;
  };
  font_ = Named(new QPushButton("Style's own"), "Font", "The classic calendar's font and size");
  form->addRow("F&ont:", font_);
  connect(font_, &QPushButton::clicked, this, [this] {
    bool chosen = false;
    const QString now = font_->property("fontOption").toString();
    QFont start(now.section(',', 0, 0),
                now.section(',', 1).toInt() > 0 ? now.section(',', 1).toInt() : 8);
    const QFont font = QFontDialog::getFont(&chosen, start, this, "Font");
    if (!chosen) return;
    const QString value = font.family() + "," + QString::number(std::max(1, font.pointSize()));
    font_->setProperty("fontOption", value);
    font_->setText(value);
    Changed();
  });
  color_ = colorButton("Colou&r:", "Colour", "The classic calendar's colour");
  holidayColor_ = colorButton("Holiday colour:", "Holiday colour", "The colour of holidays");
  eventColor_ = colorButton("Event colour:", "Event colour", "The colour of your events");

  const auto fileList = [&](const QString& label, const QString& name, QListWidget*& list,
                            QLabel* messages) {
    list = Named(new QListWidget, name,
                 name + " from iCalendar files (.ics); drop files here from the file manager");
    list->setMaximumHeight(70);
    auto* add = Named(new QPushButton("Add…"), "Add " + name.toLower(), "Add iCalendar files");
    auto* remove =
        Named(new QPushButton("Remove"), "Remove " + name.toLower(), "Remove the chosen file");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    auto* box = new QVBoxLayout;
    box->addWidget(list);
    box->addLayout(buttons);
    box->addWidget(messages);
    form->addRow(label, box);
    QListWidget* target = list;
    connect(add, &QPushButton::clicked, this,
            [this, target] { AddFiles(target, "iCalendar files (*.ics)"); });
    connect(remove, &QPushButton::clicked, this, [this, target] {
      delete target->currentItem();
      Changed();
    });
  };
  fileList("Holidays:", "Holidays", holidays_, holidayMessages_);
  fileList("Events:", "Events", events_, eventMessages_);
  pictures_ = Named(new QLineEdit, "Pictures",
                    "A folder of pictures, one a month in name order; drop a folder here");
  auto* choose =
      Named(new QPushButton("Choose…"), "Choose pictures", "Choose a folder of pictures");
  auto* pictureRow = new QHBoxLayout;
  pictureRow->addWidget(pictures_);
  pictureRow->addWidget(choose);
  form->addRow("Pictures:", pictureRow);
  form->addRow(pictureMessages_);
  connect(choose, &QPushButton::clicked, this, [this] {
    const QString folder = QFileDialog::getExistingDirectory(this, "Pictures", pictures_->text());
    if (!folder.isEmpty()) pictures_->setText(folder);
  });
  outer->addStretch(1);

  for (QComboBox* box : {style_, kind_, paper_, orientation_, locale_, weekStart_, weekdayNames_}) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
  }
  connect(year_, &QSpinBox::valueChanged, this, [this] { Changed(); });
  connect(months_, &QLineEdit::textChanged, this, [this] { Changed(); });
  connect(pictures_, &QLineEdit::textChanged, this, [this] { Changed(); });
  connect(weekNumbers_, &QCheckBox::toggled, this, [this] { Changed(); });
  panel->setMinimumWidth(340);
  return panel;
}

void StudioWindow::ShowOptions(const GivenOptions& o) {
  showing_ = true;
  const QDate today = QDate::currentDate();
  // From November on, a calendar is mostly for next year.
  const int thisYear = today.month() >= 11 ? today.year() + 1 : today.year();
  year_->setValue(o.Has("year") ? QString::fromStdString(o.Value("year")).toInt() : thisYear);
  Choose(style_, o.Value("style"));
  Choose(kind_, o.Has("kind") ? o.Value("kind") : (o.Has("months") ? "month" : "year"));
  months_->setText(Q(o.Value("months")));
  Choose(paper_, o.Value("paper"));
  Choose(orientation_, o.Has("landscape") ? "landscape" : "");
  Choose(locale_, o.Value("locale"));
  Choose(weekStart_, o.Value("week-start"));
  Choose(weekdayNames_, o.Value("weekday-names"));
  weekNumbers_->setChecked(o.Has("week-numbers"));
  holidays_->clear();
  for (const std::string& file : o.Values("holidays")) holidays_->addItem(Q(file));
  events_->clear();
  for (const std::string& file : o.Values("events")) events_->addItem(Q(file));
  pictures_->setText(Q(o.Value("pictures")));
  font_->setProperty("fontOption", Q(o.Value("font")));
  font_->setText(o.Has("font") ? Q(o.Value("font")) : "Style's own");
  ShowColor(color_, o.Value("color"));
  ShowColor(holidayColor_, o.Value("holiday-color"));
  ShowColor(eventColor_, o.Value("event-color"));
  showing_ = false;
}

GivenOptions StudioWindow::Options() const {
  GivenOptions o = base_;
  const auto set = [&o](const char* name, const std::string& value) {
    o.Set(name, value.empty() ? nullptr : &value);
  };
  set("year", std::to_string(year_->value()));
  const std::string style = style_->currentData().toString().toStdString();
  set("style", style == "classic" ? "" : style);
  set("kind", style == "classic" ? kind_->currentData().toString().toStdString() : "");
  set("months", style == "planner" ? "" : months_->text().trimmed().toStdString());
  set("paper", paper_->currentData().toString().toStdString());
  const bool landscape = !orientation_->currentData().toString().isEmpty();
  o.Set("landscape", nullptr);
  if (landscape && style != "planner") o.Add("landscape", "");
  set("locale", locale_->currentData().toString().toStdString());
  set("week-start",
      weekNumbers_->isChecked() ? "" : weekStart_->currentData().toString().toStdString());
  set("weekday-names", weekdayNames_->currentData().toString().toStdString());
  o.Set("week-numbers", nullptr);
  if (weekNumbers_->isChecked()) o.Add("week-numbers", "");
  o.Set("holidays", nullptr);
  for (const std::string& file : Files(holidays_)) o.Add("holidays", file);
  o.Set("events", nullptr);
  for (const std::string& file : Files(events_)) o.Add("events", file);
  set("pictures", style == "planner" ? "" : pictures_->text().trimmed().toStdString());
  set("font", style == "classic" ? font_->property("fontOption").toString().toStdString() : "");
  set("color", style == "classic" ? ColorOf(color_) : "");
  set("holiday-color", ColorOf(holidayColor_));
  set("event-color", ColorOf(eventColor_));
  // What the panel shows is for the screen: no output file, no queue.
  o.Set("output", nullptr);
  o.Set("printer", nullptr);
  o.Set("copies", nullptr);
  return o;
}

void StudioWindow::Changed() {
  if (showing_) return;
  const bool classic = style_->currentData().toString() == "classic";
  for (QWidget* classicOnly : std::initializer_list<QWidget*>{kind_, font_, color_}) {
    classicOnly->setEnabled(classic);
  }
  debounce_->start();
}

void StudioWindow::Render() {
  const int generation = ++generation_;
  const GivenOptions options = Options();
  const std::string locale = UserTimeLocale();
  statusBar()->showMessage("Drawing…");
  QThreadPool::globalInstance()->start([this, generation, options, locale] {
    const RenderedSheets sheets =
        RenderSheets(options, QDate::currentDate().year(), locale, kPreviewDpi, cache_);
    QMetaObject::invokeMethod(
        this, [this, generation, sheets] { Rendered(generation, sheets); }, Qt::QueuedConnection);
  });
}

void StudioWindow::Rendered(int generation, const RenderedSheets& sheets) {
  if (generation != generation_) return;  // a newer change is being drawn
  statusBar()->clearMessage();
  // Each message beside the setting whose file it names.
  QStringList general, holidays, events, pictures;
  const auto names = [](const std::string& message, const std::vector<std::string>& files) {
    return std::any_of(files.begin(), files.end(), [&](const std::string& file) {
      return !file.empty() && message.find(file) != std::string::npos;
    });
  };
  for (const std::string& message : sheets.Messages) {
    std::fprintf(stderr, "velmora-studio: %s\n", message.c_str());
    const std::string folder = pictures_->text().trimmed().toStdString();
    (names(message, Files(holidays_)) ? holidays
     : names(message, Files(events_)) ? events
     : names(message, {folder})       ? pictures
                                      : general)
        << Q(message);
  }
  ShowMessages(messages_, general);
  ShowMessages(holidayMessages_, holidays);
  ShowMessages(eventMessages_, events);
  ShowMessages(pictureMessages_, pictures);
  const int current = std::max(0, strip_->currentRow());
  sheets_ = sheets.Sheets;
  strip_->blockSignals(true);
  strip_->clear();
  for (std::size_t i = 0; i < sheets_.size(); ++i) {
    auto* item = new QListWidgetItem(
        QIcon(QPixmap::fromImage(
            sheets_[i].scaled(strip_->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation))),
        QString::number(i + 1));
    strip_->addItem(item);
  }
  strip_->blockSignals(false);
  const int shown = std::min(current, static_cast<int>(sheets_.size()) - 1);
  strip_->setCurrentRow(shown);
  ShowSheet(shown);
  setWindowTitle(Q(sheets.Title.empty() ? "Calendar" : sheets.Title) + " — Velmora Studio");
}

void StudioWindow::ShowSheet(int index) {
  if (index < 0 || index >= static_cast<int>(sheets_.size())) {
    sheet_->clear();
    sheet_->adjustSize();
    return;
  }
  const QImage& image = sheets_[static_cast<std::size_t>(index)];
  const QSize room = view_->viewport()->size() - QSize(16, 16);
  const QImage shown =
      fit_ ? image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation) : image;
  sheet_->setPixmap(QPixmap::fromImage(shown));
  sheet_->adjustSize();
}

void StudioWindow::AddFiles(QListWidget* list, const QString& filter) {
  for (const QString& file : QFileDialog::getOpenFileNames(this, "Add files", QString(), filter)) {
    list->addItem(file);
  }
  Changed();
}

void StudioWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// Dropped .ics files are events (holidays when dropped on that list), a
// dropped folder or picture the pictures.
void StudioWindow::dropEvent(QDropEvent* event) {
  const bool onHolidays =
      holidays_->rect().contains(holidays_->mapFrom(this, event->position().toPoint()));
  for (const QUrl& url : event->mimeData()->urls()) {
    const QFileInfo file(url.toLocalFile());
    if (file.isDir()) {
      pictures_->setText(file.filePath());
    } else if (file.suffix().compare("ics", Qt::CaseInsensitive) == 0) {
      (onHolidays ? holidays_ : events_)->addItem(file.filePath());
    } else {
      pictures_->setText(file.path());
    }
  }
  Changed();
}

// The settings are remembered as the words of their command line.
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

void StudioWindow::closeEvent(QCloseEvent* event) {
  QStringList words;
  for (const std::string& word : ArgumentsFor(Options())) words << Q(word);
  QSettings().setValue("options", words);
  event->accept();
}

void StudioWindow::Export() {
  const QString name = QFileDialog::getSaveFileName(
      this, "Export", Q("calendar-" + std::to_string(year_->value()) + ".pdf"),
      "PDF (*.pdf);;PNG images (*.png);;SVG images (*.svg)", nullptr,
      QFileDialog::DontUseNativeDialog);
  if (name.isEmpty()) return;
  GivenOptions options = Options();
  const std::string path = name.toStdString();
  options.Set("output", &path);
  try {
    RunPrintJob(options, QDate::currentDate().year(), UserTimeLocale(), [](const std::string&) {});
    statusBar()->showMessage("Exported to " + name, 5000);
  } catch (const std::exception& failure) {
    QMessageBox::critical(this, "Velmora Studio", failure.what());
  }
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
  auto* queue = Named(new QComboBox, "Printer", "The printer, with its own paper");
  for (const std::string& name : queues.Names) queue->addItem(Q(name));
  queue->setCurrentText(Q(queues.DefaultName));
  auto* copies = Named(new QSpinBox, "Copies", "How many copies");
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
  const std::string name = queue->currentText().toStdString();
  options.Set("printer", &name);
  if (copies->value() > 1) {
    const std::string count = std::to_string(copies->value());
    options.Set("copies", &count);
  }
  try {
    RunPrintJob(options, QDate::currentDate().year(), UserTimeLocale(), [](const std::string&) {});
    statusBar()->showMessage(Q("Sent to " + name), 5000);
  } catch (const std::exception& failure) {
    QMessageBox::critical(this, "Velmora Studio", failure.what());
  }
}

void StudioWindow::CopyCommandLine() {
  QApplication::clipboard()->setText(Q(CommandLineFor(Options())));
  statusBar()->showMessage("The velmora-print command is on the clipboard", 5000);
}

}  // namespace velmora
