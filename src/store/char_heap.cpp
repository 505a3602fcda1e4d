// Strings in the heap: append while there is room, reuse a zeroed gap, or grow the block.
#include <cstring>
#include <string>
#include <utility>

#include "store/records.h"

namespace kenmo {
namespace {

std::int64_t segmentOf(std::int64_t offset) {
  return offset / kSegmentBytes;
}

void copyInto(CharHeap& heap, std::int64_t offset, std::string_view text) {
  std::memmove(heap.slots.data() + offset, text.data(), text.size());
  heap.slots[offset + text.size()] = 0;
}

// The first gap of `n` zero bytes that follows a zero byte, lies in one segment and ends by
// `count`; 0 when there is none. A run too short or crossing a segment is skipped as a whole.
// Used only when the gap index cannot be had.
std::int32_t findGap(const CharHeap& heap, std::int64_t n) {
  const auto& b = heap.slots;
  const std::int64_t count = heap.header.count;
  const std::int64_t end = static_cast<std::int64_t>(b.size());
  std::int64_t i = 1;
  while (i < count && i + 1 < end) {
    if (b[i] != 0 || b[i + 1] != 0) {
      ++i;
      continue;
    }
    std::int64_t j = i + 1;
    std::int64_t run = 0;
    while (run < n && j < end && b[j] == 0) {
      ++run;
      ++j;
    }
    if (run == n && i + n <= count && segmentOf(i + 1) == segmentOf(i + n)) {
      return static_cast<std::int32_t>(i + 1);
    }
    i = j;
  }
  return 0;
}

}  // namespace

std::int32_t storeString(Dataset& ds, std::string_view text) {
  text = text.substr(0, text.find('\0'));
  if (text.empty()) return 0;
  CharHeap& heap = ds.chars;
  TableHeader& h = heap.header;
  const std::int64_t n = static_cast<std::int64_t>(text.size()) + 1;
  if (h.count < 0 || n > INT32_MAX / 4) return 0;

  if (h.count + n + 1 < h.capacity) {
    const std::int64_t offset = h.count + 1;
    copyInto(heap, offset, text);
    h.count += static_cast<std::int32_t>(n);
    return static_cast<std::int32_t>(offset);
  }

  HeapGapIndex& gaps = ds.scratch.heapGaps;
  if (!gaps.valid()) gaps.build(heap.slots, h.count);
  std::int32_t gap = gaps.valid() ? gaps.take(heap.slots, n) : 0;
  if (gap == 0 && !gaps.valid()) gap = findGap(heap, n);  // no index to be had: scan
  if (gap != 0) {
    copyInto(heap, gap, text);
    return gap;
  }

  // Grow; a string that would cross into the next segment is moved past itself, leaving a gap.
  const std::string copy(text);  // `text` may lie in the block about to move
  const std::int64_t previous = h.count;
  std::int64_t last = previous + n;
  const bool skipped = segmentOf(last) != segmentOf(previous);
  if (skipped) last += n;
  const std::int64_t step = h.growStep > 0 ? h.growStep : CharHeap::kGrowStep;
  std::int64_t bytes = heap.blockBytes + step;
  if (bytes <= last) bytes += (last + 1 - bytes + step - 1) / step * step;
  HeapGapIndex kept = std::move(gaps);  // growing keeps every gap where it was
  if (bytes > INT32_MAX || !resizeBlock(ds, heap, bytes)) {
    gaps = std::move(kept);
    return 0;
  }
  gaps = std::move(kept);
  heap.slots[0] = 0;
  h.count = static_cast<std::int32_t>(last);
  const std::int64_t offset = last - n + 1;
  copyInto(heap, offset, copy);
  if (skipped) gaps.freed(heap.slots, previous + 1, previous + n, h.count);
  return static_cast<std::int32_t>(offset);
}

void freeString(Dataset& ds, std::int32_t& reference) {
  CharHeap& heap = ds.chars;
  const std::int64_t size = static_cast<std::int64_t>(heap.slots.size());
  std::int64_t from = 0;
  std::int64_t to = -1;
  if (reference > 0 && reference < size) {
    from = reference;
    for (to = reference - 1; to + 1 < size && heap.slots[to + 1] != 0; ++to) heap.slots[to + 1] = 0;
  }
  reference = 0;
  TableHeader& h = heap.header;
  while (h.count > 0 && heap[h.count - 1] == 0) --h.count;
  if (to >= from) ds.scratch.heapGaps.freed(heap.slots, from, to, h.count);
}

}  // namespace kenmo
