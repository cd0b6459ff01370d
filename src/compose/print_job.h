#pragma once
// The composition of velmora-print's options into a calendar and where it
// goes: one function for every front end that prints from these options, so
// that they print the same thing.
#include <QPageLayout>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compose/print_options.h"
#include "engine/any_year_calendar.h"
#include "engine/file_calls.h"
#include "engine/print_shop.h"
#include "engine/printer.h"
#include "output/cups_service.h"

namespace velmora {

class PictureReader;

struct PrintJob {
  CalendarSpec Spec;
  std::string Queue;  // a CUPS queue, or "" for a file
  std::int32_t Copies = 1;
  std::string Output;  // the file, when there is no queue
  std::string Paper;   // as given; "" for the locale's or the queue's own
  std::string Pages;   // on a queue, the pages to print ("1-3,6"), or "" for all
  bool Landscape = false;
  ShopSetup Shop;  // bleed, safe margin, binding and marks for a print shop
};

// The job the options describe, with no file read. Options that are wrong,
// or wrong together, fail with a UsageError that says why. thisYear is the
// year when none is given; userLocale (such as "de_DE.UTF-8") gives the
// names and first day when --locale does not, unless it is C or English.
PrintJob ComposePrintJob(const GivenOptions& options, std::int32_t thisYear,
                         const std::string& userLocale = "");

// The names of the sheets a month calendar's image files take: "cover",
// then each month's year and month ("2027-09"); none for one sheet of the year.
std::vector<std::string> SheetFileNames(const CalendarSpec& spec);

// The printer of the job: a CUPS queue, or a PDF, PNG or SVG file, written
// with files and delivered through cups. An unknown file type or paper is a
// UsageError; a queue that cannot be used fails. A saddle-stitched PDF's
// blank pages are told to warn.
std::unique_ptr<TPrinter> MakeJobPrinter(const PrintJob& job,
                                         const std::function<void(const std::string&)>& warn,
                                         FileCalls& files, CupsService& cups);

// What --pages saddle says of the blank pages it adds after the sheets.
std::string SaddleNote(std::int32_t sheets, std::int32_t blank);

// The page of a file for a print shop: the job's paper with its bleed,
// safe margin and binding. A setup that does not fit the paper, or an
// unknown paper, is a UsageError.
ShopPage ShopPageOf(const PrintJob& job);

// The page of the job's file: the paper's, or a shop's (see ShopPageOf).
QPageLayout JobPageLayout(const PrintJob& job);

// Each sheet's name, as the slug shows it: "2027 · Cover", "2027 · March",
// or the years ("2027–2028").
std::vector<std::string> SheetNames(const PrintJob& job);

// Each sheet's photo, in the order of SheetNames: the cover's first, then
// each printed month's ("" for none); none for a sheet of the year or the
// planner. Pure.
std::vector<std::string> SheetPictures(const CalendarSpec& spec);

// The job checked against its printer's page: a frame that does not fit is a
// UsageError giving the largest that does; a font too large for its frame
// or not installed gives a warning line.
std::vector<std::string> CheckJob(const PrintJob& job, TPrinter& printer);

// A warning line for each text of the calendar (names, holidays, events)
// that holds a character no installed face has: it would print as a box.
std::vector<std::string> CheckScripts(const CalendarSpec& spec);

using Warning = std::function<void(const std::string&)>;

// How a run meets an input file that cannot be read (a missing events file,
// a broken picture): with no Warn, the run fails naming it; with one, the
// reason goes to Warn and the file is left out, the rest still drawn.
struct FileReading {
  Warning Warn;
  // Runs read; false when it failed and was told.
  bool Read(const std::function<void()>& read) const;
};

// What the options' files bring into the calendar: month names, events and
// pictures (each picture checked with pictures), each file read once.
// Returns what was passed over, a line each, a photo's framing for a month
// without one among it.
std::vector<std::string> ReadJobFiles(const GivenOptions& options, const PictureReader& pictures,
                                      CalendarSpec& spec, const FileReading& reading = {});

// What the calendar is, for a window's title: "March 2027" for one month,
// else its years ("2027", "2027–2028").
std::string CalendarTitle(const PrintJob& job);

// One run of the calendar the options describe.
struct PrintRun {
  std::int32_t ThisYear = 0;  // the year when none is given
  std::string UserLocale;     // as ComposePrintJob takes it
  Warning Warn;               // each warning line as it comes
  // Files that cannot be read are told and left out, not fatal (a preview).
  bool SkipBrokenFiles = false;
  // The printer the sheets go to; by default the job's own file or queue.
  std::function<std::unique_ptr<TPrinter>(const PrintJob&)> MakePrinter;
  const PictureReader* Pictures = nullptr;  // by default image files as they are
  // On a queue, the pages to print as CUPS's page-ranges ("1-3,6"); "" for all.
  std::string Pages;
  // Told what the drawing reports, once it ended: where each picture went
  // and the resolution it printed at.
  std::function<void(const CalendarResult&)> Printed;
  // The systems the job's own printer writes its files with and delivers
  // through: the real ones unless a test gives its own.
  FileCalls* Files = &SystemFiles();
  CupsService* Cups = &SystemCups();
};

// Prints what the options describe, from composing the job to delivering
// it: every front end's one way to print, so that all print the same thing
// and say the same warnings (a photo's colour profile not used is told only
// when run.Pictures is unset: the reader that noticed it is this one's own).
// Wrong options fail with a UsageError, a failed job with its reason.
// Returns the job printed.
//
// Threads: may run off the window's thread, with a printer, picture reader
// and Warn that may; nothing process-wide is touched.
PrintJob PrintFromOptions(const GivenOptions& options, const PrintRun& run);

// The warning of a picture printed below kSharpPicturePpi, naming its month
// as the calendar does ("March", "March 2028" in a run across two years, or
// "the cover"); empty for a sharp one. Pure.
std::string PictureWarning(const PrintJob& job, const PrintedPicture& picture);

}  // namespace velmora
