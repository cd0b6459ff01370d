#include "engine/print_log.h"

#include "engine/run_time.h"

namespace velmora {

std::vector<std::string> LogHeaderLines(const LogHeader& h) {
  return {
      h.PrinterName,
      h.KindName,
      "Printable area is X =" + IntToStr(h.PageWidth) + " Y =" + IntToStr(h.PageHeight),
      "dpi =" + IntToStr(h.DotsPerInchX),
      "# of ",
      "Cal size in inches is W =" + h.WidthText + " L =" + h.HeightText,
      "Cal size in dots is W =" + IntToStr(h.W) + " L =" + IntToStr(h.H),
  };
}

std::string JobName(bool yearOnPage, const std::string& yearText) {
  return std::string(yearOnPage ? "Velmora calendar " : "Velmora month calendar ") + yearText;
}

std::string BuildMonthCodes(bool all, const std::array<bool, 12>& months) {
  static constexpr char kCodes[] = "123456789ABC";
  if (all) return kCodes;
  std::string codes;
  for (std::size_t i = 0; i < 12; ++i) {
    if (months[i]) codes += kCodes[i];
  }
  return codes;
}

}  // namespace velmora
