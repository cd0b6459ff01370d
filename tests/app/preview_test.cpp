// The sample month on the window's image, as the settings change.
#include <gtest/gtest.h>

#include "support/app_fixture.h"

namespace {

class PreviewOnWindowTest : public AppFixture {};

TEST_F(PreviewOnWindowTest, NoneKeepsThePenWidthOfTheLastBorder) {
  form->BorderRadioGroup->Select(2);
  EXPECT_EQ(form->Image2->Canvas().Pen().Width(), 6);
  form->BorderRadioGroup->Select(0);
  EXPECT_EQ(CountKind(preview(), RecordedStep::Line), 4);  // only the heavy drawing's lines
  EXPECT_EQ(form->Image2->Canvas().Pen().Width(), 6);
}

TEST_F(PreviewOnWindowTest, YearChangesShowAtTheNextRedrawAndMonthsFileIsIgnored) {
  form->YearRadioGroup->Select(3);
  EXPECT_EQ(PreviewRedraws(), 0);
  form->BorderRadioGroup->Select(2);
  const auto texts = Texts(preview());
  EXPECT_EQ(texts[0], "MONTH 2017");
  EXPECT_EQ((std::vector<std::string>(texts.begin() + 1, texts.begin() + 8)),
            (std::vector<std::string>{"S", "M", "T", "W", "T", "F", "S"}));
}

TEST_F(PreviewOnWindowTest, TheImageShowsTheFirstSample) {
  // The start-up drawing went to the image itself: a thin frame of 200 by
  // 150 pixels with white inside and outside it.
  EXPECT_EQ(form->Image2->Pixel(100, 0), clBlack);
  EXPECT_EQ(form->Image2->Pixel(200, 75), clBlack);
  EXPECT_EQ(form->Image2->Pixel(100, 150), clBlack);
  EXPECT_EQ(form->Image2->Pixel(195, 140), clWhite);
  EXPECT_EQ(form->Image2->Pixel(230, 75), clWhite);
  bool inked = false;  // the title's letters, somewhere on row 16 to 28
  for (int x = 60; x < 140 && !inked; ++x) {
    for (int y = 16; y < 28 && !inked; ++y) inked = form->Image2->Pixel(x, y) != clWhite;
  }
  EXPECT_TRUE(inked);
}

}  // namespace
