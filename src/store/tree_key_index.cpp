/*
 * Answers exact key lookups from one hash table per tree and caches collation prefixes by tree
 * node. A find goes through ready, which compares the remembered root and count with the tree's
 * own and, after enough lookups, builds the table from an ordered walk. Changes arrive as
 * beforeChange and then inserted, or beforeChange, deleting and settled; a table kept through a
 * change ends with the new root and count remembered, or the next lookup would throw it away.
 */
#include "store/tree_key_index.h"

#include <new>
#include <utility>

#include "store/collation.h"
#include "store/dataset.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

// The table uses only the high half of a hash. An ID fits in the low 32 bits, so unmixed every ID
// would get tag 0 and home 0.
std::uint64_t mix(std::uint64_t x) {
  x = (x ^ (x >> 33)) * 0xFF51AFD7ED558CCDull;
  x = (x ^ (x >> 33)) * 0xC4CEB9FE1A85EC53ull;
  return x ^ (x >> 33);
}

std::uint64_t hashText(std::string_view text) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return mix(h);
}

std::uint64_t hashId(std::int32_t id) {
  return mix(static_cast<std::uint32_t>(id));
}

std::uint64_t hashOfKey(const Dataset& ds, int t, std::int32_t key) {
  return t == kObjectsTree ? hashId(ds.objs[key].id) : hashText(attText(ds, key));
}

bool sameKey(const Dataset& ds, int t, std::int32_t a, std::int32_t b) {
  return t == kObjectsTree ? ds.objs[a].id == ds.objs[b].id : attText(ds, a) == attText(ds, b);
}

// A slot holds the high half of its key's hash above the key, and the key's home is taken from
// that half too, so the table can grow without reading any key's text again.
std::uint64_t slotOf(std::uint64_t hash, std::int32_t key) {
  // Key 5 with hash 0xAAAABBBBCCCCDDDD is stored as 0xAAAABBBB00000005. The cast to unsigned keeps
  // a sign from spreading into the tag.
  return (hash & 0xFFFFFFFF00000000ull) | static_cast<std::uint32_t>(key);
}

std::size_t homeOf(std::uint64_t hashOrSlot, std::size_t mask) {
  return static_cast<std::size_t>(hashOrSlot >> 32) & mask;
}

std::int32_t keyOf(std::uint64_t slot) {
  return static_cast<std::int32_t>(slot & 0xFFFFFFFFull);
}

bool tagsAgree(std::uint64_t slot, std::uint64_t hash) {
  return ((slot ^ hash) >> 32) == 0;
}

}  // namespace

bool TreeKeyIndex::ready(const Dataset& ds, int t) {
  if (!enabled || t < 1 || t > 3) return false;
  Keys& k = trees_[t];
  if (k.state != Keys::State::Unbuilt && (k.root != ds.treeRoot[t] || k.count != ds.treeCount[t])) {
    k = Keys{};  // the tree changed behind the index's back
  }
  // The first 63 lookups return false and the 64th builds; forgetting the keys starts the count
  // again.
  if (k.state == Keys::State::Unbuilt) {
    // A few lookups (a query's) descend the tree; a reader's millions pay for the walk at once.
    if (++k.findsUnbuilt < kFindsBeforeBuilding) return false;
    build(ds, t);
  }
  return k.state == Keys::State::Built;
}

void TreeKeyIndex::remember(const Dataset& ds, int t) {
  trees_[t].root = ds.treeRoot[t];
  trees_[t].count = ds.treeCount[t];
}

// Only a tree whose walk meets live keys in strictly rising order is indexed: in such a tree
// the descent finds every key it holds, and the hash finds the same ones.
void TreeKeyIndex::build(const Dataset& ds, int t) {
  Keys& k = trees_[t];
  k = Keys{};
  k.state = Keys::State::Built;
  std::int32_t previous = 0;
  try {
    treeWalk(ds, t, [&](std::int32_t node) {
      const std::int32_t key = ds.trees[node].key;
      const bool live = t == kObjectsTree ? ds.objs.inBlock(key) && ds.objs[key].id != 0
                                          : ds.atts.inBlock(key) && ds.atts[key].text != 0;
      const bool rising =
          previous == 0 ||
          (t == kObjectsTree ? ds.objs[previous].id < ds.objs[key].id
                             : collate(attText(ds, previous), attText(ds, key)) < 0);
      if (!live || !rising || !add(ds, t, key)) {
        k.state = Keys::State::Unusable;
        return false;
      }
      previous = key;
      return true;
    });
  } catch (const std::bad_alloc&) {
    k.state = Keys::State::Unusable;
  }
  if (k.state == Keys::State::Unusable) k.slots = {};
  // Remembered for an Unusable tree as well, so the walk is not repeated until the root or count
  // changes.
  remember(ds, t);
}

