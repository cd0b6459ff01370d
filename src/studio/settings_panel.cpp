#include "studio/settings_panel.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "compose/region_holidays.h"
#include "engine/month_run.h"
#include "engine/print_shop.h"
#include "output/locale_names.h"

namespace velmora {

namespace {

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

QComboBox* Choices(Opt key) {
  auto* box = new QComboBox;
  for (const Choice& choice : ChoicesOf(key)) {
    box->addItem(QString::fromUtf8(choice.Text), QString::fromUtf8(choice.Value));
  }
  return box;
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

void ShowLines(QLabel* label, const QStringList& lines) {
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

void ShowFiles(QListWidget* list, const std::vector<std::string>& files) {
  list->clear();
  for (const std::string& file : files) list->addItem(Q(file));
}

std::vector<std::string> Files(const QListWidget* list) {
  std::vector<std::string> files;
  for (int i = 0; i < list->count(); ++i) files.push_back(list->item(i)->text().toStdString());
  return files;
}

// Millimetres as a shop writes them: "3", "3.175", never "3.000".
class MillimetreBox : public QDoubleSpinBox {
 public:
  MillimetreBox(double most, const QString& zero) {
    setDecimals(3);
    setRange(0, most);
    setSingleStep(0.5);
    setSuffix(" mm");
    setSpecialValueText(zero);
  }
  QString textFromValue(double value) const override { return locale().toString(value, 'g', 6); }
};

QLabel* Heading(const QString& text) {
  auto* label = new QLabel("<b>" + text + "</b>");
  label->setContentsMargins(0, 8, 0, 0);
  return label;
}

}  // namespace

SettingsPanel::SettingsPanel(std::function<void()> changed) : changed_(std::move(changed)) {
  auto* outer = new QVBoxLayout(this);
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
  style_ = Named(Choices(Opt::Style), "Style",
                 "Classic: the window's month frames. Wall: a month a sheet with a picture. "
                 "Planner: the year on one sheet");
  form->addRow("&Style:", style_);
  kind_ = Named(Choices(Opt::Kind), "Kind",
                "For the classic style: twelve months on one sheet, or a month a sheet");
  form->addRow("&Kind:", kind_);
  months_ =
      Named(new QLineEdit, "Months", "The months to print, such as 3 or 1,3-5; empty for all");
  months_->setPlaceholderText("all");
  form->addRow("&Months:", months_);
  paper_ = Named(Choices(Opt::Paper), "Paper", "The paper of the sheets");
  form->addRow("&Paper:", paper_);
  orientation_ = Named(Choices({{"As the style has it", ""}, {"Landscape", "landscape"}}),
                       "Orientation", "Turn the paper sideways (the planner is landscape already)");
  form->addRow("&Orientation:", orientation_);
  locale_ = Named(Choices(Opt::Locale), "Language",
                  "The language of the names, and the locale's first day and weekend");
  form->addRow("&Language:", locale_);
  weekStart_ = Named(Choices(Opt::WeekStart), "First weekday", "The day of the first column");
  form->addRow("&First weekday:", weekStart_);
  weekdayNames_ = Named(Choices(Opt::WeekdayNames), "Weekday names", "How the weekdays are headed");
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
  font_ = Named(new QPushButton("Style's own"), "Font",
                "The calendar's font; the classic frame takes its size too");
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
    connect(add, &QPushButton::clicked, this, [this, target] { AddFiles(target); });
    connect(remove, &QPushButton::clicked, this, [this, target] {
      delete target->currentItem();
      Changed();
    });
  };
  // Holidays by region: a country, and one of its subdivisions or all of
  // it; the language's country when a calendar is new (the window says so).
  country_ = Named(new QComboBox, "Holidays of",
                   "The country whose public holidays are printed in the holiday colour");
  subdivision_ =
      Named(new QComboBox, "Region", "A state, province or canton, which adds its own holidays");
  auto* regionBox = new QVBoxLayout;
  regionBox->addWidget(country_);
  regionBox->addWidget(subdivision_);
  otherRegionsLabel_ = new QLabel;
  otherRegionsLabel_->setAccessibleName("Other regions");
  otherRegionsLabel_->setWordWrap(true);
  otherRegionsLabel_->hide();
  regionBox->addWidget(otherRegionsLabel_);
  auto* regionLabel = new QLabel("Holi&days of:");
  regionLabel->setBuddy(country_);
  form->addRow(regionLabel, regionBox);
  observances_ = Named(new QCheckBox("O&bservances"), "Observances",
                       "Eves, Mother's Day and the like, written quieter than the holidays");
  form->addRow(observances_);
  secondCalendar_ =
      Named(Choices(Opt::SecondCalendar), "Second calendar",
            "Each day of month sheets in another calendar too, small beside its number");
  form->addRow("Second calendar:", secondCalendar_);
  moon_ = Named(new QCheckBox("Moon phases"), "Moon",
                "New moon, first quarter, full moon and last quarter on their days");
  form->addRow(moon_);
  ShowRegions(LanguageOf(UserTimeLocale()));
  connect(country_, &QComboBox::currentIndexChanged, this, [this] {
    if (showing_) return;
    // None is no region's holidays: the codes kept beside it go too.
    if (country_->currentData().toString().isEmpty()) otherRegions_.clear();
    ShowSubdivisions("");
    Changed();
  });
  connect(subdivision_, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
  connect(observances_, &QCheckBox::toggled, this, [this] { Changed(); });
  connect(moon_, &QCheckBox::toggled, this, [this] { Changed(); });
  connect(secondCalendar_, &QComboBox::currentIndexChanged, this, [this] { Changed(); });

  fileList("Holiday files:", "Holidays", holidays_, holidayMessages_);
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
  monthPictures_ = Named(new QListWidget, "Month photos",
                         "Months' own photos, in place of the folder's; drop a photo on a sheet "
                         "to give it one");
  monthPictures_->setMaximumHeight(70);
  auto* removePicture = Named(new QPushButton("Remove"), "Remove month photo",
                              "The chosen month takes the folder's photo again");
  auto* monthPictureBox = new QVBoxLayout;
  monthPictureBox->addWidget(monthPictures_);
  monthPictureBox->addWidget(removePicture, 0, Qt::AlignLeft);
  form->addRow("Month photos:", monthPictureBox);
  pictureFit_ = Named(Choices(Opt::PictureFit), "Picture fit",
                      "The wall's photos: fill the box, cropped (drag a photo in the preview to "
                      "move the crop), or show the whole photo inside it");
  form->addRow("P&hoto fit:", pictureFit_);
  connect(removePicture, &QPushButton::clicked, this, [this] {
    delete monthPictures_->currentItem();
    Changed();
  });
  startMonth_ = Named(new QComboBox, "Start month",
                      "The calendar's first month, in the year above; a school year starts in "
                      "September");
  const QLocale english(QLocale::English);
  for (int m = 1; m <= 12; ++m) {
    startMonth_->addItem(english.standaloneMonthName(m), m);
  }
  form->addRow("S&tart month:", startMonth_);
  count_ = Named(new QSpinBox, "Count", "How many months the calendar has, 1 to 24");
  count_->setRange(1, kMostMonths);
  count_->setSuffix(" months");
  form->addRow("Le&ngth:", count_);
  cover_ = Named(new QLineEdit, "Cover photo",
                 "A photo for a first sheet, above the calendar's title; empty for no cover");
  chooseCover_ =
      Named(new QPushButton("Choose…"), "Choose cover photo", "Choose the cover's photo");
  auto* coverRow = new QHBoxLayout;
  coverRow->addWidget(cover_);
  coverRow->addWidget(chooseCover_);
  // A row of a layout has no buddy of its own: the label is given one.
  auto* coverLabel = new QLabel("&Cover photo:");
  coverLabel->setBuddy(cover_);
  form->addRow(coverLabel, coverRow);
  connect(chooseCover_, &QPushButton::clicked, this, [this] {
    const QString file = QFileDialog::getOpenFileName(
        this, "Cover photo", cover_->text(), "Images (*.jpg *.jpeg *.png *.webp *.tif *.tiff)");
    if (!file.isEmpty()) cover_->setText(file);
  });
  title_ = Named(new QLineEdit, "Title", "The cover's title; empty for the calendar's years");
  title_->setPlaceholderText("the year");
  form->addRow("T&itle:", title_);
  connect(choose, &QPushButton::clicked, this, [this] {
    const QString folder = QFileDialog::getExistingDirectory(this, "Pictures", pictures_->text());
    if (!folder.isEmpty()) pictures_->setText(folder);
  });

  // For a print shop: what is cut away, what keeps off the edge and the
  // binding, and what the shop would say of the file.
  form->addRow(Heading("Print shop"));
  bleed_ = Named(new MillimetreBox(kMaxBleedMm, "None"), "Bleed",
                 "Paper added on every side and cut away: shops ask for 2 mm, 3 mm or 1/8 inch "
                 "(3.175 mm)");
  form->addRow("B&leed:", bleed_);
  safe_ = Named(new MillimetreBox(kMostSafeMm, "Default"), "Safe margin",
                "No text or rule nearer the cut edge; by default 4 mm with a bleed, else the "
                "printer's margin");
  form->addRow("Safe margin:", safe_);
  binding_ = Named(Choices(Opt::Binding), "Binding", "The edge kept free for the binding");
  bindingBand_ = Named(new MillimetreBox(kMaxBindingMm, QString::number(kHangerBindingMm) + " mm"),
                       "Binding band",
                       "How wide the band kept free is: 11 mm for wire-O with a hanger, up to "
                       "20 mm");
  auto* bindingRow = new QHBoxLayout;
  bindingRow->addWidget(binding_);
  bindingRow->addWidget(bindingBand_);
  form->addRow("Binding:", bindingRow);
  marks_ = Named(new QCheckBox("Crop marks"), "Crop marks",
                 "Marks at the corners, outside the bleed, where the shop cuts (PDF only)");
  form->addRow(marks_);
  pictureBleed_ = Named(new QCheckBox("Photo to the paper's edge"), "Photo to the edge",
                        "The wall's photo runs to the top and the sides, below a top binding");
  form->addRow(pictureBleed_);
  pages_ = Named(Choices(Opt::Pages), "Pages",
                 "One-sided sheets, as wire-O binds them, or pages for saddle stitching");
  form->addRow("Pages:", pages_);
  shopCheck_ = new QLabel;
  shopCheck_->setAccessibleName("Print shop check");
  shopCheck_->setWordWrap(true);
  shopCheck_->setTextFormat(Qt::PlainText);
  shopCheck_->setStyleSheet("background: #f1f1ec; padding: 6px; border-radius: 3px");
  shopCheck_->hide();
  // Below the form, whose rows give a long wrapped text too little height.
  outer->addWidget(shopCheck_);
  for (QDoubleSpinBox* box : {bleed_, safe_, bindingBand_}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] { Changed(); });
  }
  for (QComboBox* box : {binding_, pages_}) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
  }
  for (QCheckBox* box : {marks_, pictureBleed_}) {
    connect(box, &QCheckBox::toggled, this, [this] { Changed(); });
  }
  outer->addStretch(1);

