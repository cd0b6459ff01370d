#include "support/pdf_reader.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>

std::string RunCommand(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
    pclose(pipe);
  }
  return out;
}

int PdfPageCount(const std::string& path) {
  std::smatch m;
  const std::string info = RunCommand("pdfinfo '" + path + "' 2>/dev/null");
  return std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(m[1]) : -1;
}

double PdfPageWidthPoints(const std::string& path) {
  std::smatch m;
  const std::string info = RunCommand("pdfinfo '" + path + "' 2>/dev/null");
  return std::regex_search(info, m, std::regex(R"(Page size:\s+([\d.]+) x)")) ? std::stod(m[1])
                                                                              : -1;
}

std::string PdfText(const std::string& path, int page) {
  const std::string p = std::to_string(page);
  return RunCommand("pdftotext -layout -f " + p + " -l " + p + " '" + path + "' - 2>/dev/null");
}

std::vector<PdfWord> PdfWords(const std::string& path) {
  const std::string html = RunCommand("pdftotext -bbox '" + path + "' - 2>/dev/null");
  std::vector<PdfWord> words;
  int page = 0;
  std::istringstream lines(html);
  std::string line;
  const std::regex word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  while (std::getline(lines, line)) {
    if (line.find("<page ") != std::string::npos) ++page;
    std::smatch m;
    if (std::regex_search(line, m, word)) {
      words.push_back(
          {page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
  }
  return words;
}

std::vector<std::string> CupsJobFiles() {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/var/spool/cups", error)) {
    const std::string name = entry.path().filename().string();
    if (!name.empty() && name[0] == 'd') files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string WaitForNewJobFile(const std::vector<std::string>& before) {
  for (int i = 0; i < 100; ++i) {
    for (const auto& file : CupsJobFiles()) {
      if (std::find(before.begin(), before.end(), file) == before.end()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return file;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return "";
}
