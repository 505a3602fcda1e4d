#include "store/cell_sequence.h"

#include <iterator>

namespace kenmo {

void CellSequence::insert(Place p, Entry entry) {
  ++size_;
  if (p.block == blocks_.size()) {
    // At the end: a full last block starts a new one rather than splitting, so that a chain
    // built in order leaves its blocks full.
    if (blocks_.empty() || blocks_.back().size() >= kBlockCells) {
      blocks_.emplace_back().reserve(kBlockCells);
    }
    blocks_.back().push_back(entry);
    return;
  }
  Block& block = blocks_[p.block];
  // Blocks grow by a few cells at a time: doubling would leave a block split in half with
  // room for as many cells again, a third of the memory unused on average.
  if (block.size() == block.capacity()) block.reserve(block.size() + kGrowCells);
  block.insert(block.begin() + static_cast<std::ptrdiff_t>(p.offset), entry);
  if (block.size() <= kBlockCells) return;
  const std::size_t half = block.size() / 2;
  Block upper(block.begin() + static_cast<std::ptrdiff_t>(half), block.end());
  block.resize(half);
  block.shrink_to_fit();
  blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(p.block) + 1, std::move(upper));
}

void CellSequence::erase(Place p) {
  --size_;
  Block& block = blocks_[p.block];
  block.erase(block.begin() + static_cast<std::ptrdiff_t>(p.offset));
  if (block.empty()) blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(p.block));
}

std::size_t CellSequence::bytes() const {
  std::size_t total = sizeof(*this) + blocks_.capacity() * sizeof(Block);
  for (const Block& b : blocks_) total += b.capacity() * sizeof(Entry);
  return total;
}

}  // namespace kenmo
