#include "studio/settings_panel.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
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
#include "output/paper.h"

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

// The panel's words of the option table, translated.
QString Text(const char* words) {
  return QCoreApplication::translate("velmora::SettingsPanel", words);
}

QString Label(Opt key) {
  return Text(InfoOf(key).Panel.Label);
}

// A setting's control named as the option table says.
template <typename Widget>
Widget* Of(Opt key, Widget* widget) {
  const PanelText& panel = InfoOf(key).Panel;
  return Named(widget, Text(panel.Name), Text(panel.Tip));
}

QComboBox* Choices(Opt key) {
  auto* box = new QComboBox;
  // The other calendars' names in a context of their own (studio_settings.cpp).
  const char* context =
      key == Opt::SecondCalendar ? "velmora::CalendarNames" : "velmora::SettingsPanel";
  for (const Choice& choice : ChoicesOf(key)) {
    box->addItem(QCoreApplication::translate(context, choice.Text.c_str()),
                 QString::fromStdString(choice.Value));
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
  button->setText(color.empty() ? SettingsPanel::tr("Style's own") : QString::fromStdString(color));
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
    setSuffix(SettingsPanel::tr(" mm"));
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
  messages_ = MessageLabel(tr("Messages"));
  outer->addWidget(messages_);
  holidayMessages_ = MessageLabel(tr("Holiday messages"));
  eventMessages_ = MessageLabel(tr("Event messages"));
  pictureMessages_ = MessageLabel(tr("Picture messages"));
  auto* form = new QFormLayout;
  outer->addLayout(form);
  AddCalendarRows(form);
  AddLookRows(form);
  AddDaysRows(form);
  AddPictureRows(form);
  AddShopRows(form);
  shopCheck_ = new QLabel;
  shopCheck_->setAccessibleName(tr("Print shop check"));
  shopCheck_->setWordWrap(true);
  shopCheck_->setTextFormat(Qt::PlainText);
  shopCheck_->setStyleSheet("background: #f1f1ec; padding: 6px; border-radius: 3px");
  shopCheck_->hide();
  // Below the form, whose rows give a long wrapped text too little height.
  outer->addWidget(shopCheck_);
  untold_ = new QListWidget;
  untold_->setAccessibleName(tr("What the sheets do not show"));
  untold_->setToolTip(
      tr("Events and holidays a day shows only by its \"+N\", and names cut short with \"…\". "
         "Choose one to see its sheet."));
  untold_->setMaximumHeight(160);
  untold_->hide();
  connect(untold_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (untoldChosen_) untoldChosen_(item->data(Qt::UserRole).toInt());
  });
  connect(untold_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (untoldChosen_) untoldChosen_(item->data(Qt::UserRole).toInt());
  });
  outer->addWidget(untold_);
  outer->addStretch(1);
  setMinimumWidth(340);
}

void SettingsPanel::Row(QFormLayout* form, Opt key, QWidget* field) {
  form->addRow(Label(key), field);
}

void SettingsPanel::Row(QFormLayout* form, Opt key, QLayout* fields, QWidget* buddy) {
  // A row of a layout has no buddy of its own: the label is given one.
  auto* label = new QLabel(Label(key));
  label->setBuddy(buddy);
  form->addRow(label, fields);
}

