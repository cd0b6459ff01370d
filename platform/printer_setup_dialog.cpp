#include "printer_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "application.h"

PrinterSetupDialog::PrinterSetupDialog(TPrinter& printer, QWidget* parent)
    : QDialog(parent), printer_(printer) {
  setWindowTitle("Printer Setup");
  setMinimumWidth(460);
  const TPrinterSetup setup = printer.Setup();

  printers_ = new QComboBox(this);
  for (const auto& name : printer.Printers()) printers_->addItem(QString::fromStdString(name));
  printers_->setCurrentIndex(setup.Index);

  paper_ = new QComboBox(this);
  for (const auto& name : printer.PaperNames()) paper_->addItem(QString::fromStdString(name));
  paper_->setCurrentText(QString::fromStdString(setup.PaperName));

  portrait_ = new QRadioButton("Portrait", this);
  landscape_ = new QRadioButton("Landscape", this);
  (setup.Orientation == TPrinterOrientation::Landscape ? landscape_ : portrait_)->setChecked(true);
  auto* orientation = new QHBoxLayout;
  orientation->addWidget(portrait_);
  orientation->addWidget(landscape_);

  copies_ = new QSpinBox(this);
  copies_->setRange(1, 999);
  copies_->setValue(setup.Copies);

  file_ = new QLineEdit(QString::fromStdString(setup.OutputFile), this);
  browse_ = new QPushButton("Browse...", this);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(file_);
  fileRow->addWidget(browse_);
  connect(browse_, &QPushButton::clicked, this, [this] {
    const QString name =
        QFileDialog::getSaveFileName(this, "Save as PDF", file_->text(), "PDF files (*.pdf)");
    if (!name.isEmpty()) file_->setText(name);
  });

  auto* form = new QFormLayout(this);
  form->addRow("Printer:", printers_);
  form->addRow("Paper:", paper_);
  form->addRow("Orientation:", orientation);
  form->addRow("Copies:", copies_);
  form->addRow("PDF file:", fileRow);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(printers_, &QComboBox::currentIndexChanged, this, [this] { PrinterChosen(); });
  PrinterChosen();
}

void PrinterSetupDialog::PrinterChosen() {
  const bool writesFile = printer_.WritesFile(printers_->currentIndex());
  file_->setEnabled(writesFile);
  browse_->setEnabled(writesFile);
}

void PrinterSetupDialog::accept() {
  TPrinterSetup setup;
  setup.Index = printers_->currentIndex();
  setup.PaperName = paper_->currentText().toStdString();
  setup.Orientation =
      landscape_->isChecked() ? TPrinterOrientation::Landscape : TPrinterOrientation::Portrait;
  setup.Copies = copies_->value();
  setup.OutputFile = file_->text().toStdString();
  RunHandler([&] { printer_.ApplySetup(setup); });
  QDialog::accept();
}
