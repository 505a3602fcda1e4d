// Hot spots on browse cards: their shapes, hit rectangles and hit testing, and following direct
// links, query links and prompts.
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "cards/card_spots.h"
#include "query/blackboard.h"
#include "query/search_list.h"
#include "store/list_walk.h"
#include "store/tree_index.h"

namespace kenmo::testing {
namespace {

// Draws one spot shape in the box 100,200 to 140,230 and returns the drawing operations as text.
// The canvas writes into the local string as it draws, and the hit rectangle comes back through
// the last parameter.
std::string shapeOps(std::int16_t style, bool singleEdit, HitRect& hit) {
  std::string out;
  auto canvas = dumpCanvas(out);
  hit = drawSpotShape(*canvas, {100, 200, 140, 230}, style, singleEdit);
  return out;
}

// The right and bottom of a hit rectangle are inclusive, so a box ending at 140,230 gives 139,229.
// Style 4 draws a 7 pixel square in the bottom right corner (140 - 7 = 133, 230 - 7 = 223) and can
// be hit just there, but in single edit its whole box counts. Style 5 is a line and keeps its raw
// end points, without the reduction by one.
TEST(CardSpotShapeTest, EachStyleDrawsItsShapeAndHitRectangle) {
  struct Case {
    std::int16_t style;
    bool singleEdit;
    std::vector<std::string> ops;  // what the drawing must hold
    HitRect hit;
  };
  const Case cases[] = {
      {1, false, {"selectPen solid 1 192,0,0", "rectangle 100 200 140 230"}, {100, 200, 139, 229}},
      {2, false, {"selectBrush solid 192,192,192", "rectangle 101 201 140 230", "polyline 3 139,200 100,200 100,229",
                  "selectPen solid 1 80,80,80", "polyline 3 100,229 139,229 139,199"}, {100, 200, 139, 229}},
      {3, false, {}, {100, 200, 139, 229}},
      {3, true, {"selectPen dot 1 160,160,160", "rectangle 100 200 140 230"}, {100, 200, 139, 229}},
      {4, false, {"selectBrush solid 255,0,0", "rectangle 133 223 140 230"}, {133, 223, 139, 229}},
      {4, true, {"selectPen dot 1 160,160,160", "rectangle 133 223 140 230"}, {100, 200, 139, 229}},
      {5, false, {"moveTo 100 200", "lineTo 140 230"}, {100, 200, 140, 230}},
      {6, false, {"invertRect 100 200 140 230"}, {100, 200, 139, 229}},
  };
  for (const Case& c : cases) {
    HitRect hit;
    std::string ops = shapeOps(c.style, c.singleEdit, hit);
    for (const std::string& op : c.ops)
      EXPECT_NE(ops.find(op), std::string::npos) << "style " << c.style << " wants " << op << "\n" << ops;
    // An empty list of operations would pass the loop above whatever was drawn, so this case needs
    // its own check that no rectangle appears.
    if (c.ops.empty()) {
      EXPECT_EQ(ops.find("rectangle"), std::string::npos) << ops;
    }
    EXPECT_EQ(hit.left, c.hit.left) << c.style;
    EXPECT_EQ(hit.top, c.hit.top) << c.style;
    EXPECT_EQ(hit.right, c.hit.right) << c.style;
    EXPECT_EQ(hit.bottom, c.hit.bottom) << c.style;
  }
}

// Fixture with three objects in the search list: Alpha and Beta have Kind = Part, Gamma has Kind =
// Tool. The members hold record indexes into the dataset, while the link texts in the tests use
// the object ids 1, 2 and 3.
class CardSpotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    a = f.object(1, "Alpha");
    b = f.object(2, "Beta");
    c = f.object(3, "Gamma");
    f.pair(a, "Kind", "Part");
    f.pair(b, "Kind", "Part");
    f.pair(c, "Kind", "Tool");
    f.listAll();
  }
  // Selects the object, shows it and paints the card. Painting comes last because drawing a spot
  // is what yields its hit rectangle, and click() reads those. The reference is to the front card.
  Card& open(std::int32_t obj) {
    f.selectObject(obj);
    f.browser.showSelectedObject();
    Card& card = *f.browser.frontCard();
    f.paint(card);
    return card;
  }
  // Clicks the middle of hit rectangle `index`.
  void click(Card& card, int index) {
    // The index counts hit rectangles, not spots in the frame, so spots without an action shift
    // it. It is not checked against the number of rectangles. The middle rounds down: 100 to 139
    // gives 119.
    const HitRect& r = card.hitRects[static_cast<std::size_t>(index)];
    Point p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // All three events use the same point, so the press and the release fall in the same hit
    // rectangle.
    f.browser.mouseMove(card, p);
    f.browser.mouseDown(card, p);
    f.browser.mouseUp(card, p, false);
  }

