// Velmora Studio: the calendars of velmora-print in a window that shows the
// real sheets while they are being made. It takes velmora-print's options,
// and without any opens on the settings of the last time (a wall calendar the
// first time).
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

#include "compose/command_line.h"
#include "compose/option_values.h"
#include "output/program_icon.h"
#include "studio/studio_settings.h"
#include "studio/studio_style.h"
#include "studio/studio_window.h"
#include "studio/translations.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const velmora::ReadLine line = velmora::ReadCommandLine(
      {"velmora-studio",
       "Velmora Studio makes calendars in a window: the settings beside the real sheets, "
       "exported to PDF, PNG or SVG or printed on a CUPS printer. It takes the options of "
       "velmora-print, and opens with them.",
       VELMORA_VERSION, true, false, ".velmora", velmora::ValuesOf},
      arguments);
  if (line.Exit) return *line.Exit;

  // Qt's own options (-style) must not take velmora-print's (--style).
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  QApplication::setOrganizationName("Tarnwick");
  QApplication::setApplicationName("velmora-studio");
  QApplication::setApplicationVersion(VELMORA_VERSION);
  QApplication::setDesktopFileName("example.tarnwick.velmora-studio");
  QApplication::setWindowIcon(velmora::ProgramIcon());
  velmora::InstallTranslations(application, QLocale::system(), velmora::StudioTranslationsFolder(),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  QApplication::setStyle(new velmora::StudioStyle);
  velmora::GivenOptions given = line.Options;
  std::vector<std::string> notTaken;
  const bool firstStart = arguments.size() <= 1 && !QSettings().contains("options");
  if (firstStart) {
    // A first start shows what the Studio is for: a wall calendar.
    given.Set(velmora::Opt::Style, "wall");
  } else if (arguments.size() <= 1) {
    std::vector<std::string> words;
    for (const QString& word : QSettings().value("options").toStringList()) {
      words.push_back(word.toStdString());
    }
    velmora::Remembered remembered = velmora::ReadRemembered(words);
    given = std::move(remembered.Options);
    notTaken = std::move(remembered.NotTaken);
  }
  // A calendar file: on the command line, or as --calendar.
  std::string calendar =
      line.Files.empty() ? given.Value(velmora::Opt::Calendar) : line.Files.back();
  given.Clear(velmora::Opt::Calendar);
  velmora::StudioWindow window(given, notTaken, calendar, firstStart);
  window.show();
  return application.exec();
}