void SettingsPanel::Tell(QComboBox* box) {
  connect(box, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
}

void SettingsPanel::Tell(QCheckBox* box) {
  connect(box, &QCheckBox::toggled, this, [this] { Changed(); });
}

void SettingsPanel::Tell(QLineEdit* field) {
  connect(field, &QLineEdit::textChanged, this, [this] { Changed(); });
}

void SettingsPanel::AddCalendarRows(QFormLayout* form) {
  year_ = Of(Opt::Year, new QSpinBox);
  year_->setRange(1583, 9999);
  Row(form, Opt::Year, year_);
  connect(year_, &QSpinBox::valueChanged, this, [this] { Changed(); });
  style_ = Of(Opt::Style, Choices(Opt::Style));
  Row(form, Opt::Style, style_);
  kind_ = Of(Opt::Kind, Choices(Opt::Kind));
  Row(form, Opt::Kind, kind_);
  months_ = Field(Opt::Months, new QLineEdit);
  months_->setPlaceholderText(tr("all"));
  Row(form, Opt::Months, months_);
  paper_ = Field(Opt::Paper, Choices(Opt::Paper));
  paper_->setItemText(0, tr("%1 (your language's)").arg(Q(DefaultPaper())));
  Row(form, Opt::Paper, paper_);
  orientation_ = Field(Opt::Landscape,
                       Choices({{tr("As the style has it"), ""}, {tr("Landscape"), "landscape"}}));
  Row(form, Opt::Landscape, orientation_);
  locale_ = Field(Opt::Locale, Choices(Opt::Locale));
  Row(form, Opt::Locale, locale_);
  weekStart_ = Of(Opt::WeekStart, Choices(Opt::WeekStart));
  Row(form, Opt::WeekStart, weekStart_);
  weekdayNames_ = Field(Opt::WeekdayNames, Choices(Opt::WeekdayNames));
  Row(form, Opt::WeekdayNames, weekdayNames_);
  weekNumbers_ = Field(Opt::WeekNumbers, new QCheckBox(Label(Opt::WeekNumbers)));
  form->addRow(weekNumbers_);
  startMonth_ = Of(Opt::Start, new QComboBox);
  // The months in the panel's own language, not the calendar's.
  const QLocale names(tr("en_US", "the locale whose month names the panel lists"));
  for (int m = 1; m <= 12; ++m) startMonth_->addItem(names.standaloneMonthName(m), m);
  count_ = Of(Opt::MonthCount, new QSpinBox);
  count_->setRange(1, kMostMonths);
  count_->setSuffix(tr(" months"));
  connect(count_, &QSpinBox::valueChanged, this, [this] { Changed(); });
  for (QComboBox* box :
       {style_, kind_, startMonth_, paper_, orientation_, locale_, weekStart_, weekdayNames_}) {
    Tell(box);
  }
  Tell(months_);
  Tell(weekNumbers_);
}

void SettingsPanel::AddLookRows(QFormLayout* form) {
  font_ = Of(Opt::Font, new QPushButton(tr("Style's own")));
  Row(form, Opt::Font, font_);
  connect(font_, &QPushButton::clicked, this, [this] {
    bool chosen = false;
    const QString now = font_->property("fontOption").toString();
    QFont start(now.section(',', 0, 0),
                now.section(',', 1).toInt() > 0 ? now.section(',', 1).toInt() : 8);
    const QFont font = QFontDialog::getFont(&chosen, start, this, tr("Font"));
    if (!chosen) return;
    const QString value = font.family() + "," + QString::number(std::max(1, font.pointSize()));
    font_->setProperty("fontOption", value);
    font_->setText(value);
    Changed();
  });
  const auto colorButton = [this, form](Opt key) {
    auto* button = Field(key, new QPushButton);
    ShowColor(button, "");
    Row(form, key, button);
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
  color_ = colorButton(Opt::Color);
  holidayColor_ = colorButton(Opt::HolidayColor);
  eventColor_ = colorButton(Opt::EventColor);
}

void SettingsPanel::AddDaysRows(QFormLayout* form) {
  // Holidays by region: a country, and one of its subdivisions or all of
  // it; the language's country when a calendar is new (the window says so).
  country_ = Of(Opt::HolidaysFor, new QComboBox);
  subdivision_ = Named(new QComboBox, tr("Region"),
                       tr("A state, province or canton, which adds its own holidays"));
  auto* regionBox = new QVBoxLayout;
  regionBox->addWidget(country_);
  regionBox->addWidget(subdivision_);
  otherRegionsLabel_ = new QLabel;
  otherRegionsLabel_->setAccessibleName(tr("Other regions"));
  otherRegionsLabel_->setWordWrap(true);
  otherRegionsLabel_->hide();
  regionBox->addWidget(otherRegionsLabel_);
  Row(form, Opt::HolidaysFor, regionBox, country_);
  observances_ = Of(Opt::Observances, new QCheckBox(Label(Opt::Observances)));
  form->addRow(observances_);
  secondCalendar_ = Field(Opt::SecondCalendar, Choices(Opt::SecondCalendar));
  Row(form, Opt::SecondCalendar, secondCalendar_);
  moon_ = Field(Opt::Moon, new QCheckBox(Label(Opt::Moon)));
  form->addRow(moon_);
  ShowRegions(LanguageOf(UserTimeLocale()));
  connect(country_, &QComboBox::currentIndexChanged, this, [this] {
    if (showing_) return;
    // None is no region's holidays: the codes kept beside it go too.
    if (country_->currentData().toString().isEmpty()) otherRegions_.clear();
    ShowSubdivisions("");
    Changed();
  });
  Tell(subdivision_);
  Tell(observances_);
  Tell(moon_);
  Tell(secondCalendar_);
  holidays_ = FileList(form, Opt::Holidays, holidayMessages_);
  events_ = FileList(form, Opt::Events, eventMessages_);
}

QListWidget* SettingsPanel::FileList(QFormLayout* form, Opt key, QLabel* messages) {
  auto* list = Field(key, new QListWidget);
  list->setMaximumHeight(70);
  // Whole names, as a language writes them ("Termine hinzufügen").
  const bool holidays = key == Opt::Holidays;
  auto* add = Named(new QPushButton(tr("Add…")), holidays ? tr("Add holidays") : tr("Add events"),
                    tr("Add iCalendar files"));
  auto* remove =
      Named(new QPushButton(tr("Remove")), holidays ? tr("Remove holidays") : tr("Remove events"),
            tr("Remove the chosen file"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(remove);
  auto* box = new QVBoxLayout;
  box->addWidget(list);
  box->addLayout(buttons);
  box->addWidget(messages);
  form->addRow(Label(key), box);
  connect(add, &QPushButton::clicked, this, [this, list] { AddFiles(list); });
  connect(remove, &QPushButton::clicked, this, [this, list] {
    delete list->currentItem();
    Changed();
  });
  return list;
}

void SettingsPanel::AddPictureRows(QFormLayout* form) {
  pictures_ = Field(Opt::Pictures, new QLineEdit);
  auto* choose = Named(new QPushButton(tr("Choose…")), tr("Choose pictures"),
                       tr("Choose a folder of pictures"));
  auto* pictureRow = new QHBoxLayout;
  pictureRow->addWidget(pictures_);
  pictureRow->addWidget(choose);
  Row(form, Opt::Pictures, pictureRow, pictures_);
  form->addRow(pictureMessages_);
  connect(choose, &QPushButton::clicked, this, [this] {
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Pictures"), pictures_->text());
    if (!folder.isEmpty()) pictures_->setText(folder);
  });
  monthPictures_ = Of(Opt::Picture, new QListWidget);
  monthPictures_->setMaximumHeight(70);
  auto* removePicture = Named(new QPushButton(tr("Remove")), tr("Remove month photo"),
                              tr("The chosen month takes the folder's photo again"));
  auto* monthPictureBox = new QVBoxLayout;
  monthPictureBox->addWidget(monthPictures_);
  monthPictureBox->addWidget(removePicture, 0, Qt::AlignLeft);
  form->addRow(Label(Opt::Picture), monthPictureBox);
  connect(removePicture, &QPushButton::clicked, this, [this] {
    delete monthPictures_->currentItem();
    Changed();
  });
  pictureFit_ = Of(Opt::PictureFit, Choices(Opt::PictureFit));
  Row(form, Opt::PictureFit, pictureFit_);
  Tell(pictureFit_);
  // The run's first month and length, beside the photos they take.
  Row(form, Opt::Start, startMonth_);
  Row(form, Opt::MonthCount, count_);
  cover_ = Field(Opt::Cover, new QLineEdit);
  chooseCover_ = Named(new QPushButton(tr("Choose…")), tr("Choose cover photo"),
                       tr("Choose the cover's photo"));
  auto* coverRow = new QHBoxLayout;
  coverRow->addWidget(cover_);
  coverRow->addWidget(chooseCover_);
  Row(form, Opt::Cover, coverRow, cover_);
  connect(chooseCover_, &QPushButton::clicked, this, [this] {
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Cover photo"), cover_->text(),
                                     tr("Images (*.jpg *.jpeg *.png *.webp *.tif *.tiff)"));
    if (!file.isEmpty()) cover_->setText(file);
  });
  title_ = Of(Opt::Title, new QLineEdit);
  title_->setPlaceholderText(tr("the year"));
  Row(form, Opt::Title, title_);
  Tell(pictures_);
  Tell(cover_);
  Tell(title_);
}

void SettingsPanel::AddShopRows(QFormLayout* form) {
  // For a print shop: what is cut away, what keeps off the edge and the
  // binding, and what the shop would say of the file.
  form->addRow(Heading(tr("Print shop")));
  bleed_ = Of(Opt::Bleed, new MillimetreBox(kMaxBleedMm, tr("None")));
  Row(form, Opt::Bleed, bleed_);
  safe_ = Of(Opt::Safe, new MillimetreBox(kMostSafeMm, tr("Default")));
  Row(form, Opt::Safe, safe_);
  binding_ = Of(Opt::Binding, Choices(Opt::Binding));
  bindingBand_ =
      Named(new MillimetreBox(kMaxBindingMm, tr("%1 mm").arg(kHangerBindingMm)), tr("Binding band"),
            tr("How wide the band kept free is: 11 mm for wire-O with a hanger, up to "
               "20 mm"));
  auto* bindingRow = new QHBoxLayout;
  bindingRow->addWidget(binding_);
  bindingRow->addWidget(bindingBand_);
  Row(form, Opt::Binding, bindingRow, binding_);
  marks_ = Field(Opt::Marks, new QCheckBox(Label(Opt::Marks)));
  form->addRow(marks_);
  pictureBleed_ = Field(Opt::PictureBleed, new QCheckBox(Label(Opt::PictureBleed)));
  form->addRow(pictureBleed_);
  pages_ = Of(Opt::Pages, Choices(Opt::Pages));
  Row(form, Opt::Pages, pages_);
  for (QDoubleSpinBox* box : {bleed_, safe_, bindingBand_}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] { Changed(); });
  }
  Tell(binding_);
  Tell(pages_);
  Tell(marks_);
  Tell(pictureBleed_);
}

void SettingsPanel::Show(const StudioSettings& s) {
  showing_ = true;
  for (const auto& [key, text] : kTextSettings) ShowText(key, s.*text);
  for (const auto& [key, on] : kSwitchSettings) ShowSwitch(key, s.*on);
  for (const auto& [key, list] : kListSettings) {
    if (auto* files = qobject_cast<QListWidget*>(fields_.value(key))) ShowFiles(files, s.*list);
  }
  year_->setValue(s.Year);
  Choose(style_, s.Style);
  Choose(kind_, s.Kind);
  startMonth_->setCurrentIndex(startMonth_->findData(s.StartMonth));
  count_->setValue(s.Count);
  title_->setText(Q(s.Title));
  Choose(weekStart_, s.WeekStart);
  monthPictures_->clear();
  for (const auto& [month, file] : s.MonthPictures) {
    auto* item = new QListWidgetItem(QString::number(month) + ": " + Q(file), monthPictures_);
    item->setData(Qt::UserRole, month);
    item->setData(Qt::UserRole + 1, Q(file));
  }
  Choose(pictureFit_, s.PictureFit);
  framing_ = s.Framing;
  font_->setProperty("fontOption", Q(s.Font));
  font_->setText(s.Font.empty() ? SettingsPanel::tr("Style's own") : Q(s.Font));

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
  bleed_->setValue(s.BleedMm);
  safe_->setValue(s.SafeMm);
  Choose(binding_, s.Binding);
  bindingBand_->setValue(s.BindingMm);
  Choose(pages_, s.Pages);
  showing_ = false;
  Changed();
}

StudioSettings SettingsPanel::Settings() const {
  StudioSettings s;
  const auto value = [](const QComboBox* box) {
    return box->currentData().toString().toStdString();
  };
  for (const auto& [key, text] : kTextSettings) s.*text = TextOf(key);
  for (const auto& [key, on] : kSwitchSettings) s.*on = IsOn(key);
  for (const auto& [key, list] : kListSettings) {
    if (const auto* files = qobject_cast<QListWidget*>(fields_.value(key))) s.*list = Files(files);
  }
  s.Year = year_->value();
  s.Style = value(style_);
  s.Kind = value(kind_);
  s.StartMonth = startMonth_->currentData().toInt();
  s.Count = count_->value();
  s.Title = title_->text().toStdString();
  s.WeekStart = value(weekStart_);
  for (int i = 0; i < monthPictures_->count(); ++i) {
    const QListWidgetItem* item = monthPictures_->item(i);
    s.MonthPictures[item->data(Qt::UserRole).toInt()] =
        item->data(Qt::UserRole + 1).toString().toStdString();
  }
  s.PictureFit = value(pictureFit_);
  s.Framing = framing_;
  s.Font = font_->property("fontOption").toString().toStdString();

  const QString subdivision = subdivision_->currentData().toString();
  const QString region = subdivision.isEmpty() ? country_->currentData().toString() : subdivision;
  if (!region.isEmpty()) s.Regions.push_back(region.toStdString());
  for (const QString& code : otherRegions_) s.Regions.push_back(code.toStdString());
  s.Observances = observances_->isChecked();
  s.BleedMm = bleed_->value();
  s.SafeMm = safe_->value();
  s.Binding = value(binding_);
  s.BindingMm = bindingBand_->value();
  s.Pages = value(pages_);
  return s;
}

void SettingsPanel::ShowText(Opt key, const std::string& value) {
  QWidget* field = fields_.value(key);
  if (auto* box = qobject_cast<QComboBox*>(field)) {
    Choose(box, value);
  } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
    line->setText(Q(value));
  } else if (auto* button = qobject_cast<QPushButton*>(field)) {
    ShowColor(button, value);
  }
}

