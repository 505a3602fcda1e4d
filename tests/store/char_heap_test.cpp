/*
 * Checks the heap that keeps a dataset's strings as zero-terminated bytes in one block, addressed
 * by offset. Offset 0 stands for no string, and count is the offset of the last terminator, not a
 * number of strings. A store appends while there is room, then looks for a gap, then grows the
 * block in steps of 8,192. No string may cross a 65,536-byte segment boundary, because its offset
 * and its end must fall in the same segment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "store/records.h"

namespace kenmo {
namespace {

TEST(CharHeap, EmptyTextIsNeverStored) {
  Dataset ds;
  EXPECT_EQ(storeString(ds, ""), 0);
  EXPECT_EQ(ds.chars.header.count, 0);
  EXPECT_EQ(ds.chars.header.capacity, 0);
}

TEST(CharHeap, AppendsAfterTheLastTerminatorAndGrowsBySteps) {
  Dataset ds;
  EXPECT_EQ(storeString(ds, "abc"), 1);
  // "abc" fills 1 to 3 with its terminator at 4, so "de" starts at 5 and ends with a terminator at
  // 7, the new count.
  EXPECT_EQ(storeString(ds, "de"), 5);
  EXPECT_EQ(ds.chars.header.count, 7);
  EXPECT_EQ(ds.chars.header.capacity, 8192);
  EXPECT_EQ(heapString(ds, 1), "abc");
  EXPECT_EQ(heapString(ds, 5), "de");
  EXPECT_EQ(ds.chars[0], 0);
}

TEST(CharHeap, FreeingTheLastStringLowersCountToThePreviousTerminator) {
  Dataset ds;
  std::int32_t a = storeString(ds, "abc");
  std::int32_t b = storeString(ds, "defg");
  // freeString also clears the caller's offset, so a freed string cannot be reached through it
  // again.
  freeString(ds, b);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(ds.chars.header.count, 4);
  freeString(ds, a);
  EXPECT_EQ(ds.chars.header.count, 0);
}

TEST(CharHeap, FreedRoomIsReusedOnlyWhenAppendingWouldReachCapacity) {
  Dataset ds;
  std::int32_t first = storeString(ds, "0123456789");  // bytes 1..11
  storeString(ds, "keep");                             // bytes 12..16
  // Fill the block so that count + n + 1 equals capacity for a 4-character string (n = 5).
  const std::string filler(8192 - 16 - 6 - 1, 'x');
  // The filler is 8,169 characters long: it starts at 17 and its terminator lands at 8,186, and
  // 8,186 + 5 + 1 is 8,192.
  storeString(ds, filler);
  ASSERT_EQ(ds.chars.header.count + 5 + 1, ds.chars.header.capacity);
  freeString(ds, first);
  // The scan starts at offset 1 and a gap begins after a zero byte, so the string lands at 2.
  EXPECT_EQ(storeString(ds, "wxyz"), 2);
  EXPECT_EQ(ds.chars.header.capacity, 8192);
  EXPECT_EQ(heapString(ds, 2), "wxyz");
  // No gap holds 20 bytes any more: the heap grows and the string goes at the end.
  const std::int32_t count = ds.chars.header.count;
  const std::int32_t grown = storeString(ds, std::string(19, 'y'));
  EXPECT_EQ(grown, count + 1);
  EXPECT_EQ(ds.chars.header.capacity, 16384);
}

TEST(CharHeap, GrowingPastASegmentBoundaryMovesTheStringBeyondIt) {
  Dataset ds;
  // Fill up to just below 65,536 bytes.
  const std::string chunk(8000, 'a');
  while (ds.chars.header.count + 8001 < 65536 - 200) storeString(ds, chunk);
  // Eight chunks of 8,001 bytes give a count of 64,008, so the tail is 1,326 long and its
  // terminator falls at 65,335.
  const std::string tail(65536 - 200 - ds.chars.header.count - 2, 'b');
  storeString(ds, tail);
  const std::int32_t before = ds.chars.header.count;
  ASSERT_LT(before, 65536);
  const std::string text(300, 'c');
  const std::int32_t offset = storeString(ds, text);
  EXPECT_EQ(offset / 65536, (offset + 300) / 65536);
  // Appended directly, the text would run from 65,336 to 65,636 and cross the boundary. It is
  // pushed on by its own 301 bytes and starts at 65,637.
  EXPECT_EQ(offset, before + 301 + 1);
  EXPECT_EQ(heapString(ds, offset), text);
}

TEST(CharHeap, RandomStoresAndFreesKeepEveryStringIntactAndInOneSegment) {
  std::mt19937 random(11);
  Dataset ds;
  struct Live {
    std::int32_t offset;
    std::string text;
  };
  std::vector<Live> live;
  for (int step = 0; step < 4000; ++step) {
    if (live.size() > 600 || (!live.empty() && random() % 3 == 0)) {
      const std::size_t k = random() % live.size();
      freeString(ds, live[k].offset);
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(k));
    } else {
      // Lengths are mostly 1 to 40, with about one in eight drawn from 1 to 3,000, so that gaps of
      // very different sizes arise.
      const std::string text(1 + random() % (random() % 8 == 0 ? 3000 : 40),
                             static_cast<char>('a' + step % 26));
      const std::int32_t offset = storeString(ds, text);
      ASSERT_NE(offset, 0);
      live.push_back({offset, text});
    }
    std::int64_t last = 0;
    for (const Live& l : live) {
      ASSERT_EQ(heapString(ds, l.offset), l.text) << "step " << step;
      ASSERT_EQ(ds.chars[l.offset - 1], 0);
      const std::int64_t end = l.offset + static_cast<std::int64_t>(l.text.size());
      ASSERT_EQ(l.offset / 65536, end / 65536) << "step " << step;
      last = std::max(last, end);
    }
    // The highest live terminator must equal count after every step, and with no strings left both
    // are 0.
    ASSERT_EQ(ds.chars.header.count, last) << "step " << step;
  }
  EXPECT_GT(ds.chars.header.capacity, 65536);
}

TEST(CharHeap, LongStringsGrowTheHeapByAsManyStepsAsNeeded) {
  Dataset ds;
  const std::string text(20000, 'q');
  const std::int32_t offset = storeString(ds, text);
  ASSERT_NE(offset, 0);
  EXPECT_EQ(heapString(ds, offset), text);
  EXPECT_EQ(ds.chars.header.capacity % 8192, 0);
}

TEST(CharHeap, AllocationFailureReturnsZeroAndKeepsTheHeap) {
  Dataset ds;
  storeString(ds, "abc");
  // The limit equals the present capacity, so the growth that 9,000 characters need has to fail.
  ds.allocationLimit = 8192;
  EXPECT_EQ(storeString(ds, std::string(9000, 'z')), 0);
  EXPECT_EQ(ds.chars.header.count, 4);
  EXPECT_EQ(ds.chars.header.capacity, 8192);
}

TEST(CharHeap, OffsetsOutsideTheHeapReadAsEmpty) {
  Dataset ds;
  storeString(ds, "abc");
  EXPECT_EQ(heapString(ds, 0), "");
  EXPECT_EQ(heapString(ds, -5), "");
  EXPECT_EQ(heapString(ds, 1 << 20), "");
  // An unterminated last string stops at the end of the block.
  ds.chars.slots.back() = 'x';
  // Offset 8,191 is the last slot, so the end of the block has to stop the read where no
  // terminator does.
  EXPECT_EQ(heapString(ds, 8191), "x");
}

}  // namespace
}  // namespace kenmo
