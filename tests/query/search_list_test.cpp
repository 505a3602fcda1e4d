/*
 * Checks the search list, the objects still in play after a series of narrowings, along with its
 * window and its saved slots. A query's answer goes to narrowSearchList, which cuts the list and
 * raises the depth by one; undoSearchStep goes back one depth by means of the levels kept on the
 * pairs. The slots keep whole lists as bits in each object's mask, while a separate owner knows
 * which slots are in use, so the two must change together.
 */
#include "query/search_list.h"

#include <gtest/gtest.h>

#include <array>

#include "query/dataset_selections.h"
#include "query/list_entry.h"
#include "query/search_slots.h"
#include "query_fixture.h"

namespace kenmo::testing {
namespace {

using Ids = std::vector<std::int32_t>;

// Keeps just the latest entries and status, so a test sees what the window would show now.
class RecordingView : public SearchView {
 public:
  void showEntries(const std::vector<std::string>& e) override { entries = e; }
  void showStatus(const std::string& s) override { status = s; }
  std::vector<std::string> entries;
  std::string status;
};

class SearchListTest : public ::testing::Test, public QueryFixture {
 protected:
  SearchListTest() { ctx.view = &view; }

  // Objects 1..6: Colour red for 1-4, blue for 5-6; Size 1 for 1-2, 2 for 3-6; 6 has no pairs.
  void colours() {
    object(1, "one", {{"Colour", "red"}, {"Size", "1"}});
    object(2, "two", {{"Colour", "red"}, {"Size", "1"}});
    object(3, "three", {{"Colour", "red"}, {"Size", "2"}});
    object(4, "four", {{"Colour", "red"}, {"Size", "2"}});
    object(5, "five", {{"Colour", "blue"}, {"Size", "2"}});
    // Without pairs this object is found by no comparison and has no pair level to bring it back,
    // which makes it the hard case for undoing to the whole dataset.
    object(6, "six");
    fillSearchList();
  }
  // Gives 1 when the list was cut and 0 when the query selected everything. A query that finds
  // nothing hands over 0, which narrows to an empty list.
  int narrow(std::string_view text) { return narrowSearchList(ctx, runQuery(ctx, text)); }

