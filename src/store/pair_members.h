// The objects of a pair's list read once and kept beside the model, for the ANDs: an AND of a
// term matching a few objects with one matching many tests the few against the many instead of
// walking the long list each time.
//
// The lists stay the truth. Every routine that links or unlinks a cell of a pair's object list
// (or makes or frees a pair) forgets that pair's entry, and dropIndexes forgets them all; an
// entry is also forgotten when its list's first cell is no longer the one it was read from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kenmo {

struct Dataset;

struct PairMembers {
  std::int32_t head = 0;             // the list's first cell when it was read
  std::vector<std::int32_t> items;   // the list's items in list order, repeats included
  std::vector<std::int64_t> sorted;  // item * 2^32 + position in `items`, ascending
};

struct PairMembersIndex {
  std::unordered_map<std::int32_t, PairMembers> pairs;
  std::size_t items = 0;  // held by all the entries
  // Off, every AND walks the lists: the plain way the index must agree with.
  bool enabled = true;

  void drop() {
    pairs.clear();
    items = 0;
  }
  void forget(std::int32_t pair) {
    if (pairs.empty()) return;
    auto it = pairs.find(pair);
    if (it == pairs.end()) return;
    items -= it->second.items.size();
    pairs.erase(it);
  }
};

// The entry of `pair`, read now when missing or stale; nullptr when the index is off, full, or
// the memory for it cannot be had (the caller walks the list then). Reading one entry leaves
// the others where they are.
const PairMembers* pairMembers(Dataset& ds, std::int32_t pair);

// Forgets the entry of `pair`: called by every change to its object list.
void forgetPairMembers(Dataset& ds, std::int32_t pair);

// The positions in `m.items` that hold `item`, in ascending order, appended to `positions`.
void positionsOf(const PairMembers& m, std::int32_t item, std::vector<std::uint32_t>& positions);

// Whether `m.items` holds `item`.
bool holds(const PairMembers& m, std::int32_t item);

}  // namespace kenmo