  CardFixture f;
  std::int32_t a = 0, b = 0, c = 0;
};

// The frame holds 71 spots: one with action code 0, then 70 with code 1. Hit rectangles stop at
// 60. The first clickable spot starts at y = 30 in the frame, and the frame begins 28 pixels down
// the card, which gives the top of 58.
TEST_F(CardSpotsTest, OnlySpotsWithActionsAreClickableAndAtMostSixty) {
  std::vector<HotSpot> spots;
  spots.push_back(f.spot(1, 0, 5, 5, 20, 20, "plain"));
  for (int i = 0; i < 70; ++i) spots.push_back(f.spot(1, 1, 5, 30 + i, 20, 31 + i, {}, "2"));
  f.frame(1, spots, a);
  Card& card = open(a);
  EXPECT_EQ(card.hitRectCount(), 60);
  // Hit rectangle 0 belongs to the first spot with an action, not to the plain one.
  EXPECT_EQ(card.hitRects[0].top, 28 + 30);
}

// The spots cover 10 to 100 and 50 to 150. Frame point 60 lies in both and goes to the first, 120
// lies in the second alone, and 300 lies in neither. The added 5 and 28 turn frame coordinates
// into card coordinates.
TEST_F(CardSpotsTest, TheFirstSpotInFrameOrderWinsWhereSpotsOverlap) {
  f.frame(1, {f.spot(1, 1, 10, 10, 100, 100, {}, "2"), f.spot(1, 1, 50, 50, 150, 150, {}, "3")}, a);
  Card& card = open(a);
  EXPECT_EQ(f.browser.hoverSpot(card, {5 + 60, 28 + 60}), 0);
  EXPECT_EQ(f.window(card).cursor, CardCursor::Hand);
  EXPECT_EQ(f.window(card).tip, "2");
  EXPECT_EQ(f.browser.hoverSpot(card, {5 + 120, 28 + 120}), 1);
  EXPECT_EQ(f.browser.hoverSpot(card, {5 + 300, 28 + 300}), -1);
  EXPECT_EQ(f.window(card).cursor, CardCursor::Arrow);
  // A y of 10 is above the 28 pixels where the frame begins, so the point misses even though its x
  // would fit the first spot.
  EXPECT_EQ(f.browser.hoverSpot(card, {5 + 60, 10}), -1) << "the strip is never a spot";
}

// The second line runs from x = 160 back to x = 110, so its left end is the larger number. Hit
// testing has to put the ends in order first, or the point at x = 130 would never be found.
TEST_F(CardSpotsTest, LinesAreHitInsideTheirBoxWhicheverWayTheyRun) {
  f.frame(1, {f.spot(5, 1, 10, 10, 60, 60, {}, "2"), f.spot(5, 1, 160, 10, 110, 60, {}, "3")}, a);
  Card& card = open(a);
  EXPECT_EQ(f.browser.hoverSpot(card, {5 + 30, 28 + 30}), 0);
  EXPECT_EQ(f.browser.hoverSpot(card, {5 + 130, 28 + 30}), 1);
}