bool TreeKeyIndex::add(const Dataset& ds, int t, std::int32_t key) {
  Keys& k = trees_[t];
  // At most seven tenths of the slots fill, so a probe loop meets an empty slot and ends. With
  // 1024 slots the 717th key gives 7170 > 7168 and doubles the table, which stays a power of two
  // as the masks need.
  if ((k.used + 1) * 10 > k.slots.size() * 7) {
    decltype(k.slots) old;
    old.swap(k.slots);
    k.slots.assign(old.empty() ? 1024 : old.size() * 2, 0);
    for (std::uint64_t o : old) {
      if (o != 0) place(k, o);  // keys already known to differ
    }
  }
  const std::uint64_t hash = hashOfKey(ds, t, key);
  const std::size_t mask = k.slots.size() - 1;
  for (std::size_t s = homeOf(hash, mask);; s = (s + 1) & mask) {
    if (k.slots[s] == 0) {
      k.slots[s] = slotOf(hash, key);
      ++k.used;
      return true;
    }
    if (tagsAgree(k.slots[s], hash) && sameKey(ds, t, keyOf(k.slots[s]), key)) {
      return false;  // a duplicate: not a sound tree
    }
  }
}

void TreeKeyIndex::place(Keys& k, std::uint64_t slot) {
  const std::size_t mask = k.slots.size() - 1;
  std::size_t s = homeOf(slot, mask);
  while (k.slots[s] != 0) s = (s + 1) & mask;
  k.slots[s] = slot;
}

// Starts from the hash of the key's text or ID, so the record must still hold the value it was
// added with.
void TreeKeyIndex::remove(const Dataset& ds, int t, std::int32_t key) {
  Keys& k = trees_[t];
  if (k.slots.empty()) return;
  const std::size_t mask = k.slots.size() - 1;
  std::size_t s = homeOf(hashOfKey(ds, t, key), mask);
  while (keyOf(k.slots[s]) != key) {
    if (k.slots[s] == 0) return;
    s = (s + 1) & mask;
  }
  // Backward-shift deletion: later keys of the probe run move up into the hole.
  for (std::size_t next = (s + 1) & mask; k.slots[next] != 0; next = (next + 1) & mask) {
    const std::size_t home = homeOf(k.slots[next], mask);
    // A key stays only if its home lies after the hole s and no later than next, going round the
    // end. With s = 5 and next = 7, home 6 stays but home 5 moves, or its probe would stop at the
    // hole. With s = 1023 and next = 0 in 1024 slots, home 0 stays.
    const bool stays = s <= next ? (home > s && home <= next) : (home > s || home <= next);
    if (stays) continue;
    k.slots[s] = k.slots[next];
    s = next;
  }
  k.slots[s] = 0;
  --k.used;
}

bool TreeKeyIndex::find(const Dataset& ds, int t, std::string_view text, std::int32_t id,
                        std::int32_t& key) {
  if (!ready(ds, t)) return false;
  const Keys& k = trees_[t];
  key = 0;
  // A table built from an empty tree has no slots. True with key 0 is then a definite answer, and
  // size 0 would give no usable mask.
  if (k.slots.empty()) return true;
  const std::size_t mask = k.slots.size() - 1;
  const std::uint64_t hash = t == kObjectsTree ? hashId(id) : hashText(text);
  for (std::size_t s = homeOf(hash, mask); k.slots[s] != 0; s = (s + 1) & mask) {
    if (!tagsAgree(k.slots[s], hash)) continue;
    const std::int32_t candidate = keyOf(k.slots[s]);
    if (t == kObjectsTree ? ds.objs[candidate].id == id : attText(ds, candidate) == text) {
      key = candidate;
      return true;
    }
  }
  return true;
}

void TreeKeyIndex::prefetch(int t, std::string_view text) const {
  if (t != kNamesTree && t != kValuesTree) return;
  const Keys& k = trees_[t];
  if (k.state != Keys::State::Built || k.slots.empty()) return;
  prefetchLine(&k.slots[homeOf(hashText(text), k.slots.size() - 1)]);
}

