#pragma once
// Velmora Studio's side panel: a control for each setting, with its label,
// tooltip and accessible name. It shows StudioSettings and says when the
// user changed one. A
// setting the option table gives a panel group is shown by its control
// alone; the region picker, the run's start, the binding and the months'
// photos have their own code.
//
// Threads: the window's thread only.
#include <QCoreApplication>
#include <QMap>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <utility>
#include <vector>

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

  // The drawing's messages, a line each, with what to do in the panel
  // about one that names a file of its lists or a photo it holds.
  QStringList Explained(const std::vector<std::string>& messages) const;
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
  void AddFiles(QListWidget* list, const QString& title);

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
  // A list of iCalendar files with its buttons; title names the dialog
  // that adds to it.
  QListWidget* FileList(QFormLayout* form, Opt key, const QString& title);
  // The control of a setting StudioSettings holds, named as the option
  // table says and kept by its option: Show and Settings fill and read it
  // by its kind (a choice, a switch, a text, a number, millimetres, a
  // list of files, a font or colour button), and each change is told.
  template <typename Widget>
  Widget* Field(Opt key, Widget* widget) {
    const PanelText& panel = InfoOf(key).Panel;
    widget->setAccessibleName(QCoreApplication::translate("velmora::SettingsPanel", panel.Name));
    widget->setToolTip(QCoreApplication::translate("velmora::SettingsPanel", panel.Tip));
    fields_.insert(key, widget);
    Tell(widget);
    return widget;
  }
  void ShowValue(Opt key, const StudioSettings& settings);
  void ReadValue(Opt key, StudioSettings& settings) const;
  QMap<Opt, QWidget*> fields_;
  // Each change of the control is told.
  void Tell(QWidget* field);

  std::function<void()> changed_;
  bool showing_ = false;  // the panel is being filled: no redraw yet
  // The controls the panel's own code reads beside Show and Settings.
  QSpinBox* year_;
  QComboBox *style_, *kind_, *startMonth_, *locale_;
  QSpinBox* count_;
  QLineEdit *pictures_, *cover_;
  QPushButton* chooseCover_;
  QListWidget *holidays_, *events_;
  // The lists of files, whose names say where a message's file is.
  std::vector<QListWidget*> fileLists_;
  QListWidget* monthPictures_;  // a row a month: its calendar month as data, and its file
  // The photos' framing, set in the preview, not here: kept as shown.
  std::map<MonthKey, PictureFraming> framing_;

  // Holidays by region: the countries and the chosen one's subdivisions,
  // named in the panel's language.
  void ShowRegions(const std::string& language);
  void ShowSubdivisions(const QString& chosen);
  std::string regionsLanguage_;
  std::vector<RegionInfo> regions_;
  QComboBox *country_, *subdivision_;
  QStringList otherRegions_;  // the codes after the first, kept as given
  QLabel* otherRegionsLabel_;
  QCheckBox* observances_;
  // The print shop: the binding's edge and band, one option.
  QComboBox* binding_;
  QDoubleSpinBox* bindingBand_;
  QLabel* shopCheck_;
  QListWidget* untold_;
  std::function<void(int sheet)> untoldChosen_;
};

}  // namespace velmora
