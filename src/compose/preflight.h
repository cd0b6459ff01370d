#pragma once
// What a print shop would question in the file the options describe, found
// by drawing its sheets into nothing and reading where everything went.
#include <cstdint>
#include <string>
#include <vector>

#include "compose/print_job.h"
#include "engine/drawn_extents.h"

namespace velmora {

// Photos printed at fewer pixels per inch are refused, or questioned.
inline constexpr std::int32_t kRefusedPpi = 150;
inline constexpr std::int32_t kQuestionedPpi = 250;

struct PreflightReport {
  std::vector<std::string> Refused;     // what a shop would refuse the file for
  std::vector<std::string> Questioned;  // what it would ask about
  // What the calendar does not show, a line each: a note a sheet tells
  // only by a day's "+N" ("Hidden: 2027-05-14 Choir (2027 · May)"), once
  // for each such day, and a name cut with "…" ("Cut: …"); with the sheet it
  // is on, from 0 as the document's pages go.
  struct UntoldLine {
    std::string Line;
    std::int32_t Sheet = 0;
  };
  std::vector<UntoldLine> Untold;
};

// The pixels per inch of a picture of width by height pixels drawn over a
// box of boxWidth by boxHeight dots at dpi: the fewer of across and down
// (a covering picture is cropped along the other). 0 for no box.
std::int32_t DrawnPpi(std::int32_t width, std::int32_t height, std::int32_t boxWidth,
                      std::int32_t boxHeight, std::int32_t dpi);

// A sheet as the check reads it, in the printer's dots from the printable
// area's corner.
struct CheckedSheet {
  std::string Name;  // "2027 · March"
  TRect Trim, Safe;
  TRect Band;  // empty (Left == Right or Top == Bottom) without a binding
  bool Bleed = false;
  // The sheet's photo: its file and pixels; no file for none.
  std::string Picture;
  std::int32_t PictureWidth = 0, PictureHeight = 0;
};

// The findings on drawn sheets; safeMm names the margin in messages;
// canEmbed tells whether a face (family, bold) can be embedded.
PreflightReport InspectSheets(const std::vector<std::vector<Drawn>>& pages,
                              const std::vector<CheckedSheet>& sheets, double safeMm,
                              std::int32_t dpi,
                              const std::function<bool(const std::string&, bool)>& canEmbed);

// Draws what the options describe, as PrintFromOptions would, into nothing,
// reading the photos' sizes but never their pixels, and reports what a shop
// would refuse or question, with the run's warnings among the questions. Wrong options fail with a
// UsageError; a file that cannot be read fails as a print would.
PreflightReport Preflight(const GivenOptions& options, const PrintRun& run);

}  // namespace velmora
