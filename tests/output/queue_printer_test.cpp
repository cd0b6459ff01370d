// A calendar printed on a CUPS queue, with the server faked: the queue is
// asked for the calendar's paper by its name, and a queue whose list lacks
// it gets its own paper with the sheet shrunk onto it, and a warning.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <map>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "output/cups_service.h"
#include "output/document_printer.h"

namespace {

// In points, as CUPS gives them (its hundredths of a millimetre).
const velmora::CupsMedia kLetter{"na_letter_8.5x11in", 612, 792, 18, 18, 18, 18, true};
const velmora::CupsMedia kA4{"iso_a4_210x297mm", 595.28, 841.89, 12, 12, 12, 12, true};

class FakeCups : public velmora::CupsService {
 public:
  // The media the queue gives for each key asked; others as A4, not listed.
  std::map<std::string, velmora::CupsMedia> Listed;
  std::vector<velmora::CupsJob> Jobs;
  std::vector<QSizeF> Sheets;  // each job's PDF's page, in points

  velmora::CupsMedia Media(const std::string&, const std::string& key) override {
    const auto found = Listed.find(key);
    if (found != Listed.end()) return found->second;
    velmora::CupsMedia own = kA4;
    own.Listed = false;
    return own;
  }
  int Submit(const velmora::CupsJob& job) override {
    Jobs.push_back(job);
    QFile file(QString::fromStdString(job.File));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    static const QRegularExpression boxes(R"(/MediaBox \[([^\]]*)\])");
    const QStringList box =
        boxes.match(QString::fromLatin1(file.readAll())).captured(1).split(' ', Qt::SkipEmptyParts);
    Sheets.push_back(box.size() == 4 ? QSizeF(box[2].toDouble(), box[3].toDouble()) : QSizeF());
    return 1;
  }
};

struct Printed {
  int Width = 0;  // the page the calendar is laid out on, in dots
  velmora::CupsJob Job;
  QSizeF Sheet;
  std::vector<std::string> Warnings;
};

Printed Print(FakeCups& cups, const std::string& paper) {
  Printed printed;
  const auto printer = velmora::MakeQueuePrinter(
      {"Office", paper, false, 1, "2-3", ""},
      [&printed](const std::string& line) { printed.Warnings.push_back(line); },
      velmora::SystemFiles(), cups);
  printed.Width = printer->PageWidth();
  const std::size_t before = cups.Jobs.size();
  printer->BeginDoc("Calendar");
  printer->Canvas().Brush().SetColor(clBlack);
  printer->Canvas().FillRect({0, 0, 100, 100});
  printer->EndDoc();
  EXPECT_EQ(cups.Jobs.size(), before + 1);
  if (cups.Jobs.size() == before) return printed;
  printed.Job = cups.Jobs.back();
  printed.Sheet = cups.Sheets.back();
  return printed;
}

TEST(QueuePrinter, AsksTheQueueForTheCalendarsPaperByItsName) {
  FakeCups cups;
  cups.Listed = {{"Letter", kLetter}, {"", kA4}};
  const Printed letter = Print(cups, "Letter");
  EXPECT_EQ(letter.Job.Media, "na_letter_8.5x11in");
  EXPECT_EQ(letter.Job.Pages, "2-3");
  EXPECT_EQ(letter.Width, (612 - 36) * 600 / 72);
  EXPECT_EQ(letter.Sheet, QSizeF(612, 792));
  EXPECT_TRUE(letter.Warnings.empty());
  // No paper asked for: the queue's own, named all the same.
  EXPECT_EQ(Print(cups, "").Job.Media, "iso_a4_210x297mm");
}

TEST(QueuePrinter, AQueueWithoutThePaperGetsTheSheetShrunkOntoItsOwnAndSaysSo) {
  FakeCups cups;
  const Printed letter = Print(cups, "Letter");
  // Laid out on Letter, as the preview shows it; printed on the queue's A4
  // with no media asked for.
  EXPECT_EQ(letter.Width, (612 - 36) * 600 / 72);
  EXPECT_TRUE(letter.Job.Media.empty());
  EXPECT_NEAR(letter.Sheet.width(), 595.28, 0.5);
  EXPECT_NEAR(letter.Sheet.height(), 841.89, 0.5);
  ASSERT_EQ(letter.Warnings.size(), 1u);
  EXPECT_EQ(
      letter.Warnings[0],
      "the printer \"Office\" has no Letter paper: the sheets are scaled to 97% to fit its A4");
  EXPECT_TRUE(velmora::IsScaledToFitNote(letter.Warnings[0]));
  EXPECT_FALSE(velmora::IsScaledToFitNote("the printer \"Office\" did not take the job"));
}

TEST(QueuePrinter, ASmallerPaperIsCentredAtItsOwnSize) {
  FakeCups cups;
  const Printed a5 = Print(cups, "A5");
  ASSERT_EQ(a5.Warnings.size(), 1u);
  EXPECT_EQ(a5.Warnings[0],
            "the printer \"Office\" has no A5 paper: the sheets are printed on its A4 at their "
            "own size");
}

}  // namespace
