/*
 * Benchmark cases that time the program's own month layout, preview redraw, two print jobs,
 * start-up and whole-process memory, each beside a floor that does the same visible work with bare
 * Qt calls. SetUpBenchmarks must run before any case: it creates the shared Setting (a temporary
 * folder that becomes both working and home folder, plus silent dialogs) and records the floors by
 * running the real jobs against a recording printer and a recording canvas backend.
 * TearDownBenchmarks then drops the printer, the dialog seam and the folder. Peak memory comes
 * from child processes started through RunChild, which print their own VmHWM for the parent to
 * read.
 */
#include "bench_cases.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/main_window.h"
#include "app/printer_metrics.h"
#include "engine/month_layout.h"
#include "engine/printer.h"
#include "floors.h"
#include "platform/dialogs.h"
#include "platform/qt_application.h"
#include "platform/system_printer.h"
#include "support/recording_printer.h"
#include "support/whole_month_layout.h"

namespace {

// No dialog ever waits for a person here.
class SilentDialogs : public velmora::DialogSeam {
 public:
  void Message(const std::string&, const std::string&) override {}
  // Error messages are kept so that PrintJob can report the first one as a skip; Confirm and the
  // choosers return false, as a cancel would.
  void Error(const std::string&, const std::string& text) override { errors.push_back(text); }
  bool Confirm(const std::string&, const std::string&) override { return false; }
  bool ChooseFont(TFontChoice&) override { return false; }
  bool ChooseColor(TColor&) override { return false; }
  bool SetupPrinter(TPrinter&) override { return false; }
  std::vector<std::string> errors;
};

struct Setting {
  std::string self;
  std::filesystem::path folder;
  SilentDialogs dialogs;
  std::vector<FloorPage> previewFloor, yearFloor, monthFloor;
  std::vector<velmora::TextPlacement> layout;
};
// Created by StartSetting and deleted by TearDownBenchmarks; every case reads it.
Setting* setting = nullptr;

// Picks the last entry in the printer list, A4 paper and calendar.pdf in the setting folder as
// output.
void UsePdfPrinter() {
  SetPrinter(velmora::MakeQtPrinter());
  TPrinter& printer = Printer();
  TPrinterSetup setup = printer.Setup();
  setup.Index = static_cast<int>(printer.Printers().size()) - 1;
  setup.PaperName = "A4";
  setup.OutputFile = (setting->folder / "calendar.pdf").string();
  printer.ApplySetup(setup);
}

// Runs one job of the kind on a recording printer of the PDF printer's size,
// for the floor's list of texts and lines.
std::vector<FloorPage> RecordJob(int kind) {
  // The PDF printer is installed only to read its page size. The recording printer then takes its
  // place with one device of that size at 600 dots per inch, so the recorded coordinates match the
  // real job's. The static_cast holds because that recorder was installed on the line before.
  UsePdfPrinter();
  const FakeDevice device{"Save as PDF", Printer().PageWidth(), Printer().PageHeight(), 600, 600};
  SetPrinter(std::make_unique<RecordingPrinter>(std::vector<FakeDevice>{device}, 0));
  auto& recorder = static_cast<RecordingPrinter&>(Printer());
  TForm1 form;
  if (kind == 1) form.TypeRadioGroup->Select(1);
  form.PrintButtonClick(&form);
  // Only the last recorded document, this job's, becomes the floor.
  return FloorPages(recorder.documents.back());
}

std::vector<FloorPage> RecordPreview() {
  UsePdfPrinter();
  TForm1 form;
  RecordingBackend recorder;
  TCanvas& canvas = form.Image2->Canvas();
  // The real backend is put back before the form is destroyed, and the recorded steps make a
  // single floor page.
  velmora::CanvasBackend* real = canvas.Backend();
  canvas.SetBackend(&recorder);
  form.NumberOfTags(&form);
  canvas.SetBackend(real);
  return FloorPages({recorder.steps});
}

// A fixed 33 units per character, so the layout bench measures no fonts: "SMTWTFS" gives 231.
std::int32_t Width(const std::string& s) {
  return static_cast<std::int32_t>(s.size()) * 33;
}

// --- 1. the month layout ------------------------------------------------------

void MonthLayout(benchmark::State& state) {
  for (auto _ : state) {
    // These are the same arguments SetUpBenchmarks uses for setting->layout, so the floor copies
    // exactly this result.
    auto layout = velmora::MonthLayout(600, 1380, 31, 4, 32, 24, 600, 600, -67, "JANUARY 2015",
                                       "SMTWTFS", Width);
    benchmark::DoNotOptimize(layout);
  }
}
void MonthLayoutFloor(benchmark::State& state) {
  for (auto _ : state) {
    auto copy = setting->layout;  // the same 39 placements, already worked out
    benchmark::DoNotOptimize(copy);
  }
}

// --- 2. the preview -----------------------------------------------------------

void PreviewRedraw(benchmark::State& state) {
  UsePdfPrinter();
  TForm1 form;
  for (auto _ : state) form.NumberOfTags(&form);
}
void PreviewRedrawFloor(benchmark::State& state) {
  QImage image(249, 225, QImage::Format_RGB32);
  // Redraws the first recorded preview page on every iteration.
  for (auto _ : state) DrawFloorImage(image, setting->previewFloor.front(), "MS Sans Serif");
}

// --- 3 and 4. the print jobs -----------------------------------------------------

void PrintJob(benchmark::State& state, int kind) {
  UsePdfPrinter();
  TForm1 form;
  form.ShowWindow();
  if (kind == 1) form.TypeRadioGroup->Select(1);
  // Continue restores the form between jobs with the timer paused, so only the print is timed.
  // Every run overwrites calendar.pdf, so pdf_bytes reports the size of the last one.
  for (auto _ : state) {
    form.PrintButtonClick(&form);
    state.PauseTiming();
    form.ContinueButtonClick(&form);
    state.ResumeTiming();
  }
  state.counters["pdf_bytes"] =
      static_cast<double>(std::filesystem::file_size(setting->folder / "calendar.pdf"));
  // An error caught by the silent dialogs marks the case as failed instead of reporting its time.
  if (!setting->dialogs.errors.empty())
    state.SkipWithError(setting->dialogs.errors.front().c_str());
}
void YearJob(benchmark::State& state) {
  PrintJob(state, 0);
}
void MonthJob(benchmark::State& state) {
  PrintJob(state, 1);
}

void PrintFloor(benchmark::State& state, std::vector<FloorPage>& pages) {
  const QString file = QString::fromStdString((setting->folder / "floor.pdf").string());
  // Every run overwrites floor.pdf, whose size is reported afterwards.
  for (auto _ : state) PrintFloorPdf(pages, file, "MS Sans Serif");
  state.counters["pdf_bytes"] =
      static_cast<double>(std::filesystem::file_size(setting->folder / "floor.pdf"));
}
void YearJobFloor(benchmark::State& state) {
  PrintFloor(state, setting->yearFloor);
}
void MonthJobFloor(benchmark::State& state) {
  PrintFloor(state, setting->monthFloor);
}

// --- 5. start-up ----------------------------------------------------------------

void StartUp(benchmark::State& state) {
  for (auto _ : state) {
    SetPrinter(velmora::MakeQtPrinter());
    TForm1 form;
    form.ShowWindow();
    // Grabbing renders the shown window, so the time includes its first painting.
    benchmark::DoNotOptimize(form.Handle()->grab());
  }
}
void StartUpFloor(benchmark::State& state) {
  for (auto _ : state) {
    QWidget window;
    window.resize(632, 453);
    window.show();
    benchmark::DoNotOptimize(window.grab());
  }
}

// --- 6. peak memory of a whole process ---------------------------------------------

// The child reports its own peak resident size (VmHWM): the parent's
// rusage would count the bench process that forked it.
long ChildPeakKilobytes(const char* mode) {
  // Runs this same executable in child mode with stderr discarded and reads the first number it
  // prints. The result is -1 when the child cannot be started or prints no number.
  const std::string command = setting->self + " --child=" + mode + " 2>/dev/null";
  FILE* child = popen(command.c_str(), "r");
  long peak = -1;
  if (child != nullptr) {
    if (std::fscanf(child, "%ld", &peak) != 1) peak = -1;
    pclose(child);
  }
  return peak;
}

void PeakMemory(benchmark::State& state, const char* mode) {
  long peak = 0;
  // Each iteration starts a new process; the counter keeps the last reading.
  for (auto _ : state) peak = ChildPeakKilobytes(mode);
  state.counters["peak_kib"] = static_cast<double>(peak);
}
void PeakMemoryPrintYear(benchmark::State& state) {
  PeakMemory(state, "print-year");
}
void PeakMemoryFloor(benchmark::State& state) {
  PeakMemory(state, "empty-window");
}

}  // namespace

