// Opening cards from the search list, stepping through it, the card stack and what happens to
// cards when the dataset changes.
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "query/list_entry.h"
#include "query/search_list.h"
#include "query/search_slots.h"
#include "store/records.h"

namespace kenmo::testing {
namespace {

// Fixture with three objects, all in the search list, and no card open. Tests open cards by
// selecting an object and calling showSelectedObject, which acts on the current selection and on
// the list's newCard option.
class CardStackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    a = f.object(1, "Alpha");
    b = f.object(2, "Beta");
    c = f.object(3, "Gamma");
    f.listAll();
  }
  // Dereferences the lookup without a check, so use it just for buttons the card is sure to have.
  // The menu button is tested for null instead.
  const CardToolbarButton& button(Card& card, int command) { return *card.button(command); }

  CardFixture f;
  std::int32_t a = 0, b = 0, c = 0;
};

// With no card open one is created even though the option is not set here. Later calls reuse the
// front card unless newCard is true.
TEST_F(CardStackTest, ShowingAnObjectOpensTheFrontCardOrANewOne) {
  f.selectObject(b);
  f.browser.showSelectedObject();
  ASSERT_EQ(f.browser.openCards().size(), 1u);
  Card& first = *f.browser.frontCard();
  EXPECT_EQ(first.entry().object, b);
  EXPECT_EQ(first.title, "Beta");
  EXPECT_FALSE(f.desk.list.newCard) << "a new card clears the search window's option";

  // Without the option the front card's current object is replaced, not pushed.
  f.selectObject(c);
  f.browser.showSelectedObject();
  EXPECT_EQ(f.browser.openCards().size(), 1u);
  EXPECT_EQ(first.entry().object, c);
  EXPECT_EQ(first.depth, 0);

  f.desk.list.newCard = true;
  f.selectObject(a);
  f.browser.showSelectedObject();
  ASSERT_EQ(f.browser.openCards().size(), 2u);
  EXPECT_EQ(f.browser.frontCard()->entry().object, a);
  // Open cards are ordered front first, so the older card moves to index 1. It is still the same
  // object, and references to it stay good when another card opens.
  EXPECT_EQ(f.browser.openCards()[1], &first);
  EXPECT_EQ(f.browser.frontCardObject(), a);
}

// The screen is 1024 by 768 and a card 510 by 455 with a margin of 5, so the left edge is 1024 -
// 510 - 5 = 509 and the top 768 - 455 - 5 = 308. A default width of 0 maximises the card, yet its
// normal frame still gets the width of 510.
TEST_F(CardStackTest, CardsOpenAtTheScreenCornerOrMaximisedWhenTheSizeIsUnusable) {
  f.selectObject(a);
  f.browser.showSelectedObject();
  ASSERT_EQ(f.desk.placements.size(), 1u);
  EXPECT_EQ(f.desk.placements[0].frame, (Rect{1024 - 510 - 5, 768 - 455 - 5, 1024 - 5, 768 - 5}));
  EXPECT_FALSE(f.desk.placements[0].maximized);
  f.options.defaultWidth = 0;
  f.desk.list.newCard = true;
  f.browser.showSelectedObject();
  EXPECT_TRUE(f.desk.placements[1].maximized);
  EXPECT_EQ(f.desk.placements[1].frame.right - f.desk.placements[1].frame.left, 510);
}

// Starting at index 0 of three entries, two steps reach the last one, where Next is disabled. A
// third Next command leaves the selection at 2 instead of wrapping.
TEST_F(CardStackTest, PreviousAndNextFollowTheSelectionAcrossEveryCard) {
  f.desk.list.select(0);
  f.browser.showSelectedObject();
  Card& card = *f.browser.frontCard();
  EXPECT_FALSE(button(card, kCardPrevious).enabled);
  EXPECT_TRUE(button(card, kCardNext).enabled);

  f.browser.command(card, kCardNext);
  f.browser.command(card, kCardNext);
  EXPECT_EQ(f.desk.list.selected, 2);
  EXPECT_EQ(card.entry().object, entryIndex(f.desk.list.entries[2]));
  EXPECT_TRUE(button(card, kCardPrevious).enabled);
  EXPECT_FALSE(button(card, kCardNext).enabled);
  f.browser.command(card, kCardNext);  // past the end: nothing
  EXPECT_EQ(f.desk.list.selected, 2);

  // A card that is not in the list and no selection: both disabled.
  f.desk.list.entries.clear();
  f.desk.list.selected = -1;
  // Emptying the list directly does not touch the card, whose Previous button was enabled above.
  // The call fails, but it still brings both buttons up to date.
  EXPECT_FALSE(f.browser.stepSearchList(0, false));
  EXPECT_FALSE(button(card, kCardPrevious).enabled);
  EXPECT_FALSE(button(card, kCardNext).enabled);
}

