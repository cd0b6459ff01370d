#pragma once
// The sheets of a calendar as images for the screen, drawn by the print run
// of every front end: only the printer differs. A file that cannot be read
// is left out and named in a message; the rest of the calendar is still
// drawn.
//
// Threads: RenderSheets may run off the window's thread, with a picture
// reader that may (PictureCache).
#include <QImage>
#include <QRectF>
#include <QSize>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "compose/print_options.h"
#include "studio/photo_framing.h"

namespace velmora {

class PictureReader;

// What a sheet shows: its month's place in the calendar (from 1; 0 for a
// sheet of many months, and the cover), the name the strip gives it (with
// the year in a run across two years: "January 2028"), the month's photo
// as the print run chose it ("" for none), where the run drew that photo
// (an empty Area for none), and the calendar month (no key for a sheet of
// many months, and the cover) that the month's photo and framing belong to.
// PhotoPlace: the month has no photo and Drawn.Area is its empty box, drawn
// for the preview alone. Problem: its photo could not be read, the file and
// what to do ("" when it could).
struct SheetMonth {
  int Month = 0;
  std::string Name;
  std::string Picture;
  DrawnPicture Drawn;
  MonthKey Key;
  bool PhotoPlace = false;
  std::string Problem;
};

// Where a print shop cuts the sheets and the band it keeps for the binding,
// as fractions of a sheet's width and height; empty without a bleed or a
// binding. The preview draws them; no file has them.
struct SheetGuides {
  QRectF Trim, Band;
  bool operator==(const SheetGuides&) const = default;
};

// The longer side of a sheet kept as a thumbnail, in pixels: twice the
// strip's, for screens of two pixels to a point.
inline constexpr int kThumbnailSide = 192;

struct RenderedSheets {
  // At the drawing's dpi the sheet Whole (every sheet for -1), the others as
  // thumbnails: a calendar of 24 photo sheets is not 24 screen-sized images.
  std::vector<QImage> Sheets;
  int Whole = -1;
  std::vector<SheetMonth> Months;     // one a sheet
  std::vector<std::string> Messages;  // a line each: what was left out or is wrong
  std::string Title;                  // what the calendar is: "March 2027", "2027"
  SheetGuides Guides;
  int Dpi = 0;           // what the sheets were drawn at
  bool Stopped = false;  // stop was set before the drawing ended
};

// The sheets at dpi, their pictures read with pictures: the paper, and
// with a bleed or a binding the page of the file, less its crop marks; the
// sheet whole at dpi, the others as thumbnails (all at dpi for -1). Once
// stop is set, the drawing ends at the next picture with Stopped set. A
// photo that cannot be decoded is a grey box and its sheet's Problem. With
// photoPlaces, a wall's month without a photo keeps its box (PhotoPlace).
// With a fit (in pixels), at a lower dpi where the sheet at dpi would not
// fit in it, kLeastFitDpi at least: a sheet shown fitted to a view needs
// no more pixels than the view has.
RenderedSheets RenderSheets(const GivenOptions& options, std::int32_t thisYear,
                            const std::string& userLocale, int dpi, const PictureReader& pictures,
                            const std::atomic<bool>* stop = nullptr, int whole = -1,
                            bool photoPlaces = false, QSize fit = {});

// The least dpi a fit lowers a drawing to: its thumbnails are still drawn
// from more pixels than they have.
inline constexpr int kLeastFitDpi = 24;

// A sheet made small for the strip: its longer side kThumbnailSide at most.
QImage SheetThumbnail(const QImage& sheet);

}  // namespace velmora
