/*
 * Imports small comma-separated tables from memory and checks the resulting dataset through tree
 * lookups and the object ids listed under a pair. The header line names the columns, and a later
 * line becomes an object unless it is blank or starts with #. The return value carries the
 * outcome: 1 for a finished import, -2 for an unusable first line, 0 when ids run out.
 */
#include "files/cdf_import.h"

#include <gtest/gtest.h>

#include <limits>

#include "dataset_builder.h"
#include "scripted_host.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

using testing::bytesOf;
using testing::idsOfPair;
using testing::objectWithId;
using testing::pairOf;

TEST(CdfImport, MakesOneObjectPerLineDescribedByItsFirstField) {
  Dataset ds;
  ASSERT_EQ(importCdfBytes(ds, bytesOf("Part,Colour\r\nP1,red\r\n")), 1);
  EXPECT_EQ(ds.treeCount[kObjectsTree], 1);
  const Obj& obj = ds.objs[objectWithId(ds, 1)];
  EXPECT_EQ(heapString(ds, obj.description), "P1");
  EXPECT_EQ(obj.foreground, 0);
  EXPECT_EQ(idsOfPair(ds, "Part", "P1"), std::vector<std::int32_t>{1});
  EXPECT_EQ(idsOfPair(ds, "Colour", "red"), std::vector<std::int32_t>{1});
  EXPECT_EQ(ds.maxObjectId, 1);
}

TEST(CdfImport, MissingValueMarkersGiveNoPair) {
  Dataset ds;
  const char* table =
      "Part,Mass,Note,Count,Size\n"
      "P1,-9999.00,---,0,-\n"
      "# P9,1,2,3,4\n"
      "\n"
      "P2,  -9999 , \"a, b\",3,7,extra\n"
      "P3,2.5\n";
  ASSERT_EQ(importCdfBytes(ds, bytesOf(table)), 1);
  // Five lines follow the header, but the # line and the blank line neither make an object nor use
  // up an id, so P2 is object 2 and P3 is object 3.
  EXPECT_EQ(ds.treeCount[kObjectsTree], 3);
  EXPECT_EQ(treeFindKey(ds, kValuesTree, "-9999.00", 0), 0);
  EXPECT_EQ(treeFindKey(ds, kValuesTree, "---", 0), 0);
  EXPECT_EQ(treeFindKey(ds, kValuesTree, "-9999", 0), 0);
  EXPECT_EQ(idsOfPair(ds, "Count", "0"), std::vector<std::int32_t>{1});
  EXPECT_EQ(idsOfPair(ds, "Note", "a, b"), std::vector<std::int32_t>{2});
  EXPECT_EQ(idsOfPair(ds, "Size", "7"), std::vector<std::int32_t>{2});
  EXPECT_EQ(treeFindKey(ds, kValuesTree, "extra", 0), 0);  // beyond the last column
  EXPECT_EQ(idsOfPair(ds, "Mass", "2.5"), std::vector<std::int32_t>{3});
  // The total also covers what the lookups above leave out: a lone - in Size and the cells missing
  // from the short P3 line must add no pair.
  EXPECT_EQ(ds.treeCount[4], 8);  // Part x3, Count x2, Note, Size, Mass
}

TEST(CdfImport, NumbersPastTheLoadedObjectsAndUsesFrame1WhenThereAreFrames) {
  Dataset ds;
  testing::addObject(ds, 20, "old", {{"Colour", "red"}}, 2);
  testing::addFrame(ds, 2, "F.TXT", {});
  // Nonzero beforehand, so that the reset done by the import can be seen.
  ds.searchDepth = 3;
  ASSERT_EQ(importCdfBytes(ds, bytesOf("Part,Colour\nP1,red\nP2,blue\n")), 1);
  EXPECT_EQ(ds.searchDepth, 0);
  EXPECT_EQ(idsOfPair(ds, "Colour", "red"), (std::vector<std::int32_t>{20, 21}));
  // The only frame here is number 2, yet the new object gets 1: the number is not taken from the
  // frames present. With no frames at all it is 0, as in the first test.
  EXPECT_EQ(ds.objs[objectWithId(ds, 22)].foreground, 1);
  EXPECT_EQ(ds.maxObjectId, 22);
}

TEST(CdfImport, RejectsAnEmptyFileOrFirstLine) {
  // The second table has a usable header on its second line and is still refused, because a blank
  // line is skipped only after the header.
  for (const char* table : {"", "\r\nPart\r\nP1\r\n"}) {
    Dataset ds;
    EXPECT_EQ(importCdfBytes(ds, bytesOf(table)), -2) << table;
  }
}

TEST(CdfImport, StopsWhenNoObjectIdIsLeft) {
  Dataset ds;
  testing::addObject(ds, 1, "old");
  // New ids continue from maxObjectId, not from the objects present, so raising it by hand is
  // enough to use up the range while id 2 is still free.
  ds.maxObjectId = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(importCdfBytes(ds, bytesOf("Part\nP1\n")), 0);
  EXPECT_EQ(ds.treeCount[kObjectsTree], 1);
}

}  // namespace
}  // namespace kenmo
