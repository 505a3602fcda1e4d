/*
 * Checks the text that formatAsciiDataset makes of a Dataset and how writeAsciiDataset puts it on
 * disk. Objects come first, then the pairs with their object IDs, then the frames with their
 * spots, each part closed by its own mark. Long ID lists are split into + lines, which the text
 * index reader joins again. Formatting also changes the dataset, because background names are
 * reduced to their relative form. A failed write leaves the earlier file as it was.
 */
#include "files/text_index_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "dataset_builder.h"
#include "platform/fault_injecting_file_system.h"
#include "scripted_host.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

using testing::addFrame;
using testing::addObject;

TEST(TextIndexWriter, WritesEverySectionInItsForm) {
  Dataset ds;
  ds.defaultPath = "/data/set/";
  addObject(ds, 2, "Shaft, long", {{"Material", "Steel"}}, 0, "/data/set/plots/shaft.hpg", 257);
  // Object 1 is added after object 2: the object lines come out by ID, but the IDs of
  // Material,Steel keep the order of linking, 2 then 1.
  addObject(ds, 1, "Gear", {{"Material", "Steel"}, {"Size, outer", "12"}}, 1);
  ds.starterObject = testing::objectWithId(ds, 2);
  addFrame(ds, 1, "FRAME.TXT", {{1, "2 Shaft", "Next"}, {0, "", ""}});

  // "Size, outer" is quoted because its comma would split the field; "Shaft, long" needs no
  // quotes, as the description runs to the end of its line. The spot with action 0 ends right
  // after its braces.
  const std::string expected =
      "Starter card 2\r\n"
      "  1, 1,0,,Gear\r\n"
      "  2, 0,257,PLOTS\\SHAFT.HPG,Shaft, long\r\n"
      "-999\r\n"
      "Material,Steel,2,1\r\n"
      "\"Size, outer\",12,1\r\n"
      "-999\r\n"
      "# 1 FRAME.TXT\r\n"
      "1 0 1 1.500000 3.000000 11.750000 8.125000 4 0 7 {Next} 2 Shaft\r\n"
      "1 0 0 2.500000 5.000000 12.750000 10.125000 4 0 7 {}\r\n"
      "-1\r\n"
      "# 0\r\n"
      "-999\r\n";
  EXPECT_EQ(formatAsciiDataset(ds), expected);
  // The background name is stored in its relative form, as a save does.
  EXPECT_EQ(heapString(ds, ds.objs[testing::objectWithId(ds, 2)].background), "PLOTS\\SHAFT.HPG");
}

TEST(TextIndexWriter, BreaksAPairOf40ObjectsInto31And9) {
  Dataset ds;
  for (int id = 1; id <= 40; ++id) addObject(ds, id, "part", {{"Kind", "bolt"}});
  const std::string text = formatAsciiDataset(ds);
  const std::size_t start = text.find("Kind,bolt,");
  ASSERT_NE(start, std::string::npos);
  const std::size_t firstEnd = text.find("\r\n", start);
  const std::string first = text.substr(start, firstEnd - start);
  const std::string second =
      text.substr(firstEnd + 2, text.find("\r\n", firstEnd + 2) - firstEnd - 2);
  EXPECT_EQ(std::count(first.begin(), first.end(), ','), 1 + 31);  // name, value, 31 IDs
  EXPECT_EQ(second.front(), '+');
  // The first ID follows the + directly, so nine IDs have eight commas.
  EXPECT_EQ(std::count(second.begin(), second.end(), ','), 9 - 1);
  // Oldest first, so that reading the lines rebuilds the list in the same order.
  EXPECT_EQ(first.substr(0, 12), "Kind,bolt,1,");
  EXPECT_EQ(second, "+32,33,34,35,36,37,38,39,40");
}

TEST(TextIndexWriter, BreaksOnlyWhenAnotherIdFollows) {
  Dataset ds;
  // 31 IDs fill the line exactly; a + line after it would have no IDs to carry.
  for (int id = 1; id <= 31; ++id) addObject(ds, id, "part", {{"Kind", "nut"}});
  const std::string text = formatAsciiDataset(ds);
  EXPECT_EQ(text.find("\r\n+"), std::string::npos);
}

TEST(TextIndexWriter, WritesIdsAbove32767Whole) {
  Dataset ds;
  // Narrowed to a signed 16-bit number, 40000 would come out as -25536.
  addObject(ds, 40000, "big", {{"Size", "L"}});
  const std::string text = formatAsciiDataset(ds);
  EXPECT_NE(text.find("40000, 0,0,,big\r\n"), std::string::npos);
  EXPECT_NE(text.find("Size,L,40000\r\n"), std::string::npos);
}

TEST(TextIndexWriter, WritesADuplicatedIdOnlyForTheObjectTheTreeLeadsTo) {
  Dataset ds;
  addObject(ds, 5, "first", {{"Colour", "red"}});
  // A second object with the same ID stays outside the objects tree.
  addObject(ds, 5, "second", {{"Colour", "blue"}, {"Colour", "red"}});
  const std::string text = formatAsciiDataset(ds);
  EXPECT_NE(text.find("Colour,red,5\r\n"), std::string::npos);
  EXPECT_NE(text.find("Colour,blue\r\n"), std::string::npos);  // the tree's object lacks it
  EXPECT_EQ(text.find("second"), std::string::npos);
}

TEST(TextIndexWriter, AFullDiskLeavesTheOldFileWithoutATemporaryFile) {
  testing::TempDir dir;
  const std::string path = dir.write("set.txt", "previous");
  testing::ScriptedHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  addObject(ds, 1, "Gear", {{"Material", "Steel"}});
  FaultInjectingFileSystem fs;
  // The starter line alone is longer than 10 bytes, so the write cannot finish.
  fs.limitBytes(10);
  EXPECT_EQ(writeAsciiDataset(ds, path, fs), 0);
  EXPECT_EQ(host.messages, std::vector<int>{6});
  EXPECT_EQ(host.details, std::vector<std::string>{path + ": No space left on device"});
  EXPECT_EQ(testing::TempDir::read(path), "previous");
  EXPECT_EQ(dir.names(), std::vector<std::string>{"set.txt"});
  // With the default file system the same dataset is written normally, so the failed attempt left
  // nothing behind that blocks a retry.
  ASSERT_EQ(writeAsciiDataset(ds, path), 1);
  EXPECT_EQ(testing::TempDir::read(path), formatAsciiDataset(ds));
  EXPECT_EQ(dir.names(), std::vector<std::string>{"set.txt"});  // the text form keeps no backup
}

}  // namespace
}  // namespace kenmo
