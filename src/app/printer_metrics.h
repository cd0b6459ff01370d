#pragma once
// The five facts about the current printer that the rest of the program
// reads, as last read by RefreshPrinterMetrics.
#include <cstdint>
#include <string>

struct TPrinterMetrics {
  std::string PrinterName;
  std::int32_t PageWidth = 0;   // printable area, dots
  std::int32_t PageHeight = 0;  // printable area, dots
  std::int32_t DotsPerInchX = 0;
  std::int32_t DotsPerInchY = 0;
};

extern TPrinterMetrics PrinterMetrics;

// Reads the five fields again from the current printer, in the order above.
// A failure of the printer stops it at that field: the fields before it keep
// their new values, the rest their old ones.
void RefreshPrinterMetrics();
