#pragma once
// The dialogs of the running program, on Qt.
#include "platform/dialogs.h"

namespace velmora {

class QtDialogSeam : public DialogSeam {
 public:
  void Message(const std::string& caption, const std::string& text) override;
  void Error(const std::string& caption, const std::string& text) override;
  bool Confirm(const std::string& caption, const std::string& text) override;
  bool ChooseFont(TFontChoice& font) override;
  bool ChooseColor(TColor& color) override;
  bool SetupPrinter(TPrinter& printer) override;
};

}  // namespace velmora
