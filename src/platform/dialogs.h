#pragma once
// Message boxes and the common dialogs. Every one of them goes through a
// DialogSeam: the real one opens Qt dialogs, tests install a scripted one so
// that nothing ever waits for a person.
#include <string>

#include "engine/color.h"

class TPrinter;

// The part of a font that the system uses: face name and size in points.
struct TFontChoice {
  std::string Name = "MS Sans Serif";
  int Size = 8;
};

namespace velmora {

class DialogSeam {
 public:
  virtual ~DialogSeam() = default;
  // Informational box: one OK button, no icon, centred on the screen.
  virtual void Message(const std::string& caption, const std::string& text) = 0;
  // Error box: OK button and the error icon.
  virtual void Error(const std::string& caption, const std::string& text) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool Confirm(const std::string& caption, const std::string& text) = 0;
  // Each returns true when the user confirmed; a confirmed choice replaces
  // the value passed in, a cancel leaves it.
  virtual bool ChooseFont(TFontChoice& font) = 0;
  virtual bool ChooseColor(TColor& color) = 0;
  virtual bool SetupPrinter(TPrinter& printer) = 0;
};

// The seam in force; the Qt one unless a test installed another. A global, as
// the framework's names that open dialogs (ShowMessage, TFontDialog::Execute,
// TPrinterSetupDialog::Execute) take none; only the classic window's
// framework uses it.
DialogSeam& Dialogs();
void SetDialogSeam(DialogSeam* seam);
void SetDefaultDialogSeam(DialogSeam* seam);

}  // namespace velmora

// ShowMessage: an informational box captioned with the application title.
void ShowMessage(const std::string& text);

class TFontDialog {
 public:
  TFontChoice Font;
  bool Execute() { return velmora::Dialogs().ChooseFont(Font); }
};

class TColorDialog {
 public:
  TColor Color = clBlack;
  bool Execute() { return velmora::Dialogs().ChooseColor(Color); }
};

class TPrinterSetupDialog {
 public:
  bool Execute();
};
