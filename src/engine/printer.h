#pragma once
// TPrinter: the current printer, its printable area, its resolution and a
// canvas for print documents. Backends: the system's printers on Qt
// (platform/system_printer.h), the files, queues and screen images of the
// print run (output/document_printer.h), and a recording one for tests
// (tests/support/recording_printer.h).
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas.h"

enum TDeviceCap { LOGPIXELSX, LOGPIXELSY };
enum class TPrinterOrientation { Portrait, Landscape };

// What the printer setup dialog can change.
struct TPrinterSetup {
  int Index = -1;
  std::string PaperName;  // one of PaperNames(Index), or the printer's current paper
  TPrinterOrientation Orientation = TPrinterOrientation::Portrait;
  int Copies = 1;
  bool TwoSided = false;
  std::string OutputFile;  // only for a printer that writes a file
};

class TPrinter {
 public:
  TPrinter();
  virtual ~TPrinter() = default;

  virtual std::vector<std::string> Printers() = 0;
  // The current printer's index; the system's default becomes current when
  // none was chosen. Fails when there is no default printer.
  int PrinterIndex();
  void SetPrinterIndex(int index);

  // The printable area of the current paper and orientation, in dots.
  virtual int PageWidth() = 0;
  virtual int PageHeight() = 0;
  virtual int GetDeviceCaps(TDeviceCap cap) = 0;

  // Settings made on the canvas stay in force across documents.
  TCanvas& Canvas() { return canvas_; }

  // Begins a document; fails with "Printing in progress" while one is open.
  void BeginDoc(const std::string& title);
  void NewPage();
  void EndDoc();
  // Abandons the open document, if any; never fails.
  void Abort();
  bool Printing() const { return printing_; }

  // The papers the printer at index offers.
  virtual std::vector<std::string> PaperNames(int index) = 0;
  // The settings of the printer at index as they stand: for the current
  // printer what was applied, for another one its own defaults.
  virtual TPrinterSetup SetupFor(int index) = 0;
  TPrinterSetup Setup() { return SetupFor(PrinterIndex()); }
  virtual void ApplySetup(const TPrinterSetup& setup) = 0;
  // True when the printer at index writes a file rather than to a device.
  virtual bool WritesFile(int index) = 0;
  // True when the printer at index can print on both sides of the paper.
  virtual bool CanTwoSided(int) { return false; }

 protected:
  virtual int DefaultIndex() = 0;  // fails when there is none
  virtual void IndexChanged() {}
  // Starts the document and returns the backend that draws its pages.
  virtual velmora::CanvasBackend* DoBeginDoc(const std::string& title) = 0;
  virtual void DoNewPage() = 0;
  virtual void DoEndDoc() = 0;
  virtual void DoAbort() = 0;
  int CurrentIndex() const { return index_; }

 private:
  TCanvas canvas_;
  int index_ = -1;
  bool printing_ = false;
};

// The process-wide current printer, by the framework's name: the classic
// window's handlers draw on Printer() with no printer passed to them, as the
// framework's programs do, so it stays a global. Tests install a recording
// one. Nothing else uses it: the other front ends pass their printer in
// (compose/print_job.h).
TPrinter& Printer();
void SetPrinter(std::unique_ptr<TPrinter> printer);
// Installs the factory used the first time Printer() is asked for.
void SetPrinterFactory(std::unique_ptr<TPrinter> (*factory)());
