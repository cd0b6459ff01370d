/*
 * Export and Print each ask the user through DeliveryAsks and give up quietly when the user
 * cancels. Otherwise they put the chosen file or printer into the options and pass them to
 * Deliver, which starts the single Delivery and puts a progress line on the message bar. When the
 * run ends, the Delivery calls back into Ended. Ended forwards every warning, then reports either
 * the failure, the export written, or the time the sheets went to the printer. doing_, queue_ and
 * file_ carry what the running delivery is from Deliver to Ended. SystemAsks supplies the real
 * dialogs; tests supply others.
 */
#include "studio/print_and_export.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QTime>

#include "output/cups_service.h"
#include "output/document_printer.h"
#include "studio/delivery.h"

namespace velmora {

DeliveryAsks SystemAsks() {
  return {[](QWidget* window, const QString& suggested) {
            return QFileDialog::getSaveFileName(
                window, PrintAndExport::tr("Export"), suggested,
                PrintAndExport::tr("PDF (*.pdf);;PNG images (*.png);;SVG images (*.svg)"), nullptr,
                QFileDialog::DontUseNativeDialog);
          },
          [](QWidget* window, const std::string& paper) -> std::optional<PrintChoice> {
            PrintDialog dialog(
                paper, [] { return SystemCups().List(); }, window);
            // Anything but Accepted, such as Cancel or closing the window, counts as no choice.
            if (dialog.exec() != QDialog::Accepted) return std::nullopt;
            return dialog.Choice();
          },
          [](const QUrl& folder) { QDesktopServices::openUrl(folder); }};
}

PrintAndExport::PrintAndExport(QWidget* window, const PictureReader& pictures, Calls calls,
                               DeliveryAsks asks)
    : window_(window),
      pictures_(pictures),
      calls_(std::move(calls)),
      asks_(std::move(asks)),
      delivery_(std::make_unique<Delivery>([this](const Delivered& outcome) { Ended(outcome); })) {}

PrintAndExport::~PrintAndExport() = default;

void PrintAndExport::Export(GivenOptions options, const QString& suggested) {
  const QString name = asks_.ExportFile(window_, suggested);
  // An empty name means the user cancelled; file_ and the message bar stay as they were.
  if (name.isEmpty()) return;
  options.Set(Opt::Output, name.toStdString());
  // file_ changes only when the run actually starts. A refused export leaves it naming the running
  // or last export, which Ended and OpenExportFolder still rely on.
  if (Deliver(options, tr("Exporting to %1…").arg(name), "", "")) file_ = name;
}

void PrintAndExport::OpenExportFolder() const {
  // Before any export has started there is no folder to show, and nothing happens.
  if (!file_.isEmpty()) asks_.OpenFolder(QUrl::fromLocalFile(QFileInfo(file_).absolutePath()));
}

void PrintAndExport::Print(GivenOptions options, const std::string& paper) {
  const std::optional<PrintChoice> choice = asks_.Print(window_, paper);
  if (!choice) return;
  options.Set(Opt::Printer, choice->Queue);
  // The paper asked of the printer: the calendar is drawn for it.
  options.Set(Opt::Paper, choice->Paper);
  // A single copy leaves the option unset rather than writing "1".
  if (choice->Copies > 1) options.Set(Opt::Copies, std::to_string(choice->Copies));
  const QString queue = QString::fromStdString(choice->Queue);
  // The non-empty queue is what makes Ended report this run as a print rather than an export.
  Deliver(options, tr("Sending to the printer %1…").arg(queue), queue, choice->Pages);
}

bool PrintAndExport::Deliver(GivenOptions options, const QString& doing, const QString& queue,
                             const std::string& pages) {
  // At the photos' own pixels: the preview's are the screen's.
  if (!delivery_->Start(options, pictures_, pages)) {
    calls_.Say(MessageKind::Warning, doing_ + " " + tr("Wait until it is done, then try again."));
    return false;
  }
  doing_ = doing;
  queue_ = queue;
  calls_.Say(MessageKind::Progress, doing);
  return true;
}

void PrintAndExport::Ended(const Delivered& outcome) {
  // Every warning reaches Tell first, whether the run failed, exported or printed.
  for (const std::string& warning : outcome.Warnings) calls_.Tell(warning);
  if (!outcome.Failure.empty()) {
    QString why = QString::fromStdString(outcome.Failure);
    // The reason is set in the middle of a sentence, so "Disk full." becomes "…: Disk full. Fix
    // this, …" rather than ending with two stops.
    if (why.endsWith('.')) why.chop(1);  // the sentence goes on
    calls_.Say(
        MessageKind::Error,
        queue_.isEmpty()
            ? tr("Could not export to %1: %2. Fix this, or export to another file.").arg(file_, why)
            : tr("Could not print on %1: %2. Fix this, check that the printer is on, then "
                 "print again.")
                  .arg(queue_, why));
    return;
  }
  if (queue_.isEmpty()) {
    // Exported is used here rather than Say, so the window can offer Open folder beside the line.
    calls_.Exported(tr("Exported to %1").arg(file_));
    return;
  }
  // Said until the next message: when it went, and what became of the
  // sheets on the way (scaled to the printer's paper).
  QString done =
      tr("Sent to the printer %1 at %2").arg(queue_, QTime::currentTime().toString("HH:mm"));
  // Only the notes about scaling to fit are added, each after a semicolon; for example, "Sent to
  // the printer Office at 14:05; " followed by the note.
  for (const std::string& warning : outcome.Warnings) {
    if (IsScaledToFitNote(warning)) done += "; " + QString::fromStdString(warning);
  }
  calls_.Say(MessageKind::Info, done);
}

}  // namespace velmora
