#pragma once
// The Studio in the desktop's language: its own words (translations/*.ts,
// built to velmora-studio_LANG.qm) and Qt's (qtbase_LANG.qm, for the file
// dialogs and the message boxes' buttons), chosen by the locale's languages
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG; a C library locale that was
// never generated still names its language). The classic window and
// velmora-print stay English: only the Studio's main installs them.
//
// Threads: the window's thread, before the first window is made.
#include <QLocale>
#include <QString>

class QCoreApplication;

namespace velmora {

// The folder of the Studio's .qm files: beside the program in the build
// tree, PREFIX/share/velmora/translations when installed.
QString StudioTranslationsFolder();

// Installs on application the translations of locale's first language that
// has them, from studioFolder, with Qt's own of that language from qtFolder.
// English, the words' own language, stops the search. Each file is mapped,
// not read, so that start-up stays cheap. Returns the language installed
// ("de"), or empty when the Studio stays English.
QString InstallTranslations(QCoreApplication& application, const QLocale& locale,
                            const QString& studioFolder, const QString& qtFolder);

}  // namespace velmora
