/*
 * Implements DialogSeam with Qt's standard dialogs. Each one is modal and parented to the active
 * window. Message and Error share one box, centred on the primary screen. The font and colour
 * choosers change their argument only when the user accepts, and otherwise return false.
 * SetupPrinter runs PrinterSetupDialog and returns whether it was accepted.
 */
#include "platform/qt_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QScreen>

#include "output/qt_canvas_backend.h"
#include "platform/printer_setup_dialog.h"

namespace velmora {

namespace {

void CentreOnScreen(QWidget& box) {
  // The box is sized first so that rect() has its final size before centring.
  box.adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // With the available centre at (960,520) and the box centre at (150,60), the box's top left
    // goes to (810,460).
    box.move(screen->availableGeometry().center() - box.rect().center());
  }
}

void ShowBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text) {
  QMessageBox box(icon, QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  CentreOnScreen(box);
  box.exec();
}

}  // namespace

void QtDialogSeam::Message(const std::string& caption, const std::string& text) {
  ShowBox(QMessageBox::NoIcon, caption, text);
}

void QtDialogSeam::Error(const std::string& caption, const std::string& text) {
  ShowBox(QMessageBox::Critical, caption, text);
}

bool QtDialogSeam::Confirm(const std::string& caption, const std::string& text) {
  return QMessageBox::question(QApplication::activeWindow(), QString::fromStdString(caption),
                               QString::fromStdString(text)) == QMessageBox::Yes;
}

bool QtDialogSeam::ChooseFont(TFontChoice& font) {
  // A face known only by its substitute ("MS Sans Serif") is offered as
  // the face that actually draws it.
  QFont initial(QString::fromStdString(font.Name), font.Size);
  // QFontInfo reports the family that was actually matched for the requested name.
  initial.setFamily(QFontInfo(initial).family());
  QFontDialog dialog(initial, QApplication::activeWindow());
  // The Qt dialog, not the native one, so its child group boxes can be found below.
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  // No effects are offered: the calendar takes only the face and the size.
  for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
    // Any group box holding a check box is hidden.
    if (!group->findChildren<QCheckBox*>().isEmpty()) group->hide();
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  const QFont chosen = dialog.selectedFont();
  font.Name = chosen.family().toStdString();
  font.Size = chosen.pointSize();
  return true;
}

bool QtDialogSeam::ChooseColor(TColor& color) {
  const QColor chosen = QColorDialog::getColor(ToQColor(color), QApplication::activeWindow());
  // An invalid colour means the user cancelled.
  if (!chosen.isValid()) return false;
  color = FromQColor(chosen);
  return true;
}

bool QtDialogSeam::SetupPrinter(TPrinter& printer) {
  PrinterSetupDialog dialog(printer, QApplication::activeWindow());
  // Accepted only after AcceptPrinterSetup has passed and applied the setup.
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace velmora
