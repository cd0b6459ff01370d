/*
 * Keeps an installed and a default seam in function-local statics and sends ShowMessage and the
 * printer setup dialog through whichever Dialogs picks.
 */
#include "platform/dialogs.h"

#include "engine/failure.h"
#include "engine/printer.h"
#include "platform/application.h"

namespace velmora {

namespace {
DialogSeam*& Installed() {
  static DialogSeam* seam = nullptr;
  return seam;
}
DialogSeam*& Default() {
  static DialogSeam* seam = nullptr;
  return seam;
}
}  // namespace

DialogSeam& Dialogs() {
  // An installed seam wins over the default; with neither set, the call throws rather than return
  // a null reference.
  DialogSeam* seam = Installed() != nullptr ? Installed() : Default();
  if (seam == nullptr) throw EPlatformError("No dialogs are available");
  return *seam;
}

void SetDialogSeam(DialogSeam* seam) {
  Installed() = seam;
}
void SetDefaultDialogSeam(DialogSeam* seam) {
  Default() = seam;
}

}  // namespace velmora

void ShowMessage(const std::string& text) {
  velmora::Dialogs().Message(ApplicationTitle(), text);
}

bool TPrinterSetupDialog::Execute() {
  return velmora::Dialogs().SetupPrinter(Printer());
}
