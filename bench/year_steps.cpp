// Writes the texts and lines of the year sheet that velmora-print draws by
// default, one per line, for the floor program to replay:
//   T x y pixelHeight face<TAB>text      L x0 y0 x1 y1 width
// Usage: year_steps YEAR OUTPUT
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/any_year_calendar.h"
#include "support/recording_printer.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  // The built-in PDF printer's page: A4 at 600 dpi less a quarter inch all round.
  RecordingPrinter printer({{"A4", 4660, 6717, 600, 600}}, 0);
  velmora::CalendarSpec spec;
  spec.Year = std::atoi(argv[1]);
  velmora::PrintCalendar(printer, spec);
  std::ofstream out(argv[2]);
  for (const auto& s : printer.documents.back()[0]) {
    if (s.kind == RecordedStep::Text) {
      out << "T " << s.x0 << ' ' << s.y0 << ' ' << std::abs(s.font.Height) << ' ' << s.font.Name
          << '\t' << s.text << '\n';
    } else if (s.kind == RecordedStep::Line) {
      out << "L " << s.x0 << ' ' << s.y0 << ' ' << s.x1 << ' ' << s.y1 << ' ' << s.penWidth << '\n';
    }
  }
  return 0;
}
