/*
 * Merges encoded datasets into open ones and checks what is added, what is shared and what is
 * renumbered. The source dataset is encoded in memory, loses its magic and goes to the append call
 * as plain bytes. Objects and frames are added under new numbers, while names, values and pairs
 * that already exist are reused. The last test covers input that stops early.
 */
#include "files/binary_append.h"

#include <gtest/gtest.h>

#include <limits>

#include "dataset_builder.h"
#include "files/binary_dataset_format.h"
#include "files/binary_dataset_writer.h"
#include "files/text_index_writer.h"
#include "scripted_host.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

using testing::addFrame;
using testing::addObject;
using testing::idsOfPair;
using testing::objectWithId;

// The bytes after the magic of the dataset's binary file.
std::vector<std::uint8_t> fieldsOf(const Dataset& ds) {
  // The append call takes the stream from the first tag on, so the ten magic bytes are dropped
  // here.
  std::vector<std::uint8_t> file = encodeBinaryDataset(ds, Options{});
  return {file.begin() + 10, file.end()};
}

// Fills in what a merge has to handle: pairs shared by objects, a pair with no object, frames
// whose action texts start with an object id, and entries on the blackboard and the primary names
// list.
void buildParts(Dataset& ds) {
  addObject(ds, 1, "Gear", {{"Material", "Steel"}, {"Teeth", "24"}}, 1, "GEAR.HPG", 257);
  addObject(ds, 2, "Shaft", {{"Material", "Steel"}, {"Length", "300"}}, 1);
  addObject(ds, 3, "Bush", {{"Material", "Brass"}}, 2);
  testing::addPair(ds, 0, "Finish", "none");  // a spare pair
  addFrame(ds, 1, "F1.TXT", {{1, "2 Shaft", "Shaft"}, {2, "Material = Steel", "Steel"}});
  addFrame(ds, 2, "F2.TXT", {{1, "3", "Bush"}});
  listPush(ds, ds.blackboard, testing::pairOf(ds, "Material", "Steel"));
  listPush(ds, ds.primaryNames, treeFindKey(ds, kNamesTree, "Material", 0));
}

TEST(BinaryAppend, AppendingACopyDoublesObjectsButNotNamesValuesOrPairs) {
  Dataset ds;
  testing::ScriptedHost host;
  ds.attach(&host, nullptr, nullptr);
  buildParts(ds);
  // A copy taken before the merge, since the merge changes the counts in place.
  const auto counts = ds.treeCount;
  // The bytes are encoded in full before the call starts, so the dataset can be merged into
  // itself.
  ASSERT_EQ(appendBinaryDataset(ds, fieldsOf(ds)), 1);
  EXPECT_TRUE(host.messages.empty());

  // Three objects become six: ids 1, 2 and 3 come in again as 4, 5 and 6, while the five pairs
  // stay five.
  EXPECT_EQ(ds.treeCount[kObjectsTree], 2 * counts[kObjectsTree]);
  EXPECT_EQ(ds.treeCount[kNamesTree], counts[kNamesTree]);
  EXPECT_EQ(ds.treeCount[kValuesTree], counts[kValuesTree]);
  EXPECT_EQ(ds.treeCount[4], counts[4]);
  EXPECT_EQ(idsOfPair(ds, "Material", "Steel"), (std::vector<std::int32_t>{1, 2, 4, 5}));
  EXPECT_EQ(idsOfPair(ds, "Material", "Brass"), (std::vector<std::int32_t>{3, 6}));
  // The spare pair is merged too and still belongs to no object.
  EXPECT_EQ(idsOfPair(ds, "Finish", "none"), std::vector<std::int32_t>{});
  EXPECT_EQ(ds.maxObjectId, 6);
  EXPECT_EQ(heapString(ds, ds.objs[objectWithId(ds, 4)].description), "Gear");
  EXPECT_EQ(heapString(ds, ds.objs[objectWithId(ds, 4)].background), "GEAR.HPG");

  // The pair on both blackboards is listed once; the primary names list holds both cells.
  EXPECT_EQ(listLength(ds, ds.blackboard), 1);
  EXPECT_EQ(listLength(ds, ds.primaryNames), 2);
  forEachCell(ds, ds.primaryNames, [&](std::int32_t c) {
    EXPECT_EQ(ds.lists[c].item, treeFindKey(ds, kNamesTree, "Material", 0));
  });
  // Each object still lists each of its pairs once, and every pair its name's list.
  const std::int32_t steel = testing::pairOf(ds, "Material", "Steel");
  EXPECT_EQ(listLength(ds, ds.objs[objectWithId(ds, 5)].pairs), 2);
  EXPECT_NE(findItem(ds, ds.objs[objectWithId(ds, 5)].pairs, steel), 0);
  EXPECT_EQ(listLength(ds, ds.atts[treeFindKey(ds, kNamesTree, "Material", 0)].pairs), 2);
}

