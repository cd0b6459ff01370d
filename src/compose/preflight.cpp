/*
 * Checks a print job the way a print shop would. Preflight runs the whole job through
 * PrintFromOptions with a measuring printer and a picture reader that reads only sizes, so the
 * ExtentRecorder learns where every text, rule, photo and tint lands on each page. It then
 * describes each page as a CheckedSheet (trim, binding band, safe area, bleed, photo and pixel
 * size) and hands pages and sheets to InspectSheets. InspectSheets turns marks in the band or
 * outside the safe area, fills reaching an unbled edge, low-resolution photos and faces that may
 * not be embedded into findings, merged across sheets and split into refused and questioned.
 */
#include "compose/preflight.h"

#include <QImage>
#include <QPageLayout>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>

#include "compose/translated.h"
#include "engine/picture_reader.h"
#include "output/document_printer.h"
#include "output/faces.h"
#include "output/pdf_document.h"
#include "output/picture.h"
#include "output/picture_data.h"

namespace velmora {

namespace {

// The check reads where everything stands and the photos' sizes, never
// their pixels: a photo at a print's resolution is tens of megabytes to
// decode, and a window checks after every change. Each is drawn as one
// pixel over its place.
class SizesOnly : public PictureReader {
 public:
  // Only a reference is kept, so the reader passed must outlive this object.
  explicit SizesOnly(const PictureReader& pictures) : pictures_(pictures) {}
  PictureSize SizeOf(const std::string& path) const override { return pictures_.SizeOf(path); }
  TPicture Load(const std::string& path, int maxWidth, int maxHeight) const override {
    const PictureSize size = SizeOf(path);
    // The gray pixel reports the size a load would give, each side capped on its own: 6000 x 4000
    // with a limit of 2000 x 2000 reports 2000 x 2000.
    return Pixel(std::min(size.Width, maxWidth), std::min(size.Height, maxHeight));
  }
  TPicture LoadPart(const std::string& path, int, int, int width, int height, int targetWidth,
                    int targetHeight) const override {
    SizeOf(path);
    return Pixel(std::min(width, targetWidth), std::min(height, targetHeight));
  }

