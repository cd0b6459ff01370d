#pragma once
// The system's printers through Qt: every CUPS queue, plus a built-in PDF
// printer ("Save as PDF") that is the default when the system has none.
#include <memory>

#include "engine/printer.h"

namespace velmora {

// The name under which the built-in PDF printer is listed.
extern const char* const kPdfPrinterName;

std::unique_ptr<TPrinter> MakeQtPrinter();

}  // namespace velmora