  for (QComboBox* box : {style_, kind_, startMonth_, paper_, orientation_, locale_, weekStart_,
                         weekdayNames_, pictureFit_}) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
  }
  connect(year_, &QSpinBox::valueChanged, this, [this] { Changed(); });
  connect(count_, &QSpinBox::valueChanged, this, [this] { Changed(); });
  connect(cover_, &QLineEdit::textChanged, this, [this] { Changed(); });
  connect(title_, &QLineEdit::textChanged, this, [this] { Changed(); });
  connect(months_, &QLineEdit::textChanged, this, [this] { Changed(); });
  connect(pictures_, &QLineEdit::textChanged, this, [this] { Changed(); });
  connect(weekNumbers_, &QCheckBox::toggled, this, [this] { Changed(); });
  setMinimumWidth(340);
}

void SettingsPanel::Show(const StudioSettings& s) {
  showing_ = true;
  year_->setValue(s.Year);
  Choose(style_, s.Style);
  Choose(kind_, s.Kind);
  months_->setText(Q(s.Months));
  startMonth_->setCurrentIndex(startMonth_->findData(s.StartMonth));
  count_->setValue(s.Count);
  cover_->setText(Q(s.Cover));
  title_->setText(Q(s.Title));
  Choose(paper_, s.Paper);
  Choose(orientation_, s.Landscape ? "landscape" : "");
  Choose(locale_, s.Locale);
  Choose(weekStart_, s.WeekStart);
  Choose(weekdayNames_, s.WeekdayNames);
  weekNumbers_->setChecked(s.WeekNumbers);
  ShowFiles(holidays_, s.Holidays);
  ShowFiles(events_, s.Events);
  pictures_->setText(Q(s.Pictures));
  monthPictures_->clear();
  for (const auto& [month, file] : s.MonthPictures) {
    auto* item = new QListWidgetItem(QString::number(month) + ": " + Q(file), monthPictures_);
    item->setData(Qt::UserRole, month);
    item->setData(Qt::UserRole + 1, Q(file));
  }
  Choose(pictureFit_, s.PictureFit);
  framing_ = s.Framing;
  font_->setProperty("fontOption", Q(s.Font));
  font_->setText(s.Font.empty() ? "Style's own" : Q(s.Font));
  ShowColor(color_, s.Color);
  ShowColor(holidayColor_, s.HolidayColor);
  ShowColor(eventColor_, s.EventColor);

  // The first code is picked; the others, and a first one the catalog does
  // not have, are kept as given.
  ShowRegions(LanguageOf(s.Locale.empty() ? UserTimeLocale() : s.Locale));
  otherRegions_.clear();
  for (const std::string& code : s.Regions) otherRegions_ << Q(code);
  const QString first = otherRegions_.isEmpty() ? QString() : otherRegions_.first().toUpper();
  country_->setCurrentIndex(std::max(0, country_->findData(first.section('-', 0, 0))));
  ShowSubdivisions(first);
  const QString shown = subdivision_->currentData().toString();
  if (country_->currentIndex() > 0 && (shown == first || !first.contains('-'))) {
    otherRegions_.removeFirst();
  } else {
    country_->setCurrentIndex(0);
    ShowSubdivisions("");
  }
  observances_->setChecked(s.Observances);
  Choose(secondCalendar_, s.SecondCalendar);
  moon_->setChecked(s.Moon);
  bleed_->setValue(s.BleedMm);
  safe_->setValue(s.SafeMm);
  Choose(binding_, s.Binding);
  bindingBand_->setValue(s.BindingMm);
  marks_->setChecked(s.Marks);
  pictureBleed_->setChecked(s.PictureBleed);
  Choose(pages_, s.Pages);
  showing_ = false;
  Changed();
}

