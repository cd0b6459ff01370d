// Times whole programs from exec to their first top-level window mapped on
// the X display, and reads their peak resident memory once the window has
// been up a moment, and when it mapped. Usage: map_timer SETTLE_MS PROGRAM
// [ARGS...] Prints "MILLISECONDS PEAK_KIB PEAK_KIB_AT_MAP" for one run.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

long PeakKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: map_timer SETTLE_MS PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "map_timer: no display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && !event.xmap.override_redirect) break;
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const long peakAtMap = PeakKib(child);
  std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[1])));
  const long peak = PeakKib(child);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  std::printf("%.2f %ld %ld\n", ms, peak, peakAtMap);
  return 0;
}
