// Membership marks over record indices, cleared in constant time between operations.
//
// List algebra and pair lookups ask "is X in this list" many times; marking the list's items once
// keeps their cost proportional to the lists' lengths instead of their product.
#pragma once

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "platform/large_buffer.h"

namespace kenmo {

class MarkSet {
 public:
  // Starts a fresh set over indices 0..size-1 (all unmarked); false when memory runs out.
  bool reset(std::int64_t size) {
    try {
      if (static_cast<std::int64_t>(stamps_.size()) < size) stamps_.resize(size);
    } catch (const std::bad_alloc&) {
      return false;
    }
    if (++epoch_ == 0) {
      std::fill(stamps_.begin(), stamps_.end(), 0);
      epoch_ = 1;
    }
    return true;
  }
  void mark(std::int64_t i) {
    if (i >= 0 && i < static_cast<std::int64_t>(stamps_.size())) stamps_[i] = epoch_;
  }
  bool marked(std::int64_t i) const {
    return i >= 0 && i < static_cast<std::int64_t>(stamps_.size()) && stamps_[i] == epoch_;
  }

 private:
  std::vector<std::uint32_t, HugePageAllocator<std::uint32_t>> stamps_;
  std::uint32_t epoch_ = 0;
};

}  // namespace kenmo
