#include "engine/printer.h"

#include "engine/failure.h"

TPrinter::TPrinter() : canvas_([this] { return GetDeviceCaps(LOGPIXELSY); }) {}

int TPrinter::PrinterIndex() {
  if (index_ < 0) {
    index_ = DefaultIndex();
    IndexChanged();
  }
  return index_;
}

void TPrinter::SetPrinterIndex(int index) {
  if (printing_) throw EPlatformError("Printing in progress");
  const auto count = static_cast<int>(Printers().size());
  if (index < 0 || index >= count) throw EPlatformError("Printer selected is not valid");
  index_ = index;
  IndexChanged();
}

void TPrinter::BeginDoc(const std::string& title) {
  if (printing_) throw EPlatformError("Printing in progress");
  PrinterIndex();
  canvas_.SetBackend(DoBeginDoc(title));
  printing_ = true;
}

void TPrinter::NewPage() {
  if (!printing_) throw EPlatformError("Printer is not currently printing");
  DoNewPage();
}

void TPrinter::EndDoc() {
  if (!printing_) throw EPlatformError("Printer is not currently printing");
  printing_ = false;
  canvas_.SetBackend(nullptr);
  DoEndDoc();
}

void TPrinter::Abort() {
  if (!printing_) return;
  printing_ = false;
  canvas_.SetBackend(nullptr);
  DoAbort();
}

namespace {
std::unique_ptr<TPrinter>& Current() {
  static std::unique_ptr<TPrinter> printer;
  return printer;
}
std::unique_ptr<TPrinter> (*&Factory())() {
  static std::unique_ptr<TPrinter> (*factory)() = nullptr;
  return factory;
}
}  // namespace

TPrinter& Printer() {
  if (!Current()) {
    if (Factory() == nullptr)
      throw EPlatformError("There is no default printer currently selected");
    Current() = Factory()();
  }
  return *Current();
}

void SetPrinter(std::unique_ptr<TPrinter> printer) {
  Current() = std::move(printer);
}

void SetPrinterFactory(std::unique_ptr<TPrinter> (*factory)()) {
  Factory() = factory;
}