StudioSettings SettingsPanel::Settings() const {
  StudioSettings s;
  const auto value = [](const QComboBox* box) {
    return box->currentData().toString().toStdString();
  };
  s.Year = year_->value();
  s.Style = value(style_);
  s.Kind = value(kind_);
  s.Months = months_->text().trimmed().toStdString();
  s.StartMonth = startMonth_->currentData().toInt();
  s.Count = count_->value();
  s.Cover = cover_->text().trimmed().toStdString();
  s.Title = title_->text().toStdString();
  s.Paper = value(paper_);
  s.Landscape = !value(orientation_).empty();
  s.Locale = value(locale_);
  s.WeekStart = value(weekStart_);
  s.WeekdayNames = value(weekdayNames_);
  s.WeekNumbers = weekNumbers_->isChecked();
  s.Holidays = Files(holidays_);
  s.Events = Files(events_);
  s.Pictures = pictures_->text().trimmed().toStdString();
  for (int i = 0; i < monthPictures_->count(); ++i) {
    const QListWidgetItem* item = monthPictures_->item(i);
    s.MonthPictures[item->data(Qt::UserRole).toInt()] =
        item->data(Qt::UserRole + 1).toString().toStdString();
  }
  s.PictureFit = value(pictureFit_);
  s.Framing = framing_;
  s.Font = font_->property("fontOption").toString().toStdString();
  s.Color = ColorOf(color_);
  s.HolidayColor = ColorOf(holidayColor_);
  s.EventColor = ColorOf(eventColor_);

  const QString subdivision = subdivision_->currentData().toString();
  const QString region = subdivision.isEmpty() ? country_->currentData().toString() : subdivision;
  if (!region.isEmpty()) s.Regions.push_back(region.toStdString());
  for (const QString& code : otherRegions_) s.Regions.push_back(code.toStdString());
  s.Observances = observances_->isChecked();
  s.SecondCalendar = value(secondCalendar_);
  s.Moon = moon_->isChecked();
  s.BleedMm = bleed_->value();
  s.SafeMm = safe_->value();
  s.Binding = value(binding_);
  s.BindingMm = bindingBand_->value();
  s.Marks = marks_->isChecked();
  s.PictureBleed = pictureBleed_->isChecked();
  s.Pages = value(pages_);
  return s;
}

