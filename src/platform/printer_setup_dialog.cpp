/*
 * Builds the printer setup form, fills it from a TPrinterSetup and, on OK, reads the widgets back
 * into a new setup for AcceptPrinterSetup to check and apply. The constructor shows the printer's
 * current setup. Choosing another entry in the printer combo refills every widget from
 * printer_.SetupFor for that index, and nothing is applied until OK. Show and accept map the same
 * TPrinterSetup fields in opposite directions, so a field added to one needs the other too.
 */
#include "platform/printer_setup_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "platform/application.h"
#include "platform/printer_setup_checks.h"

namespace velmora {

PrinterSetupDialog::PrinterSetupDialog(TPrinter& printer, QWidget* parent)
    : QDialog(parent), printer_(printer) {
  setWindowTitle("Printer Setup");
  setMinimumWidth(460);

  printers_ = new QComboBox(this);
  // Combo position i is printer index i, because accept passes currentIndex straight on as
  // setup.Index.
  for (const auto& name : printer.Printers()) printers_->addItem(QString::fromStdString(name));
  paper_ = new QComboBox(this);
  portrait_ = new QRadioButton("Portrait", this);
  landscape_ = new QRadioButton("Landscape", this);
  auto* orientation = new QHBoxLayout;
  orientation->addWidget(portrait_);
  orientation->addWidget(landscape_);
  twoSided_ = new QCheckBox("Print on both sides", this);
  copies_ = new QSpinBox(this);
  copies_->setRange(1, 999);
  file_ = new QLineEdit(this);
  file_->setAccessibleName("PDF file");
  browse_ = new QPushButton("Browse...", this);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(file_);
  fileRow->addWidget(browse_);
  connect(browse_, &QPushButton::clicked, this, [this] {
    const QString name = QFileDialog::getSaveFileName(
        this, "Save as PDF", file_->text(), "PDF files (*.pdf)", nullptr,
        QFileDialog::DontConfirmOverwrite);  // asked at OK, for typed names too
    // A cancelled file dialog returns an empty name, so the typed text stays.
    if (!name.isEmpty()) file_->setText(name);
  });

  auto* form = new QFormLayout(this);
  form->addRow("Printer:", printers_);
  form->addRow("Paper:", paper_);
  form->addRow("Orientation:", orientation);
  form->addRow("", twoSided_);
  form->addRow("Copies:", copies_);
  form->addRow("PDF file:", fileRow);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  const TPrinterSetup setup = printer.Setup();
  printers_->setCurrentIndex(setup.Index);
  Show(setup);
  // The connection is made after setCurrentIndex and Show, so filling the form at start does not
  // also run SetupFor.
  connect(printers_, &QComboBox::currentIndexChanged, this,
          [this](int index) { RunHandler([&] { Show(printer_.SetupFor(index)); }); });
}

void PrinterSetupDialog::Show(const TPrinterSetup& setup) {
  paper_->clear();
  // PaperChoices puts the setup's paper in the list even when the printer lacks it, so
  // setCurrentText below always finds an item.
  for (const auto& name : PaperChoices(printer_, setup.Index, setup.PaperName)) {
    paper_->addItem(QString::fromStdString(name));
  }
  paper_->setCurrentText(QString::fromStdString(setup.PaperName));
  (setup.Orientation == TPrinterOrientation::Landscape ? landscape_ : portrait_)->setChecked(true);
  const bool twoSided = printer_.CanTwoSided(setup.Index);
  twoSided_->setEnabled(twoSided);
  // A printer without two-sided printing shows the box unchecked even when the setup asks for it,
  // so accept then reports false.
  twoSided_->setChecked(twoSided && setup.TwoSided);
  const bool writesFile = printer_.WritesFile(setup.Index);
  // A printer that writes a file is fixed at one copy, and accept reads that 1 back.
  copies_->setValue(writesFile ? 1 : setup.Copies);
  copies_->setEnabled(!writesFile);
  // The file name is kept for every printer, disabled when unused, so accept hands it back
  // unchanged.
  file_->setText(QString::fromStdString(setup.OutputFile));
  file_->setEnabled(writesFile);
  browse_->setEnabled(writesFile);
}

void PrinterSetupDialog::accept() {
  TPrinterSetup setup;
  setup.Index = printers_->currentIndex();
  setup.PaperName = paper_->currentText().toStdString();
  setup.Orientation =
      landscape_->isChecked() ? TPrinterOrientation::Landscape : TPrinterOrientation::Portrait;
  setup.TwoSided = twoSided_->isChecked();
  setup.Copies = copies_->value();
  setup.OutputFile = file_->text().toStdString();
  // On false the dialog stays open with the user's entries; AcceptPrinterSetup has already shown
  // the error or received the user's no.
  if (AcceptPrinterSetup(printer_, setup)) QDialog::accept();
}

}  // namespace velmora
