#pragma once
// The sheets of a calendar as images for the screen, drawn from
// velmora-print's options by the same composition and engine that print
// them. A file that cannot be read is left out and named in a message; the
// rest of the calendar is still drawn.
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "compose/print_options.h"

namespace velmora {

class PictureReader;

struct RenderedSheets {
  std::vector<QImage> Sheets;
  std::vector<std::string> Messages;  // a line each: what was left out or is wrong
  std::string Title;                  // what the calendar is: "March 2027", "2027"
};

// The sheets at dpi, their pictures read with pictures.
RenderedSheets RenderSheets(const GivenOptions& options, std::int32_t thisYear,
                            const std::string& userLocale, int dpi, const PictureReader& pictures);

}  // namespace velmora
