/*
 * Renames names, values and single name and value combinations, and checks what happens when the
 * new text already exists. A new text keeps the records and changes the string, or for one
 * combination moves its objects to another pair; an existing text leads to a merge after a
 * question to the host. A merge fuses pairs that have become identical and joins their object
 * lists. The tests read the outcome through object summaries, tree counts and the lists that refer
 * to names and pairs, namely the blackboard and the primary names. Questions are answered by a
 * script set before the call.
 */
#include "editing/rename_attributes.h"

#include <gtest/gtest.h>

#include "edit_fixture.h"
#include "editing/multi_object_edits.h"
#include "editing/spot_text_rename.h"
#include "scripted_host.h"
#include "store/list_algebra.h"
#include "store/pairs.h"
#include "store/records.h"

namespace kenmo {
namespace {

using testing::DatasetBuilder;
using testing::expectSound;
using testing::nameAtt;
using testing::objectIds;
using testing::objectsSummary;
using testing::pairTexts;
using testing::valueAtt;

// The dataset must be declared before the builder, which is bound to it during construction, as
// members are initialised in declaration order.
class RenameTest : public ::testing::Test {
 protected:
  RenameTest() {
    ds.attach(&host, nullptr, nullptr);
    // With this off a plain rename asks nothing, so tests need to script an answer only for a
    // merge.
    options.confirmMultiple = 0;
  }
  // Looks the texts up as they are now, so after a rename the new text must be given.
  std::int32_t pairOf(std::string_view name, std::string_view value) {
    return findPair(ds, nameAtt(ds, name), valueAtt(ds, value));
  }
  // Follows the name's own pair list without sorting, so the result shows the order in which the
  // dataset keeps the values.
  std::vector<std::string> valuesOf(std::string_view name) {
    return pairTexts(ds, ds.atts[nameAtt(ds, name)].pairs);
  }