void SettingsPanel::Changed() {
  if (showing_) return;
  const StyleControls controls = ControlsFor(style_->currentData().toString().toStdString(),
                                             kind_->currentData().toString().toStdString());
  kind_->setEnabled(controls.Kind);
  months_->setEnabled(controls.Months);
  pictures_->setEnabled(controls.Pictures);
  monthPictures_->setEnabled(controls.Pictures);
  pictureFit_->setEnabled(controls.Framed);
  font_->setEnabled(controls.Font);
  color_->setEnabled(controls.Color);
  orientation_->setEnabled(controls.Landscape);
  startMonth_->setEnabled(controls.Run);
  count_->setEnabled(controls.Run);
  for (QWidget* cover : std::initializer_list<QWidget*>{cover_, chooseCover_, title_}) {
    cover->setEnabled(controls.Cover);
  }
  ShowRegions(LanguageOf(locale_->currentData().toString().isEmpty()
                             ? UserTimeLocale()
                             : locale_->currentData().toString().toStdString()));
  // Beside a region picked, or alone when the first code is not one the
  // catalog has.
  otherRegionsLabel_->setText((country_->currentIndex() > 0 ? "Also: " : "As given: ") +
                              otherRegions_.join(", "));
  otherRegionsLabel_->setVisible(!otherRegions_.isEmpty());
  subdivision_->setEnabled(subdivision_->count() > 1);
  observances_->setEnabled(!country_->currentData().toString().isEmpty() ||
                           !otherRegions_.isEmpty());
  secondCalendar_->setEnabled(controls.SecondCalendar);
  moon_->setEnabled(controls.Moon);
  pictureBleed_->setEnabled(controls.PictureBleed);
  bindingBand_->setEnabled(!binding_->currentData().toString().isEmpty());
  changed_();
}

