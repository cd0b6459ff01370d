/*
 * Builds the Studio's settings form from the option table. Most controls are registered in fields_
 * by option, and ShowValue and ReadValue convert each one by its widget type. A few controls are
 * handled by hand in Show and Settings: the start month, the month photos, the country and
 * subdivision pair with the other region codes, and the binding edge with its band. Show sets
 * every control with showing_ on, so no change is reported until its single Changed at the end.
 * Changed enables each control for the current style and kind, refreshes the region list for the
 * locale's language, and calls changed_. The panel also shows the print shop check and the list of
 * what the sheets leave out.
 */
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
#include <cstdlib>
#include <initializer_list>
#include <map>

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
  // The option table's words are translated in the panel's own context, so they share its
  // translations.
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

// Each item keeps the option's value as its data and shows the translated text; Choose and
// ReadValue go by the data.
QComboBox* Choices(Opt key) {
  auto* box = new QComboBox;
  for (const Choice& choice : ChoicesOf(key)) {
    // The other calendars' names have a context of their own ("Hebrew" the
    // calendar, not the language; studio_settings.cpp).
    QString text = QCoreApplication::translate("velmora::CalendarNames", choice.Text.c_str());
    // For SecondCalendar, the CalendarNames translation is kept only when it changed the text;
    // otherwise, and for every other key, the panel's context is used.
    if (key != Opt::SecondCalendar || text == QString::fromStdString(choice.Text)) {
      text = Text(choice.Text.c_str());
    }
    box->addItem(text, QString::fromStdString(choice.Value));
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
  // A value no item has falls back to the first item.
  box->setCurrentIndex(at >= 0 ? at : 0);
}

// A font or colour option shown on its button, "" for the style's own; a
// colour in its colour.
void ShowButton(QPushButton* button, const std::string& value) {
  // The option value is kept in a property apart from the shown text, which may be a translated
  // "Usual…" label; ReadValue reads the property.
  button->setProperty("optionValue", QString::fromStdString(value));
  const char* usual = button->property("showsColor").toBool()
                          ? QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Usual colour")
                          : QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Usual font");
  button->setText(value.empty() ? Text(usual) : QString::fromStdString(value));
  if (button->property("showsColor").toBool()) {
    // A colour button shows its text in that colour; an empty value clears the style sheet.
    button->setStyleSheet(value.empty() ? QString()
                                        : "color: " + QString::fromStdString(value) + ";");
  }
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
    // At zero the box shows this text, such as "None", instead of a number.
    setSpecialValueText(zero);
  }
  // 'g' with six significant digits drops trailing zeros: 3.0 shows as "3" and 3.175 as "3.175".
  QString textFromValue(double value) const override { return locale().toString(value, 'g', 6); }
};

QLabel* Heading(const QString& text) {
  auto* label = new QLabel("<b>" + text + "</b>");
  label->setContentsMargins(0, 8, 0, 0);
  return label;
}

}  // namespace

SettingsPanel::SettingsPanel(std::function<void()> changed) : changed_(std::move(changed)) {
  // The controls tell their changes as they are made: not until all are.
  showing_ = true;
  auto* outer = new QVBoxLayout(this);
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
    // A click, and Enter or a double click, both pass the item's sheet number; nothing happens
    // until untoldChosen_ is set.
    if (untoldChosen_) untoldChosen_(item->data(Qt::UserRole).toInt());
  });
  connect(untold_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    if (untoldChosen_) untoldChosen_(item->data(Qt::UserRole).toInt());
  });
  outer->addWidget(untold_);
  outer->addStretch(1);
  setMinimumWidth(340);
  // From here on, every edit reaches changed_.
  showing_ = false;
}

void SettingsPanel::Row(QFormLayout* form, Opt key, QWidget* field) {
  form->addRow(Label(key), field);
}

void SettingsPanel::Row(QFormLayout* form, Opt key, QLayout* fields, QWidget* buddy) {
  // A row of a layout has no buddy of its own: the label is given one.
  auto* label = new QLabel(Label(key));
  // With a buddy, the label's shortcut moves the focus to that control.
  label->setBuddy(buddy);
  form->addRow(label, fields);
}

