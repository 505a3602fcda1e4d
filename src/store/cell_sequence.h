// The cells of one long list chain in chain order, each with the heap offset of the text it is
// ordered by, held in blocks of a few hundred, so that a place found by a binary search can take
// a new cell or give one up without moving the rest, and a probe reads one string and no record
// (often not even that: an entry also holds the first bytes of its text).
//
// It mirrors a chain kept in the list table; the chain stays the truth, and whoever changes
// the one changes the other.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kenmo {

class CellSequence {
 public:
  struct Entry {
    std::int32_t cell = 0;
    std::int32_t text = 0;  // heap offset
    // The text's first four bytes, letters A-Z as a-z, the first in the highest byte and zeros
    // past the end: comparing heads orders texts as comparing them ignoring case does, except
    // when the heads are equal.
    std::uint32_t head = 0;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  // A place between cells: before cell `offset` of block `block`; the end is {blocks, 0}.
  struct Place {
    std::size_t block = 0;
    std::size_t offset = 0;
    friend bool operator==(const Place&, const Place&) = default;
  };

  void clear() {
    blocks_.clear();
    size_ = 0;
  }
  std::size_t size() const { return size_; }
  Place end() const { return {blocks_.size(), 0}; }
  Place begin() const { return {0, 0}; }

  // Adds a cell after the last one (building from a chain).
  void pushBack(Entry entry) { insert(end(), entry); }

  // The first place whose entry satisfies `holds`, or the end; `holds` must be false for a prefix
  // of the entries and true for the rest.
  template <typename Holds>
  Place firstWhere(Holds&& holds) const {
    // Readers add in rising order: the place is then the end, found without a search.
    if (blocks_.empty() || !holds(blocks_.back().back())) return end();
    const auto block = std::partition_point(blocks_.begin(), blocks_.end(),
                                            [&](const Block& b) { return !holds(b.back()); });
    if (block == blocks_.end()) return end();
    const auto at = std::partition_point(block->begin(), block->end(),
                                         [&](const Entry& e) { return !holds(e); });
    return {static_cast<std::size_t>(block - blocks_.begin()),
            static_cast<std::size_t>(at - block->begin())};
  }

  // The first place from `from` on whose entry satisfies `holds` (a walk), or the end.
  template <typename Holds>
  Place walkFrom(Place from, Holds&& holds) const {
    for (Place p = from; p != end(); p = next(p)) {
      if (holds(at(p))) return p;
    }
    return end();
  }

  // The entry at a place; cell 0 at the end.
  Entry at(Place p) const {
    return p.block < blocks_.size() ? blocks_[p.block][p.offset] : Entry{};
  }
  // The entry just before a place; cell 0 at the beginning.
  Entry before(Place p) const {
    if (p.offset > 0) return blocks_[p.block][p.offset - 1];
    return p.block > 0 ? blocks_[p.block - 1].back() : Entry{};
  }
  Place next(Place p) const {
    return p.offset + 1 < blocks_[p.block].size() ? Place{p.block, p.offset + 1}
                                                  : Place{p.block + 1, 0};
  }

  // Gives the entry at place `p` (not the end) another text.
  void setText(Place p, std::int32_t text, std::uint32_t head) {
    blocks_[p.block][p.offset].text = text;
    blocks_[p.block][p.offset].head = head;
  }
  // Puts an entry at place `p` (before the entry there).
  void insert(Place p, Entry entry);
  // Takes out the cell at place `p` (not the end).
  void erase(Place p);

  // Memory held, in bytes.
  std::size_t bytes() const;

 private:
  using Block = std::vector<Entry>;
  static constexpr std::size_t kBlockCells = 512;
  static constexpr std::size_t kGrowCells = 32;

  std::vector<Block> blocks_;  // none empty
  std::size_t size_ = 0;
};

}  // namespace kenmo
