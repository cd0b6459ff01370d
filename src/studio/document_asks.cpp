#include "studio/document_asks.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace velmora {

namespace {

// The dialogs' words, in the translations' context of their own.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(velmora::DocumentAsks)
};

QString Filter() {
  return Words::tr("Velmora calendars (*.velmora)");
}

}  // namespace

DocumentAsks SystemDocumentAsks() {
  return {
      [](QWidget* window, const QString& fileName) {
        const auto answer = QMessageBox::question(
            window, Words::tr("Velmora Studio"),
            Words::tr("Save the changes to \"%1\"?").arg(fileName),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        return answer == QMessageBox::Save      ? UnsavedAnswer::Save
               : answer == QMessageBox::Discard ? UnsavedAnswer::Discard
                                                : UnsavedAnswer::Cancel;
      },
      [](QWidget* window) {
        return QFileDialog::getOpenFileName(window, Words::tr("Open"), QString(), Filter(), nullptr,
                                            QFileDialog::DontUseNativeDialog);
      },
      [](QWidget* window, const QString& suggested) {
        return QFileDialog::getSaveFileName(window, Words::tr("Save As"), suggested, Filter(),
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
        QPushButton* saveAs = box.addButton(Words::tr("Save &As…"), QMessageBox::ActionRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(saveAs);
        box.exec();
        return box.clickedButton() == overwrite ? ChangedOnDiskAnswer::Overwrite
               : box.clickedButton() == reload  ? ChangedOnDiskAnswer::Reload
               : box.clickedButton() == saveAs  ? ChangedOnDiskAnswer::SaveAs
                                                : ChangedOnDiskAnswer::Cancel;
      }};
}

}  // namespace velmora
