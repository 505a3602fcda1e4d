/*
 * Exercises the pair layer on small in-memory datasets, where a pair joins a name and a value held
 * in two text trees, and linked lists tie pairs to their names, values and objects. Most tests
 * build data through DatasetBuilder, find slots by text with treeFindKey, and then compare lists,
 * tree counts or cell counts. Slot 0 stands for "none", so a zero from a lookup is a miss. The
 * removal tests follow an unlinked pair out of the dataset, together with a name or value that
 * nothing else uses.
 */
#include "store/pairs.h"

#include <gtest/gtest.h>

#include "dataset_builder.h"
#include "scripted_host.h"
#include "store/attributes.h"
#include "store/compaction.h"
#include "store/list_algebra.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

using testing::DatasetBuilder;
using testing::objectIds;
using testing::pairTexts;

// Follows the name's own pair list without sorting it, so the expected vectors test the order in
// which the dataset keeps the pairs. The name must already be filed, because the lookup result is
// used as an index at once.
std::vector<std::string> valuesOfName(const Dataset& ds, std::string_view name) {
  std::vector<std::string> values;
  const std::int32_t att = treeFindKey(ds, kNamesTree, name, 0);
  for (std::int32_t p : testing::listItems(ds, ds.atts[att].pairs)) {
    values.emplace_back(attText(ds, ds.pairs[p].value));
  }
  return values;
}

TEST(Pairs, NameListsItsPairsInValueOrder) {
  Dataset ds;
  DatasetBuilder b(ds);
  // Numbers are ordered by size: as plain text "10" would come before "9".
  for (const char* v : {"10", "9", "10.5"}) b.pairOf("length", v);
  // The year decides here. As plain text "01-02-96" would come first.
  for (const char* v : {"01-02-96", "15-01-95"}) b.pairOf("made", v);
  for (const char* v : {"red", "Blue", "green"}) b.pairOf("colour", v);
  EXPECT_EQ(valuesOfName(ds, "length"), (std::vector<std::string>{"9", "10", "10.5"}));
  EXPECT_EQ(valuesOfName(ds, "made"), (std::vector<std::string>{"15-01-95", "01-02-96"}));
  EXPECT_EQ(valuesOfName(ds, "colour"), (std::vector<std::string>{"Blue", "green", "red"}));
  // Index 4 counts pairs: 3 lengths, 2 dates and 3 colours.
  EXPECT_EQ(ds.treeCount[4], 8);
}

TEST(Pairs, NamesAreCleanedWithOneMessageAndFoundByTheirCleanText) {
  testing::ScriptedHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  // The literal is split because the "e" would otherwise be read as a further hex digit of \xDF.
  // Two bytes change, the umlaut to "o" and the sharp s to "#", yet a single message 94 is
  // expected for the whole text.
  const std::int32_t name = findOrCreateName(ds,
                                             "Gr\xF6\xDF"
                                             "e",
                                             true, false);
  EXPECT_EQ(attText(ds, name), "Gro#e");
  EXPECT_EQ(host.messages, std::vector<int>{94});
  // The cent sign survives cleaning, so this adds no second message.
  const std::int32_t value = findOrCreateValue(ds, "5\xA2", true, false);
  EXPECT_EQ(attText(ds, value), "5\xA2");
  // Text that is already clean reaches the existing name: the same slot comes back, nothing is
  // reported and the tree still holds one name.
  EXPECT_EQ(findOrCreateName(ds, "Gro#e", true, false), name);
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(ds.treeCount[1], 1);
  // Empty text creates no name and gives slot 0.
  EXPECT_EQ(findOrCreateName(ds, "", true, false), 0);
}

TEST(Pairs, LinkingTwiceLinksOnceAndMarksThePairUsed) {
  Dataset ds;
  DatasetBuilder b(ds);
  const std::int32_t obj = b.object(1, "one");
  const std::int32_t pair = b.pairOf("a", "b");
  EXPECT_EQ(ds.pairs[pair].level, 0);
  // The result is 1 when a link is made and 0 when the object already has the pair, and the
  // repeated call must add no cell to either list.
  EXPECT_EQ(linkObjectPair(ds, obj, pair), 1);
  EXPECT_EQ(linkObjectPair(ds, obj, pair), 0);
  EXPECT_EQ(ds.pairs[pair].level, 1);
  EXPECT_EQ(pairTexts(ds, ds.objs[obj].pairs), std::vector<std::string>{"a = b"});
  EXPECT_EQ(ds.listNodesInUse, 4);  // name, value, object's pairs, pair's objects
}

TEST(Pairs, FindPairNeedsTheSamePairOnBothLists) {
  Dataset ds;
  DatasetBuilder b(ds);
  const std::int32_t ab = b.pairOf("a", "x");
  b.pairOf("b", "x");
  b.pairOf("a", "y");
  const std::int32_t a = treeFindKey(ds, kNamesTree, "a", 0);
  const std::int32_t x = treeFindKey(ds, kValuesTree, "x", 0);
  const std::int32_t y = treeFindKey(ds, kValuesTree, "y", 0);
  const std::int32_t bName = treeFindKey(ds, kNamesTree, "b", 0);
  EXPECT_EQ(findPair(ds, a, x), ab);
  // Both lists are filled, b being paired with x and y with a, but they have no pair in common.
  EXPECT_EQ(findPair(ds, bName, y), 0);
}