 private:
  static TPicture Pixel(int width, int height) {
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::gray);
    // std::max keeps a zero or negative size at one.
    return TPicture(std::make_shared<PictureData>(PictureData{pixel, false}), std::max(1, width),
                    std::max(1, height));
  }
  const PictureReader& pictures_;
};

bool Overlaps(const TRect& a, const TRect& b) {
  // Strict comparisons: boxes that only share an edge do not overlap.
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Inside, with room for the rounding of points to dots and for half the
// widened pen of a rule drawn on the edge (a quarter point at most).
bool Inside(const TRect& inner, const TRect& outer) {
  constexpr int kSlack = 2;
  return inner.Left >= outer.Left - kSlack && inner.Top >= outer.Top - kSlack &&
         inner.Right <= outer.Right + kSlack && inner.Bottom <= outer.Bottom + kSlack;
}

// Touches an edge of the trim, or runs past it.
bool ReachesEdge(const TRect& box, const TRect& trim) {
  // One dot of tolerance on each side, so a box ending one dot short of the trim still counts.
  return box.Left <= trim.Left + 1 || box.Top <= trim.Top + 1 || box.Right >= trim.Right - 1 ||
         box.Bottom >= trim.Bottom - 1;
}

// A finding's words, in the program's language (translated.h).
template <typename... Values>
std::string Tr(const char* text, const Values&... values) {
  return Translated("velmora::Preflight", text, values...);
}

TRect DotsBox(const PtBox& box, const QPoint& corner, int dpi) {
  // Points become dots at dpi, rounded, then are shifted by corner; at 300 dpi a left edge at 36
  // pt is dot 150 before corner.x() is taken off.
  const auto dots = [dpi](double points) {
    return static_cast<int>(std::lround(points * dpi / 72.0));
  };
  return {dots(box.Left) - corner.x(), dots(box.Top) - corner.y(), dots(box.Right()) - corner.x(),
          dots(box.Bottom()) - corner.y()};
}

}  // namespace

std::int32_t DrawnPpi(std::int32_t width, std::int32_t height, std::int32_t boxWidth,
                      std::int32_t boxHeight, std::int32_t dpi) {
  // A box with no width or height gives 0.
  if (boxWidth <= 0 || boxHeight <= 0) return 0;
  const double across = static_cast<double>(width) * dpi / boxWidth;
  const double down = static_cast<double>(height) * dpi / boxHeight;
  // Pixels over the box's size in inches, the lower direction floored: 3000 px across 2400 dots at
  // 1200 dpi (2 inches) is 1500 ppi, and if the height gives 1000, 1000 is returned.
  return static_cast<std::int32_t>(std::floor(std::min(across, down)));
}

PreflightReport InspectSheets(const std::vector<std::vector<Drawn>>& pages,
                              const std::vector<CheckedSheet>& sheets, double safeMm,
                              std::int32_t dpi,
                              const std::function<bool(const std::string&, bool)>& canEmbed) {
  // Each finding once, with the sheets it is found on, in the order found.
  struct Finding {
    bool Refused;
    std::string What;
    std::vector<std::string> Sheets;
  };
  std::vector<Finding> findings;
  // A finding is keyed by its kind and its words; a repeat adds the sheet's name, so the order of
  // findings is that of their first sighting.
  const auto find = [&findings](bool refused, const std::string& what, const std::string& sheet) {
    for (Finding& finding : findings) {
      if (finding.Refused == refused && finding.What == what) {
        finding.Sheets.push_back(sheet);
        return;
      }
    }
    findings.push_back({refused, what, {sheet}});
  };
  // Faces are gathered across all pages, so each (family, bold) pair is checked once, after the
  // sheet findings.
  std::set<std::pair<std::string, bool>> faces;
  // Pages without a CheckedSheet, and sheets without a page, are not checked.
  for (std::size_t k = 0; k < pages.size() && k < sheets.size(); ++k) {
    const CheckedSheet& sheet = sheets[k];
    // An empty or inverted band means no binding, so nothing can be in it.
    const bool band = sheet.Band.Left < sheet.Band.Right && sheet.Band.Top < sheet.Band.Bottom;
    std::vector<const Drawn*> inBand, nearEdge;
    bool photoAtEdge = false, tintAtEdge = false;
    for (const Drawn& drawn : pages[k]) {
      if (drawn.Kind == DrawnKind::Text) faces.insert({drawn.Font.Name, drawn.Font.Bold});
      const bool mark = drawn.Kind == DrawnKind::Text || drawn.Kind == DrawnKind::Rule;
      // Only texts and rules are marks; a mark in the band is not counted again as near the edge.
      if (mark && band && Overlaps(drawn.Box, sheet.Band)) {
        inBand.push_back(&drawn);
      } else if (mark && !Inside(drawn.Box, sheet.Safe)) {
        nearEdge.push_back(&drawn);
      }
      // Photos and tints may fill to the trim only when the sheet has bleed; each kind raises one
      // flag per sheet.
      if (!sheet.Bleed && !mark && ReachesEdge(drawn.Box, sheet.Trim)) {
        (drawn.Kind == DrawnKind::Picture ? photoAtEdge : tintAtEdge) = true;
      }
      if (drawn.Kind == DrawnKind::Picture && !sheet.Picture.empty()) {
        // Every photo drawn on a sheet is measured against that sheet's one photo size.
        const std::int32_t ppi =
            DrawnPpi(sheet.PictureWidth, sheet.PictureHeight, drawn.Box.Right - drawn.Box.Left,
                     drawn.Box.Bottom - drawn.Box.Top, dpi);
        const std::string width = std::to_string(sheet.PictureWidth),
                          height = std::to_string(sheet.PictureHeight), at = std::to_string(ppi);
        if (ppi < kRefusedPpi) {
          find(true,
               Tr(QT_TRANSLATE_NOOP("velmora::Preflight",
                                    "the photo \"%1\" (%2 x %3) prints at %4 ppi, under the %5 a "
                                    "shop accepts"),
                  sheet.Picture, width, height, at, std::to_string(kRefusedPpi)),
               sheet.Name);
        } else if (ppi < kQuestionedPpi) {
          find(false,
               Tr(QT_TRANSLATE_NOOP("velmora::Preflight",
                                    "the photo \"%1\" (%2 x %3) prints at %4 ppi, under the %5 "
                                    "shops ask for (300 is best)"),
                  sheet.Picture, width, height, at, std::to_string(kQuestionedPpi)),
               sheet.Name);
        }
      }
    }
    // "2 texts and 3 rules", the first text named.
    const auto counted = [](const std::vector<const Drawn*>& found) {
      std::size_t texts = 0;
      const Drawn* first = nullptr;
      for (const Drawn* drawn : found) {
        if (drawn->Kind != DrawnKind::Text) continue;
        ++texts;
        if (first == nullptr) first = drawn;
      }
      // Only texts and rules enter these lists, so whatever is not a text is a rule.
      const std::size_t rules = found.size() - texts;
      const std::string textCount =
          texts == 1
              ? Tr(QT_TRANSLATE_NOOP("velmora::Preflight", "1 text"))
              : Tr(QT_TRANSLATE_NOOP("velmora::Preflight", "%1 texts"), std::to_string(texts));
      const std::string ruleCount =
          rules == 1
              ? Tr(QT_TRANSLATE_NOOP("velmora::Preflight", "1 rule"))
              : Tr(QT_TRANSLATE_NOOP("velmora::Preflight", "%1 rules"), std::to_string(rules));
      std::string line = texts > 0 ? textCount : ruleCount;
      if (texts > 0 && rules > 0) {
        line = Tr(QT_TRANSLATE_NOOP("velmora::Preflight", "%1 and %2"), textCount, ruleCount);
      }
      return std::pair{
          line, first != nullptr
                    ? Tr(QT_TRANSLATE_NOOP("velmora::Preflight", " (\"%1\" first)"), first->Text)
                    : ""};
    };
    if (!inBand.empty()) {
      const auto [what, first] = counted(inBand);
      // first is non-empty just when a text is in the band: a text there is refused, rules alone
      // are questioned.
      const bool text = !first.empty();
      find(text,
           Tr(QT_TRANSLATE_NOOP("velmora::Preflight", "%1 in the binding band%2"), what, first),
           sheet.Name);
    }
    if (!nearEdge.empty()) {
      const auto [what, first] = counted(nearEdge);
      find(false,
           Tr(QT_TRANSLATE_NOOP("velmora::Preflight", "%1 nearer than %2 mm to the paper's edge%3"),
              what, MillimetreText(safeMm), first),
           sheet.Name);
    }
    if (photoAtEdge || tintAtEdge) {
      find(false,
           photoAtEdge ? Tr(QT_TRANSLATE_NOOP("velmora::Preflight",
                                              "the photo reaches the paper's edge, and the file "
                                              "has no bleed: a white line may show after "
                                              "trimming; give --bleed 3"))
                       : Tr(QT_TRANSLATE_NOOP("velmora::Preflight",
                                              "a tint reaches the paper's edge, and the file has "
                                              "no bleed: a white line may show after trimming; "
                                              "give --bleed 3")),
           sheet.Name);
    }
  }
  PreflightReport report;
  for (const Finding& finding : findings) {
    std::string where;
    // "every sheet" is used only for a job of more than one sheet; a one-sheet job names its
    // sheet.
    if (finding.Sheets.size() == sheets.size() && sheets.size() > 1) {
      where = Tr(QT_TRANSLATE_NOOP("velmora::Preflight", "every sheet"));
    } else {
      for (const std::string& name : finding.Sheets) where += (where.empty() ? "" : ", ") + name;
    }
    (finding.Refused ? report.Refused : report.Questioned)
        .push_back(Tr(QT_TRANSLATE_NOOP("velmora::Preflight", "%1: %2"), where, finding.What));
  }
  for (const auto& [family, bold] : faces) {
    if (!canEmbed(family, bold)) {
      report.Refused.push_back(
          bold ? Tr(QT_TRANSLATE_NOOP("velmora::Preflight",
                                      "the face \"%1\" (bold) cannot be embedded: its licence "
                                      "forbids it"),
                    family)
               : Tr(QT_TRANSLATE_NOOP("velmora::Preflight",
                                      "the face \"%1\" cannot be embedded: its licence forbids it"),
                    family));
    }
  }
  return report;
}

namespace {

// The line of a note a sheet does not show whole, the sheet named.
std::string LineOf(const UntoldNote& note, const std::string& sheet) {
  char day[40];
  // The month is stored from 0, so Year 2027, Month 2, Day 14 prints as "2027-03-14"; 40 bytes
  // hold any three ints in this format.
  std::snprintf(day, sizeof day, "%04d-%02d-%02d", note.Year, note.Month + 1, note.Day);
  const std::string date = day;
  return note.Cut ? Tr(QT_TRANSLATE_NOOP("velmora::Preflight", "Cut: %1 %2 (%3)"), date, note.Text,
                       sheet)
                  : Tr(QT_TRANSLATE_NOOP("velmora::Preflight", "Hidden: %1 %2 (%3)"), date,
                       note.Text, sheet);
}

}  // namespace

PreflightReport Preflight(const GivenOptions& options, const PrintRun& run) {
  PreflightReport report;
  ExtentRecorder recorder;
  QPageLayout layout;
  const ImageFiles files;
  // The caller's reader is used when given, otherwise a local ImageFiles; either outlives sizes
  // and the job.
  const PictureReader& pictures = run.Pictures != nullptr ? *run.Pictures : files;
  const SizesOnly sizes(pictures);
  PrintRun measuring = run;
  std::vector<UntoldNote> untold;
  // The copy captures the notes the calendar could not show whole, still forwards each result to
  // the caller's Printed, turns warnings into questioned findings ahead of the sheet findings, and
  // keeps the page layout the job asks for.
  measuring.Printed = [&](const CalendarResult& result) {
    untold = result.Untold;
    if (run.Printed) run.Printed(result);
  };
  measuring.Pictures = &sizes;
  measuring.Warn = [&report](const std::string& warning) { report.Questioned.push_back(warning); };
  measuring.MakePrinter = [&](const PrintJob& job) {
    layout = JobPageLayout(job);
    return MakeMeasuringPrinter(layout, recorder);
  };
  const PrintJob job = PrintFromOptions(options, measuring);

  const ShopPage page = ShopPageOf(job);
  // Recorded boxes are taken relative to the paint rectangle's top-left corner, at the PDF
  // resolution.
  const QPoint corner = layout.paintRectPixels(kPdfResolution).topLeft();
  std::vector<CheckedSheet> sheets;
  const std::vector<std::string> names = SheetNames(job);
  const std::vector<std::string> photos = SheetPictures(job.Spec);
  // The margin a shop asks for, whatever margin the printer's page keeps.
  const double safeMm = job.Shop.SafeMm.value_or(kDefaultSafeMm);
  // A planner may take a second sheet: it has the year's name too.
  for (std::size_t k = 0; k < recorder.Pages().size(); ++k) {
    CheckedSheet sheet;
    // Pages beyond the named sheets take the last name.
    sheet.Name = k < names.size() ? names[k] : names.back();
    sheet.Trim = DotsBox(page.Trim, corner, kPdfResolution);
    sheet.Band = DotsBox(page.Band, corner, kPdfResolution);
    // Without shop options the trim is the printer's whole page, in the same corner-relative dots.
    if (job.Shop == ShopSetup{}) {
      // The printer's page as Qt makes it, in whole points.
      const QRect full = layout.fullRectPixels(kPdfResolution);
      sheet.Trim = {-corner.x(), -corner.y(), full.width() - corner.x(),
                    full.height() - corner.y()};
    }
    // The safe margin in dots: 3 mm is about 8.5 pt, which at 1200 dpi rounds to 142 dots.
    const int inset = static_cast<int>(std::lround(PointsOfMm(safeMm) * kPdfResolution / 72.0));
    sheet.Safe = {sheet.Trim.Left + inset, sheet.Trim.Top + inset, sheet.Trim.Right - inset,
                  sheet.Trim.Bottom - inset};
    sheet.Bleed = job.Shop.BleedMm > 0;
    // A sheet with no photo leaves Picture empty, so InspectSheets skips its resolution check.
    if (k < photos.size() && !photos[k].empty()) {
      sheet.Picture = photos[k];
      const PictureSize size = pictures.SizeOf(sheet.Picture);
      sheet.PictureWidth = size.Width;
      sheet.PictureHeight = size.Height;
    }
    sheets.push_back(sheet);
  }
  const auto drawn = static_cast<std::int32_t>(recorder.Pages().size());
  // A saddle-stitched booklet whose page count needs blank pages gets a questioned note.
  if (job.Shop.Saddle && SaddleBlankPages(drawn) > 0) {
    report.Questioned.push_back(SaddleNote(drawn, SaddleBlankPages(drawn)));
  }
  PreflightReport found =
      InspectSheets(recorder.Pages(), sheets, safeMm, kPdfResolution, FaceCanBeEmbedded);
  report.Refused.insert(report.Refused.end(), found.Refused.begin(), found.Refused.end());
  report.Questioned.insert(report.Questioned.end(), found.Questioned.begin(),
                           found.Questioned.end());
  for (const UntoldNote& note : untold) {
    // A note's sheet is clamped into the sheets found; with none, it gets sheet 0 and an empty
    // name.
    const auto k = static_cast<std::size_t>(std::max(0, note.Sheet));
    const std::size_t sheet = sheets.empty() ? 0 : std::min(k, sheets.size() - 1);
    report.Untold.push_back(
        {LineOf(note, sheets.empty() ? "" : sheets[sheet].Name), static_cast<std::int32_t>(sheet)});
  }
  return report;
}

}  // namespace velmora
