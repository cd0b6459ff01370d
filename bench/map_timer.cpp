// Times whole programs from exec to their first top-level window mapped on
// the X display, and reads their memory when it mapped and once the window
// has been up a moment. Usage: map_timer [-t] SETTLE_MS PROGRAM [ARGS...]
// Prints, for one run, "MILLISECONDS PEAK_KIB PEAK_KIB_AT_MAP RSS_KIB
// TITLED_MS": the peak resident set (VmHWM) after SETTLE_MS and at the map,
// the resident set (VmRSS) after SETTLE_MS, and the time from exec to the
// window's first new title after the map (-1 if none came within
// SETTLE_MS). Velmora Studio names its calendar in the title once its first
// drawing is shown, so that time says whether the drawing was done. With
// -t, a sixth figure: VmRSS SETTLE_MS after that title, waited for (up to
// 20 s) when it had not come, so that a loaded machine's slow drawing is
// still measured done.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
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

using Clock = std::chrono::steady_clock;

long StatusKib(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) {
      return std::strtol(line.c_str() + field.size(), nullptr, 10);
    }
  }
  return -1;
}

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits until deadline (or the title, with untilTitle), noting when the
// window's title first changes.
double TitledMs(Display* display, Window window, Clock::time_point start,
                Clock::time_point deadline, bool untilTitle = false) {
  double titled = -1;
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (titled < 0 && event.type == PropertyNotify && event.xproperty.window == window &&
          (event.xproperty.atom == XA_WM_NAME || event.xproperty.atom == netName)) {
        titled = MsSince(start);
      }
    }
    if (untilTitle && titled >= 0) return titled;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return titled;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool afterTitle = argc > 1 && std::string(argv[1]) == "-t";
  if (afterTitle) {
    --argc;
    ++argv;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: map_timer [-t] SETTLE_MS PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "map_timer: no display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  XEvent event;
  for (;;) {
    XNextEvent(display, &event);
    if (event.type == MapNotify && !event.xmap.override_redirect) break;
  }
  const double ms = MsSince(start);
  const auto mapped = Clock::now();
  const long peakAtMap = StatusKib(child, "VmHWM:");
  XSelectInput(display, event.xmap.window, PropertyChangeMask);
  const std::chrono::milliseconds settle(std::atoi(argv[1]));
  double titled = TitledMs(display, event.xmap.window, start, mapped + settle);
  const long peak = StatusKib(child, "VmHWM:");
  const long rss = StatusKib(child, "VmRSS:");
  long rssDrawn = -1;
  if (afterTitle) {
    if (titled < 0) {
      titled = TitledMs(display, event.xmap.window, start, Clock::now() + std::chrono::seconds(20),
                        true);
    }
    if (titled >= 0) {
      const auto since = std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double, std::milli>(titled));
      std::this_thread::sleep_until(start + since + settle);
      rssDrawn = StatusKib(child, "VmRSS:");
    }
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  std::printf("%.2f %ld %ld %ld %.2f", ms, peak, peakAtMap, rss, titled);
  if (afterTitle) std::printf(" %ld", rssDrawn);
  std::printf("\n");
  return 0;
}
