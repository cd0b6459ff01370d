#include "studio/sheet_render.h"

#include <exception>

#include "compose/print_job.h"
#include "engine/any_year_calendar.h"
#include "engine/picture_reader.h"
#include "output/document_printer.h"
#include "output/paper.h"

namespace velmora {

namespace {

// The options with each file that cannot be read taken out, and why.
GivenOptions WithoutBrokenFiles(GivenOptions options, const CalendarSpec& spec,
                                const PictureReader& pictures, std::vector<std::string>& messages) {
  for (const char* name : {"months-file", "holidays", "events", "pictures", "picture"}) {
    std::vector<std::string> kept;
    for (const std::string& file : options.Values(name)) {
      GivenOptions alone;
      alone.Add(name, file);
      CalendarSpec trial = spec;
      try {
        ReadJobFiles(alone, pictures, trial);
        kept.push_back(file);
      } catch (const std::exception& failure) {
        messages.push_back(failure.what());
      }
    }
    options.Set(name, nullptr);
    for (const std::string& file : kept) options.Add(name, file);
  }
  return options;
}

}  // namespace

RenderedSheets RenderSheets(const GivenOptions& given, std::int32_t thisYear,
                            const std::string& userLocale, int dpi, const PictureReader& pictures) {
  RenderedSheets rendered;
  try {
    PrintJob job = ComposePrintJob(given, thisYear, userLocale);
    const std::string year = std::to_string(job.Spec.Year);
    rendered.Title = year;
    for (std::size_t im = 0; im < 12 && !job.Spec.YearOnPage; ++im) {
      if (!job.Spec.Months[im]) continue;
      rendered.Title = job.Spec.Names.Titles[im] + " " + year;
      bool more = false;
      for (std::size_t next = im + 1; next < 12; ++next) more = more || job.Spec.Months[next];
      if (more) rendered.Title = year;
      break;
    }
    const GivenOptions options = WithoutBrokenFiles(given, job.Spec, pictures, rendered.Messages);
    std::vector<QImage> sheets;
    const auto printer = MakeSheetImagePrinter(PaperLayout(job.Paper, job.Landscape), dpi, sheets);
    for (std::string& warning : CheckJob(job, *printer)) rendered.Messages.push_back(warning);
    for (std::string& warning : ReadJobFiles(options, pictures, job.Spec)) {
      rendered.Messages.push_back(warning);
    }
    PrintCalendar(*printer, job.Spec, &pictures);
    rendered.Sheets = std::move(sheets);
  } catch (const std::exception& failure) {
    rendered.Messages.push_back(failure.what());
  }
  return rendered;
}

}  // namespace velmora
