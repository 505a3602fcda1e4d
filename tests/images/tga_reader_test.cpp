/*
 * Builds small TGA files byte by byte in memory and checks what the reader turns them into. A
 * TgaSpec holds the header fields and raw pixel bytes, tgaFile serialises it, and read passes the
 * result to readTgaBytes, which returns a Dib or nothing and reports a code through error. The
 * tests then look at single pixels through pixelColor and pixelIndex, where y counts from the top
 * of the picture. The failure test instead patches or cuts a finished file at fixed header
 * offsets, so it depends on the exact byte layout that tgaFile writes.
 */
#include "images/tga_reader.h"

#include <gtest/gtest.h>

#include "image_fixtures.h"
#include "platform/byte_reader.h"

namespace kenmo {
namespace {

using testing::pixelColor;
using testing::pixelIndex;

struct TgaSpec {
  int imageType = 2;
  int depth = 24;
  int width = 0;
  int height = 0;
  int descriptor = 0;
  std::string id;
  int mapFirst = 0;
  int mapEntryBits = 24;
  std::vector<std::uint8_t> map;   // entries as stored
  std::vector<std::uint8_t> data;  // pixel data as stored (plain or packets)
};

// Writes the 18-byte header, then id, colour map and pixel data with no gaps. The failure test
// relies on these offsets: 1 is the map flag, 2 the image type, 12 and 14 the low bytes of width
// and height, 16 the depth.
std::string tgaFile(const TgaSpec& s) {
  std::string out;
  // Rounds up to whole bytes, so 24 bits take 3 bytes and 15 bits take 2.
  int entryBytes = (s.mapEntryBits + 7) / 8;
  putU8(out, static_cast<std::uint8_t>(s.id.size()));
  putU8(out, s.map.empty() ? 0 : 1);
  putU8(out, static_cast<std::uint8_t>(s.imageType));
  putU16le(out, static_cast<std::uint16_t>(s.mapFirst));
  // The header wants the number of entries, not bytes: a map of 6 bytes at 24 bits is stored as 2.
  putU16le(out, static_cast<std::uint16_t>(s.map.size() / static_cast<std::size_t>(entryBytes)));
  putU8(out, s.map.empty() ? 0 : static_cast<std::uint8_t>(s.mapEntryBits));
  putU32le(out, 0);
  putU16le(out, static_cast<std::uint16_t>(s.width));
  putU16le(out, static_cast<std::uint16_t>(s.height));
  putU8(out, static_cast<std::uint8_t>(s.depth));
  putU8(out, static_cast<std::uint8_t>(s.descriptor));
  out += s.id;
  out.append(s.map.begin(), s.map.end());
  out.append(s.data.begin(), s.data.end());
  return out;
}

std::optional<Dib> read(const TgaSpec& spec, int& error) {
  return readTgaBytes(testing::bytesOf(tgaFile(spec)), error);
}

TgaSpec spec(int type, int depth, int width, int height, std::vector<std::uint8_t> data) {
  TgaSpec s;
  s.imageType = type;
  s.depth = depth;
  s.width = width;
  s.height = height;
  s.data = std::move(data);
  return s;
}

TEST(TgaReader, TrueColourDepths) {
  // Two pixels, the file's first row at the bottom: blue-green-red order throughout.
  struct Row {
    const char* name;
    int depth;
    std::vector<std::uint8_t> data;
    int bitCount;
    RgbQuad second;
  };
  // Sixteen-bit pixels are stored low byte first. In the last row 0x3E, 0x40 is 0x403E, which is
  // 16 << 10 | 1 << 5 | 30; red 16 widens to 128 | 4 = 132.
  const Row rows[] = {
      {"depth_24", 24, {1, 2, 3, 4, 5, 6}, 24, {4, 5, 6, 0}},
      {"depth_32_keeps_alpha_byte", 32, {1, 2, 3, 9, 4, 5, 6, 9}, 32, {4, 5, 6, 0}},
      {"depth_16", 16, {0, 0, 0x00, 0x7C}, 16, {0, 0, 255, 0}},
      {"depth_15_as_16", 15, {0, 0, 0xE0, 0x03}, 16, {0, 255, 0, 0}},
      // Red 16, green 1, blue 30: each widened by repeating its top bits, (v << 3) | (v >> 2).
      {"five_bit_components_repeat_their_top_bits", 16, {0, 0, 0x3E, 0x40}, 16, {247, 8, 132, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int error = -1;
    auto dib = read(spec(2, row.depth, 2, 1, row.data), error);
    ASSERT_TRUE(dib);
    EXPECT_EQ(error, kTgaOk);
    EXPECT_EQ(dib->bitCount, row.bitCount);
    EXPECT_TRUE(dib->isConsistent());
    EXPECT_EQ(pixelColor(*dib, 1, 0), row.second);
  }
}

TEST(TgaReader, ColourMappedAndGreyImages) {
  TgaSpec mapped = spec(1, 8, 3, 1, {5, 6, 5});
  // A non-empty id moves the map and pixels 14 bytes on, so a reader that ignored the id length
  // would take the text for colours.
  mapped.id = "made by a test";
  // The first stored entry belongs to index 5, so 10, 20, 30 is colour 5 and 40, 50, 60 is colour
  // 6. Pixel values are kept as they are, and colour 0, below the first entry, stays zero.
  mapped.mapFirst = 5;
  mapped.map = {10, 20, 30, 40, 50, 60};
  int error = -1;
  auto dib = read(mapped, error);
  ASSERT_TRUE(dib);
  EXPECT_EQ(dib->bitCount, 8);
  EXPECT_EQ(pixelIndex(*dib, 1, 0), 6);
  EXPECT_EQ(dib->colors[6], (RgbQuad{40, 50, 60, 0}));
  EXPECT_EQ(dib->colors[0], (RgbQuad{}));

  auto grey = read(spec(3, 8, 2, 1, {0, 200}), error);
  ASSERT_TRUE(grey);
  EXPECT_EQ(pixelColor(*grey, 1, 0), (RgbQuad{200, 200, 200, 0}));
}

TEST(TgaReader, SixteenBitGreyWithAlphaKeepsItsGrey) {
  // Grey then alpha in each pixel; type 11 as a run of two and one literal pixel.
  struct Row {
    const char* name;
    int type;
    std::vector<std::uint8_t> data;
  };
  // In a packet's first byte the top bit marks a run and the low seven bits hold the count less
  // one: 0x81 repeats one pixel twice, 0x00 introduces one literal pixel.
  const Row rows[] = {
      {"plain", 3, {10, 255, 10, 0, 90, 128}},
      {"run_length", 11, {0x81, 10, 255, 0x00, 90, 128}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int error = -1;
    auto dib = read(spec(row.type, 16, 3, 1, row.data), error);
    ASSERT_TRUE(dib);
    EXPECT_EQ(error, kTgaOk);
    EXPECT_EQ(dib->bitCount, 8);
    EXPECT_TRUE(dib->isConsistent());
    EXPECT_EQ(pixelIndex(*dib, 0, 0), 10);
    EXPECT_EQ(pixelIndex(*dib, 1, 0), 10);
    EXPECT_EQ(pixelIndex(*dib, 2, 0), 90);
    EXPECT_EQ(pixelColor(*dib, 2, 0), (RgbQuad{90, 90, 90, 0}));
  }
}

TEST(TgaReader, RunLengthPacketsRunAcrossRows) {
  // 3 x 2 at 24 bits: a run of four pixels, then two literal pixels.
  auto dib = [] {
    int error = -1;
    // 0x83 repeats its pixel four times: three fill file row 0 and the fourth starts row 1, which
    // is why (0, 0) has the run's colour too.
    return read(spec(10, 24, 3, 2, {0x83, 1, 2, 3, 0x01, 7, 8, 9, 4, 5, 6}), error);
  }();
  ASSERT_TRUE(dib);
  // File row 0 is the DIB's bottom row (y = 1 from the top).
  EXPECT_EQ(pixelColor(*dib, 2, 1), (RgbQuad{1, 2, 3, 0}));
  EXPECT_EQ(pixelColor(*dib, 0, 0), (RgbQuad{1, 2, 3, 0}));
  EXPECT_EQ(pixelColor(*dib, 1, 0), (RgbQuad{7, 8, 9, 0}));
  EXPECT_EQ(pixelColor(*dib, 2, 0), (RgbQuad{4, 5, 6, 0}));
}

TEST(TgaReader, RightToLeftRowsAreMirroredButTopOriginIsLeftToTheCaller) {
  TgaSpec s = spec(3, 8, 3, 2, {1, 2, 3, 4, 5, 6});
  // Bit 0x10 marks rows stored right to left, so the first file row 1, 2, 3 comes out as 3, 2, 1.
  s.descriptor = 0x10;
  int error = -1;
  auto dib = read(s, error);
  ASSERT_TRUE(dib);
  EXPECT_EQ(pixelIndex(*dib, 0, 1), 3);
  EXPECT_EQ(pixelIndex(*dib, 2, 1), 1);

  s.descriptor = 0x20;
  std::string file = tgaFile(s);
  EXPECT_TRUE(tgaTopOrigin(testing::bytesOf(file)));
  dib = readTgaBytes(testing::bytesOf(file), error);
  ASSERT_TRUE(dib);
  EXPECT_EQ(pixelIndex(*dib, 0, 1), 1);  // still in file order
}

TEST(TgaReader, FailuresAndTheirCodes) {
  std::string good = tgaFile(spec(2, 24, 1, 1, {1, 2, 3}));
  auto with = [&](std::size_t at, char value) {
    std::string f = good;
    f[at] = value;
    return f;
  };
  TgaSpec mappedCut = spec(1, 8, 1, 1, {0});
  mappedCut.map = {1, 2, 3};
  // The whole file is 18 header bytes, 3 map bytes and 1 pixel. Keeping 19 leaves one byte of a
  // three-byte map entry.
  std::string cutMap = tgaFile(mappedCut).substr(0, 19);
  std::string huge = with(12, '\xFF');
  // All four size bytes become 0xFF, so width and height both read 0xFFFF while the file still
  // holds a single pixel.
  huge[13] = huge[14] = huge[15] = '\xFF';
  struct Row {
    const char* name;
    std::string bytes;
    int error;
  };
  // Zeroing byte 12 is enough for a zero width because the high byte is already 0. Changing only
  // the type to 1 leaves the map flag at 0, which gives a mapped image with no map.
  const Row rows[] = {
      {"header_cut_short", good.substr(0, 17), kTgaCutShort},
      {"colour_map_cut_short", cutMap, kTgaCutShort},
      {"zero_width", with(12, 0), kTgaBadSize},
      {"unknown_image_type", with(2, 4), kTgaUnsupported},
      {"depth_12", with(16, 12), kTgaUnsupported},
      {"mapped_without_map", with(2, 1), kTgaUnsupported},
      {"larger_than_the_file", huge, kTgaTooLarge},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int error = -1;
    EXPECT_FALSE(readTgaBytes(testing::bytesOf(row.bytes), error));
    EXPECT_EQ(error, row.error);
  }
}

}  // namespace
}  // namespace kenmo
