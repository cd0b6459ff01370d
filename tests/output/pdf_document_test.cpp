// A PDF is staged like every file: one that fails part-way is not left behind.
#include "output/pdf_document.h"

#include <gtest/gtest.h>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <algorithm>

#include "engine/canvas.h"
#include "engine/failure.h"
#include "support/failing_files.h"
#include "support/temp_folder.h"

namespace {

TEST(StagedFile, APdfThatFailsPartWayIsDiscardedWhole) {
  TempFolder folder;
  folder.Write("calendar.pdf", "the good one");
  {
    // The first bytes go out as the document begins; a later write fails.
    FailingFiles failing(FailingFiles::Call::Write, ENOSPC, 1);
    velmora::PdfDocument document(
        folder.Path(), folder.File("calendar.pdf"), "Velmora calendar 2015",
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), 600, failing);
    TCanvas canvas([] { return 600; });
    canvas.SetBackend(&document.Backend());
    for (int i = 0; i < 200; ++i)
      canvas.TextOut(100, 100 + i * 10, "A line of text " + std::to_string(i));
    EXPECT_THROW(document.Commit(), EPlatformError);
  }
  EXPECT_EQ(folder.Read("calendar.pdf"), "the good one");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"calendar.pdf"});

  // Abandoned: nothing is left either.
  {
    velmora::PdfDocument document(
        folder.Path(), folder.File("calendar.pdf"), "x",
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()), 600,
        velmora::SystemFiles());
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"calendar.pdf"});
}

}  // namespace
