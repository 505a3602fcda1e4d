/*
 * Checks that a snapshot taken before an edit brings the whole dataset back. The main test builds
 * two equal datasets, snapshots and edits one, restores it and compares it with the untouched one,
 * which works because build makes the same records in the same order each time. The snapshot is
 * moved into restoreSnapshot, so it serves one undo. The tests also cover what is derived from the
 * tables, namely the pair index and the value views, and a working object named when the snapshot
 * is taken.
 */
#include "editing/edit_undo.h"

#include <gtest/gtest.h>

#include <functional>

#include "edit_fixture.h"
#include "editing/multi_object_edits.h"
#include "editing/rename_attributes.h"
#include "scripted_host.h"
#include "store/pairs.h"
#include "store/records.h"
#include "store/value_text_view.h"

namespace kenmo {
namespace {

using testing::nameAtt;
using testing::objectWithId;
using testing::valueAtt;

// Slots are compared one by one, so equal contents in a different order count as a difference.
// EXPECT_TRUE around == keeps a failure from printing the whole table.
template <typename T>
void expectSameTable(const T& a, const T& b, const char* what) {
  EXPECT_EQ(a.header, b.header) << what;
  EXPECT_TRUE(a.slots == b.slots) << what;
}

// Everything a save writes, compared record by record.
void expectSameDataset(const Dataset& a, const Dataset& b) {
  expectSameTable(a.atts, b.atts, "atts");
  expectSameTable(a.pairs, b.pairs, "pairs");
  expectSameTable(a.objs, b.objs, "objs");
  expectSameTable(a.lists, b.lists, "lists");
  expectSameTable(a.trees, b.trees, "trees");
  expectSameTable(a.chars, b.chars, "chars");
  EXPECT_EQ(a.treeRoot, b.treeRoot);
  EXPECT_EQ(a.treeCount, b.treeCount);
  EXPECT_EQ(a.listNodesInUse, b.listNodesInUse);
  EXPECT_EQ(a.treeNodesInUse, b.treeNodesInUse);
  EXPECT_EQ(a.searchList, b.searchList);
  EXPECT_EQ(a.searchCount, b.searchCount);
  EXPECT_EQ(a.blackboard, b.blackboard);
  EXPECT_EQ(a.primaryNames, b.primaryNames);
  EXPECT_EQ(a.starterObject, b.starterObject);
  EXPECT_TRUE(a.foregrounds == b.foregrounds);
}

// Object 4 uses "color" beside the others' "colour", which gives the name merge something to
// merge. The blackboard, primary names, frame and starter are filled as well, so that an undo
// which forgot one of them would be noticed.
void build(Dataset& ds) {
  testing::buildColours(ds);
  testing::DatasetBuilder b(ds);
  b.object(4, "four", {{"color", "red"}, {"size", "large"}});
  listPush(ds, ds.blackboard, b.pairOf("colour", "red"));
  listPush(ds, ds.primaryNames, nameAtt(ds, "colour"));
  ForegroundEntry* frame = appendForeground(ds, 1, storeString(ds, "f.fg"));
  HotSpot spot;
  spot.text = storeString(ds, "colour");
  spot.actionText = storeString(ds, "colour = red");
  appendHotSpot(*frame, spot);
  ds.starterObject = objectWithId(ds, 1);
}

TEST(EditUndoTest, EveryKindOfCommandIsTakenBackExactly) {
  testing::ScriptedHost host;
  host.defaultAnswer = Answer::Ok;
  Options options;
  options.confirmMultiple = 0;
  // Looks the indexes up when a command runs, in the dataset that the command is given.
  auto all = [](Dataset& ds) {
    return std::vector<std::int32_t>{objectWithId(ds, 1), objectWithId(ds, 2), objectWithId(ds, 3),
                                     objectWithId(ds, 4)};
  };
  // The merges rename onto "colour" and "red", which exist already, so two attributes become one;
  // "pink" is a new text.
  const std::vector<std::pair<const char*, std::function<void(Dataset&)>>> commands = {
      {"add",
       [&](Dataset& ds) {
         addPairToObjects(ds, findOrMakePair(ds, "tag", "x"), all(ds), EditMode::Apply);
       }},
      {"remove",
       [&](Dataset& ds) {
         removePairsFromObjects(ds, {findPair(ds, nameAtt(ds, "colour"), valueAtt(ds, "red"))},
                                all(ds), EditMode::Apply);
       }},
      {"description",
       [&](Dataset& ds) { useAsDescription(ds, nameAtt(ds, "colour"), all(ds), EditMode::Apply); }},
      {"foreground", [&](Dataset& ds) { setForegrounds(ds, 1, all(ds), EditMode::Apply); }},
      {"background",
       [&](Dataset& ds) { setBackgrounds(ds, "B.HPG", 259, all(ds), EditMode::Apply); }},
      {"delete", [&](Dataset& ds) { deleteObjects(ds, all(ds), EditMode::Apply); }},
      {"spares",
       [&](Dataset& ds) {
         // Object 3 is the only one with shape = round, so taking the pair away leaves it unused
         // and gives deleteAllSpares something to delete.
         removePairsFromObjects(ds, {findPair(ds, nameAtt(ds, "shape"), valueAtt(ds, "round"))},
                                all(ds), EditMode::Apply);
         deleteAllSpares(ds, EditMode::Apply);
       }},
      {"primary",
       [&](Dataset& ds) {
         setPrimaryNames(ds, {nameAtt(ds, "size"), -1});
       }},
      {"merge name",
       [&](Dataset& ds) { renameName(ds, host, options, nameAtt(ds, "color"), "colour", true); }},
      {"merge value",
       [&](Dataset& ds) { renameValue(ds, host, options, valueAtt(ds, "blue"), "red"); }},
      {"combination",
       [&](Dataset& ds) {
         renameCombination(ds, host, options, nameAtt(ds, "colour"), valueAtt(ds, "red"), "pink");
       }},
  };
  for (const auto& [what, run] : commands) {
    SCOPED_TRACE(what);
    Dataset before;
    build(before);
    Dataset ds;
    build(ds);
    // The 0 says that no working object has to be dropped on restore.
    std::optional<DatasetSnapshot> snapshot = takeSnapshot(ds, 0);
    ASSERT_TRUE(snapshot);
    EXPECT_GT(snapshotBytes(*snapshot), 0);
    run(ds);
    testing::expectSound(ds);
    restoreSnapshot(ds, std::move(*snapshot));
    expectSameDataset(ds, before);
    testing::expectSound(ds);
    // What the command taught the indexes beside the model described the replaced tables.
    EXPECT_EQ(pairIndexDisagreement(ds), "");
    // The store goes on working on the restored tables.
    ASSERT_NE(findOrMakePair(ds, "after", "undo"), 0);
    testing::expectSound(ds);
  }
}

// A view of a name's value texts made while the command's tables stood does not outlive them.
TEST(EditUndoTest, ValueViewsDescribeTheRestoredTables) {
  testing::ScriptedHost host;
  host.defaultAnswer = Answer::Ok;
  Options options;
  options.confirmMultiple = 0;
  // "rose" and "ruby" are new values that still begin with r, while "blue" exists already and
  // leaves colour with no value under that prefix. In each case the restored view must list red
  // again.
  for (const char* newText : {"rose", "ruby", "blue"}) {
    SCOPED_TRACE(newText);
    Dataset ds;
    build(ds);
    const std::int32_t colour = nameAtt(ds, "colour");
    std::optional<DatasetSnapshot> snapshot = takeSnapshot(ds, 0);
    ASSERT_TRUE(snapshot);
    // The first asking only notes the name; the view is made the second time.
    auto viewed = [&](std::vector<std::int32_t>& values) {
      return valuesWithPrefix(ds, colour, "r", true, values) ||
             valuesWithPrefix(ds, colour, "r", true, values);
    };
    std::vector<std::int32_t> before;
    ASSERT_TRUE(viewed(before));
    renameCombination(ds, host, options, colour, valueAtt(ds, "red"), newText);
    std::vector<std::int32_t> during;
    ASSERT_TRUE(viewed(during));
    restoreSnapshot(ds, std::move(*snapshot));
    std::vector<std::int32_t> after;
    ASSERT_TRUE(viewed(after));
    EXPECT_EQ(after, before);
  }
}

TEST(EditUndoTest, AWorkingObjectOfTheCopyIsDropped) {
  Dataset ds;
  build(ds);
  Dataset before;
  build(before);
  const std::int32_t working = newObj(ds, 7, 0, "", 0, "working", 0);
  // The object still exists when the snapshot is taken and is deleted afterwards. Naming it here
  // lets the restore leave its record free, with id 0, instead of bringing back an object that has
  // already been deleted.
  std::optional<DatasetSnapshot> snapshot = takeSnapshot(ds, working);
  deleteObj(ds, working);
  restoreSnapshot(ds, std::move(*snapshot));
  EXPECT_EQ(ds.objs[working].id, 0);
  testing::expectSound(ds);
}

}  // namespace
}  // namespace kenmo