// A stack holds at most ten entries, so depth, the index of the current one, stops at 9. Nine
// pushes fill it and give message 31 once.
TEST_F(CardStackTest, TheTenthEntryWarnsOnceAndTheEleventhDropsTheOldestWithItsSlot) {
  f.selectObject(a);
  f.browser.showSelectedObject();
  Card& card = *f.browser.frontCard();
  // The oldest entry keeps a saved search list.
  int slot = freeSearchListSlot(f.ds, f.browser);
  saveSearchListSlot(f.ds, slot);
  card.entry().savedSlot = static_cast<std::int16_t>(slot);
  // Objects alternate from Beta, so entry 1 is Beta and entry 0 is still Alpha with the slot. The
  // next push drops entry 0 and moves the others down, which is why stack[0] must then be Beta.
  for (int i = 0; i < 9; ++i) {
    f.browser.pushCardEntry(card);
    card.entry().object = (i % 2) ? a : b;
  }
  EXPECT_EQ(card.depth, 9);
  EXPECT_EQ(f.host.messages, (std::vector<int>{31}));
  EXPECT_TRUE(button(card, kCardBacktrack).enabled);

  f.browser.pushCardEntry(card);
  card.entry().object = c;
  EXPECT_EQ(card.depth, 9);
  EXPECT_EQ(f.host.messages.size(), 1u) << "no second warning";
  EXPECT_EQ(card.stack[0].object, b) << "entries moved down one";
  EXPECT_EQ(card.stack[0].savedSlot, 0);
  // Dropping an entry must give its slot back: the slot's bit is cleared in each object's mask,
  // and the browser reports the slot as free. Otherwise slots would run out as cards are used.
  for (std::int32_t obj : {a, b, c}) EXPECT_EQ(f.ds.objs[obj].slotMask, 0u);
  EXPECT_TRUE(f.browser.slotIsFree(slot));

  int steps = 0;
  while (card.depth > 0) {
    f.browser.command(card, kCardBacktrack);
    ++steps;
  }
  EXPECT_EQ(steps, 9);
  EXPECT_FALSE(button(card, kCardBacktrack).enabled);
}

// Twelve pushes go past both the tenth entry and the first dropped ones, so neither event may give
// a message.
TEST_F(CardStackTest, NoWarningWhenTheSettingIsOff) {
  f.ini.writeString("Options", "StackWarning", "0");
  f.selectObject(a);
  f.browser.showSelectedObject();
  Card& card = *f.browser.frontCard();
  for (int i = 0; i < 12; ++i) f.browser.pushCardEntry(card);
  EXPECT_TRUE(f.host.messages.empty());
}

