/*
 * Follows objects through creation, deletion, committing an edited copy and lookup by field. Each
 * step is checked from several sides, since an object is reachable through the objects tree, its
 * pairs' object lists and the search list, and these must agree with the counts. Deletion and
 * commit have to update all of them.
 */
#include "store/objects.h"

#include <gtest/gtest.h>

#include "dataset_builder.h"
#include "scripted_host.h"
#include "store/list_algebra.h"
#include "store/records.h"

namespace kenmo {
namespace {

using testing::DatasetBuilder;
using testing::objectIds;
using testing::objectWithId;
using testing::pairTexts;

// Records the Obj index passed on deletion, which is not the object's ID.
struct ClosingObserver : DatasetObserver {
  std::vector<std::int32_t> closed;
  void closeCardsShowing(std::int32_t obj) override { closed.push_back(obj); }
};

TEST(Objects, ObjectWithoutIdTakesTheNextOne) {
  Dataset ds;
  DatasetBuilder b(ds);
  // The builder raises maxObjectId to 41, from which the next free ID, 42, follows.
  b.object(41, "forty-one");
  const std::int32_t obj = createObject(ds, 0, 0, "", 0, "auto", 0);
  EXPECT_EQ(ds.objs[obj].id, 42);
  EXPECT_EQ(ds.maxObjectId, 42);
  EXPECT_EQ(ds.treeCount[3], 2);
}

TEST(Objects, DescriptionIsCleanedWithMessage94) {
  testing::ScriptedHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  const std::int32_t obj = createObject(ds, 1, 0, "", 0, "Caf\xE9 \"X\"", 0);
  // The accented letter becomes its plain form and each double quote becomes #. Three replacements
  // give a single message.
  EXPECT_EQ(heapString(ds, ds.objs[obj].description), "Cafe #X#");
  EXPECT_EQ(host.messages, std::vector<int>{94});
}

TEST(Objects, DeletingLeavesPairsSpareAndTheSearchListAsNeeded) {
  ClosingObserver observer;
  Dataset ds;
  ds.attach(nullptr, nullptr, &observer);
  DatasetBuilder b(ds);
  const std::int32_t one = b.object(1, "one", {{"colour", "red"}, {"size", "big"}});
  const std::int32_t two = b.object(2, "two", {{"size", "big"}});
  // Only the second object is in the search list, so deleting the first must leave searchCount
  // alone. The count is kept apart from the list and has to be set by hand here.
  listPush(ds, ds.searchList, two);
  ds.searchCount = 1;
  EXPECT_EQ(deleteObjectById(ds, 1), 1);
  EXPECT_EQ(observer.closed, std::vector<std::int32_t>{one});
  EXPECT_EQ(ds.searchCount, 1);  // object 1 was not in the search list
  const std::int32_t red = b.pairOf("colour", "red");
  const std::int32_t big = b.pairOf("size", "big");
  EXPECT_EQ(ds.pairs[red].level, 0);
  EXPECT_EQ(ds.pairs[red].objects, 0);
  EXPECT_EQ(objectIds(ds, ds.pairs[big].objects), std::vector<std::int32_t>{2});
  // The freed slot is cleared completely, so the index kept in `one` no longer leads to an object.
  EXPECT_EQ(ds.objs[one], Obj{});
  EXPECT_EQ(objectWithId(ds, 1), 0);
  EXPECT_EQ(ds.treeCount[3], 1);

  EXPECT_EQ(deleteObjectById(ds, 2), 1);
  EXPECT_EQ(ds.searchCount, 0);
  EXPECT_EQ(ds.searchList, 0);
  // Deleting an ID that is gone returns 0 and leaves the tree count at 0.
  EXPECT_EQ(deleteObjectById(ds, 2), 0);
  EXPECT_EQ(ds.treeCount[3], 0);
}

TEST(Objects, CommittedCopyJoinsTheSearchListAndItsPairs) {
  Dataset ds;
  DatasetBuilder b(ds);
  const std::int32_t original = b.object(7, "seven", {{"a", "1"}, {"b", "2"}});
  ds.searchDepth = 2;
  // The single edit works on a copy; the original is deleted before the copy is committed.
  const std::int32_t working = newObj(ds, 7, 3, "FILE.HPG", 0x101, "seven, edited",
                                      listCopy(ds, ds.objs[original].pairs, true));
  deleteObjectById(ds, 7);
  ASSERT_EQ(commitObjectCopy(ds, working), 1);
  const std::int32_t made = objectWithId(ds, 7);
  ASSERT_NE(made, 0);
  // The commit builds a new object from the working copy, whose slot stays readable for the
  // comparisons below.
  EXPECT_NE(made, working);
  EXPECT_EQ(heapString(ds, ds.objs[made].description), "seven, edited");
  EXPECT_EQ(ds.objs[made].foreground, 3);
  EXPECT_EQ(pairTexts(ds, ds.objs[made].pairs), pairTexts(ds, ds.objs[working].pairs));
  EXPECT_EQ(testing::listItems(ds, ds.searchList), std::vector<std::int32_t>{made});
  EXPECT_EQ(ds.searchCount, 1);
  const std::int32_t pair = b.pairOf("a", "1");
  // The level is one above the search depth: 2 + 1 = 3.
  EXPECT_EQ(ds.pairs[pair].level, 3);
  EXPECT_EQ(testing::listItems(ds, ds.pairs[pair].objects), std::vector<std::int32_t>{made});
}

TEST(Objects, ObjectsWhereMatchesFieldsExactlyAndListsDescendingIds) {
  Dataset ds;
  DatasetBuilder b(ds);
  // Created in the order 3, 1, 2, so descending results can't simply mirror the order of creation.
  b.object(3, "Engine", {}, "PLOTS\\E.HPG", 2);
  b.object(1, "Engine", {}, "", 2);
  b.object(2, "engine", {}, "PLOTS\\E.HPG", 0);
  EXPECT_EQ(objectIds(ds, objectsWhere(ds, kDescriptionField, "Engine")),
            (std::vector<std::int32_t>{3, 1}));
  EXPECT_EQ(objectIds(ds, objectsWhere(ds, kDescriptionField, "ENGINE")),
            std::vector<std::int32_t>{});
  EXPECT_EQ(objectIds(ds, objectsWhere(ds, kBackgroundField, "PLOTS\\E.HPG")),
            (std::vector<std::int32_t>{3, 2}));
  // An empty background matches nothing, even though object 1 has none.
  EXPECT_EQ(objectIds(ds, objectsWhere(ds, kBackgroundField, "")), std::vector<std::int32_t>{});
  // The foreground is compared as a number, so the leading space does no harm; "none" stands for
  // 0.
  EXPECT_EQ(objectIds(ds, objectsWhere(ds, kForegroundField, " 2")),
            (std::vector<std::int32_t>{3, 1}));
  EXPECT_EQ(objectIds(ds, objectsWhere(ds, kForegroundField, "none")),
            std::vector<std::int32_t>{2});
  // A number too large for 64 bits matches nothing instead of wrapping round to some other value.
  EXPECT_EQ(objectIds(ds, objectsWhere(ds, kForegroundField, "99999999999999999999")),
            std::vector<std::int32_t>{});
}

}  // namespace
}  // namespace kenmo
