#pragma once
#include <functional>

namespace velmora {

// Start-up of the platform on Qt: fonts, the dialogs, the printer.
// Call once, after the QApplication exists and before any window is made.
void InitializePlatform(const char* executablePath);

// Runs work on a thread of its own while the windows go on painting; user
// input waits until it is done. Its failure is passed on.
void WaitPainting(const std::function<void()>& work);

}  // namespace velmora
