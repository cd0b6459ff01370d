#include "output/faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

#include "engine/style.h"

namespace velmora {

void SubstituteFaces() {
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  for (const Style& style : {WallStyle(), PlannerStyle()}) FallBackForHan(style.Face);
}

void FallBackForHan(const std::string& family) {
  // Noto CJK draws 月 and the radical ⽉ with one glyph, and a PDF's text
  // then reads back as the radical; Droid's glyphs read back as written.
  static const QString kFallback = "Droid Sans Fallback";
  const QString name = QString::fromStdString(family);
  if (name == kFallback || QFont::substitutes(name).contains(kFallback)) return;
  QFont::insertSubstitution(name, kFallback);
}

std::string FaceDrawnFor(const std::string& family) {
  const QString name = QString::fromStdString(family);
  if (QFontDatabase::hasFamily(name) || !QFont::substitutes(name).isEmpty()) return "";
  return QFontInfo(QFont(name)).family().toStdString();
}

std::vector<std::string> TextsWithoutFace(const std::vector<std::string>& texts,
                                          const std::string& family) {
  const QFont font(QString::fromStdString(family));
  std::vector<std::string> missing;
  for (const std::string& text : texts) {
    if (text.empty()) continue;
    // Laid out as it will be drawn: a glyph 0 is one that no face gave.
    QTextLayout layout(QString::fromStdString(text), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool found = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
      for (const quint32 glyph : run.glyphIndexes()) found = found || glyph == 0;
    }
    if (found) missing.push_back(text);
  }
  return missing;
}

bool FaceCanBeEmbedded(const std::string& family, bool bold) {
  QFont font(QString::fromStdString(family));
  font.setBold(bold);
  const QByteArray os2 = QRawFont::fromFont(font).fontTable("OS/2");
  if (os2.size() < 10) return true;  // no licence bits: nothing forbids it
  const auto fsType = static_cast<unsigned>((static_cast<unsigned char>(os2[8]) << 8) |
                                            static_cast<unsigned char>(os2[9]));
  constexpr unsigned kRestricted = 0x0002, kBitmapOnly = 0x0200;
  return (fsType & 0x000F) != kRestricted && (fsType & kBitmapOnly) == 0;
}

}  // namespace velmora
