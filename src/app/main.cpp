// The program entry: answers --help and --version without a display (and
// refuses what it does not take), starts
// the window framework with the command line as given (so Qt's own options
// such as -platform, -style and -display work), creates the main window and
// runs until it closes.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/main_window.h"
#include "compose/command_line.h"
#include "engine/printer.h"
#include "output/program_icon.h"
#include "platform/qt_application.h"

namespace {

// The first thing Qt said while the window system started: the reason,
// should it fail.
QString startupReason;

// While the window system starts, its failure is reported in one line and
// ends the program with 1, where Qt would abort.
void StartupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (startupReason.isEmpty()) startupReason = message.section('\n', 0, 0);
  if (type != QtFatalMsg) return;
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    std::fputs(
        "velmora: no display to show the window on (DISPLAY is not set); start it in a "
        "desktop session, or with -platform offscreen\n",
        stderr);
  } else {
    std::fprintf(stderr,
                 "velmora: cannot open the display \"%s\" (%s); check DISPLAY, or start it "
                 "with -platform offscreen\n",
                 display, startupReason.toLocal8Bit().constData());
  }
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  // A caller may start us without our name, or with no arguments at all.
  static char name[] = "velmora";
  std::vector<char*> arguments{name};
  if (argc >= 1) arguments.assign(argv, argv + argc);
  if (arguments[0] == nullptr || arguments[0][0] == '\0') arguments[0] = name;
  arguments.push_back(nullptr);
  argc = static_cast<int>(arguments.size()) - 1;
  argv = arguments.data();
  QStringList words;
  for (int i = 0; i < argc; ++i) words << QString::fromLocal8Bit(argv[i]);
  const velmora::ReadLine line = velmora::ReadCommandLine(
      {"velmora",
       "Prints calendars: a year on one page or a month per page, set up in one window.\n"
       "Qt's own options are accepted too: -platform NAME, -display NAME, -style NAME.",
       VELMORA_VERSION, false, true},
      words);
  if (line.Exit) return *line.Exit;

  qInstallMessageHandler(StartupMessages);
  QApplication application(argc, argv);
  qInstallMessageHandler(nullptr);

  velmora::InitializePlatform(argv[0]);
  QApplication::setWindowIcon(velmora::ProgramIcon());
  TForm1 form;
  form.ShowWindow();
  application.exec();
  // The printer goes while the print system it was made in is still there.
  SetPrinter(nullptr);
  return 0;
}
