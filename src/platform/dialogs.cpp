#include "platform/dialogs.h"

#include "engine/failure.h"
#include "engine/printer.h"
#include "platform/application.h"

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

void ShowMessage(const std::string& text) {
  Dialogs().Message(ApplicationTitle(), text);
}

bool TPrinterSetupDialog::Execute() {
  return Dialogs().SetupPrinter(Printer());
}
