/*
 * Builds the Print form with the printer list disabled behind a placeholder and the Print button
 * off. The list function runs on the global thread pool. Its result, or the text of its exception,
 * is posted to the application object with a queued call and handed to Listed, but only while a
 * QPointer shows the dialog still exists. Listed fills the printers or explains why there are
 * none. Check then enables Print only once printers are listed and the page text has the form of
 * page ranges. Choice reads the widgets back, with the spaces taken out of the pages.
 */
#include "studio/print_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QThreadPool>
#include <exception>

#include "output/paper.h"

namespace velmora {

namespace {

// Empty or blank text matches, as do numbers and a-b ranges separated by commas, with spaces
// anywhere between them. "1-3, 6" matches, but "1-" and "3,,4" do not. Only the form is checked,
// not the size or order of the numbers. Built once and shared.
const QRegularExpression& Ranges() {
  static const QRegularExpression ranges(
      QStringLiteral(R"(^\s*(\d+\s*(-\s*\d+\s*)?(,\s*\d+\s*(-\s*\d+\s*)?)*)?$)"));
  return ranges;
}

}  // namespace

PrintDialog::PrintDialog(const std::string& paper, ListQueues list, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("Print"));
  auto* form = new QFormLayout(this);
  queue_ = new QComboBox;
  queue_->setAccessibleName(tr("Printer"));
  queue_->setToolTip(tr("The printer"));
  queue_->addItem(tr("Looking for printers…"));
  queue_->setEnabled(false);
  paper_ = new QComboBox;
  paper_->setAccessibleName(tr("Paper"));
  paper_->setToolTip(
      tr("The paper the printer is asked for; a printer without it gets the sheets scaled to "
         "fit its own"));
  for (const std::string& name : KnownPapers()) paper_->addItem(QString::fromStdString(name));
  // MatchFixedString compares without regard to case, so "a4" finds the listed "A4".
  const int chosen = paper_->findText(QString::fromStdString(paper), Qt::MatchFixedString);
  if (chosen >= 0) {
    paper_->setCurrentIndex(chosen);
  } else if (!paper.empty()) {
    paper_->insertItem(0, QString::fromStdString(paper));
    paper_->setCurrentIndex(0);
  }
  copies_ = new QSpinBox;
  copies_->setAccessibleName(tr("Copies"));
  copies_->setToolTip(tr("How many copies"));
  copies_->setRange(1, 999);
  pages_ = new QLineEdit;
  pages_->setAccessibleName(tr("Sheets"));
  pages_->setPlaceholderText(tr("All"));
  pages_->setToolTip(
      tr("The sheets to print, counted from the first, such as 1-3, 6; empty for all"));
  // The same expression drives the validator. Text that could still become ranges, such as "1-",
  // can be typed, but Check keeps Print off until it is complete.
  pages_->setValidator(new QRegularExpressionValidator(Ranges(), pages_));
  note_ = new QLabel;
  note_->setWordWrap(true);
  note_->setAccessibleName(tr("Printers"));
  form->addRow(tr("&Printer:"), queue_);
  form->addRow(tr("P&aper:"), paper_);
  form->addRow(tr("&Copies:"), copies_);
  form->addRow(tr("&Sheets:"), pages_);
  form->addRow(note_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  print_ = buttons->button(QDialogButtonBox::Ok);
  print_->setText(tr("Print"));
  // Stays off until Listed has filled real printers and Check agrees.
  print_->setEnabled(false);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Each edit of the pages rechecks the button.
  connect(pages_, &QLineEdit::textChanged, this, [this] { Check(); });

  // The answer comes back on the window's thread, to a dialog that may be
  // gone by then.
  QPointer<PrintDialog> self(this);
  // list is moved into the task and runs on a pool thread. Only std::exception is turned into a
  // failure message.
  QThreadPool::globalInstance()->start([self, list = std::move(list)] {
    CupsQueues queues;
    std::string failure;
    try {
      queues = list();
    } catch (const std::exception& error) {
      failure = error.what();
    }
    // With qApp as the context and a queued connection, the lambda runs on the application's
    // thread. The queues and the failure are copies, since the worker's locals are gone by then.
    QMetaObject::invokeMethod(
        qApp,
        [self, queues, failure] {
          // self is null once the dialog has been destroyed, for example after the user closed it
          // before the printers came, and the answer is then dropped.
          if (self) self->Listed(queues, failure);
        },
        Qt::QueuedConnection);
  });
}

void PrintDialog::Listed(const CupsQueues& queues, const std::string& failure) {
  queue_->clear();
  // A failure and an empty list both leave the disabled "No printer" entry, and listed_ stays
  // false, so Print never turns on.
  if (!failure.empty() || queues.Names.empty()) {
    queue_->addItem(tr("No printer"));
    note_->setText(failure.empty() ? tr("No printer was found; File > Export… saves a PDF instead.")
                                   : QString::fromStdString(failure));
    // Made before the note had words: grown to show them whole (a
    // translation's, or the print server's reason, may be long).
    adjustSize();
    return;
  }
  for (const std::string& name : queues.Names) queue_->addItem(QString::fromStdString(name));
  // setCurrentText selects the default only if it is among the items; otherwise the first printer
  // stays chosen.
  if (!queues.DefaultName.empty())
    queue_->setCurrentText(QString::fromStdString(queues.DefaultName));
  queue_->setEnabled(true);
  listed_ = true;
  // The first field, now that it can be used.
  if (isVisible()) queue_->setFocus();
  Check();
}

void PrintDialog::Check() {
  // Both conditions are needed: a valid page text is not enough while no printer has been listed.
  print_->setEnabled(listed_ && ArePageRanges(pages_->text()));
}

bool PrintDialog::ArePageRanges(const QString& text) {
  return Ranges().match(text).hasMatch();
}

PrintChoice PrintDialog::Choice() const {
  QString pages = pages_->text();
  // "1-3, 6" becomes "1-3,6", the page-ranges form CUPS takes.
  pages.remove(' ');
  return {queue_->currentText().toStdString(), paper_->currentText().toStdString(),
          copies_->value(), pages.toStdString()};
}

}  // namespace velmora
