// One mark bit per index, set once and never cleared: an eighth of a MarkSet's memory, small
// enough to stay in the caches when a pass over millions of list cells reaches records at random.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace kenmo {

class BitMarks {
 public:
  // Starts over with indices 0..size-1 unmarked; false when memory runs out.
  bool reset(std::size_t size) {
    try {
      words_.assign((size + 63) / 64, 0);
    } catch (const std::bad_alloc&) {
      return false;
    }
    size_ = size;
    return true;
  }
  void mark(std::int64_t i) {
    if (holds(i)) words_[static_cast<std::size_t>(i) / 64] |= std::uint64_t{1} << (i % 64);
  }
  bool marked(std::int64_t i) const {
    return holds(i) && (words_[static_cast<std::size_t>(i) / 64] >> (i % 64) & 1) != 0;
  }

 private:
  bool holds(std::int64_t i) const { return i >= 0 && static_cast<std::uint64_t>(i) < size_; }

  std::vector<std::uint64_t> words_;
  std::uint64_t size_ = 0;
};

}  // namespace kenmo
