#include "store/pair_members.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "store/dataset.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/records.h"

namespace kenmo {
namespace {

// Past this many items held (12 bytes each), the index takes no more entries.
constexpr std::size_t kMaxHeldItems = std::size_t{1} << 23;  // about 100 MiB

std::int64_t key(std::int32_t item, std::uint32_t position) {
  return static_cast<std::int64_t>(item) * (std::int64_t{1} << 32) + position;
}

}  // namespace

const PairMembers* heldPairMembers(const Dataset& ds, std::int32_t pair) {
  const PairMembersIndex& index = ds.scratch.pairMembers;
  if (!index.enabled || !ds.pairs.inBlock(pair)) return nullptr;
  auto it = index.pairs.find(pair);
  if (it == index.pairs.end() || it->second.head != ds.pairs[pair].objects) return nullptr;
  return &it->second;
}

const PairMembers* pairMembers(Dataset& ds, std::int32_t pair) {
  PairMembersIndex& index = ds.scratch.pairMembers;
  if (!index.enabled || !ds.pairs.inBlock(pair)) return nullptr;
  const std::int32_t head = ds.pairs[pair].objects;
  if (auto it = index.pairs.find(pair); it != index.pairs.end()) {
    if (it->second.head == head) return &it->second;
    index.forget(pair);
  }
  try {
    if (index.askedOnce.insert(pair).second) return nullptr;
    PairMembers m;
    m.head = head;
    forEachItem(ds, head, [&](std::int32_t item) { m.items.push_back(item); });
    // A full index takes no more entries; the entries it holds stay valid for the caller.
    if (index.items + m.items.size() > kMaxHeldItems) return nullptr;
    m.sorted.reserve(m.items.size());
    for (std::size_t i = 0; i < m.items.size(); ++i)
      m.sorted.push_back(key(m.items[i], static_cast<std::uint32_t>(i)));
    std::sort(m.sorted.begin(), m.sorted.end());
    index.items += m.items.size();
    return &(index.pairs[pair] = std::move(m));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

const PairMembers* pairMembersForReading(Dataset& ds, std::int32_t pair) {
  if (const PairMembers* held = heldPairMembers(ds, pair)) return held;
  // A list saved and read back runs through neighbouring cells; one built object by object
  // jumps between distant ones.
  constexpr int kSteps = 16;
  constexpr std::int64_t kNear = 16;
  int far = 0;
  int steps = 0;
  std::int32_t previous = 0;
  findCell(ds, ds.pairs[pair].objects, [&](std::int32_t cell) {
    if (previous != 0 && std::abs(std::int64_t{cell} - previous) > kNear) ++far;
    previous = cell;
    return ++steps > kSteps;
  });
  return 2 * far > steps ? pairMembers(ds, pair) : nullptr;
}

std::int32_t copyPairObjects(Dataset& ds, std::int32_t pair) {
  const PairMembers* members = pairMembersForReading(ds, pair);
  if (members == nullptr) return listCopy(ds, ds.pairs[pair].objects, false);
  // Each item pushed in list order puts the last one first. Like listCopy, a copy that runs out
  // of cells is dropped.
  std::int32_t head = 0;
  for (std::int32_t item : members->items) {
    if (!listPush(ds, head, item)) {
      freeList(ds, head);
      break;
    }
  }
  return head;
}

void forgetPairMembers(Dataset& ds, std::int32_t pair) {
  ds.scratch.pairMembers.forget(pair);
}

void positionsOf(const PairMembers& m, std::int32_t item, std::vector<std::uint32_t>& positions) {
  for (auto it = std::lower_bound(m.sorted.begin(), m.sorted.end(), key(item, 0));
       it != m.sorted.end() && (*it >> 32) == item; ++it)
    positions.push_back(static_cast<std::uint32_t>(*it & 0xffffffff));
}

bool holds(const PairMembers& m, std::int32_t item) {
  auto it = std::lower_bound(m.sorted.begin(), m.sorted.end(), key(item, 0));
  return it != m.sorted.end() && (*it >> 32) == item;
}

}  // namespace kenmo
