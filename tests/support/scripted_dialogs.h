#pragma once
// A dialog seam for tests: answers come from queues (an empty queue or an
// empty answer is a cancel) and everything shown is recorded.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/printer.h"
#include "platform/dialogs.h"

class ScriptedDialogs : public velmora::DialogSeam {
 public:
  enum class Kind { Message, Error, Confirm, Font, Color, PrinterSetup };
  struct Shown {
    Kind kind;
    std::string caption, text;
  };

  void Message(const std::string& caption, const std::string& text) override;
  void Error(const std::string& caption, const std::string& text) override;
  bool Confirm(const std::string& caption, const std::string& text) override;
  bool ChooseFont(TFontChoice& font) override;
  bool ChooseColor(TColor& color) override;
  bool SetupPrinter(TPrinter& printer) override;

  // Texts of the boxes of one kind, in order.
  std::vector<std::string> Texts(Kind kind) const;

  std::vector<Shown> shown;
  // Runs as each box is shown, while the code that showed it waits.
  std::function<void(const Shown&)> onShow;
  std::deque<std::optional<TFontChoice>> fonts;
  std::deque<std::optional<TColor>> colors;
  // A setup is confirmed as the real dialog's OK does (checked, then applied).
  std::deque<std::optional<TPrinterSetup>> printerSetups;
  std::deque<bool> confirms;  // an empty queue answers No
};
