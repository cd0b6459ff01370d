#pragma once
// Reads PDFs back with poppler's command-line tools (pdfinfo, pdftotext).
#include <string>
#include <vector>

struct PdfWord {
  int page;                       // 1-based
  double xMin, yMin, xMax, yMax;  // points
  std::string text;
};

// The output of a command, or "" when it could not run.
std::string RunCommand(const std::string& command);
int PdfPageCount(const std::string& path);
double PdfPageWidthPoints(const std::string& path);
std::string PdfText(const std::string& path, int page);
std::vector<PdfWord> PdfWords(const std::string& path);

// The spool folder's job files (d*) of a CUPS server that keeps them.
std::vector<std::string> CupsJobFiles();
// Waits up to a few seconds for a job file not in `before` and returns it.
std::string WaitForNewJobFile(const std::vector<std::string>& before);