std::string SettingsPanel::TextOf(Opt key) const {
  const QWidget* field = fields_.value(key);
  if (const auto* box = qobject_cast<const QComboBox*>(field)) {
    return box->currentData().toString().toStdString();
  }
  if (const auto* line = qobject_cast<const QLineEdit*>(field)) {
    return line->text().trimmed().toStdString();
  }
  if (const auto* button = qobject_cast<const QPushButton*>(field)) return ColorOf(button);
  return "";
}

void SettingsPanel::ShowSwitch(Opt key, bool on) {
  QWidget* field = fields_.value(key);
  if (auto* box = qobject_cast<QCheckBox*>(field)) box->setChecked(on);
  // A switch as a choice of two: its first item off, its second on.
  if (auto* box = qobject_cast<QComboBox*>(field)) box->setCurrentIndex(on ? 1 : 0);
}

bool SettingsPanel::IsOn(Opt key) const {
  const QWidget* field = fields_.value(key);
  if (const auto* box = qobject_cast<const QCheckBox*>(field)) return box->isChecked();
  if (const auto* box = qobject_cast<const QComboBox*>(field)) return box->currentIndex() == 1;
  return false;
}

void SettingsPanel::Changed() {
  if (showing_) return;
  const std::string style = style_->currentData().toString().toStdString();
  const std::string kind = kind_->currentData().toString().toStdString();
  const auto applies = [&](Opt key) { return Applies(key, style, kind); };
  const std::pair<Opt, std::vector<QWidget*>> controls[] = {
      {Opt::Kind, {kind_}},
      {Opt::Months, {months_}},
      {Opt::Pictures, {pictures_, monthPictures_}},
      {Opt::PictureFit, {pictureFit_}},
      {Opt::Font, {font_}},
      {Opt::Color, {color_}},
      {Opt::Landscape, {orientation_}},
      {Opt::Start, {startMonth_, count_}},
      {Opt::Cover, {cover_, chooseCover_, title_}},
      {Opt::SecondCalendar, {secondCalendar_}},
      {Opt::Moon, {moon_}},
      {Opt::PictureBleed, {pictureBleed_}},
  };
  for (const auto& [key, widgets] : controls) {
    for (QWidget* widget : widgets) widget->setEnabled(applies(key));
  }
  ShowRegions(LanguageOf(locale_->currentData().toString().isEmpty()
                             ? UserTimeLocale()
                             : locale_->currentData().toString().toStdString()));
  // Beside a region picked, or alone when the first code is not one the
  // catalog has.
  otherRegionsLabel_->setText((country_->currentIndex() > 0 ? tr("Also: ") : tr("As given: ")) +
                              otherRegions_.join(", "));
  otherRegionsLabel_->setVisible(!otherRegions_.isEmpty());
  subdivision_->setEnabled(subdivision_->count() > 1);
  observances_->setEnabled(!country_->currentData().toString().isEmpty() ||
                           !otherRegions_.isEmpty());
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
  bool pictures = false;
  for (const QString& path : files) {
    const QFileInfo file(path);
    if (file.suffix().compare("ics", Qt::CaseInsensitive) == 0 && !file.isDir()) {
      (onHolidays ? holidays_ : events_)->addItem(file.filePath());
      continue;
    }
    pictures_->setText(file.isDir() ? file.filePath() : file.path());
    pictures = true;
  }
  // Pictures ask for month sheets, as --pictures does without --kind.
  const std::string style = style_->currentData().toString().toStdString();
  if (pictures && !Applies(Opt::Pictures, style, kind_->currentData().toString().toStdString())) {
    if (Applies(Opt::Kind, style, "")) Choose(kind_, "month");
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
  for (const std::string& line : report.Refused) lines << tr("Refused: %1").arg(Q(line));
  for (const std::string& line : report.Questioned) lines << tr("Questioned: %1").arg(Q(line));
  if (!failure.empty()) lines = QStringList{tr("Not checked: %1").arg(Q(failure))};
  if (lines.isEmpty()) lines << tr("Nothing a print shop would question.");
  shopCheck_->setText(lines.join('\n'));
  shopCheck_->setVisible(true);
  // What the calendar does not show, after the shop's word, each line
  // leading to its sheet.
  untold_->clear();
  if (failure.empty()) {
    for (const PreflightReport::UntoldLine& untold : report.Untold) {
      auto* item = new QListWidgetItem(Q(untold.Line), untold_);
      item->setData(Qt::UserRole, untold.Sheet);
    }
  }
  untold_->setVisible(untold_->count() > 0);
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
  country_->addItem(tr("None"), QString());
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
  subdivision_->addItem(code.isEmpty() ? "—" : tr("The whole country"), QString());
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
  for (const QString& file : QFileDialog::getOpenFileNames(this, tr("Add files"), QString(),
                                                           tr("iCalendar files (*.ics)"))) {
    list->addItem(file);
  }
  Changed();
}

}  // namespace velmora
