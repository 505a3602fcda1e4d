/*
 * Runs the edits that act on a chosen set of objects and compares each outcome with one summary
 * line per object. Most tests build the colour dataset, turn object IDs into record indices, run
 * one command and end with expectSound. The table-driven test runs each command twice, counting on
 * one dataset and applying on a second, so that the count can be held against what was really
 * done. The other tests follow state kept outside the objects: a pair's level, spare pairs, the
 * starter, the reserved objects, the primary names and the confirmation text.
 */
#include "editing/multi_object_edits.h"

#include <gtest/gtest.h>

#include <functional>

#include "edit_fixture.h"
#include "scripted_host.h"
#include "store/list_algebra.h"
#include "store/pairs.h"

namespace kenmo {
namespace {

using testing::buildColours;
using testing::expectSound;
using testing::nameAtt;
using testing::objectsSummary;
using testing::objectWithId;
using testing::valueAtt;

// Keeps the order and any repeats of the IDs, so a test can hand a command the same object twice.
// The results are indices into this one dataset and must be looked up again for another.
std::vector<std::int32_t> objs(const Dataset& ds, std::initializer_list<std::int32_t> ids) {
  std::vector<std::int32_t> out;
  for (std::int32_t id : ids) out.push_back(objectWithId(ds, id));
  return out;
}

// The command gets its mode as an argument, so the same function serves for counting and applying.
// It looks up its pairs and objects itself because the dataset does not exist yet when the table
// is built.
struct CommandCase {
  const char* what;
  std::function<EditChanges(Dataset&, EditMode)> run;
  // Compared with the changed objects alone; deleted objects have a counter of their own, so the
  // deleting case expects 0 here.
  std::int64_t objectsChanged;
  // The summary of the whole dataset by object ID, so a change to an object that was not chosen
  // fails the case too.
  std::map<std::int32_t, std::string> after;
};

TEST(MultiObjectEditsTest, EachCommandChangesExactlyTheChosenObjects) {
  // A summary lists the pairs, then in brackets the description, the foreground and the background
  // with its number: loading foreground 4 turns [one|0|:0] into [one|4|:0].
  const std::map<std::int32_t, std::string> before = {
      {1, "colour = red, size = large [one|0|:0]"},
      {2, "colour = blue [two|0|:0]"},
      {3, "colour = red, shape = round [three|0|:0]"}};
  // Lays the given lines over a copy of the starting summaries, and an empty line removes its
  // object. {{1, ""}, {3, ""}} therefore leaves just object 2.
  auto changed = [&](std::map<std::int32_t, std::string> lines) {
    std::map<std::int32_t, std::string> all = before;
    for (auto& [id, line] : lines) {
      if (line.empty()) {
        all.erase(id);
      } else {
        all[id] = line;
      }
    }
    return all;
  };
  const std::vector<CommandCase> cases = {
      {"add a new pair",
       [](Dataset& ds, EditMode m) {
         return addPairToObjects(ds, findOrMakePair(ds, "size", "small"), objs(ds, {1, 2}), m);
       },
       2,
       changed({{1, "colour = red, size = large, size = small [one|0|:0]"},
                {2, "colour = blue, size = small [two|0|:0]"}})},
      {"add a pair some objects hold",
       [](Dataset& ds, EditMode m) {
         // Objects 1 and 3 already hold the pair and object 2 is listed twice, so four entries
         // come to one changed object, which gets the pair once.
         return addPairToObjects(ds, findOrMakePair(ds, "colour", "red"), objs(ds, {1, 2, 3, 2}),
                                 m);
       },
       1, changed({{2, "colour = blue, colour = red [two|0|:0]"}})},
      {"remove a pair",
       [](Dataset& ds, EditMode m) {
         // Object 2 is chosen but is not red, so it is not counted. Object 3 is red but not
         // chosen, so it keeps the pair.
         const std::int32_t red = findPair(ds, nameAtt(ds, "colour"), valueAtt(ds, "red"));
         return removePairsFromObjects(ds, {red}, objs(ds, {1, 2}), m);
       },
       1, changed({{1, "size = large [one|0|:0]"}})},
      {"use as description",
       [](Dataset& ds, EditMode m) {
         return useAsDescription(ds, nameAtt(ds, "colour"), objs(ds, {1, 2}), m);
       },
       2,
       changed({{1, "colour = red, size = large [red|0|:0]"}, {2, "colour = blue [blue|0|:0]"}})},
      {"use as description, name missing",
       [](Dataset& ds, EditMode m) {
         // Object 1 has no shape, so it keeps the description "one" and is not counted.
         return useAsDescription(ds, nameAtt(ds, "shape"), objs(ds, {1, 3}), m);
       },
       1, changed({{3, "colour = red, shape = round [round|0|:0]"}})},
      {"load foreground",
       [](Dataset& ds, EditMode m) { return setForegrounds(ds, 4, objs(ds, {1, 3}), m); }, 2,
       changed({{1, "colour = red, size = large [one|4|:0]"},
                {3, "colour = red, shape = round [three|4|:0]"}})},
      {"clear foreground",
       [](Dataset& ds, EditMode m) { return setForegrounds(ds, 0, objs(ds, {1, 3}), m); }, 0,
       before},
      {"load background",
       [](Dataset& ds, EditMode m) {
         return setBackgrounds(ds, "pics\\a.bmp", 9, objs(ds, {2}), m);
       },
       1, changed({{2, "colour = blue [two|0|pics\\a.bmp:9]"}})},
      {"clear background",
       [](Dataset& ds, EditMode m) {
         // Applied even in a counting run, since otherwise there would be no background to clear.
         // Object 1 keeps b.bmp, which shows that only the chosen object is cleared; the 9 passed
         // with the clearing call is not stored, as object 2 ends at 0.
         setBackgrounds(ds, "b.bmp", 9, objs(ds, {1, 2}), EditMode::Apply);
         return setBackgrounds(ds, "", 9, objs(ds, {2}), m);
       },
       1, changed({{1, "colour = red, size = large [one|0|b.bmp:9]"}})},
      {"delete objects",
       [](Dataset& ds, EditMode m) { return deleteObjects(ds, objs(ds, {1, 3}), m); }, 0,
       changed({{1, ""}, {3, ""}})},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.what);
    Dataset ds;
    buildColours(ds);
    ds.modified = 0;
    const EditChanges counted = c.run(ds, EditMode::Count);
    // Counting changes no object (the clearing case set backgrounds first).
    if (std::string(c.what) != "clear background") {
      EXPECT_EQ(objectsSummary(ds), before);
    }
    Dataset applied;
    buildColours(applied);
    const EditChanges done = c.run(applied, EditMode::Apply);
    EXPECT_EQ(done.objects, c.objectsChanged);
    // Adding both counters lets one comparison serve the deleting case and the others.
    EXPECT_EQ(counted.objects + counted.objectsDeleted, done.objects + done.objectsDeleted);
    EXPECT_EQ(objectsSummary(applied), c.after);
    // Holds for each case, including clearing foregrounds that were already 0, where no object
    // changes.
    EXPECT_EQ(applied.modified, 1);
    expectSound(applied);
  }
}

TEST(MultiObjectEditsTest, AddedPairJoinsTheSearchLevelAndRemovingItsLastUseMakesItSpare) {
  Dataset ds;
  buildColours(ds);
  ds.searchDepth = 2;
  const std::int32_t tag = findOrMakePair(ds, "tag", "new");
  // A pair no object uses has level 0, whatever the search depth is.
  EXPECT_EQ(ds.pairs[tag].level, 0);
  addPairToObjects(ds, tag, objs(ds, {1, 3}), EditMode::Apply);
  // Once objects use it, the pair is one level beyond the search depth: 2 + 1 = 3.
  EXPECT_EQ(ds.pairs[tag].level, 3);
  EXPECT_EQ(testing::objectIds(ds, ds.pairs[tag].objects), (std::vector<std::int32_t>{1, 3}));
  // Object 2 never had the tag, so three chosen objects give a count of 2.
  const EditChanges removed = removePairsFromObjects(ds, {tag}, objs(ds, {1, 2, 3}),
                                                     EditMode::Apply);
  EXPECT_EQ(removed.objects, 2);
  EXPECT_EQ(ds.pairs[tag].level, 0);
  EXPECT_EQ(ds.pairs[tag].objects, 0);
  expectSound(ds);
  // Removing the last use left the pair in the dataset without objects. This call deletes it
  // together with the strings that no other pair needs.
  const EditChanges spares = deleteAllSpares(ds, EditMode::Apply);
  EXPECT_EQ(spares.pairs, 1);
  EXPECT_EQ(spares.values, 2);  // the name "tag" and the value "new"
  EXPECT_EQ(nameAtt(ds, "tag"), 0);
  EXPECT_EQ(valueAtt(ds, "new"), 0);
  expectSound(ds);
}

TEST(MultiObjectEditsTest, DeletingTheStarterClearsItAndSetStarterLeavesModifiedAlone) {
  Dataset ds;
  buildColours(ds);
  ds.modified = 0;
  setStarter(ds, objectWithId(ds, 3));
  EXPECT_EQ(ds.modified, 0);
  EXPECT_EQ(ds.starterObject, objectWithId(ds, 3));
  // Puts the object on a second list that refers to it, so the deletion has to take it out there
  // as well.
  listPush(ds, ds.reservedObjects, objectWithId(ds, 3));
  const EditChanges deleted = deleteObjects(ds, objs(ds, {3}), EditMode::Apply);
  EXPECT_EQ(deleted.objectsDeleted, 1);
  // Counts the two pairs the object held, although only shape = round loses its last object.
  EXPECT_EQ(deleted.pairs, 2);
  EXPECT_EQ(ds.starterObject, 0);
  EXPECT_EQ(ds.reservedObjects, 0);
  EXPECT_EQ(ds.searchCount, 2);
  // shape = round is spare now, colour = red still has object 1.
  const std::int32_t round = findPair(ds, nameAtt(ds, "shape"), valueAtt(ds, "round"));
  EXPECT_EQ(ds.pairs[round].objects, 0);
  expectSound(ds);
}

TEST(MultiObjectEditsTest, ObjectChoiceNeedsAtMostFiveHundredListedObjects) {
  Dataset ds;
  testing::ScriptedHost host;
  ds.attach(&host, nullptr, nullptr);
  // Only the count is set and no objects are built, because the decision rests on this number.
  ds.searchCount = 500;
  EXPECT_TRUE(objectChoiceAllowed(ds));
  EXPECT_TRUE(host.messages.empty());
  ds.searchCount = 501;
  EXPECT_FALSE(objectChoiceAllowed(ds));
  EXPECT_EQ(host.messages, (std::vector<int>{92}));
}

TEST(MultiObjectEditsTest, PrimaryNamesKeepTheOrderGivenAndPseudoNames) {
  Dataset ds;
  buildColours(ds);
  const std::int32_t colour = nameAtt(ds, "colour");
  const std::int32_t size = nameAtt(ds, "size");
  // The repeated size is dropped in favour of its first place, while the negative entry passes
  // through unchanged.
  setPrimaryNames(ds, {size, -3, colour, size});
  EXPECT_EQ(testing::listItems(ds, ds.primaryNames), (std::vector<std::int32_t>{size, -3, colour}));
  setPrimaryNames(ds, {});
  EXPECT_EQ(ds.primaryNames, 0);
  expectSound(ds);
}

TEST(EditChangesTest, ConfirmationTextCountsWhatWillChange) {
  EditChanges changes;
  changes.objectsDeleted = 12;
  changes.pairs = 31;
  // Counters that are 0 do not appear in the text, and a count of 1 takes the singular.
  EXPECT_EQ(withChangeCounts("All selected objects will be deleted.", changes),
            "All selected objects will be deleted. (12 objects, 31 pairs)");
  EditChanges one;
  one.objects = 1;
  one.values = 1;
  EXPECT_EQ(withChangeCounts("x", one), "x (1 object, 1 value)");
}

}  // namespace
}  // namespace kenmo
