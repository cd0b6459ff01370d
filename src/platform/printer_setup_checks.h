#pragma once
// What the printer setup dialog shows for a printer, and the checks made
// when the user confirms it. Shared by the Qt dialog and by tests, which
// script the dialog's answers; messages and questions go through Dialogs().
#include <string>
#include <vector>

#include "engine/printer.h"

namespace velmora {

// The papers to offer for the printer at index, with `current` among them
// even when the printer does not list it (it is then last).
std::vector<std::string> PaperChoices(TPrinter& printer, int index, const std::string& current);

// A PDF file name as it will be used: ".pdf" added when the name has no
// extension.
std::string WithPdfExtension(const std::string& name);

// The reason a PDF file cannot be written there (its folder is missing or
// not writable, or the name is a folder), or an empty text when it can.
std::string PdfTargetProblem(const std::string& path);

// Confirms a setup: for a printer that writes a file, the name gets its
// extension, a problem is shown as an error and an existing file needs the
// user's yes to be replaced. Applies the setup and returns true when it
// passed; otherwise nothing changes and the dialog should stay open.
bool AcceptPrinterSetup(TPrinter& printer, TPrinterSetup setup);

}  // namespace velmora
