/*
 * Maps paper names to Qt page layouts from one fixed table: PaperLayout searches it by name,
 * KnownPapers lists it, and PaperName searches it by Qt's size id. When no paper is named, the
 * system locale's measurement system picks Letter or A4.
 */
#include "output/paper.h"

#include <QLocale>
#include <QPageSize>
#include <algorithm>
#include <iterator>

#include "engine/failure.h"

namespace velmora {

namespace {
struct Paper {
  QPageSize::PageSizeId id;
  const char* name;
};
constexpr Paper kPapers[] = {{QPageSize::A3, "A3"},       {QPageSize::A4, "A4"},
                             {QPageSize::A5, "A5"},       {QPageSize::Letter, "Letter"},
                             {QPageSize::Legal, "Legal"}, {QPageSize::Tabloid, "Tabloid"}};
// 6.35 mm is a quarter inch; PaperLayout builds the layout in millimetres, so these values are
// read as such.
constexpr QMarginsF kQuarterInch{6.35, 6.35, 6.35, 6.35};
}  // namespace

namespace {
bool MeasuresInInches() {
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
}
}  // namespace

std::string DefaultPaper() {
  return MeasuresInInches() ? "Letter" : "A4";
}

QPageLayout PaperLayout(const std::string& paper, bool landscape) {
  QPageSize::PageSizeId id = MeasuresInInches() ? QPageSize::Letter : QPageSize::A4;
  if (!paper.empty()) {
    // Names match without regard to case, so "letter" finds Letter. An empty name skips the search
    // and keeps the locale's default.
    const auto found = std::find_if(std::begin(kPapers), std::end(kPapers), [&](const Paper& p) {
      return QString(p.name).compare(QString::fromStdString(paper), Qt::CaseInsensitive) == 0;
    });
    if (found == std::end(kPapers)) throw EPlatformError("Unknown paper \"" + paper + "\"");
    id = found->id;
  }
  return QPageLayout(QPageSize(id), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     kQuarterInch, QPageLayout::Millimeter);
}

std::vector<std::string> KnownPapers() {
  std::vector<std::string> names;
  for (const Paper& p : kPapers) names.push_back(p.name);
  return names;
}

std::string PaperName(const QPageSize& size) {
  for (const Paper& p : kPapers) {
    if (p.id == size.id()) return p.name;
  }
  // A size outside the table is named by Qt's own name for it.
  return size.name().toStdString();
}

}  // namespace velmora
