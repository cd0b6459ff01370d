/*
 * Composes velmora-print's options into a PrintJob and carries one run of it through to the
 * printer. ComposePrintJob reads the options alone; ReadJobFiles then brings in the months file,
 * the cover's size, events and pictures; PrintFromOptions chains both with the printer, the job
 * checks, the faces and the drawing. Every warning goes to run.Warn as it arises, so their order
 * follows the steps. FileReading decides whether a file that fails to read stops the run or is
 * only told and left out. SheetNames, SheetFileNames and CalendarTitle all walk the spec's month
 * run, skipping places whose Months flag is off.
 */
#include "compose/print_job.h"

#include <algorithm>

#include "compose/calendar_file.h"
#include "compose/job_checks.h"
#include "compose/job_events.h"
#include "compose/job_pictures.h"
#include "compose/job_shop.h"
#include "compose/job_spec.h"
#include "compose/option_values.h"
#include "engine/failure.h"
#include "engine/month_names.h"
#include "engine/month_run.h"
#include "engine/picture_reader.h"
#include "output/faces.h"
#include "output/locale_names.h"
#include "output/picture.h"

namespace velmora {

// A year on one page is a single sheet named by its years; otherwise the cover, when set, comes
// first, then one name per selected place of the run, whose year and month are taken from the run
// at that place, so a run that crosses New Year names each sheet with its own year.
std::vector<std::string> SheetNames(const PrintJob& job) {
  const CalendarSpec& spec = job.Spec;
  if (spec.YearOnPage) return {RunYears(spec)};
  std::vector<std::string> names;
  if (!spec.Cover.empty()) names.push_back(RunYears(spec) + " \u00B7 Cover");
  const MonthRun run = spec.Run();
  for (std::int32_t place = 0; place < run.Count; ++place) {
    // Months is indexed by place in the run, not by calendar month, so an unselected place gives
    // no sheet and no name.
    if (!spec.Months[static_cast<std::size_t>(place)]) continue;
    names.push_back(std::to_string(run.YearAt(place)) + " \u00B7 " +
                    spec.Names.Titles[static_cast<std::size_t>(run.MonthAt(place))]);
  }
  return names;
}

PrintJob ComposePrintJob(const GivenOptions& options, std::int32_t thisYear,
                         const std::string& userLocale) {
  // Checked before anything else is read, so this clash is reported even when other options are
  // also wrong.
  if (options.Has(Opt::Output) && options.Has(Opt::Printer)) {
    throw UsageError("give either --output or --printer, not both");
  }
  PrintJob job;
  job.Spec = SpecFrom(options, thisYear, userLocale);
  // A planner's twelve columns want a landscape sheet.
  job.Landscape = options.Has(Opt::Landscape) ||
                  (job.Spec.Style == StyleKind::Planner && !options.Has(Opt::Portrait));
  // The given paper, or "" so that the locale or the queue decides.
  job.Paper = options.Value(Opt::Paper);
  // --locale gives the paper as LANG does, for a file.
  if (job.Paper.empty() && options.Has(Opt::Locale) && !options.Has(Opt::Printer)) {
    // Only when writing a file: a queue keeps its own paper when --paper is not given.
    job.Paper = LocaleCalendarFor(options.Value(Opt::Locale))->Paper;
  }
  if (options.Has(Opt::Printer)) {
    job.Queue = options.Value(Opt::Printer);
    // The table's default "1" is read when --copies is absent; anything outside 1 to 999 is a
    // UsageError naming --copies.
    job.Copies = ReadNumber(ValueOrDefault(options, Opt::Copies), 1, 999, "--copies");
  } else {
    if (options.Has(Opt::Copies)) {
      throw UsageError("--copies is for a printer: give --printer too, or print the file twice");
    }
    // Without --output the name comes from the spec's year, e.g. a year of 2027 gives
    // "calendar-2027.pdf".
    job.Output = options.Has(Opt::Output) ? options.Value(Opt::Output)
                                          : "calendar-" + std::to_string(job.Spec.Year) + ".pdf";
    CheckOutputIsNoInput(options, job.Output);
  }
  job.Shop = ShopFrom(options, job);
  // With the photo running off the paper, the spec gets how far the shop page's reach extends past
  // its content on the left, top and right; no bottom is given. For example, content starting 40
  // dots in from a reach that starts at 0 gives 40 on that side.
  if (job.Shop.PictureBleed) {
    // The reach of a photo that runs off, from the printable area.
    const ShopPage page = ShopPageOf(job);
    job.Spec.PictureRunOff = {page.Content.Left - page.Reach.Left,
                              page.Content.Top - page.Reach.Top,
                              page.Reach.Right() - page.Content.Right()};
  }
  return job;
}

std::vector<std::string> SheetFileNames(const CalendarSpec& spec) {
  std::vector<std::string> sheets;
  if (spec.YearOnPage) return sheets;
  if (!spec.Cover.empty()) sheets.emplace_back("cover");
  const MonthRun run = spec.Run();
  for (std::int32_t place = 0; place < run.Count; ++place) {
    if (!spec.Months[static_cast<std::size_t>(place)]) continue;
    // MonthAt counts from 0, so one is added and the month is zero-padded: month index 2 of 2027
    // gives "2027-03".
    const std::int32_t month = run.MonthAt(place) + 1;
    sheets.push_back(std::to_string(run.YearAt(place)) + (month < 10 ? "-0" : "-") +
                     std::to_string(month));
  }
  return sheets;
}

bool FileReading::Read(const std::function<void()>& read) const {
  // With no Warn every failure propagates unchanged to the caller.
  if (!Warn) {
    read();
    return true;
  }
  try {
    read();
    return true;
  } catch (const UsageError&) {
    // A UsageError stays fatal even when broken files are only warned about: wrong options are not
    // a file that failed to read.
    throw;
  } catch (const std::exception& failure) {
    // Any other std::exception is reported by its what() text and the read counts as failed;
    // exceptions not derived from std::exception are not caught here.
    Warn(failure.what());
    return false;
  }
}

std::vector<std::string> ReadJobFiles(const GivenOptions& options, const PictureReader& pictures,
                                      CalendarSpec& spec, const FileReading& reading) {
  if (options.Has(Opt::MonthsFile)) {
    reading.Read([&] {
      const std::string path = options.Value(Opt::MonthsFile);
      const std::vector<std::string> lines = LoadMonthNamesFile(path);
      // The file is checked for shape before Names is replaced, so a failed check, when it is only
      // warned about, leaves the names as they were.
      const std::string problem = MonthNamesShapeProblem(lines);
      if (!problem.empty()) {
        throw EPlatformError("The file \"" + path + "\" is no months file: " + problem);
      }
      spec.Names = NamesFromLines(lines);
    });
  }
  // The cover's pixels are not read here, only its size; if that fails and is warned about,
  // clearing Cover removes the cover sheet from every later step.
  if (!spec.Cover.empty() && !reading.Read([&] { pictures.SizeOf(spec.Cover); })) {
    spec.Cover.clear();  // passed over: the calendar goes without its cover
  }
  // Warnings come in a fixed order: events, then pictures, then months outside the run, then
  // framing without photos.
  std::vector<std::string> warnings = AddEvents(options, spec, reading);
  for (std::string& warning : AddPictures(options, pictures, spec, reading)) {
    warnings.push_back(std::move(warning));
  }
  for (std::string& warning : MonthsOutsideRun(options, spec)) {
    warnings.push_back(std::move(warning));
  }
  for (std::string& warning : LeaveOutFramingWithoutPhotos(options, spec)) {
    warnings.push_back(std::move(warning));
  }
  return warnings;
}

std::string CalendarTitle(const PrintJob& job) {
  const CalendarSpec& spec = job.Spec;
  if (spec.YearOnPage) return RunYears(spec);
  const auto end = spec.Months.begin() + spec.Count;
  const auto first = std::find(spec.Months.begin(), end, true);
  // Only one selected month among the first Count places gives "Month Year"; none selected, or two
  // or more, gives the run's years.
  if (first == end || std::count(spec.Months.begin(), end, true) > 1) return RunYears(spec);
  const auto place = static_cast<std::int32_t>(first - spec.Months.begin());
  const MonthRun run = spec.Run();
  return spec.Names.Titles[static_cast<std::size_t>(run.MonthAt(place))] + " " +
         std::to_string(run.YearAt(place));
}

PrintJob PrintFromOptions(const GivenOptions& given, const PrintRun& run) {
  std::vector<std::string> fileWarnings;
  // The calendar file is merged into the options first, so its warnings come before any the job
  // itself raises.
  const GivenOptions options = WithCalendarFile(given, fileWarnings);
  for (const std::string& warning : fileWarnings) run.Warn(warning);
  PrintJob job = ComposePrintJob(options, run.ThisYear, run.UserLocale);
  // run.Pages applies only to a queue; a file keeps all of its pages.
  if (!job.Queue.empty()) job.Pages = run.Pages;
  const std::unique_ptr<TPrinter> printer =
      run.MakePrinter ? run.MakePrinter(job) : MakeJobPrinter(job, run.Warn, *run.Files, *run.Cups);
  // The job is checked against the printer's page before any input file is read, so a frame that
  // does not fit fails without reading photos or events.
  for (const std::string& warning : CheckJob(job, *printer)) run.Warn(warning);
  // A face that is not here gives way to the style's, as told.
  if (!FaceDrawnFor(job.Spec.StyleFace).empty()) job.Spec.StyleFace.clear();
  FallBackForHan(job.Spec.Style == StyleKind::Classic ? job.Spec.Font.Name
                                                      : StyleOf(job.Spec).Face);
  // This local reader is used only when run.Pictures is unset, which is why its profile warnings
  // are told only in that case.
  const ImageFiles files;
  const PictureReader& pictures = run.Pictures != nullptr ? *run.Pictures : files;
  // An empty Warning makes any unreadable file fatal; only SkipBrokenFiles routes failures to
  // run.Warn.
  const FileReading reading{run.SkipBrokenFiles ? run.Warn : Warning()};
  for (const std::string& warning : ReadJobFiles(options, pictures, job.Spec, reading)) {
    run.Warn(warning);
  }
  for (const std::string& warning : CheckScripts(job.Spec)) run.Warn(warning);
  const CalendarResult result = PrintCalendar(*printer, job.Spec, &pictures);
  if (result.LinesLeftOut > 0) {
    // With 1 the line reads "1 event line did not fit above the months and was left out"; with 3
    // it reads "3 event lines did not fit ... were left out".
    const bool one = result.LinesLeftOut == 1;
    run.Warn(std::to_string(result.LinesLeftOut) + " event " +
             (one ? "line did not fit" : "lines did not fit") + " above the months and " +
             (one ? "was" : "were") + " left out");
  }
  for (const PrintedPicture& picture : result.Pictures) {
    const std::string warning = PictureWarning(job, picture);
    if (!warning.empty()) run.Warn(warning);
  }
  for (const std::string& warning : files.ProfileWarnings()) run.Warn(warning);
  // Called last, after every warning of the run has been told.
  if (run.Printed) run.Printed(result);
  return job;
}

}  // namespace velmora
