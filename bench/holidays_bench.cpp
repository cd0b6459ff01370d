// What --holidays-for, --second-calendar and --moon add to a calendar: the
// codes and names read from the data compiled in, or all the rules (a
// program reads a region's at its first use, once), a country's holidays
// with every subdivision's into a year's calendar, and a year of another
// calendar's days and of the moon's phases. Goals: under
// 20 ms for a whole country, under 10 ms for the other two.
#include <benchmark/benchmark.h>

#include "compose/region_holidays.h"
#include "holidays/holiday_catalog.h"

namespace {

// The country and all its subdivisions' codes.
std::vector<std::string> WithSubdivisions(const std::string& country) {
  std::vector<std::string> codes;
  for (const velmora::RegionInfo& info : velmora::HolidayCatalog::BuiltIn().Regions("en")) {
    if (info.Code != country) continue;
    codes.push_back(info.Code);
    for (const velmora::RegionInfo& part : info.Subdivisions) codes.push_back(part.Code);
  }
  return codes;
}

// The files as a catalog of its own is given them: copied each time (a few
// hundred KB, little beside the reading).
std::vector<std::pair<std::string, std::string>> Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& [name, text] : velmora::BuiltInHolidayFiles()) files.emplace_back(name, text);
  return files;
}

// What a region picker pays: the codes and names, no rules.
void ReadCodesAndNames(benchmark::State& state) {
  const auto files = Files();
  for (auto _ : state) {
    velmora::HolidayCatalog catalog(files);
    benchmark::DoNotOptimize(catalog.Regions("en"));
  }
}
BENCHMARK(ReadCodesAndNames)->Unit(benchmark::kMillisecond);

void ReadAllRules(benchmark::State& state) {
  const auto files = Files();
  for (auto _ : state) {
    velmora::HolidayCatalog catalog(files);
    for (const std::string& code : catalog.Codes())
      benchmark::DoNotOptimize(catalog.Resolved(code));
  }
}
BENCHMARK(ReadAllRules)->Unit(benchmark::kMillisecond);

void CountryIntoAYear(benchmark::State& state, const std::string& country) {
  const std::vector<std::string> codes = WithSubdivisions(country);
  for (auto _ : state) {
    velmora::CalendarSpec spec;
    spec.Year = 2027;
    velmora::AddHolidays(spec, velmora::RegionHolidays(codes, 2027, "", true));
    benchmark::DoNotOptimize(spec);
  }
  state.counters["regions"] = static_cast<double>(codes.size());
}
BENCHMARK_CAPTURE(CountryIntoAYear, Germany, std::string("DE"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountryIntoAYear, Japan, std::string("JP"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountryIntoAYear, China, std::string("CN"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountryIntoAYear, Israel, std::string("IL"))->Unit(benchmark::kMillisecond);

void OtherCalendarForAYear(benchmark::State& state, velmora::CalendarSystem system) {
  for (auto _ : state) {
    velmora::CalendarSpec spec;
    spec.Year = 2027;
    velmora::AddOtherCalendar(spec, system, "he_IL");
    benchmark::DoNotOptimize(spec);
  }
}
BENCHMARK_CAPTURE(OtherCalendarForAYear, Hebrew, velmora::CalendarSystem::Hebrew)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OtherCalendarForAYear, Chinese, velmora::CalendarSystem::Chinese)
    ->Unit(benchmark::kMillisecond);

void MoonForAYear(benchmark::State& state) {
  for (auto _ : state) {
    velmora::CalendarSpec spec;
    spec.Year = 2027;
    spec.Style = velmora::StyleKind::Wall;
    velmora::AddMoon(spec, "Europe/Berlin", false);
    benchmark::DoNotOptimize(spec);
  }
}
BENCHMARK(MoonForAYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
