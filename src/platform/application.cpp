/*
 * Keeps the application title in a function-local static, first "velmora", later taken from the
 * executable path, and shows a std::exception thrown by a handler in an error box with that
 * caption.
 */
#include "platform/application.h"

#include "engine/run_time.h"
#include "platform/dialogs.h"

namespace {
std::string& Title() {
  static std::string title = "velmora";
  return title;
}
}  // namespace

std::string ApplicationTitle() {
  return Title();
}

void SetApplicationTitleFrom(const std::string& executablePath) {
  const std::string title = velmora::TitleFromExecutablePath(executablePath);
  // Started with no name at all, the program still has a caption.
  Title() = title.empty() ? "velmora" : title;
}

void ShowException(const std::exception& failure) {
  velmora::Dialogs().Error(ApplicationTitle(), velmora::ErrorBoxText(failure.what()));
}

void RunHandler(const std::function<void()>& handler) {
  // An empty std::function is skipped rather than called.
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& failure) {
    ShowException(failure);
  }
}
