// An index of the zero-byte gaps inside the used part of the string heap, so that storing a
// string into a full heap does not rescan the whole heap for room.
//
// A gap is a maximal run of zero bytes [start, end] within 1..count; a string of n bytes
// (terminator included) fits at start + 1 when end - start >= n, so that the byte before it
// stays zero. The index holds only gaps that can take some string (end - start >= 2). It is built
// by one scan when first needed and then kept by storeString and freeString; anything else that
// replaces the heap's block invalidates it. Every indexed byte is zero: a gap found otherwise
// sends the caller back to scanning.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace kenmo {

class HeapGapIndex {
 public:
  bool valid() const { return valid_; }
  void invalidate();

  // Indexes the gaps of bytes[1..count]. False (index left invalid) when memory runs out.
  bool build(std::span<const std::uint8_t> bytes, std::int64_t count);

  // Takes room for a string of `n` bytes that lies in one 65,536-byte segment from the smallest
  // gap that has it (the lowest such gap among equals) and returns its offset; 0 when no gap has
  // room, or when the gap is not all zero any more (the index is then invalidated).
  std::int32_t take(std::span<const std::uint8_t> bytes, std::int64_t n);

  // Bytes [from, to] have just been zeroed (a freed string, or room skipped at a segment
  // boundary); `count` is the heap's count after any trimming. Neighbouring gaps are merged.
  void freed(std::span<const std::uint8_t> bytes, std::int64_t from, std::int64_t to,
             std::int64_t count);

 private:
  void add(std::int64_t start, std::int64_t end);
  void remove(std::map<std::int32_t, std::int32_t>::iterator it);
  void dropFrom(std::int64_t count);

  bool valid_ = false;
  std::map<std::int32_t, std::int32_t> byStart_;            // start -> end
  std::set<std::pair<std::int32_t, std::int32_t>> bySize_;  // (end - start, start)
};

}  // namespace kenmo
