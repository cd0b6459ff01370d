/*
 * Checks a print job before anything is drawn. An --output that is one of the inputs, or a --size
 * larger than the largest frame the paper's printable area holds, stops the job with a UsageError.
 * Fonts that are not installed, a font too large for its frame, and texts with characters that no
 * font has are returned as warning lines for the caller to show, and the job goes on.
 */
#include "compose/job_checks.h"

#include <algorithm>
#include <filesystem>

#include "compose/option_values.h"
#include "engine/failure.h"
#include "output/faces.h"

namespace velmora {

namespace {

// A frame size as --size takes it: "2,1.5".
std::string SizeText(SizePositions size) {
  // Converts a size in sixteenths of an inch to inches. For 24 it gives "1" with a rest of 8; 8 ×
  // 625 = 5000 gives ".5", so the result is "1.5". For 33 it gives "2" with a rest of 1; 625 gives
  // ".0625".
  const auto inches = [](std::int32_t sixteenths) {
    std::string text = std::to_string(sixteenths / 16);
    std::int32_t rest = sixteenths % 16;
    if (rest == 0) return text;
    text += '.';
    // A sixteenth is 0.0625: at most four decimals, none trailing.
    std::int32_t tenThousandths = rest * 625;
    // The loop stops as soon as no remainder is left, so no trailing zeros are written.
    for (int digit = 1000; digit > 0 && tenThousandths > 0; digit /= 10) {
      text += static_cast<char>('0' + tenThousandths / digit);
      tenThousandths %= digit;
    }
    return text;
  };
  return inches(size.Width) + "," + inches(size.Height);
}

}  // namespace

void CheckOutputIsNoInput(const GivenOptions& options, const std::string& output) {
  std::error_code error;
  for (const OptionInfo& info : PrintOptions()) {
    // Only options whose Kind has the kInput bit name files that could be overwritten.
    if ((info.Kind & kInput) == 0) continue;
    for (const std::string& value : options.Values(info.Key)) {
      // This overload of equivalent does not throw. It returns false when either path cannot be
      // checked, for example an output that does not exist yet, so a new file name passes.
      if (std::filesystem::equivalent(output, KeyedPathOf(value).Path, error)) {
        throw UsageError("--output \"" + output + "\" is the " + Flag(info.Key) +
                         " file; give another name");
      }
    }
  }
}

std::vector<std::string> CheckJob(const PrintJob& job, TPrinter& printer) {
  const CalendarSpec& spec = job.Spec;
  const std::int32_t pageWidth = printer.PageWidth(), pageHeight = printer.PageHeight();
  const std::int32_t dpiX = printer.GetDeviceCaps(LOGPIXELSX);
  const std::int32_t dpiY = printer.GetDeviceCaps(LOGPIXELSY);
  const SizePositions largest = LargestFrameFor(spec, pageWidth, pageHeight, dpiX, dpiY);
  // The largest frame that fits the page is compared first, and the message gives both sizes in
  // the form that --size takes.
  if (spec.Size && (spec.Size->Width > largest.Width || spec.Size->Height > largest.Height)) {
    throw UsageError("--size " + SizeText(*spec.Size) +
                     " does not fit the paper's printable area; the largest that fits is " +
                     SizeText(largest));
  }
  std::vector<std::string> warnings;
  const SizePositions frame = FrameSizeFor(spec, pageWidth, pageHeight, dpiX, dpiY);
  // A font that is too large only produces a warning: the month runs over its frame, and printing
  // still goes on.
  if (!FontFitsFrame(spec, frame, dpiY)) {
    warnings.push_back("the font's " + std::to_string(spec.Font.Size) +
                       " points are too large for a frame of " + SizeText(frame) +
                       " inches: the month runs over it");
  }
  // A non-empty answer from FaceDrawnFor is the face drawn in place of the one asked for; here the
  // message names the style's own face as the one used.
  if (!spec.StyleFace.empty() && !FaceDrawnFor(spec.StyleFace).empty()) {
    warnings.push_back("there is no font \"" + spec.StyleFace + "\"; the style's \"" +
                       (spec.Style == StyleKind::Planner ? PlannerStyle() : WallStyle()).Face +
                       "\" is used");
  }
  // Without a heading the second name is empty and the next line skips it.
  for (const std::string& family : {spec.Font.Name, spec.Heading ? spec.Heading->Name : ""}) {
    if (family.empty()) continue;
    const std::string drawn = FaceDrawnFor(family);
    if (!drawn.empty()) {
      warnings.push_back("there is no font \"" + family + "\"; \"" + drawn + "\" is used");
    }
  }
  return warnings;
}

std::vector<std::string> CheckScripts(const CalendarSpec& spec) {
  // Gathers every text the calendar prints: month titles, the cover title, the three forms of the
  // day names, and each day's notes.
  std::vector<std::string> texts(spec.Names.Titles.begin(), spec.Names.Titles.end());
  texts.push_back(spec.CoverTitle);
  for (const auto* names :
       {&spec.Names.SundayFirst, &spec.Names.ShortSundayFirst, &spec.Names.LongSundayFirst}) {
    texts.insert(texts.end(), names->begin(), names->end());
  }
  for (const auto& notes : spec.Notes) {
    for (const DayNote& note : notes) texts.push_back(note.Text);
  }
  // Sorting and removing duplicates means a text that appears on many days is checked and warned
  // about only once.
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  // The Classic style prints in the --font face; every other style prints in its own face.
  const std::string face = spec.Style == StyleKind::Classic ? spec.Font.Name : StyleOf(spec).Face;
  std::vector<std::string> warnings;
  for (const std::string& text : TextsWithoutFace(texts, face)) {
    warnings.push_back("no installed font has every character of \"" + text +
                       "\"; it prints with empty boxes");
  }
  return warnings;
}

}  // namespace velmora