void SettingsPanel::ShowMessages(const std::vector<std::string>& messages) {
  QStringList general, holidays, events, pictures;
  const auto names = [](const std::string& message, const std::vector<std::string>& files) {
    return std::any_of(files.begin(), files.end(), [&](const std::string& file) {
      return !file.empty() && message.find(file) != std::string::npos;
    });
  };
  std::vector<std::string> pictureFiles = {pictures_->text().trimmed().toStdString()};
  for (const auto& [month, file] : Settings().MonthPictures) pictureFiles.push_back(file);
  pictureFiles.push_back(cover_->text().trimmed().toStdString());
  for (const std::string& message : messages) {
    (names(message, Files(holidays_)) ? holidays
     : names(message, Files(events_)) ? events
     : names(message, pictureFiles)   ? pictures
                                      : general)
        << Q(message);
  }
  ShowLines(messages_, general);
  ShowLines(holidayMessages_, holidays);
  ShowLines(eventMessages_, events);
  ShowLines(pictureMessages_, pictures);
}

void SettingsPanel::Drop(const QStringList& files, bool onHolidays) {
  for (const QString& path : files) {
    const QFileInfo file(path);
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

bool SettingsPanel::IsOverHolidays(const QPoint& global) const {
  return holidays_->rect().contains(holidays_->mapFromGlobal(global));
}

QWidget* SettingsPanel::FirstField() const {
  return year_;
}

void SettingsPanel::ShowShopCheck(const PreflightReport& report, const std::string& failure) {
  QStringList lines;
  for (const std::string& line : report.Refused) lines << "Refused: " + Q(line);
  for (const std::string& line : report.Questioned) lines << "Questioned: " + Q(line);
  if (!failure.empty()) lines = QStringList{"Not checked: " + Q(failure)};
  if (lines.isEmpty()) lines << "Nothing a print shop would question.";
  // What the calendar does not show, after the shop's word: the first
  // few, and how many more velmora-print --check lists.
  constexpr std::size_t kUntoldShown = 12;
  for (std::size_t i = 0; failure.empty() && i < report.Untold.size(); ++i) {
    if (i == kUntoldShown) {
      lines << QString("and %1 more").arg(report.Untold.size() - kUntoldShown);
      break;
    }
    lines << Q(report.Untold[i]);
  }
  shopCheck_->setText(lines.join('\n'));
  shopCheck_->setVisible(true);
}

void SettingsPanel::ShowRegions(const std::string& language) {
  if (!regions_.empty() && language == regionsLanguage_) return;
  regionsLanguage_ = language;
  regions_ = HolidayCatalog::BuiltIn().Regions(language);
  std::sort(regions_.begin(), regions_.end(), [](const RegionInfo& a, const RegionInfo& b) {
    return Q(a.Name).localeAwareCompare(Q(b.Name)) < 0;
  });
  const QString country = country_->currentData().toString();
  const QString subdivision = subdivision_->currentData().toString();
  const bool wasShowing = showing_;
  showing_ = true;
  country_->clear();
  country_->addItem("None", QString());
  for (const RegionInfo& region : regions_) {
    country_->addItem(Q(region.Name) + " (" + Q(region.Code) + ")", Q(region.Code));
  }
  country_->setCurrentIndex(std::max(0, country_->findData(country)));
  ShowSubdivisions(subdivision);
  showing_ = wasShowing;
}

void SettingsPanel::ShowSubdivisions(const QString& chosen) {
  const QString code = country_->currentData().toString();
  const bool wasShowing = showing_;
  showing_ = true;
  subdivision_->clear();
  subdivision_->addItem(code.isEmpty() ? "—" : "The whole country", QString());
  for (const RegionInfo& region : regions_) {
    if (Q(region.Code) != code) continue;
    for (const RegionInfo& part : region.Subdivisions) {
      subdivision_->addItem(Q(part.Name) + " (" + Q(part.Code) + ")", Q(part.Code));
    }
  }
  subdivision_->setCurrentIndex(std::max(0, subdivision_->findData(chosen)));
  subdivision_->setEnabled(subdivision_->count() > 1);
  showing_ = wasShowing;
}

void SettingsPanel::AddFiles(QListWidget* list) {
  for (const QString& file :
       QFileDialog::getOpenFileNames(this, "Add files", QString(), "iCalendar files (*.ics)")) {
    list->addItem(file);
  }
  Changed();
}

}  // namespace velmora
