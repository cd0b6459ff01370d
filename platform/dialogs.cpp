#include "dialogs.h"

#include "application.h"
#include "failure.h"
#include "printer.h"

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
