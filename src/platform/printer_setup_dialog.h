#pragma once
// The printer setup dialog: printer, paper, orientation, two-sided printing,
// copies and, for the built-in PDF printer, the file it writes. Choosing
// another printer shows that printer's own settings; confirming checks and
// applies the choice (see AcceptPrinterSetup).
#include <QDialog>

#include "engine/printer.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QPushButton;

namespace velmora {

class PrinterSetupDialog : public QDialog {
 public:
  PrinterSetupDialog(TPrinter& printer, QWidget* parent);
  void accept() override;

 private:
  void Show(const TPrinterSetup& setup);

  TPrinter& printer_;
  QComboBox* printers_;
  QComboBox* paper_;
  QRadioButton* portrait_;
  QRadioButton* landscape_;
  QCheckBox* twoSided_;
  QSpinBox* copies_;
  QLineEdit* file_;
  QPushButton* browse_;
};

}  // namespace velmora
