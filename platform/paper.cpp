#include "paper.h"

#include <QLocale>
#include <QPageSize>
#include <algorithm>
#include <iterator>

#include "failure.h"

namespace {
constexpr QPageSize::PageSizeId kPapers[] = {QPageSize::A3,    QPageSize::A4,
                                             QPageSize::A5,    QPageSize::Letter,
                                             QPageSize::Legal, QPageSize::Tabloid};
constexpr QMarginsF kQuarterInch{6.35, 6.35, 6.35, 6.35};
}  // namespace

QPageLayout PaperLayout(const std::string& paper, bool landscape) {
  QPageSize::PageSizeId id = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                                 ? QPageSize::Letter
                                 : QPageSize::A4;
  if (!paper.empty()) {
    const auto found = std::find_if(std::begin(kPapers), std::end(kPapers), [&](auto p) {
      return QPageSize(p).name().compare(QString::fromStdString(paper), Qt::CaseInsensitive) == 0;
    });
    if (found == std::end(kPapers)) throw EPlatformError("Unknown paper \"" + paper + "\"");
    id = *found;
  }
  return QPageLayout(QPageSize(id), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     kQuarterInch, QPageLayout::Millimeter);
}

std::vector<std::string> KnownPapers() {
  std::vector<std::string> names;
  for (const auto id : kPapers) names.push_back(QPageSize(id).name().toStdString());
  return names;
}
