// Writes the fills, texts and lines of a sheet that velmora-print draws, one
// per line, for the floor program to replay:
//   F x0 y0 x1 y1      L x0 y0 x1 y1 width
//   T x y pixelHeight face<TAB>text   (B for a bold text)
// Usage: year_steps YEAR OUTPUT              the default year sheet
//        year_steps YEAR OUTPUT planner N    the planner with N events
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/any_year_calendar.h"
#include "support/recording_printer.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) return 2;
  velmora::CalendarSpec spec;
  spec.Year = std::atoi(argv[1]);
  // The built-in PDF printer's page: A4 at 600 dpi less a quarter inch all round.
  FakeDevice page{"A4", 4660, 6717, 600, 600};
  if (argc == 5 && std::strcmp(argv[3], "planner") == 0) {
    spec.Style = velmora::StyleKind::Planner;
    spec.Names.ShortSundayFirst = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::swap(page.PageWidth, page.PageHeight);
    // The events that the benchmark's events file holds: "Event N" on day
    // N % 28 + 1 of month N % 12.
    for (int n = 0; n < std::atoi(argv[4]); ++n) {
      spec.Notes[static_cast<std::size_t>(n % 12)].push_back(
          {n % 28 + 1, "Event " + std::to_string(n), false});
    }
  }
  RecordingPrinter printer({page}, 0);
  velmora::PrintCalendar(printer, spec);
  std::ofstream out(argv[2]);
  for (const auto& s : printer.documents.back()[0]) {
    if (s.kind == RecordedStep::Text) {
      out << (s.font.Bold ? "B " : "T ") << s.x0 << ' ' << s.y0 << ' ' << std::abs(s.font.Height)
          << ' ' << s.font.Name << '\t' << s.text << '\n';
    } else if (s.kind == RecordedStep::Line) {
      out << "L " << s.x0 << ' ' << s.y0 << ' ' << s.x1 << ' ' << s.y1 << ' ' << s.penWidth << '\n';
    } else if (s.kind == RecordedStep::Fill) {
      out << "F " << s.x0 << ' ' << s.y0 << ' ' << s.x1 << ' ' << s.y1 << '\n';
    }
  }
  return 0;
}
