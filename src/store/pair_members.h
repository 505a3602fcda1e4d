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
#include <unordered_set>
#include <vector>

namespace kenmo {

struct Dataset;

struct PairMembers {
  std::int32_t head = 0;             // the list's first cell when it was read
  std::vector<std::int32_t> items;   // the list's items in list order, repeats included
  std::vector<std::int64_t> sorted;  // item * 2^32 + position in `items`, ascending
};

// Whether every object's pair list and every pair's object list name each other (see
// store/object_links.h). Changes through the store's routines keep the two sides alike, so only
// dropping the indexes (the tables replaced or rewritten wholesale) makes it unknown again.
enum class ObjectLinks : std::uint8_t { Unknown, Mirrored, Unmirrored };

struct PairMembersIndex {
  std::unordered_map<std::int32_t, PairMembers> pairs;
  std::size_t items = 0;  // held by all the entries
  // Pairs asked for once: an entry is read the second time, since one AND walks faster than
  // it sorts.
  std::unordered_set<std::int32_t> askedOnce;
  // An empty dataset's links are mirrored.
  ObjectLinks links = ObjectLinks::Mirrored;
  // List cells read by the plain way while `links` was unknown (store/object_links.h).
  std::int64_t readWhileUnknown = 0;
  // Off, every AND walks the lists and no object is tested by its own pairs: the plain way the
  // index must agree with.
  bool enabled = true;

  void drop() {
    pairs.clear();
    askedOnce.clear();
    items = 0;
    links = ObjectLinks::Unknown;
    readWhileUnknown = 0;
  }
  void forget(std::int32_t pair) {
    if (pairs.empty()) return;
    auto it = pairs.find(pair);
    if (it == pairs.end()) return;
    items -= it->second.items.size();
    pairs.erase(it);
  }
};

// The entry of `pair`, read now when missing or stale and asked for before; nullptr the first
// time, or when the index is off, full, or the memory for it cannot be had (the caller walks the
// list then). Reading one entry leaves the others where they are.
const PairMembers* pairMembers(Dataset& ds, std::int32_t pair);

// The entry of `pair` when it is held and current; nothing is read.
const PairMembers* heldPairMembers(const Dataset& ds, std::int32_t pair);

// The entry of `pair` for reading its items in order: the held one, else pairMembers when the
// list's first cells lie scattered over the list table (as building a dataset object by object
// leaves them), where reading the entry's contiguous items beats following the list; nullptr
// when the list is best followed.
const PairMembers* pairMembersForReading(Dataset& ds, std::int32_t pair);

// listCopy (the pair's object list, backward), read from pairMembersForReading's entry when
// there is one; 0 with message 7 when cells run out.
std::int32_t copyPairObjects(Dataset& ds, std::int32_t pair);

// Forgets the entry of `pair`: called by every change to its object list.
void forgetPairMembers(Dataset& ds, std::int32_t pair);

// The positions in `m.items` that hold `item`, in ascending order, appended to `positions`.
void positionsOf(const PairMembers& m, std::int32_t item, std::vector<std::uint32_t>& positions);

// Whether `m.items` holds `item`.
bool holds(const PairMembers& m, std::int32_t item);

}  // namespace kenmo
