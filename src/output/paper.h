#pragma once
// Paper for the built-in PDF printer and the command line's files: A3, A4,
// A5, Letter, Legal and Tabloid, with a quarter-inch margin on every side
// like an ordinary printer (the page is Qt's).
#include <QPageLayout>
#include <string>
#include <vector>

namespace velmora {

// A page of the given paper (its name, in any case; empty for the locale's
// own: Letter where it measures in inches, A4 elsewhere). Fails for an
// unknown paper.
QPageLayout PaperLayout(const std::string& paper, bool landscape);

// The paper PaperLayout takes when none is given: "Letter" where the
// system's locale measures in inches, "A4" elsewhere.
std::string DefaultPaper();

// The papers PaperLayout knows, by name.
std::vector<std::string> KnownPapers();

// The name of a paper: its short name when PaperLayout knows it, otherwise
// the name Qt gives it.
std::string PaperName(const QPageSize& size);

}  // namespace velmora
