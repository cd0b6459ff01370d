#pragma once
// The calendar as a file (*.velmora): a UTF-8 JSON object whose keys are
// velmora-print's long option names. A value is a string, true for a
// switch, or an array of strings for an option that repeats:
//   {"year": "2027", "style": "wall", "holidays": ["se.ics"], "week-numbers": true}
// Paths are relative to the file's folder. A file may come from anyone: the
// paths it names outside its folder are listed, for the user to agree to
// before they are read. Keys this version does not know
// are told and passed over, so that a newer file opens in an older version.
//
// Threads: any thread; the files are passed in.
#include <string>
#include <vector>

#include "compose/print_options.h"
#include "engine/file_calls.h"

namespace velmora {

struct CalendarFile {
  GivenOptions Options;               // paths made absolute
  std::vector<std::string> Warnings;  // a line each: the keys passed over
  // The paths it names outside its own folder (links followed), each once.
  std::vector<std::string> Outside;
};

// The options without every value that names one of the paths.
GivenOptions WithoutPaths(const GivenOptions& options, const std::vector<std::string>& paths);

// Reads the file. A file that cannot be read, that is not JSON, or whose
// value for a key is of the wrong kind fails (not a usage error) naming the
// file, the line and the key.
CalendarFile ReadCalendarFile(const std::string& path);

// Writes the options as a calendar file: staged and renamed into place, so
// that a failed write leaves the old file whole. Paths inside the file's
// folder are written relative to it. Output, printer and copies are the
// print's, not the calendar's, and are left out.
void WriteCalendarFile(const std::string& path, const GivenOptions& options,
                       FileCalls& files = SystemFiles());

// The options of a --calendar file, with every option given beside it
// replacing the file's value of that option; options without --calendar as
// they are. Warnings of the file go to warnings. A file that names paths
// outside its folder, still used after the options beside it, is a
// UsageError naming them, unless --calendar-trust is given.
GivenOptions WithCalendarFile(const GivenOptions& given, std::vector<std::string>& warnings);

}  // namespace velmora
