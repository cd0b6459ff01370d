#include "app/window_texts.h"

namespace velmora {

// One entry per line of the information box: six empty lines, then the numbered steps and the
// closing line.
std::vector<std::string> InfoLines() {
  return {
      "",
      "",
      "",
      "",
      "",
      "",
      "To use this software:",
      "1. Printer Setup -- select the printer and paper size.",
      "2. Month Size -- use the up/down arrows at the end ot the Width and Height to set",
      "the size you want the months to print.",
      "3. Select the opitions desired.",
      "4. Font  -- select the size and style of type to print.  Do not make it too large or it "
      "will not fit.  Print on scrap paper first.",
      "5. Color -- select the color to print.",
      "6. Print -- click print when ready to print the sheets of the calendar.",
      "",
      std::string("Thanks for using this software and be sure and visit ") + kWebAddress +
          " to see all our great products.",
  };
}

// The Continue warning is the seventh of eight entries, set between empty lines.
std::vector<std::string> AdvertLines() {
  return {
      std::string("Visit ") + kProductAddress,
      "to learn about \"Glimmerset\" cdrom",
      "and about the unlimited number of background/accent papers",
      "you can print, as easily as this calendar.",
      "",
      "",
      "Wait for Printing to complete, before pressing Continue.",
      "",
  };
}

// A single line, ending with the web address.
std::string CopyrightNotice() {
  return std::string("Copyright (C) 2013 Tarnwick, Inc. ") + kWebAddress;
}

}  // namespace velmora
