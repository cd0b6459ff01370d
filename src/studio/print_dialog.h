#pragma once
// The Studio's Print dialog: the printer, its paper (the calendar's unless
// changed), copies and pages. It opens at once; the printers are asked for
// off the window's thread, since a print server that stalls would hold the
// window for seconds, and fill the list when they come.
//
// Threads: the window's thread; the list function runs on a worker.
#include <QCoreApplication>
#include <QDialog>
#include <functional>
#include <string>

#include "output/cups_service.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace velmora {

// What the user chose.
struct PrintChoice {
  std::string Queue;
  std::string Paper;
  int Copies = 1;
  std::string Pages;  // CUPS's page-ranges ("1-3,6"), or "" for all
};

// The printers, as CupsService::List gives them; may run on any thread.
using ListQueues = std::function<CupsQueues()>;

class PrintDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(velmora::PrintDialog)

 public:
  // paper: the calendar's, chosen at first.
  PrintDialog(const std::string& paper, ListQueues list, QWidget* parent = nullptr);

  // Valid once accepted.
  PrintChoice Choice() const;

  // Whether the page ranges are such as "1-3, 6" (or empty, for all). Pure.
  static bool ArePageRanges(const QString& text);

 private:
  void Listed(const CupsQueues& queues, const std::string& failure);
  void Check();

  QComboBox* queue_;
  QComboBox* paper_;
  QSpinBox* copies_;
  QLineEdit* pages_;
  QLabel* note_;
  QPushButton* print_;
  bool listed_ = false;
};

}  // namespace velmora
