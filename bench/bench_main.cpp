// Runs the benchmarks inside a Qt application on the offscreen platform. With
// --child=print-year or --child=empty-window it is instead the process whose
// peak memory the memory case measures.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <cstdlib>
#include <cstring>

#include "bench_cases.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--child=", 8) == 0) {
      int one = 1;
      QApplication application(one, argv);
      return RunChild(argv[i] + 8);
    }
  }
  QApplication application(argc, argv);
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  SetUpBenchmarks();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TearDownBenchmarks();
  return 0;
}