TEST(Pairs, ObjectsOfNameCombinesValuesByUnionOrIntersection) {
  Dataset ds;
  DatasetBuilder b(ds);
  b.object(1, "one", {{"colour", "red"}, {"size", "big"}});
  b.object(2, "two", {{"colour", "blue"}, {"size", "big"}});
  b.object(3, "three", {{"colour", "red"}});
  const std::int32_t colour = treeFindKey(ds, kNamesTree, "colour", 0);
  const std::int32_t red = treeFindKey(ds, kValuesTree, "red", 0);
  const std::int32_t blue = treeFindKey(ds, kValuesTree, "blue", 0);
  // The pair's objects are newest first; objectsOfPair gives them back oldest first.
  std::int32_t reds = objectsOfPair(ds, colour, red);
  EXPECT_EQ(objectIds(ds, reds), (std::vector<std::int32_t>{1, 3}));
  // The result is a list of its own, separate from the pair's, so the caller frees it.
  freeList(ds, reds);
  std::int32_t values = 0;
  listPush(ds, values, blue);
  listPush(ds, values, red);  // red, blue
  // Blue gives object 2 and red gives 1 and 3. The union puts blue's object first, the reverse of
  // the value list's order.
  const std::int32_t any = objectsOfName(ds, colour, values, true);
  EXPECT_EQ(objectIds(ds, any), (std::vector<std::int32_t>{2, 1, 3}));
  // No object is both red and blue, so the intersection is the empty list.
  const std::int32_t all = objectsOfName(ds, colour, values, false);
  EXPECT_EQ(objectIds(ds, all), std::vector<std::int32_t>{});
}

TEST(Pairs, RemoveSparesKeepsASharedValueAndTheBlackboardsPairs) {
  Dataset ds;
  DatasetBuilder b(ds);
  b.object(1, "one", {{"colour", "red"}});
  b.pairOf("paint", "red");                            // spare, shares "red"
  const std::int32_t held = b.pairOf("mood", "blue");  // spare, on the blackboard
  b.pairOf("lonely", "value");                         // spare with its own name and value
  listPush(ds, ds.blackboard, held);
  ASSERT_EQ(ds.treeCount[4], 4);
  // Two pairs go, taking the count from 4 to 2, while the call returns 1, so the result must not
  // be read as the number of pairs removed.
  EXPECT_EQ(removeSpares(ds), 1);
  EXPECT_EQ(ds.treeCount[4], 2);
  EXPECT_EQ(ds.treeCount[1], 2);  // colour, mood
  EXPECT_EQ(ds.treeCount[2], 2);  // red, blue
  // "red" loses its pair with "paint" but stays because "colour" still uses it.
  EXPECT_NE(treeFindKey(ds, kValuesTree, "red", 0), 0);
  EXPECT_EQ(treeFindKey(ds, kNamesTree, "paint", 0), 0);
  EXPECT_EQ(treeFindKey(ds, kNamesTree, "lonely", 0), 0);
  EXPECT_EQ(valuesOfName(ds, "colour"), std::vector<std::string>{"red"});
  const std::int32_t red = treeFindKey(ds, kValuesTree, "red", 0);
  // The value's own list must have dropped the deleted pair too, or it would point at a freed
  // slot.
  EXPECT_EQ(pairTexts(ds, ds.atts[red].pairs), std::vector<std::string>{"colour = red"});
}

// A deleted name left on the primary names list would, after compaction, name whichever Att
// was moved into its slot (here the value "big").
TEST(Pairs, RemoveSparesTakesADeletedNameOffThePrimaryNames) {
  Dataset ds;
  DatasetBuilder b(ds);
  b.object(1, "one", {{"colour", "red"}});
  b.object(2, "two", {{"size", "big"}});
  listPush(ds, ds.primaryNames, treeFindKey(ds, kNamesTree, "size", 0));
  // listPush adds at the front, so "colour" becomes the head of the list and its removal has to
  // move the head itself.
  listPush(ds, ds.primaryNames, treeFindKey(ds, kNamesTree, "colour", 0));
  // Object 1 was the one user of "colour = red", so the pair is now spare and its name can go with
  // it.
  deleteObjectById(ds, 1);
  removeSpares(ds);
  compact(ds);
  std::vector<std::string> primary;
  for (std::int32_t att : testing::listItems(ds, ds.primaryNames)) {
    primary.emplace_back(attText(ds, att));
  }
  EXPECT_EQ(primary, std::vector<std::string>{"size"});
}

TEST(Pairs, RemoveSparesLeavesPairsOfTheObjectBeingEdited) {
  // Plays the editor: it claims a single pair, whose number is filled in once the pair exists.
  struct EditingObserver : DatasetObserver {
    std::int32_t pair = 0;
    bool editedObjectHasPair(std::int32_t p) override { return p == pair; }
  } observer;
  Dataset ds;
  ds.attach(nullptr, nullptr, &observer);
  DatasetBuilder b(ds);
  // No object and no blackboard entry holds this pair, so the observer's answer is what keeps it.
  observer.pair = b.pairOf("draft", "yes");
  removeSpares(ds);
  EXPECT_EQ(ds.treeCount[4], 1);
  EXPECT_NE(treeFindKey(ds, kNamesTree, "draft", 0), 0);
}

}  // namespace
}  // namespace kenmo
