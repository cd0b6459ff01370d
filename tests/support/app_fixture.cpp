#include "support/app_fixture.h"

#include "app/printer_metrics.h"
#include "app/shared_state.h"
#include "engine/printer.h"

FakeDevice StandardDevice(const std::string& name) {
  return {name, 4800, 6360, 600, 600};
}

void AppFixture::SetUp() {
  folder = std::make_unique<TempFolder>();
  velmora::SetDialogSeam(&dialogs);
  Start();
}

void AppFixture::Start(std::vector<FakeDevice> devices, int defaultIndex) {
  form.reset();
  PrinterMetrics = {};
  YearText.clear();
  CurrentMonth = 0;
  MonthDrawn = false;
  auto printer = std::make_unique<RecordingPrinter>(std::move(devices), defaultIndex);
  printer_ = printer.get();
  SetPrinter(std::move(printer));
  form = std::make_unique<TForm1>();
  // The first preview has been drawn on the real image; from here on the
  // preview is recorded, its drawing state (font, pen) carried over.
  form->Image2->Canvas().SetBackend(&preview_);
  preview_.steps.clear();
}

void AppFixture::TearDown() {
  form.reset();
  SetPrinter(nullptr);
  velmora::SetDialogSeam(nullptr);
  folder.reset();
}

int AppFixture::PreviewRedraws() const {
  return CountKind(preview_.steps, RecordedStep::Fill);
}

const std::vector<std::vector<RecordedStep>>& AppFixture::LastDocument() const {
  static const std::vector<std::vector<RecordedStep>> none;
  return printer_->documents.empty() ? none : printer_->documents.back();
}

std::vector<std::string> AppFixture::Texts(const std::vector<RecordedStep>& page) {
  std::vector<std::string> texts;
  for (const auto& s : page) {
    if (s.kind == RecordedStep::Text) texts.push_back(s.text);
  }
  return texts;
}

int AppFixture::CountKind(const std::vector<RecordedStep>& page, RecordedStep::Kind kind) {
  int n = 0;
  for (const auto& s : page) n += s.kind == kind ? 1 : 0;
  return n;
}
