// The time of one preview update in Velmora Studio: a wall sheet with a
// picture drawn for the screen from the options, as the window draws it
// after a change, and the same sheet while its photo's crop is dragged (a
// new --focus each time, the photo already read once), as the window draws
// the dragged sheet alone.
// Usage: studio_preview PICTURE [RUNS]   prints each case's median ms.
#include <QDate>
#include <QGuiApplication>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "output/faces.h"
#include "output/picture.h"
#include "studio/picture_cache.h"
#include "studio/sheet_render.h"

namespace {

// The median ms of runs of draw, which fails with false.
double Median(int runs, const std::function<bool(int)>& draw) {
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (!draw(i)) std::exit(1);
    const auto end = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  velmora::SubstituteFaces();
  const velmora::GivenOptions options{{velmora::Opt::Year, {"2027"}},
                                      {velmora::Opt::Style, {"wall"}},
                                      {velmora::Opt::Months, {"3"}},
                                      {velmora::Opt::Picture, {argv[1]}}};
  const int runs = argc > 2 ? std::atoi(argv[2]) : 15;
  // As the window does: the pictures read once, then kept.
  const velmora::ImageFiles files;
  const velmora::PictureCache pictures(files);
  const auto drawn = [&pictures](const velmora::GivenOptions& given) {
    return velmora::RenderSheets(given, 2027, "", 96, pictures).Sheets.size() == 1;
  };
  const double change = Median(runs, [&](int) { return drawn(options); });
  // As the window does once a drag begins on the photo.
  pictures.Framing(argv[1]);
  const double moved = Median(runs, [&](int i) {
    // A crop the run before did not draw: down the photo and back, and enlarged.
    velmora::GivenOptions framed = options;
    // Written with a point whatever the locale Qt set.
    const auto decimal = [](double value) {
      char text[32];
      return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
    };
    framed.Set(velmora::Opt::Focus, "3=0.5," + decimal((i % 20) / 20.0));
    framed.Set(velmora::Opt::Zoom, "3=" + decimal(1 + (i % 7) / 4.0));
    return drawn(framed);
  });
  std::printf("change %.1f\ncrop moved %.1f\n", change, moved);
  return 0;
}
