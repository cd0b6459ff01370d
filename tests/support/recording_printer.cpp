#include "support/recording_printer.h"

#include "engine/failure.h"

RecordingPrinter::RecordingPrinter(std::vector<FakeDevice> devs, int defaultIndex)
    : devices(std::move(devs)), defaultIndex_(defaultIndex) {
  setup_.PaperName = "A4";
}

void RecordingPrinter::FailAt(Call call, const std::string& message, int after) {
  failCall_ = call, failMessage_ = message, failAfter_ = after;
}

void RecordingPrinter::MaybeFail(Call call) {
  if (call != failCall_) return;
  if (failAfter_-- > 0) return;
  failCall_ = Call::None;
  throw EPlatformError(failMessage_);
}

const FakeDevice& RecordingPrinter::Device() {
  return devices.at(static_cast<std::size_t>(PrinterIndex()));
}

std::vector<std::string> RecordingPrinter::Printers() {
  MaybeFail(Call::Printers);
  std::vector<std::string> names;
  for (const auto& d : devices) names.push_back(d.Name);
  return names;
}

int RecordingPrinter::DefaultIndex() {
  if (defaultIndex_ < 0) throw EPlatformError("There is no default printer currently selected");
  return defaultIndex_;
}

int RecordingPrinter::PageWidth() {
  MaybeFail(Call::PageWidth);
  return Landscape() ? Device().PageHeight : Device().PageWidth;
}

int RecordingPrinter::PageHeight() {
  MaybeFail(Call::PageHeight);
  return Landscape() ? Device().PageWidth : Device().PageHeight;
}

int RecordingPrinter::GetDeviceCaps(TDeviceCap cap) {
  MaybeFail(cap == LOGPIXELSX ? Call::DpiX : Call::DpiY);
  if (devices.empty()) return 0;
  const FakeDevice& d = Device();
  return cap == LOGPIXELSX ? d.DpiX : d.DpiY;
}

TPrinterSetup RecordingPrinter::SetupFor(int index) {
  TPrinterSetup setup = setup_;
  setup.Index = index;
  return setup;
}

void RecordingPrinter::ApplySetup(const TPrinterSetup& setup) {
  setup_ = setup;
  if (setup.Index >= 0) SetPrinterIndex(setup.Index);
}

velmora::CanvasBackend* RecordingPrinter::DoBeginDoc(const std::string& title) {
  MaybeFail(Call::BeginDoc);
  titles.push_back(title);
  open.clear();
  page_.steps.clear();
  return &page_;
}

void RecordingPrinter::DoNewPage() {
  MaybeFail(Call::NewPage);
  open.push_back(page_.steps);
  page_.steps.clear();
}

void RecordingPrinter::DoEndDoc() {
  open.push_back(page_.steps);
  page_.steps.clear();
  MaybeFail(Call::EndDoc);
  documents.push_back(open);
  open.clear();
}

void RecordingPrinter::DoAbort() {
  ++aborted;
  open.clear();
  page_.steps.clear();
}
