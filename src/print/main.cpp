// velmora-print: the window's calendars for any year, from the command line,
// on the same drawing of sheets. Needs no display: Qt runs offscreen. This
// file only reads the options; compose/ makes the calendar of them.
#include <QCommandLineParser>
#include <QDate>
#include <QGuiApplication>
#include <cstdio>
#include <vector>

#include "compose/command_line.h"
#include "compose/option_values.h"
#include "compose/print_job.h"
#include "compose/print_options.h"
#include "output/faces.h"
#include "output/locale_names.h"

namespace {

constexpr int kUsage = 2;
constexpr int kFailed = 1;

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

int Stop(int code, const std::string& message) {
  Warn(message);
  return code;
}

// Prints the job; returns its exit code.
int Print(const velmora::GivenOptions& given) {
  try {
    velmora::RunPrintJob(given, QDate::currentDate().year(), velmora::UserTimeLocale(), Warn);
  } catch (const velmora::UsageError& failure) {
    return Stop(kUsage, failure.what());
  } catch (const std::exception& failure) {
    return Stop(kFailed, failure.what());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Nothing is shown: the drawing needs fonts, not a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietMessages);
  QCoreApplication::setApplicationName("velmora-print");
  QCoreApplication::setApplicationVersion(VELMORA_VERSION);
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (arguments.isEmpty()) arguments << "velmora-print";

  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Prints the calendars of Velmora for any year: a year on one sheet or a month per sheet, "
      "into a PDF, PNG or SVG file or on a CUPS printer.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const std::vector<QCommandLineOption> options = velmora::ParserOptions();
  for (const QCommandLineOption& option : options) parser.addOption(option);
  if (!parser.parse(arguments)) {
    QString error = parser.errorText();
    if (error.endsWith('.')) error.chop(1);
    return Stop(kUsage, error.toStdString() + "; see velmora-print --help");
  }
  if (parser.isSet(help)) {
    // Asked before there is an application, Qt names no program.
    const QString text = parser.helpText().replace("<executable_name>", "velmora-print");
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("velmora-print %s\n", VELMORA_VERSION);
    return 0;
  }
  if (!parser.positionalArguments().isEmpty()) {
    return Stop(kUsage, "unexpected \"" + parser.positionalArguments().first().toStdString() +
                            "\"; see velmora-print --help");
  }

  QGuiApplication application(argc, argv);
  velmora::SubstituteFaces();
  return Print(velmora::Given(parser, options));
}
