// The time of one preview update in Velmora Studio: a wall sheet with a
// picture drawn for the screen from the options, as the window draws it
// after a change. Usage: studio_preview PICTURE [RUNS]   prints the median ms.
#include <QDate>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "output/faces.h"
#include "output/picture.h"
#include "studio/picture_cache.h"
#include "studio/sheet_render.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  velmora::SubstituteFaces();
  velmora::GivenOptions options{{velmora::Opt::Year, {"2027"}},
                                {velmora::Opt::Style, {"wall"}},
                                {velmora::Opt::Months, {"3"}},
                                {velmora::Opt::Picture, {argv[1]}}};
  const int runs = argc > 2 ? std::atoi(argv[2]) : 15;
  // As the window does: the pictures read once, then kept.
  const velmora::ImageFiles files;
  const velmora::PictureCache pictures(files);
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const velmora::RenderedSheets sheets = velmora::RenderSheets(options, 2027, "", 96, pictures);
    const auto end = std::chrono::steady_clock::now();
    if (sheets.Sheets.size() != 1) return 1;
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%.1f\n", ms[ms.size() / 2]);
  return 0;
}
