// The screen's sheets: each is handed over as soon as it is drawn, and what
// is kept of it comes in the whole set when the document ends (a window
// keeps the sheet it shows and thumbnails of the others).
#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas.h"
#include "output/document_printer.h"
#include "output/paper.h"

namespace {

TEST(SheetImages, EachSheetIsHandedOverWhenItIsDrawn) {
  std::vector<QImage> pages;
  std::vector<std::size_t> done;
  std::vector<std::size_t> pagesWhenDone;
  const auto printer = velmora::MakeSheetImagePrinter(
      velmora::PaperLayout("A4", false), 30, pages, [&](std::size_t page, QImage image) {
        done.push_back(page);
        pagesWhenDone.push_back(pages.size());
        EXPECT_EQ(image.width(), 248) << page;  // A4 at 30 dots per inch
        // What was drawn on that page, and nothing of the next.
        EXPECT_EQ(image.pixel(100, 100), page == 1 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        return page == 1 ? image : image.scaledToWidth(24);
      });
  printer->BeginDoc("Sheets");
  printer->NewPage();
  printer->Canvas().Brush().SetColor(clBlack);
  printer->Canvas().FillRect({0, 0, 200, 200});
  EXPECT_EQ(done, (std::vector<std::size_t>{0}));  // before the document ends
  printer->NewPage();
  printer->EndDoc();
  EXPECT_EQ(done, (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(pagesWhenDone, (std::vector<std::size_t>{0, 0, 0}));
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].width(), 24);
  EXPECT_EQ(pages[1].width(), 248);
  EXPECT_EQ(pages[2].width(), 24);
}

}  // namespace
