#pragma once
// Velmora Studio's side panel: a control for each setting, with its label,
// tooltip and accessible name, and beside the files what went wrong with
// them. It shows StudioSettings and says when the user changed one.
//
// Threads: the window's thread only.
#include <QStringList>
#include <QWidget>
#include <functional>

#include "studio/studio_settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace velmora {

class SettingsPanel : public QWidget {
 public:
  explicit SettingsPanel(std::function<void()> changed);

  void Show(const StudioSettings& settings);
  StudioSettings Settings() const;

  // Messages, each beside the setting whose file it names.
  void ShowMessages(const std::vector<std::string>& messages);
  // Files dropped at a point of the window: holidays on the holidays list,
  // other .ics files as events, a folder or a picture as the pictures.
  void Drop(const QStringList& files, bool onHolidays);
  bool IsOverHolidays(const QPoint& global) const;
  // The year's field, which takes the focus first.
  QWidget* FirstField() const;

 private:
  void Changed();
  void AddFiles(QListWidget* list);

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
  QLabel* messages_;            // what belongs to no one setting
  QLabel *holidayMessages_, *eventMessages_, *pictureMessages_;
  QPushButton *font_, *color_, *holidayColor_, *eventColor_;
};

}  // namespace velmora