// Connects the change signal of a combo box, check box, line edit or spin box to Changed. A
// control of any other type gets no connection here; button and list handlers call Changed
// themselves.
void SettingsPanel::Tell(QWidget* field) {
  if (auto* box = qobject_cast<QComboBox*>(field)) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
  } else if (auto* box = qobject_cast<QCheckBox*>(field)) {
    connect(box, &QCheckBox::toggled, this, [this] { Changed(); });
  } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
    connect(line, &QLineEdit::textChanged, this, [this] { Changed(); });
  } else if (auto* spin = qobject_cast<QSpinBox*>(field)) {
    connect(spin, &QSpinBox::valueChanged, this, [this] { Changed(); });
  } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(field)) {
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this] { Changed(); });
  }
}

void SettingsPanel::AddCalendarRows(QFormLayout* form) {
  year_ = Field(Opt::Year, new QSpinBox);
  year_->setRange(1583, 9999);
  Row(form, Opt::Year, year_);
  style_ = Field(Opt::Style, Choices(Opt::Style));
  Row(form, Opt::Style, style_);
  kind_ = Field(Opt::Kind, Choices(Opt::Kind));
  Row(form, Opt::Kind, kind_);
  auto* months = Field(Opt::Months, new QLineEdit);
  months->setPlaceholderText(tr("all"));
  Row(form, Opt::Months, months);
  auto* paper = Field(Opt::Paper, Choices(Opt::Paper));
  // Item 0 is the default entry; its text names the paper the default gives here.
  paper->setItemText(0, tr("Usual here (%1)").arg(Q(DefaultPaper())));
  Row(form, Opt::Paper, paper);
  Row(form, Opt::Landscape,
      Field(Opt::Landscape,
            Choices({{Text(QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Usual for the style")), ""},
                     {Text(QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Sideways (landscape)")),
                      "landscape"}})));
  locale_ = Field(Opt::Locale, Choices(Opt::Locale));
  Row(form, Opt::Locale, locale_);
  Row(form, Opt::WeekStart, Field(Opt::WeekStart, Choices(Opt::WeekStart)));
  Row(form, Opt::WeekdayNames, Field(Opt::WeekdayNames, Choices(Opt::WeekdayNames)));
  // The check box carries its own label, so its row has none.
  form->addRow(Field(Opt::WeekNumbers, new QCheckBox(Label(Opt::WeekNumbers))));
  // The run's first month of the year; shown with the photos.
  startMonth_ = Of(Opt::Start, new QComboBox);
  // The months in the panel's own language, not the calendar's.
  const QLocale names(tr("en_US", "the locale whose month names the panel lists"));
  // Each item's data is the month number from 1 to 12; Show finds the item by that number.
  for (int m = 1; m <= 12; ++m) startMonth_->addItem(names.standaloneMonthName(m), m);
  // Made with Of and not Field, so it is not among fields_: Show and Settings handle it, and its
  // row is added in AddPictureRows.
  Tell(startMonth_);
  count_ = Field(Opt::MonthCount, new QSpinBox);
  count_->setRange(1, kMostMonths);
  count_->setSuffix(tr(" months"));
}

void SettingsPanel::AddLookRows(QFormLayout* form) {
  auto* font = Field(Opt::Font, new QPushButton);
  ShowButton(font, "");
  Row(form, Opt::Font, font);
  connect(font, &QPushButton::clicked, this, [this, font] {
    bool chosen = false;
    const QString now = font->property("optionValue").toString();
    // The value has the form "family,size". "Serif,11" opens the dialog at Serif 11 pt, while an
    // empty value or a size of 0 opens it at the default family, 8 pt.
    QFont start(now.section(',', 0, 0),
                now.section(',', 1).toInt() > 0 ? now.section(',', 1).toInt() : 8);
    const QFont picked = QFontDialog::getFont(
        &chosen, start, this, Text(QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Choose a font")));
    if (!chosen) return;
    // Written back as "family,size". The size is at least 1, since pointSize is -1 for a font
    // sized in pixels.
    ShowButton(
        font,
        (picked.family() + "," + QString::number(std::max(1, picked.pointSize()))).toStdString());
    // Buttons have no Tell connection, so the change is reported here.
    Changed();
  });
  const auto colorButton = [this, form](Opt key) {
    auto* button = Field(key, new QPushButton);
    // Set before ShowButton, so the first label already reads "Usual colour".
    button->setProperty("showsColor", true);
    ShowButton(button, "");
    Row(form, key, button);
    connect(button, &QPushButton::clicked, this, [this, button] {
      const std::string now = button->property("optionValue").toString().toStdString();
      const QColor chosen = QColorDialog::getColor(
          now.empty() ? QColor(Qt::black) : QColor(QString::fromStdString(now)), this);
      // A cancelled dialog returns an invalid colour, and the value stays as it was.
      if (!chosen.isValid()) return;
      ShowButton(button, chosen.name().toStdString());
      Changed();
    });
  };
  colorButton(Opt::Color);
  colorButton(Opt::HolidayColor);
  colorButton(Opt::EventColor);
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
  observances_ = Field(Opt::Observances, new QCheckBox(Label(Opt::Observances)));
  form->addRow(observances_);
  Row(form, Opt::SecondCalendar, Field(Opt::SecondCalendar, Choices(Opt::SecondCalendar)));
  form->addRow(Field(Opt::Moon, new QCheckBox(Label(Opt::Moon))));
  // Filled first for the language of the user's time locale; Show and Changed refill it for the
  // calendar's locale.
  ShowRegions(LanguageOf(UserTimeLocale()));
  connect(country_, &QComboBox::currentIndexChanged, this, [this] {
    // Changes made while Show or ShowRegions sets the country are not the user's, and must neither
    // clear the kept codes nor reset the subdivision.
    if (showing_) return;
    // None is no region's holidays: the codes kept beside it go too.
    if (country_->currentData().toString().isEmpty()) otherRegions_.clear();
    // A new country starts at "The whole country".
    ShowSubdivisions("");
    Changed();
  });
  Tell(subdivision_);
  holidays_ = FileList(form, Opt::Holidays,
                       QCoreApplication::translate("velmora::SettingsPanel", "Add holiday files"));
  events_ = FileList(form, Opt::Events,
                     QCoreApplication::translate("velmora::SettingsPanel", "Add event files"));
  // Birthdays keep no member of their own, but the list is still in fileLists_ for Explained.
  FileList(form, Opt::Birthdays,
           QCoreApplication::translate("velmora::SettingsPanel", "Add birthday files"));
}

QListWidget* SettingsPanel::FileList(QFormLayout* form, Opt key, const QString& title) {
  auto* list = Field(key, new QListWidget);
  list->setMaximumHeight(70);
  // Whole names, as a language writes them ("Termine hinzufügen").
  const QString addName = key == Opt::Holidays ? tr("Add more holidays")
                          : key == Opt::Events ? tr("Add your events")
                                               : tr("Add birthdays");
  const QString removeName = key == Opt::Holidays ? tr("Remove more holidays")
                             : key == Opt::Events ? tr("Remove your events")
                                                  : tr("Remove birthdays");
  auto* add = Named(new QPushButton(tr("Add…")), addName, tr("%1 (.ics)").arg(title));
  auto* remove = Named(new QPushButton(tr("Remove")), removeName, tr("Remove the chosen file"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(remove);
  auto* box = new QVBoxLayout;
  box->addWidget(list);
  box->addLayout(buttons);
  form->addRow(Label(key), box);
  // Explained searches these lists for the files a message names.
  fileLists_.push_back(list);
  connect(add, &QPushButton::clicked, this, [this, list, title] { AddFiles(list, title); });
  connect(remove, &QPushButton::clicked, this, [this, list] {
    // Deletes the selected entry, if any; the list has no Tell connection, so Changed is called by
    // hand.
    delete list->currentItem();
    Changed();
  });
  return list;
}

void SettingsPanel::AddPictureRows(QFormLayout* form) {
  pictures_ = Field(Opt::Pictures, new QLineEdit);
  auto* choose =
      Named(new QPushButton(tr("Choose…")),
            Text(QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Choose photo folder")),
            Text(QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Choose a folder of photos")));
  auto* pictureRow = new QHBoxLayout;
  pictureRow->addWidget(pictures_);
  pictureRow->addWidget(choose);
  Row(form, Opt::Pictures, pictureRow, pictures_);
  connect(choose, &QPushButton::clicked, this, [this] {
    const QString folder = QFileDialog::getExistingDirectory(
        this, Text(QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Choose a folder of photos")),
        pictures_->text());
    if (!folder.isEmpty()) pictures_->setText(folder);
  });
  // Not among fields_: Show fills it and Settings reads it from the items' data.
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
  Row(form, Opt::PictureFit, Field(Opt::PictureFit, Choices(Opt::PictureFit)));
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
    const QString file = QFileDialog::getOpenFileName(
        this, Text(QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Choose the cover photo")),
        cover_->text(),
        Text(QT_TRANSLATE_NOOP("velmora::SettingsPanel",
                               "Photos (*.jpg *.jpeg *.png *.webp *.tif *.tiff)")));
    if (!file.isEmpty()) cover_->setText(file);
  });
  auto* title = Field(Opt::Title, new QLineEdit);
  title->setPlaceholderText(tr("the year"));
  Row(form, Opt::Title, title);
}

void SettingsPanel::AddShopRows(QFormLayout* form) {
  // For a print shop: what is cut away, what keeps off the edge and the
  // binding, and what the shop would say of the file.
  form->addRow(Heading(Text(QT_TRANSLATE_NOOP("velmora::SettingsPanel", "For a print shop"))));
  Row(form, Opt::Bleed, Field(Opt::Bleed, new MillimetreBox(kMaxBleedMm, tr("None"))));
  Row(form, Opt::Safe,
      Field(Opt::Safe,
            new MillimetreBox(kMostSafeMm,
                              Text(QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Automatic")))));
  // The binding's edge and its band are one option, "top:12".
  binding_ = Of(Opt::Binding, Choices(Opt::Binding));
  // At zero the option carries only the edge, and the box shows kHangerBindingMm in place of a
  // number.
  bindingBand_ =
      Named(new MillimetreBox(kMaxBindingMm, tr("%1 mm").arg(kHangerBindingMm)),
            Text(QT_TRANSLATE_NOOP("velmora::SettingsPanel", "Width kept free for binding")),
            tr("How wide the strip kept free for the binding is: 11 mm for a wire spiral with a "
               "hanger (wire-O), up to 20 mm"));
  auto* bindingRow = new QHBoxLayout;
  bindingRow->addWidget(binding_);
  bindingRow->addWidget(bindingBand_);
  Row(form, Opt::Binding, bindingRow, binding_);
  // The edge and the band are not among fields_, so each gets its change signal connected here.
  Tell(binding_);
  Tell(bindingBand_);
  form->addRow(Field(Opt::Marks, new QCheckBox(Label(Opt::Marks))));
  form->addRow(Field(Opt::PictureBleed, new QCheckBox(Label(Opt::PictureBleed))));
  Row(form, Opt::Pages, Field(Opt::Pages, Choices(Opt::Pages)));
}

void SettingsPanel::Show(const StudioSettings& s) {
  showing_ = true;
  for (auto field = fields_.begin(); field != fields_.end(); ++field) {
    ShowValue(field.key(), s);
  }
  // A start month with no matching item gives an index of -1, which leaves nothing chosen.
  startMonth_->setCurrentIndex(startMonth_->findData(s.StartMonth()));
  monthPictures_->clear();
  for (const auto& [month, file] : s.MonthPictures) {
    auto* item = new QListWidgetItem(Q(MonthKeyText(month)) + ": " + Q(file), monthPictures_);
    // The month as a count of months, which the item keeps as a number.
    item->setData(Qt::UserRole, month.Year * 12 + month.Month - 1);
    item->setData(Qt::UserRole + 1, Q(file));
  }
  // Framing has no control; it is carried from Show to Settings unchanged.
  framing_ = s.Framing;

  // The first code is picked; the others, and a first one the catalog does
  // not have, are kept as given.
  const std::string locale = s.Text(Opt::Locale);
  ShowRegions(LanguageOf(locale.empty() ? UserTimeLocale() : locale));
  otherRegions_.clear();
  for (const std::string& code : s.List(Opt::HolidaysFor)) otherRegions_ << Q(code);
  // Codes are matched in capitals, as the catalog's are.
  const QString first = otherRegions_.isEmpty() ? QString() : otherRegions_.first().toUpper();
  country_->setCurrentIndex(std::max(0, country_->findData(first.section('-', 0, 0))));
  ShowSubdivisions(first);
  const QString shown = subdivision_->currentData().toString();
  // "DE-BY" chooses DE and its subdivision, and leaves the other codes. An unknown subdivision
  // such as "DE-ZZ" fails the test, as does a country the catalog lacks. The country is then reset
  // to None, and the whole code stays among the others, shown "As given".
  if (country_->currentIndex() > 0 && (shown == first || !first.contains('-'))) {
    otherRegions_.removeFirst();
  } else {
    country_->setCurrentIndex(0);
    ShowSubdivisions("");
  }
  const std::string binding = s.Text(Opt::Binding);
  const std::size_t colon = binding.find(':');
  Choose(binding_, binding.substr(0, colon));
  // "top:12" gives edge "top" and band 12, while a value without a colon gives band 0.
  bindingBand_->setValue(colon == std::string::npos ? 0 : std::atof(binding.c_str() + colon + 1));
  showing_ = false;
  // The one notice for everything Show set.
  Changed();
}

StudioSettings SettingsPanel::Settings() const {
  StudioSettings s;
  for (auto field = fields_.begin(); field != fields_.end(); ++field) {
    ReadValue(field.key(), s);
  }
  s.SetStartMonth(startMonth_->currentData().toInt());
  for (int i = 0; i < monthPictures_->count(); ++i) {
    const QListWidgetItem* item = monthPictures_->item(i);
    const int month = item->data(Qt::UserRole).toInt();
    s.MonthPictures[MonthKey{month / 12, month % 12 + 1}] =
        item->data(Qt::UserRole + 1).toString().toStdString();
  }
  s.Framing = framing_;

  std::vector<std::string> regions;
  const QString subdivision = subdivision_->currentData().toString();
  // A chosen subdivision replaces its country: DE with DE-BY chosen is stored as "DE-BY", followed
  // by the kept codes.
  const QString region = subdivision.isEmpty() ? country_->currentData().toString() : subdivision;
  if (!region.isEmpty()) regions.push_back(region.toStdString());
  for (const QString& code : otherRegions_) regions.push_back(code.toStdString());
  s.SetList(Opt::HolidaysFor, regions);
  const std::string edge = binding_->currentData().toString().toStdString();
  const double band = bindingBand_->value();
  // The edge "top" with band 12 gives "top:12". No edge, or a band of 0, gives the edge alone.
  s.Set(Opt::Binding, edge.empty() || band <= 0
                          ? edge
                          : edge + ":" + QString::number(band, 'g', 6).toStdString());
  return s;
}

void SettingsPanel::ShowValue(Opt key, const StudioSettings& s) {
  QWidget* field = fields_.value(key);
  // The table marks a switch, an option that takes no value, with an empty ValueName.
  const bool isSwitch = *InfoOf(key).ValueName == '\0';
  if (auto* box = qobject_cast<QComboBox*>(field)) {
    // A switch as a choice of two: its first item off, its second on.
    if (isSwitch) {
      box->setCurrentIndex(s.IsOn(key) ? 1 : 0);
    } else {
      Choose(box, s.Text(key));
    }
  } else if (auto* box = qobject_cast<QCheckBox*>(field)) {
    box->setChecked(s.IsOn(key));
  } else if (auto* line = qobject_cast<QLineEdit*>(field)) {
    line->setText(Q(s.Text(key)));
  } else if (auto* button = qobject_cast<QPushButton*>(field)) {
    ShowButton(button, s.Text(key));
  } else if (auto* spin = qobject_cast<QSpinBox*>(field)) {
    // atoi gives 0 for text that is not a number, and setValue clamps it to the box's range.
    spin->setValue(std::atoi(s.Value(key).c_str()));
  } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(field)) {
    spin->setValue(s.Millimetres(key));
  } else if (auto* files = qobject_cast<QListWidget*>(field)) {
    ShowFiles(files, s.List(key));
  }
}

void SettingsPanel::ReadValue(Opt key, StudioSettings& s) const {
  const QWidget* field = fields_.value(key);
  const bool isSwitch = *InfoOf(key).ValueName == '\0';
  if (const auto* box = qobject_cast<const QComboBox*>(field)) {
    if (isSwitch) {
      s.SetOn(key, box->currentIndex() == 1);
    } else {
      s.Set(key, box->currentData().toString().toStdString());
    }
  } else if (const auto* box = qobject_cast<const QCheckBox*>(field)) {
    s.SetOn(key, box->isChecked());
  } else if (const auto* line = qobject_cast<const QLineEdit*>(field)) {
    // Trimmed, so a stray space does not become part of a path or a title.
    s.Set(key, line->text().trimmed().toStdString());
  } else if (const auto* button = qobject_cast<const QPushButton*>(field)) {
    s.Set(key, button->property("optionValue").toString().toStdString());
  } else if (const auto* spin = qobject_cast<const QSpinBox*>(field)) {
    s.Set(key, std::to_string(spin->value()));
  } else if (const auto* spin = qobject_cast<const QDoubleSpinBox*>(field)) {
    // The same six-digit 'g' form as the box shows: 3.175 is stored as "3.175" and 3.0 as "3".
    s.Set(key, QString::number(spin->value(), 'g', 6).toStdString());
  } else if (const auto* files = qobject_cast<const QListWidget*>(field)) {
    s.SetList(key, Files(files));
  }
}

void SettingsPanel::Changed() {
  // Show and the list rebuilds set controls with showing_ on; their signals end here.
  if (showing_) return;
  const std::string style = style_->currentData().toString().toStdString();
  const std::string kind = kind_->currentData().toString().toStdString();
  const auto applies = [&](Opt key) { return Applies(key, style, kind); };
  for (auto field = fields_.begin(); field != fields_.end(); ++field) {
    // A setting that does not apply to the chosen style and kind is greyed out, but keeps its
    // value.
    field.value()->setEnabled(applies(field.key()));
  }
  // The controls beside a setting's own go with it.
  monthPictures_->setEnabled(applies(Opt::Picture));
  startMonth_->setEnabled(applies(Opt::Start));
  chooseCover_->setEnabled(applies(Opt::Cover));
  // ShowRegions returns at once unless the language has changed, so this is cheap on most edits.
  ShowRegions(LanguageOf(locale_->currentData().toString().isEmpty()
                             ? UserTimeLocale()
                             : locale_->currentData().toString().toStdString()));
  // Beside a region picked, or alone when the first code is not one the
  // catalog has.
  otherRegionsLabel_->setText((country_->currentIndex() > 0 ? tr("Also: ") : tr("As given: ")) +
                              otherRegions_.join(", "));
  otherRegionsLabel_->setVisible(!otherRegions_.isEmpty());
  // The first item is always "—" or "The whole country", so only more than one item means the
  // country has subdivisions.
  subdivision_->setEnabled(subdivision_->count() > 1);
  // Observances need some region, either picked or kept as given.
  observances_->setEnabled(!country_->currentData().toString().isEmpty() ||
                           !otherRegions_.isEmpty());
  bindingBand_->setEnabled(!binding_->currentData().toString().isEmpty());
  changed_();
}

// Adds advice to each message that names a file. Files in a list come first, since the list's
// accessible name tells the user where to look; then the photo folder, the month photos and the
// cover. A message naming no file is passed on unchanged.
QStringList SettingsPanel::Explained(const std::vector<std::string>& messages) const {
  QStringList lines;
  const auto names = [](const std::string& message, const std::vector<std::string>& files) {
    return std::any_of(files.begin(), files.end(), [&](const std::string& file) {
      // Empty names are skipped, since an empty folder or cover text would be found in every
      // message.
      return !file.empty() && message.find(file) != std::string::npos;
    });
  };
  std::vector<std::string> pictureFiles = {pictures_->text().trimmed().toStdString()};
  for (const auto& [month, file] : Settings().MonthPictures) pictureFiles.push_back(file);
  pictureFiles.push_back(cover_->text().trimmed().toStdString());
  for (const std::string& message : messages) {
    // What to do about a file of a list: the list's own name says where.
    QString todo;
    for (const QListWidget* list : fileLists_) {
      if (!names(message, Files(list))) continue;
      todo = QCoreApplication::translate("velmora::SettingsPanel",
                                         "Remove the file from %1, or fix it and add it again.")
                 .arg(list->accessibleName());
      // The first list naming the file wins.
      break;
    }
    if (todo.isEmpty() && names(message, pictureFiles)) {
      todo = QCoreApplication::translate("velmora::SettingsPanel", "Choose another photo.");
    }
    lines << (todo.isEmpty() ? Q(message)
                             : QCoreApplication::translate("velmora::SettingsPanel", "%1 — %2")
                                   .arg(Q(message), todo));
  }
  return lines;
}

// A dropped .ics file that is not a folder goes to the holidays or the events list, depending on
// onHolidays. Anything else sets the photo folder: a folder itself, or the folder a file is in, so
// "/photos/x.jpg" gives "/photos". The last such entry wins.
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
  // When the photos would not apply to the current kind, the kind becomes "month", but only if the
  // style lets the kind be chosen.
  if (pictures && !Applies(Opt::Pictures, style, kind_->currentData().toString().toStdString())) {
    if (Applies(Opt::Kind, style, "")) Choose(kind_, "month");
  }
  // Added files and the folder text are reported in one notice.
  Changed();
}

bool SettingsPanel::IsOverHolidays(const QPoint& global) const {
  // The drop point is mapped into the holidays list's own coordinates and tested against its
  // rectangle.
  return holidays_->rect().contains(holidays_->mapFromGlobal(global));
}

QWidget* SettingsPanel::FirstField() const {
  return year_;
}

void SettingsPanel::ShowShopCheck(const PreflightReport& report, const std::string& failure) {
  QStringList lines;
  // The check's words are velmora-print's; its one unit a reader may not
  // know is spelt out.
  const auto said = [](const std::string& line) {
    // For example, "150 ppi" becomes "150 pixels per inch (ppi)" in English.
    return Q(line).replace(" ppi", tr(" pixels per inch (ppi)"));
  };
  for (const std::string& line : report.Refused)
    lines << tr("Would be refused: %1").arg(said(line));
  for (const std::string& line : report.Questioned)
    lines << tr("May be questioned: %1").arg(said(line));
  // A failed check replaces every other line, since the report cannot be trusted to be complete.
  if (!failure.empty()) lines = QStringList{tr("Not checked: %1").arg(Q(failure))};
  // An empty report still shows a line, so the box is never blank once shown.
  if (lines.isEmpty()) lines << tr("Nothing a print shop would question.");
  shopCheck_->setText(lines.join('\n'));
  shopCheck_->setVisible(true);
  // What the calendar does not show, after the shop's word, each line
  // leading to its sheet.
  untold_->clear();
  // The untold list is filled only when the check ran; after a failure it stays empty and hidden.
  if (failure.empty()) {
    for (const PreflightReport::UntoldLine& untold : report.Untold) {
      auto* item = new QListWidgetItem(Q(untold.Line), untold_);
      // The sheet number is what the click handlers pass to untoldChosen_.
      item->setData(Qt::UserRole, untold.Sheet);
    }
  }
  untold_->setVisible(untold_->count() > 0);
}

void SettingsPanel::ShowRegions(const std::string& language) {
  // The catalog is read again only when the language changes, or when the list is still empty.
  if (!regions_.empty() && language == regionsLanguage_) return;
  regionsLanguage_ = language;
  regions_ = HolidayCatalog::BuiltIn().Regions(language);
  std::sort(regions_.begin(), regions_.end(), [](const RegionInfo& a, const RegionInfo& b) {
    // Sorted by the shown names with the locale's collation, so the countries are in that
    // language's order.
    return Q(a.Name).localeAwareCompare(Q(b.Name)) < 0;
  });
  // The chosen codes are kept across the rebuild and chosen again by data. showing_ is restored
  // rather than cleared, so a call from within Show stays silent.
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
  // The first item always has empty data: "—" without a country, "The whole country" with one.
  subdivision_->addItem(code.isEmpty() ? "—" : tr("The whole country"), QString());
  for (const RegionInfo& region : regions_) {
    if (Q(region.Code) != code) continue;
    for (const RegionInfo& part : region.Subdivisions) {
      subdivision_->addItem(Q(part.Name) + " (" + Q(part.Code) + ")", Q(part.Code));
    }
  }
  // A code the country does not have falls back to the first item.
  subdivision_->setCurrentIndex(std::max(0, subdivision_->findData(chosen)));
  subdivision_->setEnabled(subdivision_->count() > 1);
  showing_ = wasShowing;
}

void SettingsPanel::AddFiles(QListWidget* list, const QString& title) {
  // Several files may be chosen; a cancelled dialog adds none, but Changed is still called.
  for (const QString& file : QFileDialog::getOpenFileNames(
           this, title, QString(),
           QCoreApplication::translate("velmora::SettingsPanel", "Calendar files (*.ics)"))) {
    list->addItem(file);
  }
  Changed();
}

}  // namespace velmora