// Compares tags only and does not check the tree's root and count, so the key may belong to
// another text or be out of date. Use it as a hint for fetching, not as an answer.
std::int32_t TreeKeyIndex::likelyKey(int t, std::string_view text) const {
  if (t != kNamesTree && t != kValuesTree) return 0;
  const Keys& k = trees_[t];
  if (k.state != Keys::State::Built || k.slots.empty()) return 0;
  const std::size_t mask = k.slots.size() - 1;
  const std::uint64_t hash = hashText(text);
  for (std::size_t s = homeOf(hash, mask); k.slots[s] != 0; s = (s + 1) & mask) {
    if (tagsAgree(k.slots[s], hash)) return keyOf(k.slots[s]);
  }
  return 0;
}

void TreeKeyIndex::beforeChange(const Dataset& ds, int t, int countChange) {
  if (t < 1 || t > 3) return;
  Keys& k = trees_[t];
  // The root is still the old one while the count already includes the change: with 10 remembered,
  // an insertion must show 11. The 64-bit sum cannot overflow.
  if (k.state != Keys::State::Unbuilt &&
      (k.root != ds.treeRoot[t] ||
       static_cast<std::int64_t>(k.count) + countChange != ds.treeCount[t])) {
    k = Keys{};
  }
}

std::uint64_t TreeKeyIndex::prefixAt(const Dataset& ds, std::int32_t node, std::int32_t att) {
  const auto slot = static_cast<std::size_t>(node);
  if (node > 0 && slot < prefixes_.size() && prefixes_[slot].att == att) {
    return prefixes_[slot].prefix;
  }
  const std::uint64_t prefix = collationPrefix(attText(ds, att));
  if (!enabled || !ds.trees.inBlock(node) || !ds.atts.inBlock(att)) return prefix;
  // The first 4095 misses without room are computed and not kept; the 4096th makes room. The
  // counter is not reset here, so after the tree table grows, the next miss past the end extends
  // the array.
  if (slot >= prefixes_.size() && ++comparesWithoutRoom_ < kComparesBeforeRoom) return prefix;
  try {
    if (slot >= prefixes_.size()) prefixes_.resize(ds.trees.slots.size());
    prefixes_[slot] = {att, prefix};
  } catch (const std::bad_alloc&) {
  }
  return prefix;
}

void TreeKeyIndex::forgetPrefix(std::int32_t node) {
  const auto slot = static_cast<std::size_t>(node);
  if (node > 0 && slot < prefixes_.size()) prefixes_[slot] = {};
}

// An entry carries its Att, so it can follow the key to the other node. If either node lacks room,
// both are forgotten and recomputed on demand.
void TreeKeyIndex::keysSwapped(std::int32_t a, std::int32_t b) {
  const auto first = static_cast<std::size_t>(a);
  const auto second = static_cast<std::size_t>(b);
  if (a > 0 && b > 0 && first < prefixes_.size() && second < prefixes_.size()) {
    std::swap(prefixes_[first], prefixes_[second]);
  } else {
    forgetPrefix(a);
    forgetPrefix(b);
  }
}

void TreeKeyIndex::inserted(const Dataset& ds, int t, std::int32_t node, std::int32_t key) {
  if (t < 1 || t > 3) return;
  // prefixAt matches by Att number, so an entry from the node's earlier use could pass for a new
  // text under the same number.
  forgetPrefix(node);
  Keys& k = trees_[t];
  if (k.state != Keys::State::Built) return;
  bool added = false;
  try {
    added = add(ds, t, key);
  } catch (const std::bad_alloc&) {
  }
  if (!added) {
    k = Keys{};
    return;
  }
  remember(ds, t);
}

// The root and count are left for settled, as rebalancing may still change the root.
void TreeKeyIndex::deleting(const Dataset& ds, int t, std::int32_t node, std::int32_t key) {
  if (t < 1 || t > 3) return;
  forgetPrefix(node);
  if (trees_[t].state != Keys::State::Built) return;
  remove(ds, t, key);
}

void TreeKeyIndex::settled(const Dataset& ds, int t) {
  if (t < 1 || t > 3 || trees_[t].state == Keys::State::Unbuilt) return;
  remember(ds, t);
}

std::size_t TreeKeyIndex::bytes() const {
  std::size_t total = sizeof(*this);
  for (const Keys& k : trees_) total += k.slots.capacity() * sizeof(std::uint64_t);
  total += prefixes_.capacity() * sizeof(NodePrefix);
  return total;
}

}  // namespace kenmo
