/*
 * Checks a printer setup before applying it: paper choices keep the current paper, a file target
 * gets a .pdf extension and must lie in an existing writable folder, and replacing a file is
 * confirmed first.
 */
#include "platform/printer_setup_checks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "engine/staged_file.h"
#include "platform/application.h"
#include "platform/dialogs.h"

namespace velmora {

std::vector<std::string> PaperChoices(TPrinter& printer, int index, const std::string& current) {
  std::vector<std::string> papers = printer.PaperNames(index);
  // A current paper the printer does not list is appended so it stays on offer; an empty one adds
  // nothing.
  if (!current.empty() && std::find(papers.begin(), papers.end(), current) == papers.end()) {
    papers.push_back(current);
  }
  return papers;
}

std::string WithPdfExtension(const std::string& name) {
  const std::string base = name.substr(name.find_last_of('/') + 1);
  // The dot search starts after the name's first character: "/tmp/out" becomes "/tmp/out.pdf",
  // "/tmp/out.ps" and "/tmp/dir/" stay as they are, "/tmp/.out" becomes "/tmp/.out.pdf".
  if (base.empty() || base.find('.', 1) != std::string::npos) return name;
  return name + ".pdf";
}

std::string PdfTargetProblem(const std::string& path) {
  if (path.empty()) return "No PDF file is given";
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    return "\"" + path + "\" is a folder, not a file";
  }
  const std::string folder = FolderOf(path);
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return "The folder \"" + folder + "\" does not exist";
  }
  if (access(folder.c_str(), W_OK | X_OK) != 0) {
    return "The folder \"" + folder + "\" cannot be written to";
  }
  return "";
}

bool AcceptPrinterSetup(TPrinter& printer, TPrinterSetup setup) {
  if (printer.WritesFile(setup.Index)) {
    setup.OutputFile = WithPdfExtension(setup.OutputFile);
    if (const std::string problem = PdfTargetProblem(setup.OutputFile); !problem.empty()) {
      Dialogs().Error(ApplicationTitle(), problem + ".");
      return false;
    }
    // Only a path that differs from the one already set is asked about.
    const bool changed = setup.OutputFile != printer.SetupFor(setup.Index).OutputFile;
    if (changed && access(setup.OutputFile.c_str(), F_OK) == 0 &&
        !Dialogs().Confirm(ApplicationTitle(),
                           "\"" + setup.OutputFile + "\" already exists. Replace it?")) {
      return false;
    }
    setup.Copies = 1;
  }
  // applied stays false when ApplySetup throws; RunHandler then shows the failure.
  bool applied = false;
  RunHandler([&] {
    printer.ApplySetup(setup);
    applied = true;
  });
  return applied;
}

}  // namespace velmora