TEST_F(CardStackTest, BacktrackRestoresTheSearchListSavedByTheEntry) {
  f.selectObject(a);
  f.browser.showSelectedObject();
  Card& card = *f.browser.frontCard();
  // A query link: the list as it was is saved with the entry left, then narrowed.
  int slot = freeSearchListSlot(f.ds, f.browser);
  saveSearchListSlot(f.ds, slot);
  card.entry().savedSlot = static_cast<std::int16_t>(slot);
  f.browser.pushCardEntry(card);
  card.entry().object = c;
  ObjectList onlyGamma = newListNode(f.ds, c);
  narrowSearchList(f.ctx, onlyGamma);
  refreshSearchWindow(f.ctx, true);
  ASSERT_EQ(f.searchIds(), (std::vector<std::int32_t>{3}));

  f.browser.backtrack(card);
  EXPECT_EQ(card.depth, 0);
  EXPECT_EQ(card.entry().object, a);
  EXPECT_EQ(card.entry().savedSlot, 0);
  EXPECT_EQ(f.searchIds(), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(f.desk.list.count(), 3);
  // The selection goes back to Alpha as well, so the search window and the card agree again.
  EXPECT_EQ(f.desk.list.selected, f.desk.list.findEntry(objectEntry(f.ds, a), 3));
  for (std::int32_t obj : {a, b, c}) EXPECT_EQ(f.ds.objs[obj].slotMask, 0u);
  EXPECT_TRUE(f.desk.list.visible);
}

// Mode 1 drops the recording and repaints the area below the strip. Mode 2 repaints the same area
// but keeps the recording, and mode 3 repaints just the status part of the strip, from x = 184.
TEST_F(CardStackTest, RefreshAllCardsModesDropWhatTheyShould) {
  f.selectObject(a);
  f.browser.showSelectedObject();
  Card& card = *f.browser.frontCard();
  FakeCardWindow& w = f.window(card);
  struct Case {
    int mode;
    bool keepsRecording;
    std::vector<Rect> invalidated;
  };
  Rect area{0, 23, 510, 455};
  Rect status{184, 0, 510, 22};
  for (const Case& k : std::vector<Case>{{1, false, {area}}, {2, true, {area}}, {3, true, {status}}}) {
    // Each pass needs a fresh recording, since mode 1 removes it and the later modes would
    // otherwise have nothing to keep.
    card.entry().recording = Recording{};
    w.invalidated.clear();
    f.browser.refreshAllCards(k.mode, false);
    EXPECT_EQ(card.entry().recording.has_value(), k.keepsRecording) << "mode " << k.mode;
    EXPECT_EQ(w.invalidated, k.invalidated) << "mode " << k.mode;
  }
}

// The first card has Alpha below Gamma, the second shows Alpha and the third shows Beta. Closing
// for Alpha takes the first two, the buried entry included, with a single message 34 for both.
TEST_F(CardStackTest, ClosingCardsThatShowAnObjectWarnsOnce) {
  f.selectObject(a);
  f.browser.showSelectedObject();
  Card& first = *f.browser.frontCard();
  f.browser.pushCardEntry(first);
  first.entry().object = c;  // b is deep in neither; a is in its stack
  f.desk.list.newCard = true;
  f.selectObject(a);
  f.browser.showSelectedObject();
  // Opening a card clears the option, so it has to be set again or Beta would replace the object
  // on the second card.
  f.desk.list.newCard = true;
  f.selectObject(b);
  f.browser.showSelectedObject();
  ASSERT_EQ(f.browser.openCards().size(), 3u);

  f.browser.closeCardsShowing(a);
  ASSERT_EQ(f.browser.openCards().size(), 1u);
  EXPECT_EQ(f.browser.frontCard()->entry().object, b);
  EXPECT_EQ(f.host.messages, (std::vector<int>{34}));
  f.browser.closeCardsShowing(c);
  EXPECT_EQ(f.host.messages.size(), 1u) << "no card held it";

  f.browser.closeAllCards();
  EXPECT_TRUE(f.browser.openCards().empty());
  EXPECT_TRUE(f.desk.list.newCard) << "the last card gone sets the option again";
}

// Gamma's card is in front when the first card gets the focus. Both the card order and the list
// selection must then follow to Alpha.
TEST_F(CardStackTest, FocusMakesACardTheFrontCardAndSelectsItsObject) {
  f.selectObject(a);
  f.browser.showSelectedObject();
  Card& first = *f.browser.frontCard();
  f.desk.list.newCard = true;
  f.selectObject(c);
  f.browser.showSelectedObject();
  f.browser.focused(first);
  EXPECT_EQ(f.browser.frontCard(), &first);
  EXPECT_EQ(f.desk.list.selected, f.desk.list.findEntry(objectEntry(f.ds, a), 3));
}

// Both entries hold the same object, so changing just the current entry would leave the old number
// in stack[0] and Backtrack would return to the wrong record.
TEST_F(CardStackTest, RenumberedObjectsFollowInEveryEntry) {
  f.selectObject(a);
  f.browser.showSelectedObject();
  Card& card = *f.browser.frontCard();
  f.browser.pushCardEntry(card);
  card.entry().object = a;
  f.browser.renumberCardObjects(a, 7);
  EXPECT_EQ(card.stack[0].object, 7);
  EXPECT_EQ(card.stack[1].object, 7);
}

// The setting names the object by its text, and the lookup turns Gamma into id 3. It runs before
// the card opens, and the card then has a menu button.
TEST_F(CardStackTest, TheMenuButtonGoesBackToTheMenuObjectWithAStackOfOne) {
  f.ini.writeString("Toolbar", "MenuObject", "Gamma");
  f.browser.findMenuObject();
  EXPECT_EQ(f.browser.menuObjectId(), 3);
  f.selectObject(a);
  f.browser.showSelectedObject();
  Card& card = *f.browser.frontCard();
  ASSERT_NE(card.button(kCardMenu), nullptr);
  // A second entry is pushed so that the reset shows: the command returns the depth to 0 rather
  // than pushing Gamma on top, which leaves Backtrack nothing to do.
  f.browser.pushCardEntry(card);
  card.entry().object = b;
  f.browser.command(card, kCardMenu);
  EXPECT_EQ(card.depth, 0);
  EXPECT_EQ(card.entry().object, c);
  EXPECT_FALSE(card.button(kCardBacktrack)->enabled);
}

}  // namespace
}  // namespace kenmo::testing
