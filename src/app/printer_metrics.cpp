/*
 * Copies the current printer's name, printable page size in dots and dots per inch into the one
 * global struct that the rest of the program reads.
 */
#include "app/printer_metrics.h"

#include "engine/printer.h"

TPrinterMetrics PrinterMetrics;

void RefreshPrinterMetrics() {
  TPrinter& printer = Printer();
  const int index = printer.PrinterIndex();
  // at() throws std::out_of_range for an index outside the printer list, so the name and every
  // later field keep their old values.
  PrinterMetrics.PrinterName = printer.Printers().at(static_cast<std::size_t>(index));
  PrinterMetrics.PageWidth = printer.PageWidth();
  PrinterMetrics.PageHeight = printer.PageHeight();
  PrinterMetrics.DotsPerInchX = printer.GetDeviceCaps(LOGPIXELSX);
  PrinterMetrics.DotsPerInchY = printer.GetDeviceCaps(LOGPIXELSY);
}
