// The index kept beside the three trees: a hash of each tree's keys (an Att by its text, an Obj
// by its ID), so that the exact lookups the readers make for every cell cost one probe instead
// of a descent through a tree of a million nodes.
//
// The trees stay the truth. treeInsert and treeDelete keep the index up to date; it is built
// from a walk of a tree once that tree has been searched a few times, and only for a tree in
// strict order, where the hash finds exactly what the descent finds. Whatever changes a tree, a
// key's text or an Att's index in another way (a file read, a repair, a compaction) drops the
// index (dropIndexes in store/dataset.h). A tree whose root or count changed since the index last saw
// it is rebuilt before it is trusted.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/large_buffer.h"
#include "platform/prefetch.h"

namespace kenmo {

struct Dataset;

class TreeKeyIndex {
 public:
  // Forgets every tree's keys.
  void drop() {
    trees_ = {};
    prefixes_ = {};
    comparesWithoutRoom_ = 0;
  }

  // The collation prefix (store/collation.h) of the text of Att `att`, the key of tree node
  // `node`, kept by node from the first time it is asked for until the node leaves its tree, so
  // that a descent reads a node's text only on a tie. Kept by node rather than by Att, a step can
  // ask for a node and its prefix at once instead of for the one after the other.
  std::uint64_t prefixAt(const Dataset& ds, std::int32_t node, std::int32_t att);
  // Asks the memory for where prefixAt will look for `node`'s prefix.
  void prefetchPrefix(std::int32_t node) const {
    const auto slot = static_cast<std::size_t>(node);
    if (node > 0 && slot < prefixes_.size()) prefetchLine(&prefixes_[slot]);
  }

  // Sets `key` to the key of tree `t` equal to `text` (trees 1, 2) or `id` (tree 3), 0 when
  // absent; false when the index cannot answer and the tree must be searched.
  bool find(const Dataset& ds, int t, std::string_view text, std::int32_t id, std::int32_t& key);
  // Asks the memory for the slot where find would first look for `text` in tree `t` (1 or 2),
  // so that a reader can ask for a row's values before it looks them up one by one.
  void prefetch(int t, std::string_view text) const;
  // The key that find would first compare with `text` in tree `t` (1 or 2), its text not read:
  // most likely the one find answers, for a reader to ask for its records ahead. 0 for none.
  std::int32_t likelyKey(int t, std::string_view text) const;

  // The calls treeInsert and treeDelete make. beforeChange comes first, once the caller has
  // counted the change (+1 or -1): a tree that does not match what the index last saw is
  // forgotten. inserted comes once `key` is linked in and the tree rebalanced; deleting once it
  // is unlinked, before its record goes (or its text changes); settled once the tree is
  // rebalanced after a deletion.
  void beforeChange(const Dataset& ds, int t, int countChange);
  void inserted(const Dataset& ds, int t, std::int32_t node, std::int32_t key);
  void deleting(const Dataset& ds, int t, std::int32_t node, std::int32_t key);
  void settled(const Dataset& ds, int t);
  // Two nodes of a tree exchanged their keys (a deletion brings a neighbour's key up).
  void keysSwapped(std::int32_t a, std::int32_t b);

  std::size_t bytes() const;

  // Off, every lookup descends the tree (for comparisons in tests and benchmarks).
  bool enabled = true;

 private:
  struct Keys {
    enum class State : std::uint8_t { Unbuilt, Built, Unusable };
    State state = State::Unbuilt;
    // Open addressing, a power of two in size: the key in the low half, 0 when empty, and the
    // high half of its hash above it, so a probe reads a key's text only when the hashes agree.
    std::vector<std::uint64_t, HugePageAllocator<std::uint64_t>> slots;
    std::size_t used = 0;
    std::uint32_t findsUnbuilt = 0;  // lookups answered by descents while unbuilt
    std::int32_t root = 0;  // the tree's root and count when the index last matched it
    std::int32_t count = 0;
  };

  // The lookups of a tree that descend it before its keys are hashed.
  static constexpr std::uint32_t kFindsBeforeBuilding = 64;

  static void place(Keys& k, std::uint64_t slot);
  void forgetPrefix(std::int32_t node);
  bool ready(const Dataset& ds, int t);
  void build(const Dataset& ds, int t);
  bool add(const Dataset& ds, int t, std::int32_t key);
  void remove(const Dataset& ds, int t, std::int32_t key);
  void remember(const Dataset& ds, int t);

  std::array<Keys, 4> trees_{};
  // By tree node: the Att whose prefix is held (0 when none), so a node that took another key
  // is not read with the old one's prefix.
  struct NodePrefix {
    std::int32_t att = 0;
    std::uint64_t prefix = 0;
  };
  std::vector<NodePrefix, HugePageAllocator<NodePrefix>> prefixes_;
  // Room for every node's prefix is made only after this many comparisons went without it: a
  // query's few descents do not pay for tens of megabytes, a reader's millions soon do.
  static constexpr std::uint32_t kComparesBeforeRoom = 4096;
  std::uint32_t comparesWithoutRoom_ = 0;
};

}  // namespace kenmo