// Real time, seven repetitions and only their aggregates; a later Unit call on a case replaces the
// microsecond default.
#define VELMORA_BENCH(fn)                                                         \
  BENCHMARK(fn)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true)->Unit( \
      benchmark::kMicrosecond)

VELMORA_BENCH(MonthLayout)->Unit(benchmark::kNanosecond);
VELMORA_BENCH(MonthLayoutFloor)->Unit(benchmark::kNanosecond);
VELMORA_BENCH(PreviewRedraw);
VELMORA_BENCH(PreviewRedrawFloor);
VELMORA_BENCH(YearJob)->Unit(benchmark::kMillisecond);
VELMORA_BENCH(YearJobFloor)->Unit(benchmark::kMillisecond);
VELMORA_BENCH(MonthJob)->Unit(benchmark::kMillisecond);
VELMORA_BENCH(MonthJobFloor)->Unit(benchmark::kMillisecond);
VELMORA_BENCH(StartUp)->Unit(benchmark::kMillisecond);
VELMORA_BENCH(StartUpFloor)->Unit(benchmark::kMillisecond);
// Each iteration is a whole child process, so one iteration per repetition.
BENCHMARK(PeakMemoryPrintYear)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(PeakMemoryFloor)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

namespace {
// A fresh working and home folder for the logs and PDFs, and silent dialogs.
void StartSetting(const std::string& prefix) {
  setting = new Setting;
  setting->self = std::filesystem::canonical("/proc/self/exe").string();
  // The folder name ends in the process id, so a child's folder never collides with its parent's.
  // Both the working folder and HOME point there, so logs and PDFs land in it and are removed with
  // it.
  setting->folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid()));
  std::filesystem::create_directories(setting->folder);
  std::filesystem::current_path(setting->folder);
  setenv("HOME", setting->folder.c_str(), 1);
  velmora::SetDialogSeam(&setting->dialogs);
}
}  // namespace

