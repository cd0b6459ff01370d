#pragma once
// The lines of the print log and the names of its files. Pure.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct LogHeader {
  std::string PrinterName;
  std::string KindName;
  std::int32_t PageWidth, PageHeight, DotsPerInchX;
  std::string WidthText, HeightText;  // as the size edits show them
  std::int32_t W, H;                  // frame in dots
};

// Lines 1 to 7 of a job's log.
std::vector<std::string> LogHeaderLines(const LogHeader& header);

inline constexpr const char* kRowFinished = "Finished drawing a row to printer.";
inline constexpr const char* kMonthFinished = "Finished printing a month to printer.";
inline constexpr const char* kPrintingDone = "Printing done.";

// The log files by drive-letter name (see MapDrivePath).
inline constexpr const char* kYearOnPageLog = "c:/_~Velmora.Txt";
inline constexpr const char* kMonthPerPageLog = "c:_~Velmora.Txt";

// The name of a print job, on the queue and as the PDF's title:
// "Velmora calendar 2015" for a year on one page, "Velmora month calendar
// 2015" for a month per page.
std::string JobName(bool yearOnPage, const std::string& yearText);

// One character per selected month, "1" to "9", "A" to "C"; all twelve when
// "All" is checked.
std::string BuildMonthCodes(bool all, const std::array<bool, 12>& months);

}  // namespace velmora
