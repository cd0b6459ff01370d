#pragma once
// A main window on a recording printer with scripted dialogs, in a fresh
// working folder, and the preview's drawing recorded.
#include <gtest/gtest.h>

#include <memory>

#include "app/main_window.h"
#include "support/recording_canvas.h"
#include "support/recording_printer.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

// The printer of most tests: 600 by 600 dots per inch, 4800 by 6360 dots.
FakeDevice StandardDevice(const std::string& name = "Office Laser");

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Installs the printer and builds the window (run by SetUp with one
  // standard device unless a test calls it again first from its body).
  void Start(std::vector<FakeDevice> devices = {StandardDevice()}, int defaultIndex = 0);

  RecordingPrinter& printer() { return *printer_; }
  // Steps drawn on the preview since the window was built (or last cleared).
  std::vector<RecordedStep>& preview() { return preview_.steps; }
  int PreviewRedraws() const;
  // The last document printed, page by page.
  const std::vector<std::vector<RecordedStep>>& LastDocument() const;
  // Texts of one page, in drawing order.
  static std::vector<std::string> Texts(const std::vector<RecordedStep>& page);
  static int CountKind(const std::vector<RecordedStep>& page, RecordedStep::Kind kind);

  std::unique_ptr<TempFolder> folder;
  ScriptedDialogs dialogs;
  std::unique_ptr<TForm1> form;

 private:
  RecordingPrinter* printer_ = nullptr;
  RecordingBackend preview_;
};