  Dataset ds;
  testing::ScriptedHost host;
  Options options;
  DatasetBuilder b{ds};
};

TEST_F(RenameTest, RenamingANameOnlyChangesTheStringAndKeepsItsPrimaryPlace) {
  testing::buildColours(ds);
  const std::int32_t colour = nameAtt(ds, "colour");
  // The list holds the name's index and not its text. It stays right through the rename because
  // the index stays the same.
  listPush(ds, ds.primaryNames, colour);
  const auto before = objectsSummary(ds);
  // Tree 4 counts the pairs, so an equal count afterwards shows that no pair was added or lost.
  const std::int32_t pairsBefore = ds.treeCount[4];
  const RenameOutcome out = renameName(ds, host, options, colour, "color", false);
  EXPECT_TRUE(out.done);
  EXPECT_FALSE(out.merged);
  EXPECT_EQ(nameAtt(ds, "color"), colour);
  EXPECT_EQ(nameAtt(ds, "colour"), 0);
  EXPECT_EQ(testing::listItems(ds, ds.primaryNames), (std::vector<std::int32_t>{colour}));
  EXPECT_EQ(ds.treeCount[4], pairsBefore);
  auto after = objectsSummary(ds);
  EXPECT_EQ(after[2], "color = blue [two|0|:0]");
  EXPECT_EQ(after.size(), before.size());
  expectSound(ds);
}

TEST_F(RenameTest, ConfirmationCountsAndRefusalsLeaveTheDatasetAlone) {
  testing::buildColours(ds);
  // Makes a plain rename ask as well, so that the counts in its question can be checked.
  options.confirmMultiple = 1;
  const auto before = objectsSummary(ds);
  host.answer({Answer::Cancel});
  EXPECT_FALSE(renameName(ds, host, options, nameAtt(ds, "colour"), "color", false).done);
  ASSERT_EQ(host.questions.size(), 1u);
  // The three objects all have a colour, the two pairs are red and blue, and the one value is the
  // name's own string, since names are counted as values here.
  EXPECT_EQ(host.questions[0].text,
            "ALL references to this name will be replaced. (3 objects, 2 pairs, 1 value)\n"
            "OK to continue ?");
  // A merge asks first whether to merge at all.
  host.answer({Answer::Cancel});
  // Cancelling the merge question ends the rename at once: the last question recorded is still
  // that one, not the one with the counts.
  EXPECT_FALSE(renameName(ds, host, options, nameAtt(ds, "size"), "shape", false).done);
  EXPECT_EQ(host.questions.back().text, "This name already exists. OK to merge data for two names ?");
  EXPECT_EQ(host.questions.back().kind, BoxKind::Confirmation);
  // The same text or an empty one asks nothing.
  const std::size_t asked = host.questions.size();
  EXPECT_FALSE(renameName(ds, host, options, nameAtt(ds, "size"), "size", false).done);
  EXPECT_FALSE(renameValue(ds, host, options, valueAtt(ds, "red"), "").done);
  EXPECT_EQ(host.questions.size(), asked);
  EXPECT_EQ(objectsSummary(ds), before);
  expectSound(ds);
}

TEST_F(RenameTest, MergingNamesFusesIdenticalPairsAndFollowsBlackboardAndPrimaryNames) {
  // Object 1 holds both pairs that are about to become B = red, so merely joining their object
  // lists would list it twice.
  const std::int32_t o1 = b.object(1, "one", {{"A", "red"}, {"B", "red"}, {"A", "5"}});
  b.object(2, "two", {{"A", "green"}, {"B", "10"}});
  b.object(3, "three", {{"B", "red"}});
  (void)o1;
  const std::int32_t aRed = pairOf("A", "red");
  const std::int32_t aGreen = pairOf("A", "green");
  listPush(ds, ds.blackboard, aRed);
  listPush(ds, ds.blackboard, aGreen);
  listPush(ds, ds.primaryNames, nameAtt(ds, "A"));
  listPush(ds, ds.primaryNames, nameAtt(ds, "B"));
  // There are five pairs at this point: A = red, B = red, A = 5, A = green and B = 10.
  const std::int32_t pairsBefore = ds.treeCount[4];
  const std::int32_t namesBefore = ds.treeCount[kNamesTree];
  host.answer({Answer::Ok});
  const RenameOutcome out = renameName(ds, host, options, nameAtt(ds, "A"), "B", false);
  ASSERT_TRUE(out.done);
  EXPECT_TRUE(out.merged);
  // Only A = red has a counterpart under B. A = green and A = 5 just move to the other name, so
  // five pairs become four.
  EXPECT_EQ(out.changes.pairsFused, 1);
  EXPECT_EQ(ds.treeCount[4], pairsBefore - 1);
  EXPECT_EQ(ds.treeCount[kNamesTree], namesBefore - 1);
  EXPECT_EQ(nameAtt(ds, "A"), 0);
  auto after = objectsSummary(ds);
  EXPECT_EQ(after[1], "B = 5, B = red [one|0|:0]");
  EXPECT_EQ(after[2], "B = 10, B = green [two|0|:0]");
  // Objects 1 and 3; object 1 held both fused pairs and counts once.
  EXPECT_EQ(objectIds(ds, ds.pairs[pairOf("B", "red")].objects).size(), 2u);
  // At their places in value order: the numbers by value (among texts a number reads as 0).
  EXPECT_EQ(valuesOf("B"), (std::vector<std::string>{"B = green", "B = red", "B = 5", "B = 10"}));
  // The fused pair left the blackboard, the renamed one stayed.
  EXPECT_EQ(pairTexts(ds, ds.blackboard), (std::vector<std::string>{"B = green"}));
  // Both names were primary, and after the merge the surviving one is listed once.
  EXPECT_EQ(testing::listItems(ds, ds.primaryNames),
            (std::vector<std::int32_t>{nameAtt(ds, "B")}));
  expectSound(ds);
}

TEST_F(RenameTest, MergingTwoValuesOfOneNameListsEachObjectOnce) {
  // Object 1 holds both values under one name, so the fused pair must list it only once.
  b.object(1, "one", {{"colour", "red"}, {"colour", "crimson"}});
  b.object(2, "two", {{"colour", "crimson"}});
  b.object(3, "three", {{"colour", "red"}, {"tone", "crimson"}});
  const std::int32_t pairsBefore = ds.treeCount[4];
  host.answer({Answer::Ok});
  const RenameOutcome out = renameValue(ds, host, options, valueAtt(ds, "crimson"), "red");
  ASSERT_TRUE(out.done);
  // Only colour has both values. tone = crimson has no counterpart and becomes tone = red, so
  // three pairs go down to two.
  EXPECT_EQ(out.changes.pairsFused, 1);
  EXPECT_EQ(ds.treeCount[4], pairsBefore - 1);
  EXPECT_EQ(valueAtt(ds, "crimson"), 0);
  std::vector<std::int32_t> ids = objectIds(ds, ds.pairs[pairOf("colour", "red")].objects);
  // Sorted because the test cares which objects are listed and not in what order.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3}));
  auto after = objectsSummary(ds);
  EXPECT_EQ(after[1], "colour = red [one|0|:0]");
  EXPECT_EQ(after[3], "colour = red, tone = red [three|0|:0]");
  expectSound(ds);
}

TEST_F(RenameTest, RenamingToAValueKnownUnderAnotherNameOnlyMergesTheStrings) {
  // No name has both red and dark, so the value strings merge while no two pairs become identical.
  b.object(1, "one", {{"colour", "red"}});
  b.object(2, "two", {{"shade", "dark"}});
  const std::int32_t valuesBefore = ds.treeCount[kValuesTree];
  const std::int32_t pairsBefore = ds.treeCount[4];
  host.answer({Answer::Ok});
  const RenameOutcome out = renameValue(ds, host, options, valueAtt(ds, "red"), "dark");
  ASSERT_TRUE(out.done);
  EXPECT_TRUE(out.merged);
  EXPECT_EQ(out.changes.pairsFused, 0);
  EXPECT_EQ(ds.treeCount[kValuesTree], valuesBefore - 1);
  EXPECT_EQ(ds.treeCount[4], pairsBefore);
  // The surviving value now lists colour = dark as well as shade = dark.
  EXPECT_EQ(pairTexts(ds, ds.atts[valueAtt(ds, "dark")].pairs).size(), 2u);
  EXPECT_EQ(objectsSummary(ds)[1], "colour = dark [one|0|:0]");
  expectSound(ds);
}

TEST_F(RenameTest, RenamingAValueKeepsEachNamesValueOrder) {
  // Both names share the value string 1, so one rename has to put a pair in its place in two
  // separate lists.
  b.object(1, "one", {{"n", "1"}, {"m", "1"}});
  b.object(2, "two", {{"n", "5"}, {"n", "9"}});
  ASSERT_TRUE(renameValue(ds, host, options, valueAtt(ds, "1"), "7").done);
  // The renamed pair moves from the front, 1, 5, 9, to the middle, 5, 7, 9. No answer is scripted
  // since 7 is new and nothing merges.
  EXPECT_EQ(valuesOf("n"), (std::vector<std::string>{"n = 5", "n = 7", "n = 9"}));
  EXPECT_EQ(valuesOf("m"), (std::vector<std::string>{"m = 7"}));
  expectSound(ds);
}

TEST_F(RenameTest, RenamingACombinationChangesOnlyThatNamesPair) {
  b.object(1, "one", {{"colour", "red"}, {"shade", "red"}});
  b.object(2, "two", {{"colour", "blue"}});
  b.object(3, "three", {{"colour", "red"}, {"colour", "blue"}});
  // Put on the blackboard to see whether the entry follows the pair through both renames below.
  listPush(ds, ds.blackboard, pairOf("colour", "red"));
  // To a new value: a new pair, the old value stays for shade.
  ASSERT_TRUE(renameCombination(ds, host, options, nameAtt(ds, "colour"), valueAtt(ds, "red"),
                                "scarlet").done);
  EXPECT_EQ(objectsSummary(ds)[1], "colour = scarlet, shade = red [one|0|:0]");
  // The old value string must survive because shade = red still uses it.
  EXPECT_NE(valueAtt(ds, "red"), 0);
  EXPECT_EQ(pairTexts(ds, ds.blackboard), (std::vector<std::string>{"colour = scarlet"}));
  expectSound(ds);
  // To an existing combination: merged after the question, objects fused.
  host.answer({Answer::Ok});
  const RenameOutcome out = renameCombination(ds, host, options, nameAtt(ds, "colour"),
                                              valueAtt(ds, "scarlet"), "blue");
  ASSERT_TRUE(out.done);
  EXPECT_TRUE(out.merged);
  EXPECT_EQ(host.questions.back().text,
            "This combination already exists. OK to merge data for two values ?");
  // This time no other pair uses the old value, so its string goes as well.
  EXPECT_EQ(valueAtt(ds, "scarlet"), 0);
  auto after = objectsSummary(ds);
  EXPECT_EQ(after[1], "colour = blue, shade = red [one|0|:0]");
  EXPECT_EQ(after[3], "colour = blue [three|0|:0]");
  // Objects 1, 2 and 3. Object 3 held both scarlet and blue, and is listed once.
  EXPECT_EQ(objectIds(ds, ds.pairs[pairOf("colour", "blue")].objects).size(), 3u);
  // Here the entry passes to the pair that survives, whereas merging two names takes a fused pair
  // off the blackboard.
  EXPECT_EQ(pairTexts(ds, ds.blackboard), (std::vector<std::string>{"colour = blue"}));
  expectSound(ds);
}

TEST_F(RenameTest, RefusedCombinationMergeKeepsTheNewValueOnly) {
  b.object(1, "one", {{"colour", "red"}});
  b.object(2, "two", {{"colour", "blue"}});
  // Cancels the merge question, after which object 1 must still be red.
  host.answer({Answer::Cancel});
  EXPECT_FALSE(renameCombination(ds, host, options, nameAtt(ds, "colour"), valueAtt(ds, "red"),
                                 "blue").done);
  EXPECT_EQ(objectsSummary(ds)[1], "colour = red [one|0|:0]");
  expectSound(ds);
}

TEST_F(RenameTest, DeleteAllSparesAfterAMergeLeavesNoUnusedStrings) {
  b.object(1, "one", {{"A", "x"}});
  // Makes a pair that no object holds, to see that a merge carries spare pairs along.
  b.pairOf("A", "spare");
  b.object(2, "two", {{"B", "x"}});
  host.answer({Answer::Ok});
  ASSERT_TRUE(renameName(ds, host, options, nameAtt(ds, "A"), "B", false).done);
  // A = x was fused into B = x, while the spare pair changed its name and kept having no objects.
  EXPECT_EQ(valuesOf("B"), (std::vector<std::string>{"B = spare", "B = x"}));
  expectSound(ds);
  const EditChanges spares = deleteAllSpares(ds, EditMode::Apply);
  // Only B = spare is deleted, so the fusion itself left no spare pair behind.
  EXPECT_EQ(spares.pairs, 1);
  EXPECT_EQ(valueAtt(ds, "spare"), 0);
  EXPECT_EQ(valuesOf("B"), (std::vector<std::string>{"B = x"}));
  expectSound(ds);
}

TEST_F(RenameTest, UpdateForegroundsQuotesANameWithASpaceInQueries) {
  b.object(1, "one", {{"size", "large"}});
  ForegroundEntry* frame = appendForeground(ds, 1, storeString(ds, "f.fg"));
  HotSpot spot;
  // The spot's text is the bare name, whereas its action text is a query containing that name. The
  // two are rewritten by different rules.
  spot.text = storeString(ds, "size");
  spot.actionText = storeString(ds, "size = large");
  appendHotSpot(*frame, spot);
  spot.text = storeString(ds, "other");
  // The name is already in quotes here, which the rename has to recognise and must not double.
  spot.actionText = storeString(ds, "\"size\" = small");
  appendHotSpot(*frame, spot);
  // The last argument turns on the update of the foregrounds; the other tests pass false and leave
  // them out.
  ASSERT_TRUE(renameName(ds, host, options, nameAtt(ds, "size"), "frame size", true).done);
  const ForegroundEntry& f = ds.foregrounds.at(0);
  EXPECT_EQ(heapString(ds, f.spots[0].text), "frame size");
  // A name with a space needs quotes inside a query, so they are added here, while the spot's own
  // text above takes the name without them.
  EXPECT_EQ(heapString(ds, f.spots[0].actionText), "\"frame size\" = large");
  EXPECT_EQ(heapString(ds, f.spots[1].text), "other");
  EXPECT_EQ(heapString(ds, f.spots[1].actionText), "\"frame size\" = small");
  EXPECT_EQ(renameInSpotTexts(ds, "", "x"), 0);
  expectSound(ds);
}

}  // namespace
}  // namespace kenmo
