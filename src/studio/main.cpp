// Velmora Studio: the calendars of velmora-print in a window that shows the
// real sheets while they are being made. It takes velmora-print's options.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QSettings>
#include <cstdio>

#include "compose/command_line.h"
#include "output/faces.h"
#include "studio/studio_window.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (arguments.isEmpty()) arguments << "velmora-studio";
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Velmora Studio makes calendars in a window: the settings beside the real sheets, "
      "exported to PDF, PNG or SVG or printed on a CUPS printer. It takes the options of "
      "velmora-print, and opens with them.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const std::vector<QCommandLineOption> options = velmora::ParserOptions();
  for (const QCommandLineOption& option : options) parser.addOption(option);
  if (!parser.parse(arguments)) {
    std::fprintf(stderr, "velmora-studio: %s\n", parser.errorText().toLocal8Bit().constData());
    return 2;
  }
  if (parser.isSet(help)) {
    // Asked before there is an application, Qt names no program.
    const QString text = parser.helpText().replace("<executable_name>", "velmora-studio");
    std::fputs(text.toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("velmora-studio %s\n", VELMORA_VERSION);
    return 0;
  }

  // Qt's own options (-style) must not take velmora-print's (--style).
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  QApplication::setOrganizationName("Tarnwick");
  QApplication::setApplicationName("velmora-studio");
  QApplication::setApplicationVersion(VELMORA_VERSION);
  QApplication::setDesktopFileName("example.tarnwick.velmora-studio");
  QApplication::setWindowIcon(QIcon::fromTheme("velmora-studio"));
  velmora::SubstituteFaces();
  velmora::GivenOptions given = velmora::Given(parser, options);
  // Without options, the settings of the last time.
  if (arguments.size() == 1) {
    QCommandLineParser remembered;
    for (const QCommandLineOption& option : options) remembered.addOption(option);
    if (remembered.parse(QStringList("velmora-studio") +
                         QSettings().value("options").toStringList())) {
      given = velmora::Given(remembered, options);
    }
  }
  velmora::StudioWindow window(given);
  window.show();
  return application.exec();
}
