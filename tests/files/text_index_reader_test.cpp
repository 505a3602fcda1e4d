/*
 * Checks the reading of the line-based text form into a Dataset. The text runs in a fixed order:
 * the starter line, objects up to -999, pair lines up to -999, then frames up to # 0 and a last
 * -999. Pair lines find their objects by ID, so the objects have to come first. Object IDs, frame
 * numbers and object links are moved past the numbers already loaded. Broken structure returns -2,
 * while unknown IDs and over-long text send host messages and reading goes on. The last test sends
 * a dataset through the writer and back.
 */
#include "files/text_index_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "dataset_builder.h"
#include "files/binary_dataset_reader.h"
#include "files/binary_dataset_writer.h"
#include "files/text_index_writer.h"
#include "scripted_host.h"
#include "store/list_walk.h"

namespace kenmo {
namespace {

using testing::addFrame;
using testing::addObject;
using testing::bytesOf;
using testing::idsOfPair;
using testing::objectWithId;

// The meaning of # depends on the section: among objects and pairs it marks a comment line, but
// among frames it opens a frame, with # 0 as the end. Quotes keep the comma in "Size, outer" from
// splitting the name. A spot line carries its text in braces with the action text after it, and -1
// ends the spots of a frame.
const std::string kSmall =
    "Starter card 5\r\n"
    "# a comment among the objects\r\n"
    "  5, 1,257,PLOT.HPG,Gear, small\r\n"
    "\r\n"
    "  6, 0,0,(null),Shaft\r\n"
    "-999\r\n"
    "# Material,Brass,5\r\n"
    "\"Size, outer\",12,5,6\r\n"
    "Material,Steel,6\r\n"
    "-999\r\n"
    "# 1 FRAME.TXT\r\n"
    "1 0 1 1.000000 2.000000 3.000000 4.000000 0 0 0 {^Go} 6 Shaft\r\n"
    "2 0 2 1.000000 2.000000 3.000000 4.000000 0 0 0 {%Find} Material = Steel\r\n"
    "-1\r\n"
    "# 0\r\n"
    "-999\r\n";

TEST(TextIndexReader, ReadsObjectsPairsAndFrames) {
  Dataset ds;
  testing::ScriptedHost host;
  ds.attach(&host, nullptr, nullptr);
  ASSERT_EQ(readAsciiDatasetBytes(ds, bytesOf(kSmall)), 1);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(ds.treeCount[kObjectsTree], 2);
  const Obj& gear = ds.objs[objectWithId(ds, 5)];
  // The description is the last field and takes the rest of the line, so its comma does not split
  // it.
  EXPECT_EQ(heapString(ds, gear.description), "Gear, small");
  EXPECT_EQ(heapString(ds, gear.background), "PLOT.HPG");
  EXPECT_EQ(gear.backgroundType, 257);
  EXPECT_EQ(gear.foreground, 1);
  EXPECT_EQ(ds.objs[objectWithId(ds, 6)].background, 0);
  EXPECT_EQ(ds.starterObject, objectWithId(ds, 5));
  EXPECT_EQ(idsOfPair(ds, "Size, outer", "12"), (std::vector<std::int32_t>{5, 6}));
  EXPECT_EQ(idsOfPair(ds, "Material", "Steel"), (std::vector<std::int32_t>{6}));
  EXPECT_EQ(testing::pairOf(ds, "Material", "Brass"), 0);  // the "#" line was ignored
  EXPECT_EQ(ds.maxObjectId, 6);
  EXPECT_EQ(ds.maxForegroundNumber, 1);

  ASSERT_EQ(ds.foregrounds.size(), 1u);
  const ForegroundEntry& frame = ds.foregrounds[0];
  EXPECT_EQ(heapString(ds, frame.fileName), "FRAME.TXT");
  ASSERT_EQ(frame.spots.size(), 2u);
  EXPECT_EQ(heapString(ds, frame.spots[0].text), "Go");
  // The mark in front of the text is taken off and stored as a style: ^ gives 1 and % gives 3.
  EXPECT_EQ(frame.spots[0].textStyle2, 1);
  EXPECT_EQ(heapString(ds, frame.spots[0].actionText), "6 Shaft");
  EXPECT_EQ(heapString(ds, frame.spots[1].text), "Find");
  EXPECT_EQ(frame.spots[1].textStyle2, 3);
  EXPECT_EQ(heapString(ds, frame.spots[1].actionText), "Material = Steel");
  EXPECT_FLOAT_EQ(frame.spots[1].y2, 4.0f);
}

// An ID listed twice on one line, a pair listed on two lines (with a continuation line) and an ID
// on both: each object gets the pair once.
TEST(TextIndexReader, LinksAnObjectToAPairOnceHoweverOftenItIsListed) {
  // A line starting with + adds IDs to the pair above it; the comma right after the sign leaves an
  // empty field that links nothing. Lines end in a bare newline here, which is accepted just like
  // CR LF.
  const std::string text =
      "Starter card 0\n5,0,0,(null),A\n6,0,0,(null),B\n-999\n"
      "Colour,red,5,5,6\n+,6,5\nColour,red,6,5\nShape,round,5,6\n+,6\n+,5\n-999\n# 0\n-999\n";
  Dataset ds;
  ASSERT_EQ(readAsciiDatasetBytes(ds, bytesOf(text)), 1);
  EXPECT_EQ(idsOfPair(ds, "Colour", "red"), (std::vector<std::int32_t>{5, 6}));
  EXPECT_EQ(idsOfPair(ds, "Shape", "round"), (std::vector<std::int32_t>{5, 6}));
  for (std::int32_t id : {5, 6}) {
    // Counts the object's own list rather than the pair's: Colour red and Shape round, each linked
    // once.
    EXPECT_EQ(listLength(ds, ds.objs[objectWithId(ds, id)].pairs), 2) << id;
  }
}

// Pair lines find objects as the objects tree does: a repeated ID names the first object given
// it (the repeat stays out of the tree), and an ID that shifts onto a loaded object names that one.
TEST(TextIndexReader, PairLinesFindTheObjectTheTreeHoldsForEachId) {
  Dataset ds;
  addObject(ds, 1, "loaded one", {});
  addObject(ds, 2, "loaded two", {});
  // Set above the highest loaded ID, which is 2, so the shift is 3: file ID 5 becomes 8, and -1
  // becomes 2, the ID of a loaded object.
  ds.maxObjectId = 3;
  const std::string text =
      "Starter card 0\n5,0,0,(null),first five\n5,0,0,(null),second five\n-999\n"
      "Colour,red,5,-1\n-999\n# 0\n-999\n";
  ASSERT_EQ(readAsciiDatasetBytes(ds, bytesOf(text)), 1);
  EXPECT_EQ(idsOfPair(ds, "Colour", "red"), (std::vector<std::int32_t>{2, 8}));
  const std::int32_t red = testing::pairOf(ds, "Colour", "red");
  ASSERT_NE(red, 0);
  const std::int32_t five = objectWithId(ds, 8);
  EXPECT_EQ(heapString(ds, ds.objs[five].description), "first five");
  std::int32_t second = 0;
  // The repeat cannot be reached through the tree, so its record is found by walking the array,
  // whose records start at index 1.
  for (std::int32_t i = 1; i <= ds.objs.header.count; ++i) {
    if (heapString(ds, ds.objs[i].description) == "second five") second = i;
  }
  EXPECT_EQ(ds.objs[second].pairs, 0);
}

TEST(TextIndexReader, ShiftsIdsFramesAndLinksPastTheLoadedDataset) {
  Dataset ds;
  addObject(ds, 100, "already here", {{"Material", "Steel"}}, 1);
  addFrame(ds, 1, "OLD.TXT", {});
  // The offsets are the highest loaded ID, 100, and the highest frame number, 1: object 5 becomes
  // 105, object 6 becomes 106 and frame 1 becomes 2.
  ASSERT_EQ(readAsciiDatasetBytes(ds, bytesOf(kSmall)), 1);
  EXPECT_EQ(ds.treeCount[kObjectsTree], 3);
  ASSERT_NE(objectWithId(ds, 105), 0);
  EXPECT_EQ(ds.objs[objectWithId(ds, 105)].foreground, 2);
  // Foreground 0 means no frame and is not shifted; adding the offset would tie the object to the
  // loaded frame 1.
  EXPECT_EQ(ds.objs[objectWithId(ds, 106)].foreground, 0);
  EXPECT_EQ(idsOfPair(ds, "Size, outer", "12"), (std::vector<std::int32_t>{105, 106}));
  EXPECT_EQ(idsOfPair(ds, "Material", "Steel"), (std::vector<std::int32_t>{100, 106}));
  EXPECT_EQ(ds.starterObject, objectWithId(ds, 105));
  EXPECT_EQ(ds.maxObjectId, 106);
  ASSERT_EQ(ds.foregrounds.size(), 2u);
  EXPECT_EQ(ds.foregrounds[1].number, 2);
  EXPECT_EQ(ds.maxForegroundNumber, 2);
  // Action 1 text begins with an object ID and is shifted from 6 to 106, while the action 2 query
  // below stays as written.
  EXPECT_EQ(heapString(ds, ds.foregrounds[1].spots[0].actionText), "106 Shaft");
  EXPECT_EQ(heapString(ds, ds.foregrounds[1].spots[1].actionText), "Material = Steel");
}

TEST(TextIndexReader, RejectsMalformedFiles) {
  struct Case {
    const char* name;
    std::string text;
  };
  // Cuts the last line, -999 with its CR LF, which is six characters. The assertion below catches
  // a change to the end of kSmall that would make this cut fall elsewhere.
  const std::string noFinalEnd = kSmall.substr(0, kSmall.size() - 6);
  ASSERT_TRUE(noFinalEnd.ends_with("# 0\r\n"));
  // The two header cases hold an otherwise complete file without objects, pairs or frames, so the
  // first line alone causes the failure. The "ends" cases stop before the mark that closes the
  // part being read.
  const Case cases[] = {
      {"no_final_999_after_frames", noFinalEnd},
      {"header_without_number", "Starter card x\r\n-999\r\n-999\r\n# 0\r\n-999\r\n"},
      {"other_first_line", "Starting card 1\r\n-999\r\n-999\r\n# 0\r\n-999\r\n"},
      {"ends_in_objects", "Starter card 0\r\n1,0,0,,a\r\n"},
      {"ends_in_pairs", "Starter card 0\r\n-999\r\nA,B\r\n"},
      {"ends_before_frames", "Starter card 0\r\n-999\r\n-999\r\n"},
      {"ends_inside_a_spot", "Starter card 0\r\n-999\r\n-999\r\n# 1 F\r\n1 0 0 1 2 3 4 0 0 0 {ab"},
      {"spot_number_unreadable",
       "Starter card 0\r\n-999\r\n-999\r\n# 1 F\r\n1 0 x\r\n-1\r\n# 0\r\n-999\r\n"},
  };
  for (const Case& c : cases) {
    Dataset ds;
    EXPECT_EQ(readAsciiDatasetBytes(ds, bytesOf(c.text)), -2) << c.name;
  }
}

TEST(TextIndexReader, ReportsUnknownIdsAndKeepsReading) {
  Dataset ds;
  testing::ScriptedHost host;
  ds.attach(&host, nullptr, nullptr);
  // IDs 7 and 8 name no object, so each sends message 24 and is skipped while later lines are
  // still read. The + line has its first ID right after the sign, and repeating 1 there adds no
  // second link.
  const std::string text =
      "Starter card 9\r\n1,0,0,,a\r\n-999\r\nKind,bolt,1,7\r\n+1,8\r\nKind,nut,1\r\n-999\r\n"
      "# 0\r\n-999\r\n";
  ASSERT_EQ(readAsciiDatasetBytes(ds, bytesOf(text)), 1);
  EXPECT_EQ(host.messages, (std::vector<int>{24, 24}));
  EXPECT_EQ(idsOfPair(ds, "Kind", "bolt"), std::vector<std::int32_t>{1});
  EXPECT_EQ(idsOfPair(ds, "Kind", "nut"), std::vector<std::int32_t>{1});
  EXPECT_EQ(ds.starterObject, 0);  // starter 9 names no object
}

TEST(TextIndexReader, CutsAnOverlongLineWithMessage44) {
  Dataset ds;
  testing::ScriptedHost host;
  ds.attach(&host, nullptr, nullptr);
  // The object line has 1507 characters: seven before the description and 1500 in it. It is cut
  // rather than rejected, and the sections after it are still read.
  const std::string text =
      "Starter card 0\r\n1,0,0,," + std::string(1500, 'd') + "\r\n-999\r\n-999\r\n# 0\r\n-999\r\n";
  ASSERT_EQ(readAsciiDatasetBytes(ds, bytesOf(text)), 1);
  EXPECT_EQ(host.messages, (std::vector<int>{44, 44}));  // the line, then its 899-character field
  EXPECT_EQ(heapString(ds, ds.objs[objectWithId(ds, 1)].description).size(), 899u);
}

TEST(TextIndexReader, RoundTripThroughTheTextFormKeepsEverything) {
  Dataset original;
  addObject(original, 1, "Gear", {{"Material", "Steel"}, {"Size, outer", "12"}}, 1, "GEAR.HPG",
            257);
  addObject(original, 2, "Shaft", {{"Material", "Steel"}, {"Length", "300"}}, 2, "SHAFT.BMP", 769);
  // 40000 is above the signed 16-bit limit of 32767, so an ID narrowed in either form would show
  // up as a difference.
  addObject(original, 40000, "Far", {{"Material", "Brass"}});
  // IDs 3 to 49 give 47 washers, more than the 31 IDs the writer puts on one line, so a + line is
  // read back too.
  for (int id = 3; id < 50; ++id) addObject(original, id, "Washer", {{"Kind", "washer"}});
  testing::addPair(original, 0, "Spare", "pair");
  original.starterObject = objectWithId(original, 2);
  addFrame(original, 1, "F1.TXT",
           {{1, "2 Shaft", "To the shaft"}, {2, "Material = Steel", "Steel"}});
  addFrame(original, 2, "", {{11, "Material", "Pick"}});

  Options options;
  // The chain runs from the original through binary, text and binary again. The text is taken
  // after the first binary pass, so both texts compared at the end come from datasets that were
  // read from the binary form.
  Dataset binary;
  const std::vector<std::uint8_t> first = encodeBinaryDataset(original, options);
  ASSERT_EQ(readBinaryDatasetBytes(binary, options, first), 1);
  const std::string text = formatAsciiDataset(binary);

  Dataset fromText;
  ASSERT_EQ(readAsciiDatasetBytes(fromText, bytesOf(text)), 1);
  Dataset again;
  ASSERT_EQ(readBinaryDatasetBytes(again, options, encodeBinaryDataset(fromText, options)), 1);
  // Equal tree counts show that no tree gained or lost entries on the way; the exact text
  // comparison below also covers order, links and spots.
  EXPECT_EQ(again.treeCount, original.treeCount);
  EXPECT_EQ(again.foregrounds.size(), 2u);
  EXPECT_EQ(formatAsciiDataset(again), text);
}

}  // namespace
}  // namespace kenmo
