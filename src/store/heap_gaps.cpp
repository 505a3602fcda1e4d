/*
 * Finds, hands out and takes back room inside the string heap. Two containers hold the same gaps,
 * one ordered by start for merging neighbours and one by length for finding the tightest fit, so
 * add and remove change both. A scan in build fills them, take cuts a string's room out of a gap,
 * and freed puts zeroed room back. Running out of memory midway can leave the two containers in
 * disagreement, so the index is then invalidated and has to be built again.
 */
#include "store/heap_gaps.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "store/dataset.h"

namespace kenmo {
namespace {

constexpr std::int64_t kSmallestUsefulGap = 2;  // the shortest string, one byte and its terminator

std::int64_t segmentOf(std::int64_t offset) {
  return offset / kSegmentBytes;
}

}  // namespace

void HeapGapIndex::invalidate() {
  valid_ = false;
  byStart_.clear();
  bySize_.clear();
}

void HeapGapIndex::add(std::int64_t start, std::int64_t end) {
  if (end - start < kSmallestUsefulGap) return;
  byStart_.emplace(static_cast<std::int32_t>(start), static_cast<std::int32_t>(end));
  bySize_.emplace(static_cast<std::int32_t>(end - start), static_cast<std::int32_t>(start));
}

void HeapGapIndex::remove(std::map<std::int32_t, std::int32_t>::iterator it) {
  // The size entry goes first, because its key is read through the iterator that the second erase
  // ends.
  bySize_.erase({it->second - it->first, it->first});
  byStart_.erase(it);
}

void HeapGapIndex::dropFrom(std::int64_t count) {
  // Past the count nothing is a gap; a gap reaching it is cut there.
  auto it = byStart_.lower_bound(static_cast<std::int32_t>(count));
  while (it != byStart_.end()) remove(it++);
  if (!byStart_.empty()) {
    auto last = std::prev(byStart_.end());
    if (last->second > count) {
      // The start is copied because remove ends the iterator. Gaps do not overlap, so only the
      // last one left can reach past the count.
      const std::int64_t start = last->first;
      remove(last);
      add(start, count);
    }
  }
}

bool HeapGapIndex::build(std::span<const std::uint8_t> bytes, std::int64_t count) {
  invalidate();
  const std::int64_t last =
      std::min<std::int64_t>(count, static_cast<std::int64_t>(bytes.size()) - 1);
  try {
    for (std::int64_t i = 1; i <= last;) {
      if (bytes[i] != 0) {
        ++i;
        continue;
      }
      const std::int64_t start = i;
      while (i + 1 <= last && bytes[i + 1] == 0) ++i;
      add(start, i);
      ++i;
    }
  } catch (const std::bad_alloc&) {
    invalidate();
    return false;
  }
  valid_ = true;
  return true;
}

std::int32_t HeapGapIndex::take(std::span<const std::uint8_t> bytes, std::int64_t n) {
  for (auto it = bySize_.lower_bound({static_cast<std::int32_t>(n), 0}); it != bySize_.end();
       ++it) {
    const std::int64_t start = it->second;
    const std::int64_t end = start + it->first;
    // At the gap's start, or else just past the segment boundary it would cross.
    std::int64_t at = start + 1;
    // With 65,536-byte segments, 10 bytes from the gap [65530, 65560] would span 65531 to 65540,
    // so the string moves to 65536 and ends at 65545.
    if (segmentOf(at) != segmentOf(at + n - 1)) at = segmentOf(at + n - 1) * kSegmentBytes;
    if (at + n - 1 > end || segmentOf(at) != segmentOf(at + n - 1)) continue;
    for (std::int64_t i = at - 1; i <= at + n - 1; ++i) {
      if (static_cast<std::size_t>(i) >= bytes.size() || bytes[i] != 0) {
        invalidate();
        return 0;
      }
    }
    try {
      remove(byStart_.find(static_cast<std::int32_t>(start)));
      add(start, at - 1);
      // The string's terminator opens the rest of the gap, as the zero byte that the next string
      // needs before it: 4 bytes from [10, 20] go to 11..14 and leave [14, 20].
      add(at + n - 1, end);
    } catch (const std::bad_alloc&) {
      // The bytes were checked above, so the offset is still good and only the index is lost.
      invalidate();
    }
    return static_cast<std::int32_t>(at);
  }
  return 0;
}

void HeapGapIndex::freed(std::span<const std::uint8_t> bytes, std::int64_t from, std::int64_t to,
                         std::int64_t count) {
  if (!valid_) return;
  try {
    dropFrom(count);
    if (from >= count) return;
    std::int64_t start = from;
    std::int64_t end = std::min(to, count);
    // Merge with the gaps on either side: an indexed one is taken whole, a smaller one is a
    // byte or two.
    auto before = byStart_.upper_bound(static_cast<std::int32_t>(start));
    if (before != byStart_.begin() && std::prev(before)->second >= start - 1) {
      --before;
      start = before->first;
      remove(before);
    }
    while (start - 1 >= 1 && bytes[start - 1] == 0) --start;
    auto after = byStart_.lower_bound(static_cast<std::int32_t>(start));
    while (after != byStart_.end() && after->first <= end + 1) {
      end = std::max<std::int64_t>(end, after->second);
      remove(after++);
    }
    while (end + 1 <= count && bytes[end + 1] == 0) ++end;
    // Freeing 20..25 just after a string whose terminator is at 19 gives [19, 25], which can take
    // 6 bytes at 20.
    add(start, end);
  } catch (const std::bad_alloc&) {
    invalidate();
  }
}

}  // namespace kenmo
