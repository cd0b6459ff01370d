/*
 * Stands in for the program's dialogs in tests. Every call first appends a Shown record to shown,
 * then answers from the matching queue, and Texts reads those records back by kind. Message, Error
 * and Confirm also hand the new record to onShow before returning, but the three chooser calls do
 * not.
 */
#include "support/scripted_dialogs.h"

#include "platform/printer_setup_checks.h"

namespace {
template <typename T>
std::optional<T> Next(std::deque<std::optional<T>>& queue) {
  // An exhausted queue yields nullopt, the same as a queued cancel, so a test need not queue an
  // answer for every dialog.
  if (queue.empty()) return std::nullopt;
  auto answer = queue.front();
  queue.pop_front();
  return answer;
}
}  // namespace

void ScriptedDialogs::Message(const std::string& caption, const std::string& text) {
  shown.push_back({Kind::Message, caption, text});
  if (onShow) onShow(shown.back());
}

void ScriptedDialogs::Error(const std::string& caption, const std::string& text) {
  shown.push_back({Kind::Error, caption, text});
  if (onShow) onShow(shown.back());
}

bool ScriptedDialogs::ChooseFont(TFontChoice& font) {
  // Records the font name passed in, before any answer overwrites it.
  shown.push_back({Kind::Font, "", font.Name});
  const auto answer = Next(fonts);
  if (answer) font = *answer;
  return answer.has_value();
}

bool ScriptedDialogs::ChooseColor(TColor& color) {
  shown.push_back({Kind::Color, "", ""});
  const auto answer = Next(colors);
  if (answer) color = *answer;
  return answer.has_value();
}

bool ScriptedDialogs::SetupPrinter(TPrinter& printer) {
  shown.push_back({Kind::PrinterSetup, "", ""});
  const auto answer = Next(printerSetups);
  // A cancel short-circuits here: AcceptPrinterSetup is never reached and printer is not passed
  // on. Otherwise the result is whatever that check returns.
  return answer && velmora::AcceptPrinterSetup(printer, *answer);
}

bool ScriptedDialogs::Confirm(const std::string& caption, const std::string& text) {
  shown.push_back({Kind::Confirm, caption, text});
  if (onShow) onShow(shown.back());
  if (confirms.empty()) return false;
  const bool yes = confirms.front();
  confirms.pop_front();
  return yes;
}

std::vector<std::string> ScriptedDialogs::Texts(Kind kind) const {
  std::vector<std::string> texts;
  for (const auto& s : shown) {
    if (s.kind == kind) texts.push_back(s.text);
  }
  return texts;
}
