#pragma once
// The system's printers through Qt: every CUPS queue, plus a built-in PDF
// printer ("Save as PDF") that is the default when the system has none.
#include <memory>

#include "engine/file_calls.h"
#include "engine/printer.h"
#include "output/cups_service.h"

namespace velmora {

// The name under which the built-in PDF printer is listed.
extern const char* const kPdfPrinterName;

// Writes its files with files and talks to CUPS through cups.
std::unique_ptr<TPrinter> MakeQtPrinter(FileCalls& files = SystemFiles(),
                                        CupsService& cups = SystemCups());

}  // namespace velmora
