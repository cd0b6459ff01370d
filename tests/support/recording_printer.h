#pragma once
// A printer for tests: pretend devices with fixed metrics, every page's
// drawing steps kept, and a failure that can be injected at a chosen call.
#include <string>
#include <vector>

#include "engine/printer.h"
#include "support/recording_canvas.h"

struct FakeDevice {
  std::string Name;
  int PageWidth = 4800, PageHeight = 6360;  // portrait, in dots
  int DpiX = 600, DpiY = 600;
};

class RecordingPrinter : public TPrinter {
 public:
  enum class Call { None, Printers, PageWidth, PageHeight, DpiX, DpiY, BeginDoc, NewPage, EndDoc };

  // defaultIndex < 0: the system has no default printer.
  RecordingPrinter(std::vector<FakeDevice> devices, int defaultIndex);

  // The next calls of that kind succeed `after` times, then fail with message.
  void FailAt(Call call, const std::string& message, int after = 0);

  std::vector<std::string> Printers() override;
  int PageWidth() override;
  int PageHeight() override;
  int GetDeviceCaps(TDeviceCap cap) override;
  std::vector<std::string> PaperNames(int) override { return {"A4"}; }
  TPrinterSetup SetupFor(int index) override;
  void ApplySetup(const TPrinterSetup& setup) override;
  bool WritesFile(int) override { return false; }

  std::vector<FakeDevice> devices;
  // Finished documents, each a list of pages of steps; the open one is `open`.
  std::vector<std::vector<std::vector<RecordedStep>>> documents;
  std::vector<std::vector<RecordedStep>> open;
  int aborted = 0;
  std::vector<std::string> titles;  // of every document begun

 protected:
  int DefaultIndex() override;
  velmora::CanvasBackend* DoBeginDoc(const std::string& title) override;
  void DoNewPage() override;
  void DoEndDoc() override;
  void DoAbort() override;

 private:
  void MaybeFail(Call call);
  const FakeDevice& Device();
  bool Landscape() const { return setup_.Orientation == TPrinterOrientation::Landscape; }

  int defaultIndex_;
  TPrinterSetup setup_;
  RecordingBackend page_;
  Call failCall_ = Call::None;
  std::string failMessage_;
  int failAfter_ = 0;
};