  RecordingView view;
};

TEST_F(SearchListTest, ShowsAtMost499EntriesAndWarnsBeyond) {
  for (int id = 1; id <= 499; ++id) object(id, "object");
  fillSearchList();
  EXPECT_EQ(view.entries.size(), 499u);
  refreshSearchWindow(ctx, true);
  // Exactly 499 objects still fit, so there is neither a warning nor the truncation note.
  EXPECT_EQ(view.status, "499 out of 499 objects");
  EXPECT_TRUE(host.messages.empty());

  object(500, "object");
  fillSearchList();
  // The count covers all 500 objects; the limit cuts the entries shown, not the search list.
  EXPECT_EQ(ds.searchCount, 500);
  EXPECT_EQ(view.entries.size(), 499u);
  EXPECT_EQ(host.messages, std::vector<int>{80});
  EXPECT_EQ(searchStatusText(ds), "500 out of 500 objects (Truncated)");

  // The dialog's list is cut at the same limit and warns on its own, hence the second 80.
  EXPECT_EQ(searchListForDialog(ctx).size(), 499u);
  EXPECT_EQ(host.messages, (std::vector<int>{80, 80}));

  ctx.options.truncateEntriesWarning = false;
  showSearchList(ctx);
  EXPECT_EQ(host.messages, (std::vector<int>{80, 80}));
  // Without a search window there is no list box to cut.
  ctx.options.truncateEntriesWarning = true;
  ctx.view = nullptr;
  fillSearchList();
  EXPECT_EQ(host.messages.size(), 2u);
}

TEST_F(SearchListTest, FillingCountsOnlyTheObjectsItLists) {
  object(1, "one");
  object(2, "two");
  ds.searchCount = 7;  // as a damaged file may store it, with no search list
  fillSearchListAll(ctx);
  EXPECT_EQ(ds.searchCount, 2);
  EXPECT_EQ(searchStatusText(ds), "2 out of 2 objects");
}

TEST_F(SearchListTest, EntriesCarryTheObjectIndexAfter72Characters) {
  std::int32_t obj = object(7, std::string(80, 'd'));
  object(8, "short");
  fillSearchList();
  ASSERT_EQ(view.entries.size(), 2u);
  // Both descriptions, one of 80 characters and one of 5, are brought to 72, and one hex digit of
  // index follows.
  for (const std::string& e : view.entries) EXPECT_EQ(e.size(), 73u);
  EXPECT_EQ(entryIndex(view.entries[0]), obj);
  // The index is written as unsigned 32-bit hex without leading zeros, so -1 becomes eight f's and
  // 0x1ab three digits.
  EXPECT_EQ(listEntry("_foreground", -1).substr(72), "ffffffff");
  EXPECT_EQ(listEntry("x", 0x1ab).substr(72), "1ab");
}

TEST_F(SearchListTest, NarrowTwiceThenUndoTwiceReturnsToTheWholeDataset) {
  colours();
  EXPECT_EQ(narrow("Colour = red"), 1);
  EXPECT_EQ(searchIds(), (Ids{1, 2, 3, 4}));
  EXPECT_EQ(narrow("Size = 2"), 1);
  EXPECT_EQ(searchIds(), (Ids{3, 4}));
  EXPECT_EQ(ds.searchDepth, 2);
  EXPECT_EQ(view.status, "2 out of 6 objects");

  EXPECT_EQ(undoSearchStep(ctx), 1);
  EXPECT_EQ(searchIds(), (Ids{1, 2, 3, 4}));
  EXPECT_EQ(view.entries.size(), 4u);
  EXPECT_EQ(undoSearchStep(ctx), 1);
  // Object 6 is back as well, although it has no pairs.
  EXPECT_EQ(searchIds(), (Ids{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(ds.searchDepth, 0);
  EXPECT_EQ(undoSearchStep(ctx), 0);
  // Pairs of listed objects stand one level above the depth, so at depth 0 no level may exceed 1;
  // a higher one would be left over from an undone step.
  for (std::int32_t p = 1; p <= ds.pairs.header.count; ++p) EXPECT_LE(ds.pairs[p].level, 1);
}

TEST_F(SearchListTest, NarrowingAtTheDeepestDepthRecordsNoStep) {
  colours();
  narrow("Colour = red");
  // As after 32765 further narrowings: the listed objects' pairs one above the depth.
  ds.searchDepth = INT16_MAX - 1;
  // Depth 1 left the listed pairs at level 2. They move to 32767 to match the depth of 32766 set
  // above, the highest for which a level one above it still fits.
  for (std::int32_t p = 1; p <= ds.pairs.header.count; ++p)
    if (ds.pairs[p].level == 2) ds.pairs[p].level = INT16_MAX;
  // Another step would need level 32768, past INT16_MAX. The list is cut all the same and 1
  // returned, but depth and levels stay as they are.
  EXPECT_EQ(narrow("Size = 2"), 1);
  EXPECT_EQ(searchIds(), (Ids{3, 4}));
  EXPECT_EQ(ds.searchDepth, INT16_MAX - 1);
  for (std::int32_t p = 1; p <= ds.pairs.header.count; ++p) EXPECT_GE(ds.pairs[p].level, 0);
}

TEST_F(SearchListTest, QueryThatSelectsEverythingRecordsNoStep) {
  colours();
  EXPECT_EQ(resetSearchList(ctx, false), 0);
  // No object is green, so the complement holds every object, even the one without pairs. Nothing
  // is removed, and a recorded step would make an undo without effect.
  EXPECT_EQ(narrow("NOT Colour = green"), 0);
  EXPECT_EQ(ds.searchDepth, 0);
  EXPECT_EQ(undoSearchStep(ctx), 0);
}

TEST_F(SearchListTest, UndoAfterNarrowingToNothingRestoresTheWholeDataset) {
  colours();
  EXPECT_EQ(narrow("Colour = red"), 1);
  // List 0 is the empty answer, and narrowing by it is a real step that can be undone.
  EXPECT_EQ(narrowSearchList(ctx, 0), 1);
  EXPECT_EQ(ds.searchCount, 0);
  EXPECT_EQ(view.status, "0 out of 6 objects");
  // Depth 2 down to 1 brings back what shares pairs with the removed objects.
  EXPECT_EQ(undoSearchStep(ctx), 1);
  EXPECT_EQ(searchIds(), (Ids{1, 2, 3, 4}));

  resetSearchList(ctx, true);
  // Here the empty narrowing starts from depth 0, so a single undo leads back to the whole
  // dataset.
  EXPECT_EQ(narrowSearchList(ctx, 0), 1);
  EXPECT_EQ(undoSearchStep(ctx), 1);
  EXPECT_EQ(searchIds(), (Ids{1, 2, 3, 4, 5, 6}));
}

// Stands in for the owner of the slots. Slots run from 1 to 32, so the array has 33 places and
// place 0 goes unused.
class Slots : public SearchSlotOwner {
 public:
  bool slotIsFree(int k) override { return !used[k]; }
  void renumberSlot(int from, int to) override {
    calls.push_back({from, to});
    // A target of 0 means the slot is dropped, so there is no flag to carry over.
    if (to != 0) used[to] = used[from];
    used[from] = false;
  }
  void clearSlots() override { used.fill(false); }
  std::array<bool, 33> used{};
  std::vector<std::pair<int, int>> calls;
};

TEST_F(SearchListTest, SavedSlotsKeepListsInTheObjectMasks) {
  colours();
  Slots slots;
  narrow("Colour = red");
  EXPECT_EQ(freeSearchListSlot(ds, slots), 1);
  saveSearchListSlot(ds, 1);
  // Saving writes the object masks only; the owner has to be told separately, or slot 1 would be
  // offered again.
  slots.used[1] = true;
  EXPECT_EQ(freeSearchListSlot(ds, slots), 2);

  ObjectList restored = restoreSearchListSlot(ds, 1, false);
  EXPECT_EQ(ds.lists[restored].item, objIndex(4));  // highest index first
  EXPECT_EQ(ids(restored), (Ids{1, 2, 3, 4}));

  moveSearchListSlot(ds, slots, 1, 5);
  EXPECT_EQ(ids(restoreSearchListSlot(ds, 1, false)), Ids{});
  // Passing true empties the slot after reading it, as the next line shows.
  EXPECT_EQ(ids(restoreSearchListSlot(ds, 5, true)), (Ids{1, 2, 3, 4}));
  EXPECT_EQ(ids(restoreSearchListSlot(ds, 5, false)), Ids{});

  saveSearchListSlot(ds, 33);  // outside 1..32: ignored
  EXPECT_EQ(restoreSearchListSlot(ds, 0, false), 0);
}

TEST_F(SearchListTest, FullSlotsDropTheOldestAndShiftTheRestDown) {
  colours();
  Slots slots;
  for (int k = 1; k <= kSearchSlots; ++k) {
    // Slot k holds object k mod 6 + 1, so each slot's contents can be told apart.
    ds.objs[objIndex(k % 6 + 1)].slotMask |= 1u << (k - 1);
    slots.used[k] = true;
  }
  // With all 32 slots in use, the oldest list is given up and slot 32 is returned as the free one.
  EXPECT_EQ(freeSearchListSlot(ds, slots), 32);
  EXPECT_EQ(slots.calls.front(), (std::pair<int, int>{1, 0}));
  // One call drops slot 1 and 31 calls move slots 2 to 32 down by one. The drop must come first,
  // since slot 2 moves into its place.
  EXPECT_EQ(slots.calls.size(), 32u);
  // Slot k now holds what slot k + 1 held: slot 1 has the object of the old slot 2, 2 % 6 + 1 = 3.
  for (int k = 1; k <= 31; ++k)
    EXPECT_EQ(ids(restoreSearchListSlot(ds, k, false)), Ids{(k + 1) % 6 + 1}) << k;
  EXPECT_EQ(ids(restoreSearchListSlot(ds, 32, false)), Ids{});

  // Only slots 3 and 7 stay in use; the card stack has emptied the others.
  slots.used.fill(false);
  slots.used[3] = slots.used[7] = true;
  // Clears the masks of the slots no longer in use, so that no old bits mix with the lists moved
  // in by the compaction.
  for (int k = 1; k <= kSearchSlots; ++k)
    if (!slots.used[k]) clearSearchListSlot(ds, k);
  compactSearchListSlots(ds, slots);
  EXPECT_TRUE(slots.used[1] && slots.used[2] && !slots.used[3] && !slots.used[7]);
  // After the earlier shift slot 3 held the old slot 4's object, 4 % 6 + 1 = 5.
  EXPECT_EQ(ids(restoreSearchListSlot(ds, 1, false)), Ids{5});  // what slot 3 held

  clearAllSearchListSlots(ds, slots);
  for (std::int32_t i = 1; i <= ds.objs.header.count; ++i) EXPECT_EQ(ds.objs[i].slotMask, 0u);
}

}  // namespace
}  // namespace kenmo::testing
