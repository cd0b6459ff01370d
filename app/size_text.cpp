/*
 * Formats position times 625, divided by ten, with three decimals: 16 gives 1.000, 4 gives .250.
 */
#include "size_text.h"

#include "run_time.h"

namespace velmora {

std::string SizeText(std::int32_t position) {
  std::string digits = IntToStr((position * 625) / 10);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  digits.insert(digits.size() - 3, ".");
  return digits;
}

}  // namespace velmora
