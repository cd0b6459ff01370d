// A photo framed by hand, as the window sees it through the session: every
// move shows a new framing and draws the framed sheet alone (after the
// drawing under way), the whole drag or run of turns is one change when it
// ends, and a photo that is not cropped to its box is left alone.
#include "studio/framing_session.h"

#include <gtest/gtest.h>

#include "window_events.h"

namespace {

using velmora::FramingSession;
using velmora::SheetMonth;
using velmora::StudioSettings;

// A tall photo (300 x 900) cropped to a wide box of 100 x 50 sheet pixels:
// its middle 300 x 150 shown.
SheetMonth TallPhotoIn(int month, bool framed = true) {
  SheetMonth sheet;
  sheet.Month = month;
  sheet.Key = {2027, month};
  sheet.Picture = "tall.png";
  sheet.Drawn.Area = {10, 10, 100, 50};
  sheet.Drawn.Shown = {0, 375, 300, 150};
  sheet.Drawn.Width = 300;
  sheet.Drawn.Height = 900;
  sheet.Drawn.Framed = framed;
  return sheet;
}

// The window's side: a panel whose shown settings come back as a change,
// a drawing that may be under way.
class Session : public ::testing::Test {
 protected:
  Session()
      : session_(FramingSession::Calls{[this] { return settings_; },
                                       [this](const StudioSettings& settings) {
                                         settings_ = settings;
                                         ++shown_;
                                         session_.Changed();  // as the panel tells the window
                                       },
                                       [this](const std::string& picture) { whole_ = picture; },
                                       [this] { return drawing_; },
                                       [this](int sheet) { alone_.push_back(sheet); },
                                       [this] { ++ended_; }},
                 20) {}

  StudioSettings settings_;
  int shown_ = 0, ended_ = 0;
  std::string whole_;
  bool drawing_ = false;
  std::vector<int> alone_;
  FramingSession session_;
};

TEST_F(Session, ADragMovesThePhotoDrawsItsSheetAloneAndEndsAsOneChange) {
  const SheetMonth march = TallPhotoIn(3);
  session_.Drag(2, march, {0, 10}, false);
  session_.Drag(2, march, {0, 20}, false);
  EXPECT_TRUE(session_.Active());
  EXPECT_EQ(ended_, 0);
  EXPECT_EQ(whole_, "tall.png");
  // Moved down 20 sheet pixels: 60 photo pixels above the middle it showed.
  const auto focus = settings_.Framing.at({2027, 3}).Focus;
  ASSERT_TRUE(focus.has_value());
  EXPECT_DOUBLE_EQ((*focus)[1], (450.0 - 60) / 900);
  EXPECT_EQ(alone_, (std::vector<int>{2, 2}));
  session_.Drag(2, march, {0, 20}, true);
  EXPECT_EQ(ended_, 1);
  EXPECT_FALSE(session_.Active());
}

// A click, or a drag back to where it began, leaves the framing as it was
// (none given): no framing spelt out, nothing for undo to take back.
TEST_F(Session, APhotoNotMovedKeepsItsFraming) {
  for (const std::vector<QPointF>& moves :
       {std::vector<QPointF>{{0, 0}}, std::vector<QPointF>{{0, 10}, {3, -4}, {0, 0}}}) {
    settings_ = {};
    for (std::size_t i = 0; i < moves.size(); ++i) {
      session_.Drag(2, TallPhotoIn(3), moves[i], i + 1 == moves.size());
    }
    EXPECT_FALSE(session_.Active());
    EXPECT_TRUE(settings_.Framing.empty()) << moves.size() << " moves";
  }
}

TEST_F(Session, WhileADrawingRunsTheFramedSheetWaitsForItsEnd) {
  drawing_ = true;
  session_.Drag(0, TallPhotoIn(1), {0, 5}, false);
  session_.Drag(0, TallPhotoIn(1), {0, 9}, false);
  EXPECT_TRUE(alone_.empty());
  drawing_ = false;
  session_.DrawingEnded();
  EXPECT_EQ(alone_, std::vector<int>{0});
  session_.DrawingEnded();  // nothing waits any more
  EXPECT_EQ(alone_, std::vector<int>{0});
}

TEST_F(Session, APhotoNotCroppedToItsBoxIsLeftAlone) {
  session_.Drag(0, TallPhotoIn(1, false), {0, 30}, true);
  session_.Zoom(0, TallPhotoIn(1, false), 1.1);
  EXPECT_FALSE(session_.Active());
  EXPECT_EQ(shown_, 0);
  EXPECT_EQ(ended_, 0);
  EXPECT_TRUE(whole_.empty());
}

TEST_F(Session, TurnsOfTheWheelEndAfterAPauseAsOneChange) {
  session_.Zoom(4, TallPhotoIn(5), 1.1);
  session_.Zoom(4, TallPhotoIn(5), 1.1);
  EXPECT_DOUBLE_EQ(settings_.Framing.at({2027, 5}).Zoom, 1.1 * 1.1);
  EXPECT_EQ(ended_, 0);
  EXPECT_TRUE(velmora::test::RunUntil([this] { return ended_ > 0; }, 2000));
  EXPECT_EQ(ended_, 1);
  EXPECT_FALSE(session_.Active());
}

TEST_F(Session, AnotherSheetOrAnUndoEndsTheFramingUnderWay) {
  session_.Zoom(4, TallPhotoIn(5), 1.1);
  // A drag ends the turns first, drawn, then frames from there.
  session_.Drag(4, TallPhotoIn(5), {0, 5}, false);
  EXPECT_EQ(ended_, 1);
  session_.Drag(6, TallPhotoIn(7), {0, 5}, false);
  EXPECT_EQ(ended_, 2);
  EXPECT_TRUE(settings_.Framing.count({2027, 5}) && settings_.Framing.count({2027, 7}));
  session_.End();
  EXPECT_EQ(ended_, 3);
  session_.End();
  EXPECT_EQ(ended_, 3);
}

}  // namespace
