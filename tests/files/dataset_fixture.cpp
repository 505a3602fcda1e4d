#include "dataset_fixture.h"

#include <gtest/gtest.h>

#include "platform/byte_reader.h"

namespace kenmo::testing {
namespace {

// Gives `table` a block of `capacity` slots and copies `records` (slot 0 first) into it.
template <typename T, typename R>
void fill(Dataset& ds, T& table, const std::vector<R>& records, std::int64_t capacity) {
  ASSERT_TRUE(resizeBlock(ds, table, capacity * T::kRecordSize));
  for (std::size_t i = 0; i < records.size(); ++i) table.slots[i] = records[i];
  table.header.count = static_cast<std::int32_t>(records.size()) - 1;
}

}  // namespace

void buildSmallDataset(Dataset& ds) {
  // Heap: 1 "colour", 8 "red", 12 "Pump", 17 "PLOTS\PUMP.HPG", 32 "FRAME1.FGD", 43 "Go", 46 "7".
  std::string heap("\0colour\0red\0Pump\0PLOTS\\PUMP.HPG\0FRAME1.FGD\0Go\0" "7\0", 48);
  fill(ds, ds.chars, std::vector<std::uint8_t>(heap.begin(), heap.end()), 8192);
  // Atts: 1 name "colour" (pairs: cell 1), 2 value "red" (pairs: cell 2).
  fill(ds, ds.atts, std::vector<Att>{{}, {1, 1}, {8, 2}}, 512);
  // Pair 1: colour = red, objects: cell 3.
  fill(ds, ds.pairs, std::vector<Pair>{{}, {1, 2, 1, 3, 0}}, 512);
  // Obj 1: ID 7, pairs: cell 4.
  fill(ds, ds.objs, std::vector<Obj>{{}, {7, 1, 17, 0x0101, 12, 4, 0}}, 85);
  // Cells: 1 name's pairs, 2 value's pairs, 3 pair's objects, 4 object's pairs, 5 search list.
  fill(ds, ds.lists, std::vector<ListNode>{{}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}, 2048);
  // Nodes: 1 names tree (key 1), 2 values tree (key 2), 3 objects tree (key 1).
  fill(ds, ds.trees, std::vector<TreeNode>{{}, {0, 1, 0, 0, 0}, {0, 2, 0, 0, 0}, {0, 1, 0, 0, 0}},
       512);
  ds.treeRoot = {0, 1, 2, 3, 0};
  ds.treeCount = {0, 1, 1, 1, 1};
  ds.treeNodesInUse = 3;
  ds.listNodesInUse = 5;
  ds.maxObjectId = 7;
  ds.maxForegroundNumber = 1;
  ds.searchCount = 1;
  ds.searchList = 5;
  ds.starterObject = 1;
  ForegroundEntry* frame = appendForeground(ds, 1, 32);
  ASSERT_NE(frame, nullptr);
  HotSpot spot;
  spot.appearance = 2;
  spot.action = 1;
  spot.x1 = 0.25f;
  spot.y1 = 0.5f;
  spot.x2 = 0.75f;
  spot.y2 = 1.0f;
  spot.text = 43;
  spot.actionText = 46;
  spot.textStyle1 = 3;
  appendHotSpot(*frame, spot);
}

FileBytes& FileBytes::magic(std::string_view text) { return raw(text); }
FileBytes& FileBytes::u8(std::uint8_t v) {
  putU8(bytes_, v);
  return *this;
}
FileBytes& FileBytes::i16(std::int16_t v) {
  putI16le(bytes_, v);
  return *this;
}
FileBytes& FileBytes::i32(std::int32_t v) {
  putI32le(bytes_, v);
  return *this;
}
FileBytes& FileBytes::raw(std::string_view bytes) {
  bytes_.append(bytes);
  return *this;
}
FileBytes& FileBytes::header(std::int16_t kind, std::int32_t count, std::int32_t growStep,
                             std::int32_t capacity) {
  return i16(kind).i16(0).i32(count).i32(growStep).i32(capacity);
}
FileBytes& FileBytes::emptyTables() {
  u8(13);
  header(1, 0, 4096, 0).header(2, 0, 8192, 0).header(3, 0, 2048, 0);
  return header(4, 0, 16384, 0).header(5, 0, 8192, 0).header(6, 0, 8192, 0);
}

std::vector<std::uint8_t> asBytes(std::string_view text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

}  // namespace kenmo::testing
