/*
 * Checks the reading of older-format files into a Dataset: decoding, then entering objects, name
 * and value pairs, and frames. New object IDs and frame numbers are moved up by the dataset's
 * maxObjectId and maxForegroundNumber, so the same bytes give other numbers in a loaded dataset
 * than in an empty one, and links that carry an object ID move with them. A file that fails to
 * decode returns -2 and adds no objects, while smaller troubles go to the host as numbered
 * messages and the read goes on.
 */
#include "files/prototype_binary_reader.h"

#include <gtest/gtest.h>

#include <limits>

#include "dataset_builder.h"
#include "prototype_file_builder.h"
#include "scripted_host.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

using testing::idsOfPair;
using testing::objectWithId;
using testing::PrototypeFileBuilder;

// ID 9 under Steel names no object, which makes the read send message 24. The builder is returned
// by value, so the span from smallFile().bytes() is valid until the end of the full expression
// that makes it.
PrototypeFileBuilder smallFile() {
  PrototypeFileBuilder b;
  b.header(2).object(1, 1, 2, "NOTES.WP", "Gear").object(2, 0, 1, "(null)", "Shaft").endObjects();
  b.name("Material").value("Steel", {1, 2, 9}).value("Brass", {2}).endAttributes();
  b.frame(1, "FRAME.TXT").spot(1, 1, 2.0f, 3.0f, "^Go", "2 Shaft").endFrame().endFrames();
  return b;
}

