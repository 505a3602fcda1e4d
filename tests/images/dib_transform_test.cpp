/*
 * Checks the operations that rearrange a Dib in place: ExpandDib on run-length streams and
 * FlipDibVertically on plain rows. rleDib wraps a hand-written stream in a Dib, and rowsOf turns
 * the expanded pixels into strings, so that expected images can be read in the table. Refused
 * input is tested as well.
 */
#include "images/dib_transform.h"

#include <gtest/gtest.h>

#include "image_fixtures.h"

namespace kenmo {
namespace {

using testing::pixelIndex;

// Any depth other than 8 is labelled RLE4 with 16 colours, so pass only 4 or 8.
Dib rleDib(int width, int height, int bitCount, std::vector<std::uint8_t> stream) {
  Dib dib;
  dib.width = width;
  dib.height = height;
  dib.bitCount = static_cast<std::uint16_t>(bitCount);
  dib.compression = bitCount == 8 ? kDibRle8 : kDibRle4;
  dib.colors = testing::quadTable(bitCount == 8 ? 256 : 16);
  dib.bits = std::move(stream);
  return dib;
}

// The pixels top row first, as one string of hex digits per row.
std::vector<std::string> rowsOf(const Dib& dib) {
  std::vector<std::string> rows;
  for (int y = 0; y < dib.height; ++y) {
    std::string row;
    // One hex digit per pixel is enough because the streams use only values below 16.
    for (int x = 0; x < dib.width; ++x) row += "0123456789ABCDEF"[pixelIndex(dib, x, y) % 16];
    rows.push_back(row);
  }
  return rows;
}

TEST(ExpandDib, ExpandsRunLengthStreams) {
  using Rows = std::vector<std::string>;
  struct Row {
    const char* name;
    int bitCount;
    std::vector<std::uint8_t> stream;
    Rows expected;  // top row first; the stream starts at the bottom row
  };
  // In the delta case a 7 is drawn at column 0, the position moves from column 1 by 2 right and 1
  // up, and the 8 lands in column 3 of the top row. In the cut-short case a literal promises three
  // pixels but holds one; that pixel is kept, the rest stay zero and the call still succeeds.
  const Row rows[] = {
      {"rle8_runs_and_end_of_line", 8, {2, 5, 2, 6, 0, 0, 4, 9, 0, 1}, {"9999", "5566"}},
      {"rle8_literal_padded_to_a_word", 8, {0, 3, 1, 2, 3, 0, 1, 4, 0, 1}, {"0000", "1234"}},
      {"rle8_delta_moves_right_and_up", 8, {1, 7, 0, 2, 2, 1, 1, 8, 0, 1}, {"0008", "7000"}},
      {"rle8_run_crosses_row_end_is_cut", 8, {6, 3, 0, 0, 1, 4, 0, 1}, {"4000", "3333"}},
      {"rle8_end_of_bitmap_leaves_zeros", 8, {4, 2, 0, 1, 4, 9}, {"0000", "2222"}},
      {"rle8_stream_cut_short", 8, {4, 2, 0, 0, 0, 3, 5}, {"5000", "2222"}},
      {"rle4_run_alternates_nibbles", 4, {4, 0x12, 0, 0, 3, 0xAB, 0, 1}, {"ABA0", "1212"}},
      {"rle4_odd_literal", 4, {0, 3, 0x45, 0x60, 0, 0, 1, 0xF0, 0, 1}, {"F000", "4560"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Dib dib = rleDib(4, 2, row.bitCount, row.stream);
    ASSERT_TRUE(ExpandDib(dib));
    EXPECT_EQ(dib.compression, 0u);
    EXPECT_TRUE(dib.isConsistent());
    EXPECT_EQ(rowsOf(dib), row.expected);
  }
}

TEST(ExpandDib, RefusesWhatItCannotExpand) {
  Dib wrongDepth = rleDib(4, 2, 8, {0, 1});
  wrongDepth.compression = kDibRle4;
  EXPECT_FALSE(ExpandDib(wrongDepth));
  // A refused DIB keeps its compression mark.
  EXPECT_EQ(wrongDepth.compression, kDibRle4);
  Dib plain = rleDib(4, 2, 8, {});
  // Nothing to expand also gives false, so false alone does not mean a damaged stream.
  plain.compression = 0;
  EXPECT_FALSE(ExpandDib(plain));
}

TEST(FlipDibVertically, ReversesRows) {
  Dib dib;
  dib.width = 1;
  dib.height = 3;
  dib.bitCount = 8;
  dib.colors = testing::quadTable(4);
  // Each row is one pixel and three padding bytes. With three rows, the middle one must stay in
  // place.
  dib.bits = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0};
  FlipDibVertically(dib);
  EXPECT_EQ(dib.bits, (std::vector<std::uint8_t>{3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace kenmo
