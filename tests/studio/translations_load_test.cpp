// The Studio's translations as main installs them: the built .qm files for
// the locale's first language that has them, with Qt's own of it, and none
// where English comes first or no language is shipped.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "studio/translations.h"

namespace {

struct LoadCase {
  const char* name;
  const char* locale;
  const char* language;  // installed; "" for none
  const char* file;      // the Studio's "&File" in it
  const char* cancel;    // Qt's own "Cancel" in it
};

class Loaded : public ::testing::TestWithParam<LoadCase> {
 protected:
  void TearDown() override {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }
};

TEST_P(Loaded, InstallsTheLocalesLanguage) {
  const LoadCase& c = GetParam();
  const QString language =
      velmora::InstallTranslations(*qApp, QLocale(c.locale), VELMORA_STUDIO_TRANSLATIONS,
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  EXPECT_EQ(language.toStdString(), c.language);
  EXPECT_EQ(QCoreApplication::translate("velmora::StudioWindow", "&File").toStdString(), c.file);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.cancel);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, Loaded,
    ::testing::Values(LoadCase{"German", "de_DE", "de", "&Datei", "Abbrechen"},
                      LoadCase{"Austrian", "de_AT", "de", "&Datei", "Abbrechen"},
                      LoadCase{"French", "fr_CA", "fr", "&Fichier", "Annuler"},
                      LoadCase{"Spanish", "es_MX", "es", "&Archivo", "Cancelar"},
                      LoadCase{"Japanese", "ja_JP", "ja", "ファイル(&F)", "キャンセル"},
                      LoadCase{"English", "en_GB", "", "&File", "Cancel"},
                      LoadCase{"NotShipped", "it_IT", "", "&File", "Cancel"},
                      LoadCase{"C", "C", "", "&File", "Cancel"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
