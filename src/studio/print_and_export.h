#pragma once
// Export and Print of Velmora Studio: the file or printer asked of the
// user, the print run on the delivery's worker, and what the message bar
// says of it: under way, written, or handed to the printer and when, with
// what the run had to do to the sheets (scaled to fit a printer's paper),
// or what failed and what to do.
//
// Threads: the window's thread; the run is on the delivery's worker.
#include <QCoreApplication>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "compose/print_options.h"
#include "studio/message_bar.h"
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
  // Shows the folder in the desktop's file manager.
  std::function<void(const QUrl& folder)> OpenFolder;
};

// The file dialog, the Print dialog over the system's CUPS, and the
// desktop's file manager (QDesktopServices).
DeliveryAsks SystemAsks();

class PrintAndExport {
  Q_DECLARE_TR_FUNCTIONS(velmora::PrintAndExport)

 public:
  struct Calls {
    // The delivery's message, in place of the last.
    std::function<void(MessageKind kind, const QString& line)> Say;
    std::function<void(const std::string& line)> Tell;  // a warning, for stderr
    // An export written: the line that says where, for the window to show
    // with its Open folder (OpenExportFolder).
    std::function<void(const QString& line)> Exported;
  };
  // pictures must outlive this.
  PrintAndExport(QWidget* window, const PictureReader& pictures, Calls calls, DeliveryAsks asks);
  // A delivery under way is finished first.
  ~PrintAndExport();

  // Asks for the file, from the one suggested, and writes the options'
  // calendar to it.
  void Export(GivenOptions options, const QString& suggested);
  // Shows the folder of the last export in the file manager.
  void OpenExportFolder() const;
  // Asks for the printer and prints the options' calendar on it; paper is
  // the calendar's.
  void Print(GivenOptions options, const std::string& paper);

 private:
  // To the options' file, or to queue (with its pages) when one is named;
  // false when another delivery is still under way.
  bool Deliver(GivenOptions options, const QString& doing, const QString& queue,
               const std::string& pages);
  void Ended(const Delivered& outcome);

  QWidget* window_;
  const PictureReader& pictures_;
  Calls calls_;
  DeliveryAsks asks_;
  std::unique_ptr<Delivery> delivery_;
  QString doing_;
  QString queue_;  // the printer of the delivery under way, or "" for a file
  QString file_;   // the file of the export under way or last written
};

}  // namespace velmora
