/*
 * Writes a spinner position in sixteenths of an inch as inches, to three decimal places.
 */
#include "app/size_text.h"

#include "engine/run_time.h"

namespace velmora {

std::string SizeText(std::int32_t position) {
  const std::string digits = IntToStr((position * 625) / 10);
  const std::size_t whole = digits.size() > 3 ? digits.size() - 3 : 0;
  // A short value is padded with zeros: 1 gives 62, so ".062".
  return digits.substr(0, whole) + "." + std::string(3 - (digits.size() - whole), '0') +
         digits.substr(whole);
}

}  // namespace velmora
