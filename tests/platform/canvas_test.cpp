/*
 * Checks, through a RecordingCanvas, the state that a canvas keeps between calls and what it
 * records.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include "platform/recording.h"

namespace kenmo {
namespace {

TEST(Canvas, IgnoresZeroExtentsAndRestoreWithoutSave) {
  RecordingCanvas c;
  c.setWindowExt({0, 5});
  c.restore();
  // One zero component is enough for {0, 5} to be ignored whole, so the height stays 1 too.
  EXPECT_EQ(c.mapping().windowExt, (Size{1, 1}));
  EXPECT_TRUE(c.take().empty());
}

TEST(Canvas, SaveAndRestoreBringBackTheState) {
  RecordingCanvas c;
  c.save();
  c.selectPen(kNullPen);
  c.setViewportOrg({4, 4});
  c.moveTo({9, 9});
  c.restore();
  EXPECT_EQ(c.state().pen, Pen{});
  EXPECT_EQ(c.mapping().viewportOrg, (Point{0, 0}));
  EXPECT_EQ(c.currentPosition(), (Point{0, 0}));
  EXPECT_EQ(c.saveDepth(), 0);
}

TEST(Canvas, TextWithUpdateCurrentPositionStartsThereAndMovesOn) {
  RecordingCanvas c;
  c.setTextAlign({HorizontalAlign::Left, VerticalAlign::Top, true});
  c.moveTo({10, 20});
  c.textOut({500, 500}, "abcd");  // 4 x 8 units in the default font
  // The point 500,500 is ignored: the text starts at x 10 and ends at 10 + 4 * 8 = 42.
  EXPECT_EQ(c.currentPosition(), (Point{42, 20}));
  EXPECT_NE(c.take().dump().find("text 10 20 \"abcd\""), std::string::npos);
}

}  // namespace
}  // namespace kenmo
