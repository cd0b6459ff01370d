// velmora-print: the window's calendars for any year, from the command line,
// on the same drawing of sheets. Needs no display: Qt runs offscreen. This
// file only reads the options; compose/ makes the calendar of them.
#include <QDate>
#include <QGuiApplication>
#include <cstdio>

#include "compose/command_line.h"
#include "compose/option_values.h"
#include "compose/preflight.h"
#include "compose/print_job.h"
#include "compose/region_holidays.h"
#include "output/faces.h"
#include "output/locale_names.h"
#include "output/picture.h"

namespace {

constexpr int kUsage = 2;
constexpr int kFailed = 1;
constexpr int kRefused = 3;  // --check: a shop would refuse the file

// Qt's notes on the way (a missing runtime folder and the like) are not the
// user's business; its errors still go to stderr.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "velmora-print: %s\n", message.toLocal8Bit().constData());
  }
}

void Warn(const std::string& message) {
  std::fprintf(stderr, "velmora-print: %s\n", message.c_str());
}

// The year when --year is not given, as the Studio opens on it too.
int ThisYear() {
  const QDate today = QDate::currentDate();
  return velmora::DefaultYear(today.year(), today.month());
}

int Stop(int code, const std::string& message) {
  Warn(message);
  return code;
}

// Prints the job, or the list asked for; returns its exit code.
int Print(const velmora::GivenOptions& given) {
  try {
    if (const auto listing = velmora::ListingFor(given, ThisYear())) {
      std::fputs(listing->Text.c_str(), stdout);
      for (const std::string& note : listing->Notes) Warn(note);
      return 0;
    }
    velmora::PrintFromOptions(given, {ThisYear(), velmora::UserTimeLocale(), Warn});
  } catch (const velmora::UsageError& failure) {
    return Stop(kUsage, failure.what());
  } catch (const std::exception& failure) {
    return Stop(kFailed, failure.what());
  }
  return 0;
}

// Says what a shop would refuse and question, writing nothing; returns the
// exit code.
int Check(const velmora::GivenOptions& given) {
  velmora::PreflightReport report;
  try {
    report = velmora::Preflight(given, {ThisYear(), velmora::UserTimeLocale(), Warn});
  } catch (const velmora::UsageError& failure) {
    return Stop(kUsage, failure.what());
  } catch (const std::exception& failure) {
    return Stop(kFailed, failure.what());
  }
  for (const std::string& line : report.Refused) std::printf("refused: %s\n", line.c_str());
  for (const std::string& line : report.Questioned) std::printf("question: %s\n", line.c_str());
  // What the calendar itself does not show: told, whatever the shop says.
  for (const auto& untold : report.Untold) std::printf("%s\n", untold.Line.c_str());
  if (!report.Refused.empty()) {
    std::printf("A print shop would refuse this file.\n");
    return kRefused;
  }
  std::printf(report.Questioned.empty() ? "Nothing a print shop would question.\n"
                                        : "Nothing a print shop would refuse.\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  velmora::KeepPictureBuffers();
  // Nothing is shown: the drawing needs fonts, not a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietMessages);
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const velmora::ReadLine line = velmora::ReadCommandLine(
      {"velmora-print",
       "Prints the calendars of Velmora for any year: a year on one sheet or a month per sheet, "
       "into a PDF, PNG or SVG file or on a CUPS printer.",
       VELMORA_VERSION, true, false, nullptr, velmora::ValuesOf},
      arguments);
  if (line.Exit) return *line.Exit;

  QGuiApplication application(argc, argv);
  velmora::SubstituteFaces();
  return line.Options.Has(velmora::Opt::Check) ? Check(line.Options) : Print(line.Options);
}
