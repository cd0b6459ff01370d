#pragma once
// The application object: its title, the running of event handlers and the
// display of the failures that end them.
#include <exception>
#include <functional>
#include <string>

// The caption of every message box: see TitleFromExecutablePath.
std::string ApplicationTitle();
void SetApplicationTitleFrom(const std::string& executablePath);

// Shows a failure in an error box captioned with the application title.
void ShowException(const std::exception& failure);

// Runs an event handler; a failure ends it and is shown, the program goes on.
void RunHandler(const std::function<void()>& handler);

// The screen's vertical dots per inch, read once at start-up.
int ScreenPixelsPerInch();