void SetUpBenchmarks() {
  StartSetting("velmora-bench-");
  setting->layout = velmora::MonthLayout(600, 1380, 31, 4, 32, 24, 600, 600, -67, "JANUARY 2015",
                                         "SMTWTFS", Width);
  // Recording runs after StartSetting, because the jobs need the dialog seam and the folder.
  setting->previewFloor = RecordPreview();
  setting->yearFloor = RecordJob(0);
  setting->monthFloor = RecordJob(1);
}

void TearDownBenchmarks() {
  // The printer is dropped before the folder it writes into is removed.
  SetPrinter(nullptr);
  velmora::SetDialogSeam(nullptr);
  std::filesystem::remove_all(setting->folder);
  delete setting;
}

namespace {
void ReportPeak() {
  FILE* status = std::fopen("/proc/self/status", "r");
  char line[256];
  while (status != nullptr && std::fgets(line, sizeof line, status) != nullptr) {
    long kib = 0;
    // Prints only the number of kilobytes, which is the form the parent's fscanf expects.
    if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) std::printf("%ld\n", kib);
  }
  if (status != nullptr) std::fclose(status);
}
}  // namespace

int RunChild(const char* mode) {
  // The empty-window floor needs neither platform set-up nor a printer.
  if (std::string(mode) == "empty-window") {
    QWidget window;
    window.resize(632, 453);
    window.show();
    window.grab();
    ReportPeak();
    return 0;
  }
  velmora::InitializePlatform("velmora");
  StartSetting("velmora-child-");
  UsePdfPrinter();
  {
    // The form lives in its own scope, so it is destroyed before the printer is dropped. The year
    // job is the default type.
    TForm1 form;
    form.ShowWindow();
    form.Handle()->grab();
    form.PrintButtonClick(&form);
  }
  SetPrinter(nullptr);
  std::filesystem::remove_all(setting->folder);
  // Read last, so the peak covers the whole job.
  ReportPeak();
  return 0;
}
