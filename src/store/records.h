// Slot allocation and the constructors and deleters of the dataset's records.
//
// Constructors return the new record's index, or 0 when memory runs out; they report nothing; the
// caller shows message 7 (tree nodes, list cells) or 10 (Att, Obj, Pair records).
#pragma once

#include <cstdint>
#include <string_view>

#include "store/dataset.h"

namespace kenmo {

// True when `Obj` slot `slot` would cross a 65,536-byte boundary of its array.
bool objSlotStraddles(std::int64_t slot);

// What makes a slot free in each table.
inline bool isFree(const Att& a) {
  return a.text == 0;
}
inline bool isFree(const Obj& o) {
  return o.id == 0;
}
inline bool isFree(const Pair& p) {
  return p.name == 0;
}
inline bool isFree(const ListNode& c) {
  return c.item == 0 && c.next == 0;
}
inline bool isFree(const TreeNode& n) {
  return n.key == 0;
}

// Lowers a table's count past the free slots at its end.
template <typename T>
void trimTrailingFree(T& table) {
  while (table.header.count > 0 && isFree(table[table.header.count])) --table.header.count;
}

// Hands out the next slot of a table, growing its block by the header's grow step as needed (an
// `Obj` that would straddle a segment boundary skips that slot, leaving it empty). Freed slots
// are not reused before the next compaction. 0 when the block cannot grow.
std::int32_t allocSlot(Dataset& ds, AttTable& table);
std::int32_t allocSlot(Dataset& ds, PairTable& table);
std::int32_t allocSlot(Dataset& ds, ObjTable& table);
std::int32_t allocSlot(Dataset& ds, ListTable& table);
std::int32_t allocSlot(Dataset& ds, TreeTable& table);

// A tree node for `key` (balance and links 0), reusing a free node when the tree counts say
// one exists; counts it in treeNodesInUse.
std::int32_t newTreeNode(Dataset& ds, std::int32_t key);

// A list cell holding `item` with no successor; counts it in listNodesInUse.
std::int32_t newListNode(Dataset& ds, std::int32_t item);

// Frees one unlinked cell, then lowers the list table's count past trailing free cells.
void freeListCell(Dataset& ds, std::int32_t cell);

// Frees every cell of the chain at `head` and sets `head` to 0.
void freeList(Dataset& ds, std::int32_t& head);

// Stores `text` (up to any NUL) in the heap and returns its offset; 0 for an empty text or when
// the heap cannot grow. Appends while there is room, then reuses a zeroed gap, then grows.
std::int32_t storeString(Dataset& ds, std::string_view text);

// Zeroes the string at `reference`, sets `reference` to 0 and lowers the heap's count past
// trailing zero bytes.
void freeString(Dataset& ds, std::int32_t& reference);

// Record constructors. A non-empty text that cannot be stored fails the whole record.
std::int32_t newAtt(Dataset& ds, std::string_view text, std::int32_t pairs);
std::int32_t newObj(Dataset& ds, std::int32_t id, std::int16_t foreground,
                    std::string_view background, std::int16_t backgroundType,
                    std::string_view description, std::int32_t pairs);
std::int32_t newPair(Dataset& ds, std::int32_t name, std::int32_t value, std::int16_t level,
                     std::int32_t objects);

// Free the record's own list and strings and zero it. They unlink nothing else.
void deleteAtt(Dataset& ds, std::int32_t att);
void deleteObj(Dataset& ds, std::int32_t obj);
void deletePair(Dataset& ds, std::int32_t pair);

}  // namespace kenmo
