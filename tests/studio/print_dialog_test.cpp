// The Studio's Print dialog: it is there at once while the print server
// takes its time, fills the printers when they come (the default chosen),
// offers the calendar's paper first, and takes pages only as ranges.
#include "studio/print_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <future>
#include <memory>
#include <stdexcept>

#include "window_events.h"

namespace {

using velmora::CupsQueues;
using velmora::PrintDialog;
using velmora::test::Named;
using velmora::test::RunUntil;

QPushButton* PrintButton(const QDialog& dialog) {
  return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

TEST(PrintDialog, IsThereAtOnceWhileThePrintServerStallsAndFillsThePrintersLater) {
  // The server answers only when the test lets it.
  auto answer = std::make_shared<std::promise<void>>();
  std::shared_future<void> answered = answer->get_future().share();
  PrintDialog dialog("Letter", [answered] {
    answered.wait();
    return CupsQueues{{"Office", "VelmoraPDF"}, "VelmoraPDF", ""};
  });
  auto* queue = Named<QComboBox>(dialog, "Printer");
  ASSERT_NE(queue, nullptr);
  EXPECT_FALSE(queue->isEnabled());
  EXPECT_FALSE(PrintButton(dialog)->isEnabled());
  EXPECT_EQ(Named<QComboBox>(dialog, "Paper")->currentText(), "Letter");

  answer->set_value();
  ASSERT_TRUE(RunUntil([queue] { return queue->isEnabled(); }, 5000));
  EXPECT_EQ(queue->count(), 2);
  EXPECT_EQ(queue->currentText(), "VelmoraPDF");
  EXPECT_TRUE(PrintButton(dialog)->isEnabled());

  Named<QSpinBox>(dialog, "Copies")->setValue(3);
  Named<QLineEdit>(dialog, "Sheets")->setText("1-2, 5");
  const velmora::PrintChoice choice = dialog.Choice();
  EXPECT_EQ(choice.Queue, "VelmoraPDF");
  EXPECT_EQ(choice.Paper, "Letter");
  EXPECT_EQ(choice.Copies, 3);
  EXPECT_EQ(choice.Pages, "1-2,5");
}

TEST(PrintDialog, SaysWhyThereIsNothingToPrintOn) {
  for (const auto& [list, said] : std::vector<std::pair<velmora::ListQueues, QString>>{
           {[] { return CupsQueues{}; },
            "No printer was found; File > Export… saves a PDF instead."},
           {[]() -> CupsQueues { throw std::runtime_error("The print server does not answer"); },
            "The print server does not answer"},
           // As long as a reason, or a translation, may be: shown whole.
           {[]() -> CupsQueues {
              throw std::runtime_error(
                  "The print server at localhost:631 refused the connection; is cupsd running, "
                  "and may this user reach it?");
            },
            "The print server at localhost:631 refused the connection; is cupsd running, and may "
            "this user reach it?"}}) {
    PrintDialog dialog("A4", list);
    dialog.show();
    auto* note = Named<QLabel>(dialog, "Printers");
    ASSERT_TRUE(RunUntil([note] { return !note->text().isEmpty(); }, 5000));
    EXPECT_EQ(note->text(), said);
    EXPECT_FALSE(PrintButton(dialog)->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_GE(note->height(), note->heightForWidth(note->width())) << said.toStdString();
  }
}

TEST(PrintDialog, AnAnswerAfterTheDialogIsGoneIsDroppedQuietly) {
  auto answer = std::make_shared<std::promise<void>>();
  std::shared_future<void> answered = answer->get_future().share();
  auto done = std::make_shared<std::atomic<bool>>(false);
  {
    PrintDialog dialog("A4", [answered, done] {
      answered.wait();
      done->store(true);
      return CupsQueues{{"Office"}, "Office", ""};
    });
  }
  answer->set_value();
  EXPECT_TRUE(RunUntil([done] { return done->load(); }, 5000));
  RunUntil([] { return false; }, 100);  // the answer's call runs, to nothing
}

TEST(PrintDialog, PagesAreRangesOrNothing) {
  for (const auto& [text, ranges] :
       std::vector<std::pair<QString, bool>>{{"", true},
                                             {"3", true},
                                             {"1-3", true},
                                             {" 1 - 3 , 6 ,8-9 ", true},
                                             {"1-", false},
                                             {"-3", false},
                                             {"1,,2", false},
                                             {"a", false},
                                             {"1-3-5", false}}) {
    EXPECT_EQ(PrintDialog::ArePageRanges(text), ranges) << text.toStdString();
  }
}

}  // namespace