// The highest id is 9 and the highest frame 3, so incoming object 1 becomes 10 and incoming frame
// 1 becomes 4.
TEST(BinaryAppend, RenumbersFramesAndDirectLinksPastTheOpenDataset) {
  Dataset ds;
  addObject(ds, 1, "a", {}, 1);
  addObject(ds, 9, "b", {}, 3);
  for (std::int16_t n = 1; n <= 3; ++n) addFrame(ds, n, "OLD", {});
  Dataset other;
  buildParts(other);
  ASSERT_EQ(appendBinaryDataset(ds, fieldsOf(other)), 1);
  ASSERT_EQ(ds.foregrounds.size(), 5u);
  EXPECT_EQ(ds.foregrounds[3].number, 4);
  EXPECT_EQ(ds.foregrounds[4].number, 5);
  EXPECT_EQ(ds.objs[objectWithId(ds, 10)].foreground, 4);
  // Incoming object 3 pointed at frame 2; both numbers move, to 12 and 3 + 2 = 5.
  EXPECT_EQ(ds.objs[objectWithId(ds, 12)].foreground, 5);
  EXPECT_EQ(ds.maxForegroundNumber, 5);
  EXPECT_EQ(ds.maxObjectId, 12);
  EXPECT_EQ(heapString(ds, ds.foregrounds[3].fileName), "F1.TXT");
  // "2 Shaft" becomes "11 Shaft", kept whole though longer than before.
  EXPECT_EQ(heapString(ds, ds.foregrounds[3].spots[0].actionText), "11 Shaft");
  // An action text that doesn't start with an object id is left as it is.
  EXPECT_EQ(heapString(ds, ds.foregrounds[3].spots[1].actionText), "Material = Steel");
  EXPECT_EQ(heapString(ds, ds.foregrounds[4].spots[0].actionText), "12");
  EXPECT_EQ(ds.starterObject, 0);  // the open dataset keeps its own
}

TEST(BinaryAppend, FrameMaximumAtTheTopOfTheRangeStaysThere) {
  Dataset ds;
  addObject(ds, 1, "a", {}, 1);
  // Adding the two incoming frames to this maximum would overflow a signed 32-bit number, so it
  // has to stay where it is while the objects are still merged.
  ds.maxForegroundNumber = std::numeric_limits<std::int32_t>::max();
  Dataset other;
  buildParts(other);
  ASSERT_EQ(appendBinaryDataset(ds, fieldsOf(other)), 1);
  EXPECT_EQ(ds.maxForegroundNumber, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(ds.treeCount[kObjectsTree], 4);
}

TEST(BinaryAppend, KeepsWhatItMergedAsTheTextFormShows) {
  Dataset ds;
  addObject(ds, 1, "Frame", {{"Material", "Alloy"}});
  Dataset other;
  buildParts(other);
  ASSERT_EQ(appendBinaryDataset(ds, fieldsOf(other)), 1);
  const std::string text = formatAsciiDataset(ds);
  // Gear was object 1 and is now 2; its frame stays 1 because the open dataset has no frames.
  EXPECT_NE(text.find("  2, 1,257,GEAR.HPG,Gear\r\n"), std::string::npos);
  // Gear and Shaft, once 1 and 2, are listed under their new ids.
  EXPECT_NE(text.find("Material,Steel,2,3\r\n"), std::string::npos);
  EXPECT_NE(text.find("Material,Alloy,1\r\n"), std::string::npos);
  // Values of one name stay in value order after the merge.
  EXPECT_LT(text.find("Material,Alloy"), text.find("Material,Steel"));
}

TEST(BinaryAppend, ShortOrUnendedFilesFail) {
  Dataset other;
  buildParts(other);
  std::vector<std::uint8_t> fields = fieldsOf(other);
  {
    Dataset ds;
    addObject(ds, 1, "a");
    // No end tag (nor the trailer after it).
    std::vector<std::uint8_t> unended(fields.begin(),
                                      fields.end() - 1 - binary_dataset::kTrailerBytes);
    // Result 0 stands for a stream that runs out where a tag is expected.
    EXPECT_EQ(appendBinaryDataset(ds, unended), 0);
  }
  // Cut inside the table block: the records are short.
  Dataset ds;
  addObject(ds, 1, "a");
  // Forty bytes hold tag 9 with its payload (5), tag 13 (1) and the first 34 bytes of the table
  // block, which gives the malformed result -2.
  std::vector<std::uint8_t> cut(fields.begin(), fields.begin() + 40);
  EXPECT_EQ(appendBinaryDataset(ds, cut), -2);
}

}  // namespace
}  // namespace kenmo
