/*
 * Installs on the application the Studio's translator, and Qt's of the same language when it
 * loads, for the first of the locale's UI languages that has a Studio file, and finds the folder
 * those files live in.
 */
#include "studio/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

namespace velmora {

QString StudioTranslationsFolder() {
  const QDir programs(QCoreApplication::applicationDirPath());
  // The build writes the .qm files beside the program; an install has none there.
  if (QFileInfo(programs.filePath("translations")).isDir()) {
    return programs.filePath("translations");
  }
  return QDir::cleanPath(programs.filePath(VELMORA_INSTALLED_TRANSLATIONS));
}

QString InstallTranslations(QCoreApplication& application, const QLocale& locale,
                            const QString& studioFolder, const QString& qtFolder) {
  for (QString language : locale.uiLanguages()) {
    language.replace('-', '_');
    // English or C ends the search, so "en_US" listed before "de" stays English.
    if (language == "C" || language.startsWith("en")) return {};
    auto* studio = new QTranslator(&application);
    // "de_DE" finds velmora-studio_de.qm too.
    if (!studio->load("velmora-studio_" + language, studioFolder)) {
      delete studio;
      continue;
    }
    application.installTranslator(studio);
    auto* qt = new QTranslator(&application);
    if (qt->load("qtbase_" + language, qtFolder)) {
      application.installTranslator(qt);
    } else {
      delete qt;
    }
    // Prefers the language the loaded file records, else the searched name, such as "de_DE".
    return studio->language().isEmpty() ? language : studio->language();
  }
  return {};
}

}  // namespace velmora
