#pragma once

namespace velmora {

// Start-up of the platform on Qt: fonts, the dialogs, the printer.
// Call once, after the QApplication exists and before any window is made.
void InitializePlatform(const char* executablePath);

}  // namespace velmora
