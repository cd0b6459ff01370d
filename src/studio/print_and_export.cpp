#include "studio/print_and_export.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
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

QString PrintAndExport::Doing() const {
  return delivery_->Busy() ? doing_ : QString();
}

void PrintAndExport::Export(GivenOptions options, const QString& suggested) {
  const QString name = asks_.ExportFile(window_, suggested);
  if (name.isEmpty()) return;
  options.Set(Opt::Output, name.toStdString());
  if (Deliver(options, tr("Exporting to %1…").arg(name), "", "")) file_ = name;
}

void PrintAndExport::OpenExportFolder() const {
  if (!file_.isEmpty()) asks_.OpenFolder(QUrl::fromLocalFile(QFileInfo(file_).absolutePath()));
}

void PrintAndExport::Print(GivenOptions options, const std::string& paper) {
  const std::optional<PrintChoice> choice = asks_.Print(window_, paper);
  if (!choice) return;
  options.Set(Opt::Printer, choice->Queue);
  // The paper asked of the printer: the calendar is drawn for it.
  options.Set(Opt::Paper, choice->Paper);
  if (choice->Copies > 1) options.Set(Opt::Copies, std::to_string(choice->Copies));
  const QString queue = QString::fromStdString(choice->Queue);
  Deliver(options, tr("Sending to %1…").arg(queue), queue, choice->Pages);
}

bool PrintAndExport::Deliver(GivenOptions options, const QString& doing, const QString& queue,
                             const std::string& pages) {
  // At the photos' own pixels: the preview's are the screen's.
  if (!delivery_->Start(options, pictures_, pages)) {
    calls_.Status(tr("Wait: %1").arg(doing_), 3000);
    return false;
  }
  doing_ = doing;
  queue_ = queue;
  calls_.Status(doing, 0);
  return true;
}

void PrintAndExport::Ended(const Delivered& outcome) {
  for (const std::string& warning : outcome.Warnings) calls_.Tell(warning);
  if (!outcome.Failure.empty()) {
    calls_.Status("", 0);
    QMessageBox::critical(window_, tr("Velmora Studio"), QString::fromStdString(outcome.Failure));
    return;
  }
  if (queue_.isEmpty()) {
    calls_.Exported(tr("Exported to %1").arg(file_));
    return;
  }
  // Said until the next message: when it went, and what became of the
  // sheets on the way (scaled to the printer's paper).
  QString done =
      tr("Handed to the printer %1 at %2").arg(queue_, QTime::currentTime().toString("HH:mm"));
  for (const std::string& warning : outcome.Warnings) {
    if (IsScaledToFitNote(warning)) done += "; " + QString::fromStdString(warning);
  }
  calls_.Status(done, 0);
}

}  // namespace velmora
