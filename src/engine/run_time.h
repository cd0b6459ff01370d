#pragma once
// Small run-time helpers shared by every subsystem. No Qt, no window.
#include <cstdint>
#include <string>

// Removes every leading and trailing character whose code is 0 to 32.
std::string Trim(const std::string& text);

// Plain decimal text of an integer: no grouping, no leading zeros.
std::string IntToStr(std::int32_t value);

// True when something other than a folder exists under that name (a FIFO or
// a device counts, so that reading it can say why it is refused).
bool FileExists(const std::string& path);

namespace velmora {

// The text of an error box: the message with a full stop appended when the
// message is not empty and its last character's code is above that of '.'.
std::string ErrorBoxText(const std::string& message);

// The application title from the executable's path: the file name without its
// folder, cut at its first full stop, its first character unchanged and every
// further character in lower case.
std::string TitleFromExecutablePath(const std::string& path);

// Maps a drive-letter file name onto this system: "c:/name" (the root of drive
// C) is name in the home folder, "c:name" (the current folder of drive C) is
// name in the working folder. Other names are returned unchanged.
std::string MapDrivePath(const std::string& name, const std::string& home,
                         const std::string& workingFolder);

// The user's home folder and the working folder.
std::string HomeFolder();
std::string WorkingFolder();

}  // namespace velmora
