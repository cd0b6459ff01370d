#pragma once
// Velmora Studio's side panel: a control for each setting, with its label,
// tooltip and accessible name, and beside the files what went wrong with
// them. It shows StudioSettings and says when the user changed one.
//
// Threads: the window's thread only.
#include <QCoreApplication>
#include <QMap>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>

#include "compose/preflight.h"
#include "holidays/holiday_catalog.h"
#include "studio/studio_settings.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace velmora {

class SettingsPanel : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(velmora::SettingsPanel)

 public:
  explicit SettingsPanel(std::function<void()> changed);

  void Show(const StudioSettings& settings);
  StudioSettings Settings() const;

  // Messages, each beside the setting whose file it names.
  void ShowMessages(const std::vector<std::string>& messages);
  // Files dropped at a point of the window: holidays on the holidays list,
  // other .ics files as events, a folder or a picture as the pictures (on
  // the classic year sheet, they choose month sheets).
  void Drop(const QStringList& files, bool onHolidays);
  bool IsOverHolidays(const QPoint& global) const;
  // The year's field, which takes the focus first.
  QWidget* FirstField() const;
  // What a print shop would refuse and what it would ask about, in the
  // print shop's part; nothing said for none.
  // failure says why the options could not be checked.
  // What the sheets do not show whole (Hidden and Cut) is listed below it,
  // a line each; choosing one tells chosen that line's sheet.
  void ShowShopCheck(const PreflightReport& report, const std::string& failure);
  void OnUntoldChosen(std::function<void(int sheet)> chosen) { untoldChosen_ = std::move(chosen); }

 private:
  void Changed();
  void AddFiles(QListWidget* list);

  // The panel's parts, each a group of the option table's settings.
  void AddCalendarRows(QFormLayout* form);
  void AddLookRows(QFormLayout* form);
  void AddDaysRows(QFormLayout* form);
  void AddPictureRows(QFormLayout* form);
  void AddShopRows(QFormLayout* form);
  // A row labelled as the table says: one control, or several with the
  // one the label's mnemonic focuses.
  void Row(QFormLayout* form, Opt key, QWidget* field);
  void Row(QFormLayout* form, Opt key, QLayout* fields, QWidget* buddy);
  // A list of iCalendar files with its buttons and its messages.
  QListWidget* FileList(QFormLayout* form, Opt key, QLabel* messages);
  // The control of a plain setting (studio_settings.h's lists), named as
  // the option table says and kept by its option.
  template <typename Widget>
  Widget* Field(Opt key, Widget* widget) {
    const PanelText& panel = InfoOf(key).Panel;
    widget->setAccessibleName(QCoreApplication::translate("velmora::SettingsPanel", panel.Name));
    widget->setToolTip(QCoreApplication::translate("velmora::SettingsPanel", panel.Tip));
    fields_.insert(key, widget);
    return widget;
  }
  // A plain setting shown in its control, and read back from it.
  void ShowText(Opt key, const std::string& value);
  std::string TextOf(Opt key) const;
  void ShowSwitch(Opt key, bool on);
  bool IsOn(Opt key) const;
  QMap<Opt, QWidget*> fields_;
  // Each change of the control is told.
  void Tell(QComboBox* box);
  void Tell(QCheckBox* box);
  void Tell(QLineEdit* field);

  std::function<void()> changed_;
  bool showing_ = false;  // the panel is being filled: no redraw yet
  QSpinBox *year_, *count_;
  QComboBox *style_, *kind_, *startMonth_, *paper_, *orientation_, *locale_, *weekStart_,
      *weekdayNames_;
  QLineEdit *months_, *pictures_, *cover_, *title_;
  QPushButton* chooseCover_;
  QCheckBox* weekNumbers_;
  QListWidget *holidays_, *events_;
  QListWidget* monthPictures_;  // a row a month: its number as data, its file as text
  QComboBox* pictureFit_;
  // The photos' framing, set in the preview, not here: kept as shown.
  std::map<int, PictureFraming> framing_;
  QLabel* messages_;  // what belongs to no one setting
  QLabel *holidayMessages_, *eventMessages_, *pictureMessages_;
  QPushButton *font_, *color_, *holidayColor_, *eventColor_;

  // Holidays by region: the countries and the chosen one's subdivisions,
  // named in the panel's language.
  void ShowRegions(const std::string& language);
  void ShowSubdivisions(const QString& chosen);
  std::string regionsLanguage_;
  std::vector<RegionInfo> regions_;
  QComboBox *country_, *subdivision_, *secondCalendar_;
  QStringList otherRegions_;  // the codes after the first, kept as given
  QLabel* otherRegionsLabel_;
  QCheckBox *observances_, *moon_;
  // The print shop.
  QDoubleSpinBox *bleed_, *safe_, *bindingBand_;
  QComboBox *binding_, *pages_;
  QCheckBox *marks_, *pictureBleed_;
  QLabel* shopCheck_;
  QListWidget* untold_;
  std::function<void(int sheet)> untoldChosen_;
};

}  // namespace velmora