// The first link text has leading blanks and a name after the number, and still leads to object 2.
// No object has id 99.
TEST_F(CardSpotsTest, ADirectLinkPushesTheTargetAndAMissingOneIsReported) {
  f.frame(1, {f.spot(2, 1, 10, 10, 60, 30, "Beta", "   2 Beta"), f.spot(2, 1, 10, 40, 60, 60, {}, "99")}, a);
  Card& card = open(a);
  // The missing target goes first, while the depth is still 0: message 24 appears and nothing is
  // pushed. The card then still takes the click on the good link.
  click(card, 1);
  EXPECT_EQ(f.host.messages, (std::vector<int>{24}));
  EXPECT_EQ(card.depth, 0);
  click(card, 0);
  EXPECT_EQ(card.depth, 1);
  EXPECT_EQ(card.entry().object, b);
  EXPECT_TRUE(card.button(kCardBacktrack)->enabled);
  // Following a link also moves the selection in the search list to the object now shown.
  EXPECT_EQ(f.desk.list.selected, f.desk.list.findEntry(objectEntry(f.ds, b), 3));
}

// Action code 3 replaces the search list with the matches, here just Gamma, and pushes the first
// of them onto the card.
TEST_F(CardSpotsTest, AQueryLinkThatShowsItsFirstMatchIsUndoneByBacktrack) {
  f.frame(1, {f.spot(2, 3, 10, 10, 60, 30, {}, "Kind = Tool")}, a);
  Card& card = open(a);
  click(card, 0);
  EXPECT_EQ(f.searchIds(), (std::vector<std::int32_t>{3}));
  EXPECT_EQ(card.depth, 1);
  EXPECT_EQ(card.entry().object, c);
  // The slot with the former list belongs to the entry that was left, not to the new one. Slot 0
  // means nothing is saved, which is also the state backtrack leaves behind.
  EXPECT_NE(card.stack[0].savedSlot, 0);
  f.browser.backtrack(card);
  EXPECT_EQ(card.depth, 0);
  EXPECT_EQ(f.searchIds(), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(card.entry().savedSlot, 0);
}

// Action code 4 narrows the list to ids 1 and 2 but pushes no entry, so there is no step to undo
// and no slot is taken.
TEST_F(CardSpotsTest, ANarrowingQueryLinkLeavesTheCardAsItIs) {
  f.frame(1, {f.spot(2, 4, 10, 10, 60, 30, {}, "Kind = Part")}, a);
  Card& card = open(a);
  click(card, 0);
  EXPECT_EQ(f.searchIds(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(card.depth, 0);
  EXPECT_EQ(card.entry().object, a);
  EXPECT_EQ(card.entry().savedSlot, 0);
}

// Code 5 narrows the current list in one step and shows the first match; the list from before
// is kept for Backtrack only when the query found something.
TEST_F(CardSpotsTest, ANarrowingQueryLinkThatShowsItsFirstMatchKeepsTheListBefore) {
  f.frame(1, {f.spot(2, 5, 10, 10, 60, 30, {}, "Kind = Part"),
              f.spot(2, 5, 10, 40, 60, 60, {}, "Kind = Nothing")}, a);
  Card& card = open(a);
  // The query without matches runs first, because the second click relies on the list still being
  // whole: message 63 is shown, nothing is pushed and no slot stays in use.
  click(card, 1);
  EXPECT_EQ(f.host.messages.back(), 63);
  EXPECT_EQ(card.depth, 0);
  EXPECT_EQ(card.entry().savedSlot, 0);
  EXPECT_EQ(f.searchIds(), (std::vector<std::int32_t>{1, 2, 3}));
  click(card, 0);
  EXPECT_EQ(f.searchIds(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(card.depth, 1);
  EXPECT_NE(card.stack[0].savedSlot, 0);
  f.browser.backtrack(card);
  EXPECT_EQ(f.searchIds(), (std::vector<std::int32_t>{1, 2, 3}));
}

// Both spots refer to a blackboard value of Kind that has not been set. Code 3 runs without
// asking, while code 13 asks for the name once, and a cancelled prompt leaves Alpha on the card.
TEST_F(CardSpotsTest, PromptingQueryLinksAskForMissingBlackboardValues) {
  f.frame(1, {f.spot(2, 3, 10, 10, 60, 30, {}, "Kind = ?Kind"), f.spot(2, 13, 10, 40, 60, 60, {}, "Kind = ?Kind")}, a);
  Card& card = open(a);
  click(card, 0);
  EXPECT_TRUE(f.values.asked.empty()) << "code 3 does not ask";
  f.values.answer = {QueryPrompts::Outcome::Cancelled, {}};
  f.paint(card);
  click(card, 1);
  EXPECT_EQ(f.values.asked, (std::vector<std::string>{"Kind"}));
  EXPECT_EQ(card.entry().object, a) << "nothing chosen, nothing shown";
}

// Four pairs have the name Kind, but the prompt shows three values because Part, held by Alpha and
// Beta, appears once. Answering with indexes 0 and 2 puts Part and Tool on the blackboard and
// leaves out Spare at index 1.
TEST_F(CardSpotsTest, APromptSetsTheBlackboardAndRefreshesEveryCard) {
  f.pair(0, "Kind", "Spare");
  f.frame(1, {f.spot(2, 11, 10, 10, 60, 30, {}, "Kind"), f.spot(2, 11, 10, 40, 60, 60, {}, "Colour")}, a);
  Card& card = open(a);
  f.values.answer = {QueryPrompts::Outcome::Confirmed, {0, 2}};
  FakeCardWindow& w = f.window(card);
  // Opening the card may already have invalidated parts of the window, so the record is emptied to
  // count just what the prompt causes.
  w.invalidated.clear();
  click(card, 0);
  ASSERT_EQ(f.values.shown.size(), 3u);
  std::vector<std::string> board;
  forEachItem(f.ds, f.ds.blackboard, [&](std::int32_t pair) {
    board.emplace_back(attText(f.ds, f.ds.pairs[pair].value));
  });
  EXPECT_EQ(board, (std::vector<std::string>{"Part", "Tool"}));
  EXPECT_FALSE(w.invalidated.empty());
  // No pair is named Colour, so there is nothing to choose from and message 61 appears. The exact
  // comparison also proves that the first prompt gave no message.
  click(card, 1);
  EXPECT_EQ(f.host.messages, (std::vector<int>{61}));
}

// The focus counts hit rectangles, so the middle spot with code 0 is skipped and index 1 means the
// third spot. Going back from 0 wraps to 1, and following that one leads to Gamma and clears the
// focus to -1.
TEST_F(CardSpotsTest, TabMovesAFocusBetweenSpotsAndEnterFollowsIt) {
  f.frame(1, {f.spot(2, 1, 10, 10, 60, 30, {}, "2"), f.spot(1, 0, 10, 40, 60, 60),
              f.spot(2, 1, 10, 70, 60, 90, {}, "3")}, a);
  Card& card = open(a);
  f.browser.focusNextSpot(card, false);
  EXPECT_EQ(card.focusedSpot, 0);
  f.browser.focusNextSpot(card, false);
  EXPECT_EQ(card.focusedSpot, 1);
  f.browser.focusNextSpot(card, false);
  EXPECT_EQ(card.focusedSpot, 0) << "wraps round";
  f.browser.focusNextSpot(card, true);
  EXPECT_EQ(card.focusedSpot, 1);
  std::string ops = f.paint(card);
  EXPECT_NE(ops.find("selectPen dot 1 0,0,0"), std::string::npos) << ops;
  f.browser.followFocusedSpot(card);
  EXPECT_EQ(card.entry().object, c);
  EXPECT_EQ(card.focusedSpot, -1);
}

// No frame 7 exists. The first paint reports it with message 21 and sets the object's foreground
// to 0, so the second paint has nothing left to report.
TEST_F(CardSpotsTest, AMissingFrameIsReportedOnce) {
  f.ds.objs[a].foreground = 7;
  Card& card = open(a);
  f.paint(card);
  EXPECT_EQ(f.host.messages, (std::vector<int>{21}));
  EXPECT_EQ(f.ds.objs[a].foreground, 0);
}

}  // namespace
}  // namespace kenmo::testing
