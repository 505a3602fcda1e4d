// The palette PNG writer, read back through libpng by the image filter's PNG reader.
#include "images/palette_png_writer.h"

#include <gtest/gtest.h>

#include "image_fixtures.h"
#include "images/png_reader.h"
#include "platform/byte_reader.h"

namespace kenmo {
namespace {

using testing::packRows;
using testing::quadTable;

// With colors at 0 the DIB has no colour table. Indices in v may exceed the table, as packRows
// never looks at it.
Dib dibOf(int width, int height, int bitCount, int colors, const std::vector<std::uint32_t>& v) {
  Dib dib;
  dib.width = width;
  dib.height = height;
  dib.bitCount = static_cast<std::uint16_t>(bitCount);
  dib.colors = quadTable(colors);
  dib.bits = packRows(width, height, bitCount, v);
  return dib;
}

// Pixel indices top row first: i * step + row, modulo `modulo`.
std::vector<std::uint32_t> pattern(int width, int height, unsigned step, unsigned modulo) {
  // With width 5, step 3 and modulo 16, each row reads 0, 3, 6, 9, 12: row 1 starts at 5 * 3 + 1 =
  // 16, which wraps to 0.
  std::vector<std::uint32_t> v;
  for (int i = 0; i < width * height; ++i) {
    v.push_back((static_cast<unsigned>(i) * step + static_cast<unsigned>(i / width)) % modulo);
  }
  return v;
}

// Reads the big-endian length that opens a PNG chunk; at must be the chunk's first byte, four
// before its type.
std::uint32_t chunkLength(const std::vector<std::uint8_t>& png, std::size_t at) {
  ByteReader in(png);
  in.skip(at);
  return in.u32be();
}

TEST(PalettePngWriter, WritesEveryPixelThroughTheTableAtTheDepthItsIndicesNeed) {
  struct Row {
    const char* name;
    Dib dib;
    int depth;            // of the PNG
    std::size_t entries;  // in its PLTE
  };
  // The expected PLTE runs up to the highest index used and is not compacted.
  // "four_bits_past_a_short_table" uses only 0, 3, 6, 9 and 12 but needs 13 entries, and so 4
  // bits. "one_pixel" uses index 200 alone and needs 201.
  const Row rows[] = {
      {"one_bit_width_13", dibOf(13, 3, 1, 2, pattern(13, 3, 1, 2)), 1, 2},
      {"one_bit_one_colour_used", dibOf(5, 2, 1, 2, pattern(5, 2, 0, 1)), 1, 1},
      {"four_bits_sixteen_used", dibOf(7, 4, 4, 16, pattern(7, 4, 5, 16)), 4, 16},
      {"four_bits_four_used", dibOf(9, 3, 4, 16, pattern(9, 3, 3, 4)), 2, 4},
      {"four_bits_two_used", dibOf(17, 2, 4, 16, pattern(17, 2, 1, 2)), 1, 2},
      {"eight_bits_255_used", dibOf(31, 9, 8, 256, pattern(31, 9, 37, 256)), 8, 255},
      {"eight_bits_ten_used", dibOf(6, 5, 8, 256, pattern(6, 5, 7, 10)), 4, 10},
      // Indices past a three-entry table wrap, as colorAt reads them.
      {"eight_bits_past_a_short_table", dibOf(11, 3, 8, 3, pattern(11, 3, 7, 40)), 8, 39},
      {"four_bits_past_a_short_table", dibOf(5, 5, 4, 5, pattern(5, 5, 3, 16)), 4, 13},
      {"one_pixel", dibOf(1, 1, 8, 256, {200}), 8, 201},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::optional<std::vector<std::uint8_t>> png = encodePalettePng(row.dib);
    ASSERT_TRUE(png);
    // IHDR holds the depth at byte 24 and the colour type at 25; PLTE follows it.
    ASSERT_GT(png->size(), 41u);
    EXPECT_EQ((*png)[24], row.depth);
    // Colour type 3 is indexed colour.
    EXPECT_EQ((*png)[25], 3);
    EXPECT_EQ(std::string(png->begin() + 37, png->begin() + 41), "PLTE");
    // The signature takes 8 bytes and the IHDR chunk 25, so the next chunk's length is at 33 and
    // its type at 37. Each entry takes three bytes.
    EXPECT_EQ(chunkLength(*png, 33), 3 * row.entries);

    int message = -1;
    std::optional<Dib> back = readPngBytes(*png, message);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width, row.dib.width);
    ASSERT_EQ(back->height, row.dib.height);
    for (std::size_t y = 0; y < static_cast<std::size_t>(row.dib.height); ++y) {
      for (std::size_t x = 0; x < static_cast<std::size_t>(row.dib.width); ++x) {
        // Compares colours, not indices, because the PNG may have another depth and table size
        // than the source.
        ASSERT_EQ(back->colorAt(x, y), row.dib.colorAt(x, y)) << x << "," << y;
      }
    }
  }
}

// Three refusals: a 24-bit DIB, an 8-bit DIB with an empty table, and one whose pixel data is a
// byte short of its rows.
TEST(PalettePngWriter, RefusesDibsWithoutATable) {
  Dib rgb;
  rgb.width = rgb.height = 2;
  rgb.bitCount = 24;
  rgb.bits.assign(rgb.imageSize(), 0);
  EXPECT_FALSE(encodePalettePng(rgb));
  Dib noColours = dibOf(2, 2, 8, 0, {0, 0, 0, 0});
  EXPECT_FALSE(encodePalettePng(noColours));
  Dib cut = dibOf(2, 2, 8, 2, {0, 1, 1, 0});
  cut.bits.pop_back();
  EXPECT_FALSE(encodePalettePng(cut));
}

}  // namespace
}  // namespace kenmo