TEST(PrototypeBinaryReader, ReadsObjectsPairsAndScaledFrames) {
  Dataset ds;
  testing::ScriptedHost host;
  ds.attach(&host, nullptr, nullptr);
  ASSERT_EQ(readPrototypeDatasetBytes(ds, smallFile().bytes()), 1);
  EXPECT_EQ(host.messages, std::vector<int>{24});  // object 9 does not exist
  const Obj& gear = ds.objs[objectWithId(ds, 1)];
  EXPECT_EQ(gear.backgroundType, 513);
  EXPECT_EQ(heapString(ds, gear.background), "NOTES.WP");
  // A (null) name gives heap offset 0, yet the type is still mapped, from index 1 to 257.
  EXPECT_EQ(ds.objs[objectWithId(ds, 2)].background, 0);
  EXPECT_EQ(ds.objs[objectWithId(ds, 2)].backgroundType, 257);
  EXPECT_EQ(idsOfPair(ds, "Material", "Steel"), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(idsOfPair(ds, "Material", "Brass"), std::vector<std::int32_t>{2});
  EXPECT_EQ(ds.starterObject, objectWithId(ds, 2));
  ASSERT_EQ(ds.foregrounds.size(), 1u);
  const HotSpot& spot = ds.foregrounds[0].spots.at(0);
  // Frame 1 is first used by object 1, a type-513 document: x by 8, y by 15.
  EXPECT_FLOAT_EQ(spot.x2, 16.0f);
  // The file holds 2.0 and 3.0, so 2 * 8 = 16 and 3 * 15 = 45.
  EXPECT_FLOAT_EQ(spot.y2, 45.0f);
  // The style marks of the text index file mean nothing here: the styles are 0.
  EXPECT_EQ(spot.textStyle1, 0);
  EXPECT_EQ(spot.textStyle2, 0);
  EXPECT_EQ(heapString(ds, spot.text), "^Go");
  EXPECT_EQ(heapString(ds, spot.actionText), "2 Shaft");
}

TEST(PrototypeBinaryReader, AppendsPastTheLoadedDataset) {
  Dataset ds;
  // Object 10 and frame 3 are the highest numbers present, so file IDs 1 and 2 become 11 and 12,
  // and frame 1 becomes 4.
  testing::addObject(ds, 10, "old", {{"Material", "Steel"}}, 3);
  testing::addFrame(ds, 3, "OLD.TXT", {});
  ASSERT_EQ(readPrototypeDatasetBytes(ds, smallFile().bytes()), 1);
  EXPECT_EQ(idsOfPair(ds, "Material", "Steel"), (std::vector<std::int32_t>{10, 11, 12}));
  EXPECT_EQ(ds.objs[objectWithId(ds, 11)].foreground, 4);
  EXPECT_EQ(ds.foregrounds.back().number, 4);
  EXPECT_EQ(ds.maxForegroundNumber, 4);
  EXPECT_EQ(ds.maxObjectId, 12);
  // The text of an action 1 link starts with an object ID, which shifts with the objects: 2 + 10 =
  // 12.
  EXPECT_EQ(heapString(ds, ds.foregrounds.back().spots[0].actionText), "12 Shaft");
  EXPECT_EQ(ds.starterObject, objectWithId(ds, 12));
}

TEST(PrototypeBinaryReader, KeepsTheActionTextOfAQueryLinkAsStored) {
  PrototypeFileBuilder b;
  b.header(0).endObjects().endAttributes();
  // The text of an action 2 link is a query, not an object ID, so it is stored as it stands,
  // leading space included.
  b.frame(1, "F.TXT").spot(1, 2, 1.0f, 1.0f, "%Find", " Material = Steel").endFrame().endFrames();
  Dataset ds;
  ASSERT_EQ(readPrototypeDatasetBytes(ds, b.bytes()), 1);
  const HotSpot& spot = ds.foregrounds.at(0).spots.at(0);
  EXPECT_EQ(spot.textStyle2, 0);
  EXPECT_EQ(heapString(ds, spot.text), "%Find");
  EXPECT_EQ(heapString(ds, spot.actionText), " Material = Steel");
}

TEST(PrototypeBinaryReader, EachNameIsEnteredOnceEvenWithoutValues) {
  PrototypeFileBuilder b;
  b.header(0).object(1, 0, 0, "(null)", "a").endObjects();
  // The 0x7F byte becomes # on entry. Two values use the name, but it is entered once and then
  // shared, so message 94 comes once.
  b.name("Ma\x7Fterial").value("Steel", {1}).value("Brass", {1}).name("Unused").endAttributes();
  b.endFrames();
  Dataset ds;
  testing::ScriptedHost host;
  ds.attach(&host, nullptr, nullptr);
  ASSERT_EQ(readPrototypeDatasetBytes(ds, b.bytes()), 1);
  EXPECT_EQ(host.messages, std::vector<int>{94});  // the name was cleaned once
  EXPECT_EQ(idsOfPair(ds, "Ma#terial", "Brass"), std::vector<std::int32_t>{1});
  EXPECT_NE(treeFindKey(ds, kNamesTree, "Unused", 0), 0);
}

TEST(PrototypeBinaryReader, OffsetsNearTheTopOfTheRangeStayThere) {
  Dataset ds;
  testing::addObject(ds, 2147483000, "high", {}, 0);
  // Adding a file ID to the largest 32-bit value would overflow; the expected maximum shows that
  // the sum does not wrap round to a negative number.
  ds.maxObjectId = std::numeric_limits<std::int32_t>::max();
  ds.maxForegroundNumber = std::numeric_limits<std::int32_t>::max();
  ASSERT_EQ(readPrototypeDatasetBytes(ds, smallFile().bytes()), 1);
  EXPECT_EQ(ds.maxObjectId, std::numeric_limits<std::int32_t>::max());
}

TEST(PrototypeBinaryReader, DropsA255CharacterNameWithMessage43) {
  PrototypeFileBuilder b;
  b.header(0)
      .object(1, 0, 1, std::string(255, 'N'), "long name")
      .endObjects()
      .endAttributes()
      .endFrames();
  Dataset ds;
  testing::ScriptedHost host;
  ds.attach(&host, nullptr, nullptr);
  ASSERT_EQ(readPrototypeDatasetBytes(ds, b.bytes()), 1);
  EXPECT_EQ(host.messages, std::vector<int>{43});
  EXPECT_EQ(ds.objs[objectWithId(ds, 1)].background, 0);
  // A (null) name keeps its mapped type, but an over-long name clears the type as well: index 1
  // would otherwise give 257.
  EXPECT_EQ(ds.objs[objectWithId(ds, 1)].backgroundType, 0);
}

TEST(PrototypeBinaryReader, RejectsObjectsNotEndedBy999) {
  PrototypeFileBuilder b;
  b.header(0).object(1, 0, 1, "A", "a");  // the file ends where the next ID should be
  Dataset ds;
  EXPECT_EQ(readPrototypeDatasetBytes(ds, b.bytes()), -2);
  // Decoding fails before anything is entered, so even object 1, complete in the bytes, is not in
  // the tree.
  EXPECT_EQ(ds.treeCount[kObjectsTree], 0);
}

}  // namespace
}  // namespace kenmo
