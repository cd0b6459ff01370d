#pragma once
// The printer setup dialog: printer, paper, orientation, copies and, for the
// built-in PDF printer, the file it writes. Confirming applies the choice.
#include <QDialog>

#include "printer.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QPushButton;

class PrinterSetupDialog : public QDialog {
 public:
  PrinterSetupDialog(TPrinter& printer, QWidget* parent);
  void accept() override;

 private:
  void PrinterChosen();

  TPrinter& printer_;
  QComboBox* printers_;
  QComboBox* paper_;
  QRadioButton* portrait_;
  QRadioButton* landscape_;
  QSpinBox* copies_;
  QLineEdit* file_;
  QPushButton* browse_;
};
