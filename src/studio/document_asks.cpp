/*
 * Fills DocumentAsks with Qt dialogs, in the order of its fields: save-or-discard, open, save as,
 * changed on disk, and the New calendar form. Words gives every string one translation context.
 * Both file dialogs are Qt's own rather than the platform's, filtered to .velmora files. Each
 * answer maps any way of closing other than the wanted buttons to Cancel or to none.
 */
#include "studio/document_asks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "holidays/holiday_catalog.h"

namespace velmora {

namespace {

// The dialogs' words, in the translations' context of their own.
struct Words {
  // Gives Words a static tr() whose context is "velmora::DocumentAsks".
  Q_DECLARE_TR_FUNCTIONS(velmora::DocumentAsks)
};

QString Filter() {
  return Words::tr("Velmora calendars (*.velmora)");
}

// The short dialog of File → New: the style, the first month, the region.
std::optional<NewCalendarChoice> AskNewCalendar(QWidget* window, const NewCalendarChoice& offered) {
  // The dialog lives on the stack. The widgets made with new belong to it through the form, so
  // their values are read before it goes.
  QDialog dialog(window);
  dialog.setWindowTitle(Words::tr("New calendar"));
  auto* form = new QFormLayout(&dialog);
  auto* kind = new QComboBox;
  kind->addItem(Words::tr("Wall calendar: one month on each sheet, with a photo"), "wall");
  kind->addItem(Words::tr("Planner: the whole year on one sheet"), "planner");
  kind->addItem(Words::tr("Classic: small month boxes, the year on one sheet"), "classic");
  // findData gives -1 for a style not among the three, and max turns that into the first item. An
  // offered "poster" becomes wall.
  kind->setCurrentIndex(std::max(0, kind->findData(QString::fromStdString(offered.Style))));
  form->addRow(Words::tr("&Style:"), kind);
  auto* month = new QComboBox;
  const QLocale locale;
  for (int m = 1; m <= 12; ++m) month->addItem(locale.standaloneMonthName(m), m);
  // The month is clamped before it becomes an index. Offered 0 becomes 1 (index 0), and 15 becomes
  // 12 (index 11).
  month->setCurrentIndex(std::clamp(offered.StartMonth, 1, 12) - 1);
  form->addRow(Words::tr("S&tart month:"), month);
  auto* region = new QComboBox;
  // The empty data makes "No holidays" come back as Region "".
  region->addItem(Words::tr("No holidays"), QString());
  std::vector<RegionInfo> regions =
      HolidayCatalog::BuiltIn().Regions(locale.name().section('_', 0, 0).toStdString());
  // Sorted by the displayed names with locale-aware comparison, so the order follows the user's
  // language.
  std::sort(regions.begin(), regions.end(), [](const RegionInfo& a, const RegionInfo& b) {
    return QString::fromStdString(a.Name).localeAwareCompare(QString::fromStdString(b.Name)) < 0;
  });
  for (const RegionInfo& each : regions) {
    region->addItem(QString::fromStdString(each.Name), QString::fromStdString(each.Code));
  }
  // A region that is not listed falls back to index 0, which is no holidays.
  region->setCurrentIndex(std::max(0, region->findData(QString::fromStdString(offered.Region))));
  form->addRow(Words::tr("Public &holidays of:"), region);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(Words::tr("&Create"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  // Cancel, Escape or closing the window all give no choice.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Values are read from the items' data, not their translated labels.
  return NewCalendarChoice{kind->currentData().toString().toStdString(),
                           month->currentData().toInt(),
                           region->currentData().toString().toStdString()};
}

}  // namespace

DocumentAsks SystemDocumentAsks() {
  return {
      [](QWidget* window, const QString& fileName) {
        const auto answer = QMessageBox::question(
            window, Words::tr("Velmora Studio"),
            Words::tr("Save the changes to \"%1\"?").arg(fileName),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        // Any answer that is not Save or Discard, such as Escape, counts as Cancel.
        return answer == QMessageBox::Save      ? UnsavedAnswer::Save
               : answer == QMessageBox::Discard ? UnsavedAnswer::Discard
                                                : UnsavedAnswer::Cancel;
      },
      [](QWidget* window) {
        // Returns "" when cancelled.
        return QFileDialog::getOpenFileName(window, Words::tr("Open"), QString(), Filter(), nullptr,
                                            QFileDialog::DontUseNativeDialog);
      },
      [](QWidget* window, const QString& suggested) {
        return QFileDialog::getSaveFileName(window, Words::tr("Save as"), suggested, Filter(),
                                            nullptr, QFileDialog::DontUseNativeDialog);
      },
      [](QWidget* window, const QString& fileName) {
        QMessageBox box(QMessageBox::Warning, Words::tr("Velmora Studio"),
                        Words::tr("\"%1\" was changed on disk since you opened or saved it here, "
                                  "perhaps in another window.")
                            .arg(fileName),
                        QMessageBox::NoButton, window);
        box.setInformativeText(
            Words::tr("Overwrite it with this calendar, open it as it is now (losing the changes "
                      "here), or save this calendar under another name?"));
        QPushButton* overwrite = box.addButton(Words::tr("&Overwrite"), QMessageBox::AcceptRole);
        QPushButton* reload = box.addButton(Words::tr("&Reload"), QMessageBox::DestructiveRole);
        QPushButton* saveAs = box.addButton(Words::tr("Save &as…"), QMessageBox::ActionRole);
        box.addButton(QMessageBox::Cancel);
        // Save as is the default, so Enter neither overwrites the file nor discards the changes
        // here.
        box.setDefaultButton(saveAs);
        box.exec();
        // The clicked button is matched by pointer. Cancel, or no button at all, gives Cancel.
        return box.clickedButton() == overwrite ? ChangedOnDiskAnswer::Overwrite
               : box.clickedButton() == reload  ? ChangedOnDiskAnswer::Reload
               : box.clickedButton() == saveAs  ? ChangedOnDiskAnswer::SaveAs
                                                : ChangedOnDiskAnswer::Cancel;
      },
      AskNewCalendar};
}

}  // namespace velmora
