#include "store/dataset.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace kenmo {
namespace {

// Room behind a block that must grow: half as much again as it needs. A block read whole from a
// file would otherwise be allocated at exactly its size, and the first record added after the
// load would copy the entire table; reserved room that is never written costs no memory. Only
// the memory changes: the capacity in the header, and so where records land, stays the block's.
template <typename Record>
void reserveGrowthRoom(TableSlots<Record>& slots, std::int64_t records) {
  if (static_cast<std::size_t>(records) <= slots.capacity()) return;
  const std::int64_t room =
      std::min<std::int64_t>(records + records / 2, static_cast<std::int64_t>(slots.max_size()));
  try {
    slots.reserve(static_cast<std::size_t>(room));
  } catch (const std::bad_alloc&) {
    // The exact size may still be had; the resize that follows asks for it.
  } catch (const std::length_error&) {
  }
}

template <typename T>
bool resizeTable(Dataset& ds, T& table, std::int64_t bytes) {
  if (bytes < 0) return false;
  const std::int64_t records = bytes / T::kRecordSize;
  if (records > std::numeric_limits<std::int32_t>::max()) return false;
  if (ds.allocationLimit >= 0 && bytes > table.blockBytes &&
      blockBytesInUse(ds) - table.blockBytes + bytes > ds.allocationLimit) {
    return false;
  }
  reserveGrowthRoom(table.slots, records);
  try {
    table.slots.resize(static_cast<std::size_t>(records));
    if (records == 0) table.slots.shrink_to_fit();
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  if constexpr (std::is_same_v<T, TreeTable>) ds.scratch.freeTreeNodeHint = 1;
  if constexpr (std::is_same_v<T, CharHeap>) ds.scratch.heapGaps.invalidate();
  table.blockBytes = bytes;
  table.header.capacity = static_cast<std::int32_t>(records);
  table.header.handle = bytes > 0 ? static_cast<std::uint16_t>(T::kKind) : 0;
  return true;
}

}  // namespace

void dropIndexes(Dataset& ds) {
  ds.scratch.pairIndex.drop();
  ds.scratch.pairMembers.drop();
  ds.scratch.treeKeys.drop();
}

void clearDataset(Dataset& ds) {
  dropIndexes(ds);
  ds.observer().closeAllCards();
  ds.path.clear();
  ds.treeRoot = {};
  ds.treeCount = {};
  ds.searchList = 0;
  ds.searchCount = 0;
  ds.observer().refillSearchWindow();
  ds.blackboard = 0;
  ds.primaryNames = 0;
  // The cells of these lists go with the list table, so their heads cannot outlive it.
  ds.reservedObjects = 0;
  ds.cardWindows = 0;
  resizeBlock(ds, ds.atts, 0);
  resizeBlock(ds, ds.pairs, 0);
  resizeBlock(ds, ds.objs, 0);
  resizeBlock(ds, ds.lists, 0);
  resizeBlock(ds, ds.trees, 0);
  resizeBlock(ds, ds.chars, 0);
  for (TableHeader* h : {&ds.atts.header, &ds.pairs.header, &ds.objs.header, &ds.lists.header,
                         &ds.trees.header, &ds.chars.header}) {
    h->count = 0;
  }
  ds.listNodesInUse = 0;
  ds.treeNodesInUse = 0;
  ds.foregrounds.clear();
  ds.maxObjectId = 0;
  ds.maxForegroundNumber = 0;
  ds.starterObject = 0;
}

std::int64_t blockBytesInUse(const Dataset& ds) {
  return ds.atts.blockBytes + ds.pairs.blockBytes + ds.objs.blockBytes + ds.lists.blockBytes +
         ds.trees.blockBytes + ds.chars.blockBytes;
}

bool resizeBlock(Dataset& ds, AttTable& table, std::int64_t bytes) {
  return resizeTable(ds, table, bytes);
}
bool resizeBlock(Dataset& ds, PairTable& table, std::int64_t bytes) {
  return resizeTable(ds, table, bytes);
}
bool resizeBlock(Dataset& ds, ObjTable& table, std::int64_t bytes) {
  return resizeTable(ds, table, bytes);
}
bool resizeBlock(Dataset& ds, ListTable& table, std::int64_t bytes) {
  return resizeTable(ds, table, bytes);
}
bool resizeBlock(Dataset& ds, TreeTable& table, std::int64_t bytes) {
  return resizeTable(ds, table, bytes);
}
bool resizeBlock(Dataset& ds, CharHeap& table, std::int64_t bytes) {
  return resizeTable(ds, table, bytes);
}

std::string_view heapString(const Dataset& ds, std::int32_t offset) {
  const auto& bytes = ds.chars.slots;
  if (offset <= 0 || static_cast<std::size_t>(offset) >= bytes.size()) return {};
  const auto* start = reinterpret_cast<const char*>(bytes.data()) + offset;
  const std::size_t room = bytes.size() - static_cast<std::size_t>(offset);
  const void* end = std::memchr(start, 0, room);
  return {start, end ? static_cast<std::size_t>(static_cast<const char*>(end) - start) : room};
}

ForegroundEntry* appendForeground(Dataset& ds, std::int16_t number, std::int32_t fileName) {
  try {
    ds.foregrounds.push_back(ForegroundEntry{number, fileName, {}});
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return &ds.foregrounds.back();
}

HotSpot* appendHotSpot(ForegroundEntry& frame, const HotSpot& spot) {
  try {
    frame.spots.push_back(spot);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return &frame.spots.back();
}

const ForegroundEntry* findForeground(const Dataset& ds, std::int16_t number) {
  for (const auto& frame : ds.foregrounds) {
    if (frame.number == number) return &frame;
  }
  return nullptr;
}

ForegroundEntry* findForeground(Dataset& ds, std::int16_t number) {
  return const_cast<ForegroundEntry*>(findForeground(std::as_const(ds), number));
}

}  // namespace kenmo
