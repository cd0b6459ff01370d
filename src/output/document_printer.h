#pragma once
// Printers with one device and a fixed page, for the print run of every
// front end: a PDF, PNG or SVG file, a CUPS queue known by its name, or
// images for a screen. Each writes or delivers its document only when it is
// complete.
//
// Threads: a printer is used on one thread at a time, any thread. Each
// writes its files through the file calls and talks to CUPS through the
// service it is given; none has a default, so that a test's is never
// dropped on the way (the front ends' runs give the system's, print_job.h).
#include <QImage>
#include <QPageLayout>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/file_calls.h"
#include "engine/print_shop.h"
#include "engine/printer.h"
#include "output/cups_service.h"
#include "output/paper.h"

namespace velmora {

// Writes the document to path: PDF, or one PNG or SVG file per page. A
// single page is written to path itself; of several, each gets its sheet's
// name before the extension ("m-03.png" for sheetNames {"03", ...}), or,
// past the names given, its number from the second on ("m-2.png"). The
// format comes from the extension. A PDF is drawn at 600 dots per inch, as
// the window's PDF printer draws; PNG and SVG at resolution.
// A file for a print shop: the page (the layout's page, drawn in from its
// margins) with its boxes, and around the sheet, per the setup, the crop
// marks with each sheet's name from names in the slug, and the hanger notch.
// Blank pages end a saddle-stitched PDF at a multiple of 4.
struct ShopSheets {
  ShopPage Page;
  ShopSetup Setup;
  std::vector<std::string> Names;  // past the last, the last again (a planner's second sheet)
  std::function<void(int sheets, int blank)> Padded;  // told the blank pages added, if any
};

std::unique_ptr<TPrinter> MakeFilePrinter(const std::string& path, const QPageLayout& layout,
                                          int resolution, std::vector<std::string> sheetNames,
                                          FileCalls& files,
                                          std::optional<ShopSheets> shop = std::nullopt);

// What a CUPS queue is asked to print.
struct QueueRequest {
  std::string Queue;
  std::string Paper;  // the calendar's paper ("Letter"), or empty for the queue's own
  bool Landscape = false;
  int Copies = 1;
  std::string Pages;  // CUPS's page-ranges ("1-3,6"), or empty for every page
  std::string Media;  // set by MakeQueuePrinter: the media option the job carries
};

// Delivers the document to the CUPS queue on the calendar's paper: the
// queue's paper of that key (its own when empty; a short or a PWG name),
// asked for by the job's media option, or, for a queue with no paper list,
// the paper of that name or the locale's. A queue whose list lacks the paper
// gets its own paper, each sheet scaled down to fit it, and warn is told.
// Drawn at 600 dots per inch into a spooled PDF written with files.
std::unique_ptr<TPrinter> MakeQueuePrinter(QueueRequest request,
                                           const std::function<void(const std::string&)>& warn,
                                           FileCalls& files, CupsService& cups);

// Whether a warning is the one a queue printer gives when it scales the
// sheets to fit its paper.
bool IsScaledToFitNote(const std::string& warning);

// A page of a screen's document as soon as it is drawn, on the drawing's
// thread: its number (from 0) and image, giving back what is kept of it
// (the image, or less: a thumbnail of a sheet that is not shown).
using SheetDone = std::function<QImage(std::size_t page, QImage image)>;

// Draws every page into an image at resolution, for a screen; when the
// document ends what pageDone kept of them (all of each without it) is in
// pages.
std::unique_ptr<TPrinter> MakeSheetImagePrinter(const QPageLayout& layout, int resolution,
                                                std::vector<QImage>& pages,
                                                SheetDone pageDone = {});

// Draws the document as a PDF file is drawn, at 600 dots per inch on the
// layout's page, into nothing, through recorder: what a check measures.
class ExtentRecorder;
std::unique_ptr<TPrinter> MakeMeasuringPrinter(const QPageLayout& layout, ExtentRecorder& recorder);

// True when the extension names a format MakeFilePrinter writes.
bool IsKnownOutputFormat(const std::string& path);

}  // namespace velmora
