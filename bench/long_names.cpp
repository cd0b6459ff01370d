// A wall month whose days hold names of 5,000 and 40,000 characters, laid
// out with Qt's measure of Liberation Sans: the time should grow with the
// length, not its square (40,000 characters well under half a second).
// Beside it, the floor: one measure of the whole name.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <cstdlib>
#include <string>

#include "engine/style.h"
#include "engine/styled_layout.h"

namespace {

std::int32_t QtWidth(const std::string& text, std::int32_t size, bool bold) {
  QFont font("Liberation Sans");
  font.setPixelSize(std::max(1, size));
  font.setBold(bold);
  return QFontMetrics(font).horizontalAdvance(QString::fromStdString(text));
}

std::string Name(std::int64_t length) {
  std::string name;
  while (static_cast<std::int64_t>(name.size()) < length) name += "allotment society ";
  name.resize(static_cast<std::size_t>(length));
  return name;
}

void LongNameOnTheWall(benchmark::State& state) {
  velmora::WallMonth month{4658, 6717, 2027, 6, "July", "2027", true, {}};
  const std::string name = Name(state.range(0));
  month.Notes = {{15, name, false}, {12, name, false, std::nullopt, 21}};
  velmora::WeekShape week;
  week.Weekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  for (auto _ : state) {
    benchmark::DoNotOptimize(velmora::LayOutWall(velmora::WallStyle(), week, month, QtWidth));
  }
}

void LongNameFloor(benchmark::State& state) {
  const std::string name = Name(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(QtWidth(name, 80, false));
}

}  // namespace

BENCHMARK(LongNameOnTheWall)->Arg(5000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(LongNameFloor)->Arg(5000)->Arg(40000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
