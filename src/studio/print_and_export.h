#pragma once
// Export and Print of Velmora Studio: the file or printer asked of the
// user, the print run on the delivery's worker, and what the status line
// says of it: under way, written, or handed to the printer and when, with
// what the run had to do to the sheets (scaled to fit a printer's paper).
//
// Threads: the window's thread; the run is on the delivery's worker.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "compose/print_options.h"
#include "studio/print_dialog.h"

class QWidget;

namespace velmora {

class Delivery;
class PictureReader;
struct Delivered;

// What the user is asked; tests script them.
struct DeliveryAsks {
  // The file to export to, from the name suggested; "" when cancelled.
  std::function<QString(QWidget* window, const QString& suggested)> ExportFile;
  // The printer and its paper (the calendar's first), copies and pages;
  // none when cancelled. The printers are listed off the window's thread.
  std::function<std::optional<PrintChoice>(QWidget* window, const std::string& paper)> Print;
};

// The file dialog and the Print dialog over the system's CUPS.
DeliveryAsks SystemAsks();

class PrintAndExport {
 public:
  struct Calls {
    std::function<void(const QString& line, int ms)> Status;  // 0 ms: until the next
    std::function<void(const std::string& line)> Tell;        // a warning, for stderr
  };
  // pictures must outlive this.
  PrintAndExport(QWidget* window, const PictureReader& pictures, Calls calls, DeliveryAsks asks);
  // A delivery under way is finished first.
  ~PrintAndExport();

  // Asks for the file and writes the options' calendar to it.
  void Export(GivenOptions options, int year);
  // Asks for the printer and prints the options' calendar on it; paper is
  // the calendar's.
  void Print(GivenOptions options, const std::string& paper);
  // What the status line says while a delivery runs; "" when none does.
  QString Doing() const;

 private:
  // To the options' file, or to queue (with its pages) when one is named.
  void Deliver(GivenOptions options, const QString& doing, const QString& queue,
               const std::string& pages);
  void Ended(const Delivered& outcome);

  QWidget* window_;
  const PictureReader& pictures_;
  Calls calls_;
  DeliveryAsks asks_;
  std::unique_ptr<Delivery> delivery_;
  QString doing_;
  QString queue_;  // the printer of the delivery under way, or "" for a file
};

}  // namespace velmora
