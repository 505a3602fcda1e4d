/*
 * Builds bitmap files in memory, reads them with readBmpBytes and compares the resulting Dib with
 * the pixel values that went in. valuesFor makes the values, packRows and bmpFile turn them into a
 * file, and expectImage looks each pixel up again through expected, so depths and header forms
 * share one check. Other tests damage or alter a finished file at known byte offsets and look at
 * the error code. The last checks go through LoadBmpIntoDib with a real file on disk.
 */
#include "images/bmp_reader.h"

#include <gtest/gtest.h>

#include "image_fixtures.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

using testing::BmpSpec;
using testing::packRows;
using testing::pixelColor;
using testing::quadTable;

// The file string is a temporary that is gone once this returns, so the Dib handed back must hold
// its own copy of the pixels.
std::optional<Dib> read(const BmpSpec& spec, int& error) {
  return readBmpBytes(testing::bytesOf(testing::bmpFile(spec)), error);
}

// Gives pixel values, top row first, that fit the depth. Steps of 5 modulo 16 and 37 modulo 256
// share no factor with the modulus, so values repeat only after the whole range: at 4 bits they
// run 0, 5, 10, 15, 4. At 16 bits the mask clears the top bit, which the 5-5-5 layout does not
// use, and the deeper formats stay within 24 bits.
std::vector<std::uint32_t> valuesFor(int bitCount, int count) {
  std::vector<std::uint32_t> v;
  for (int i = 0; i < count; ++i) {
    switch (bitCount) {
      case 1:
        v.push_back(static_cast<std::uint32_t>(i % 3 == 0));
        break;
      case 4:
        v.push_back(static_cast<std::uint32_t>(i * 5 % 16));
        break;
      case 8:
        v.push_back(static_cast<std::uint32_t>(i * 37 % 256));
        break;
      case 16:
        v.push_back(static_cast<std::uint32_t>((i * 1237) & 0x7FFF));
        break;
      default:
        v.push_back(static_cast<std::uint32_t>(i * 0x010203 + 0x400000) & 0xFFFFFF);
    }
  }
  return v;
}

// The colour the file means for value v.
RgbQuad expected(int bitCount, std::uint32_t v, const std::vector<RgbQuad>& table) {
  if (bitCount <= 8) return table.at(v);
  if (bitCount == 16) {
    // Widens five bits to eight by repeating the top three at the bottom: 31 gives 248 | 7 = 255
    // and 16 gives 128 | 4 = 132, so black and full intensity map exactly.
    auto five = [](unsigned c) { return static_cast<std::uint8_t>((c << 3) | (c >> 2)); };
    return {five(v & 31), five((v >> 5) & 31), five((v >> 10) & 31), 0};
  }
  return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v >> 16), 0};
}

// The sizes are asserted before the loops because they index values by width and height. A failed
// ASSERT leaves only this function, and the calling test carries on.
void expectImage(const Dib& dib, int width, int height, int bitCount,
                 const std::vector<std::uint32_t>& values, const std::vector<RgbQuad>& table) {
  ASSERT_EQ(dib.width, width);
  ASSERT_EQ(dib.height, height);
  ASSERT_TRUE(dib.isConsistent());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      ASSERT_EQ(pixelColor(dib, x, y), expected(bitCount, values[y * width + x], table))
          << x << "," << y;
    }
  }
}

TEST(BmpReader, ReadsEveryDepthPixelForPixel) {
  for (int bitCount : {1, 4, 8, 16, 24, 32}) {
    SCOPED_TRACE(bitCount);
    // A width of 7 makes rows end inside a byte at 1 and 4 bits, and need padding at 8, 16 and 24
    // bits, so mistakes in row length show up.
    auto values = valuesFor(bitCount, 7 * 3);
    auto table = bitCount <= 8 ? quadTable(1 << bitCount) : std::vector<RgbQuad>{};
    int error = -1;
    auto dib =
        read(testing::bmpSpec(7, 3, bitCount, table, packRows(7, 3, bitCount, values)), error);
    ASSERT_TRUE(dib);
    EXPECT_EQ(error, kBmpOk);
    EXPECT_EQ(dib->bitCount, bitCount);
    EXPECT_EQ(dib->xPelsPerMeter, 2835);
    expectImage(*dib, 7, 3, bitCount, values, table);
  }
}

TEST(BmpReader, HeaderVariantsGiveTheSameImage) {
  auto values = valuesFor(4, 5 * 4);
  auto table = quadTable(16);
  auto rows = packRows(5, 4, 4, values);
  std::vector<std::uint8_t> topDown;
  std::size_t stride = Dib::rowStride(5, 4);
  // packRows stores the bottom row first, so copying whole strides from last to first gives the
  // top-down order. Five 4-bit pixels take 3 bytes, padded to a stride of 4, so the first copy
  // takes bytes 12 to 15.
  for (int y = 3; y >= 0; --y) {
    topDown.insert(topDown.end(), rows.begin() + y * stride, rows.begin() + (y + 1) * stride);
  }
  // A negative height marks rows stored top row first; the Dib read from it must still report a
  // height of 4.
  auto variant = [&](int height, std::vector<std::uint8_t> bits, int headerSize, bool fileHeader) {
    BmpSpec spec = testing::bmpSpec(5, height, 4, table, std::move(bits));
    spec.headerSize = headerSize;
    spec.fileHeader = fileHeader;
    return spec;
  };
  struct Row {
    const char* name;
    BmpSpec spec;
  };
  const Row rows_[] = {
      {"windows_40", variant(4, rows, 40, true)},  {"top_down", variant(-4, topDown, 40, true)},
      {"os2_core_12", variant(4, rows, 12, true)}, {"os2_2x_64", variant(4, rows, 64, true)},
      {"v5_124", variant(4, rows, 124, true)},     {"bare_dib", variant(4, rows, 40, false)},
  };
  for (const Row& row : rows_) {
    SCOPED_TRACE(row.name);
    int error = -1;
    auto dib = read(row.spec, error);
    ASSERT_TRUE(dib);
    expectImage(*dib, 5, 4, 4, values, table);
  }
}

TEST(BmpReader, ClampsAnOversizedColourCount) {
  auto table = quadTable(2);
  BmpSpec spec = testing::bmpSpec(2, 1, 1, table, packRows(2, 1, 1, {0, 1}));
  std::string file = testing::bmpFile(spec);
  // The file header takes 14 bytes and the colour count sits 32 bytes into the info header. One
  // bit can select only two colours, so the reader must keep 2 entries, not 9.
  file[14 + 32] = 9;  // colours used: 9 for a 1-bit image
  int error = -1;
  auto dib = readBmpBytes(testing::bytesOf(file), error);
  ASSERT_TRUE(dib);
  EXPECT_EQ(dib->colors.size(), 2u);
}

TEST(BmpReader, BitFieldsBecomeTwentyFourBitsUnlessPlain) {
  // 5-6-5: pure red, green, blue and white.
  std::vector<std::uint32_t> words{0xF800, 0x07E0, 0x001F, 0xFFFF};
  // Compression 3 means that the file carries its own red, green and blue masks.
  BmpSpec spec = testing::bmpSpec(4, 1, 16, {}, packRows(4, 1, 16, words), 3);
  spec.masks = {0xF800, 0x07E0, 0x001F};
  int error = -1;
  auto dib = read(spec, error);
  ASSERT_TRUE(dib);
  EXPECT_EQ(dib->bitCount, 24);
  EXPECT_EQ(pixelColor(*dib, 0, 0), (RgbQuad{0, 0, 255, 0}));
  EXPECT_EQ(pixelColor(*dib, 1, 0), (RgbQuad{0, 255, 0, 0}));
  EXPECT_EQ(pixelColor(*dib, 2, 0), (RgbQuad{255, 0, 0, 0}));
  EXPECT_EQ(pixelColor(*dib, 3, 0), (RgbQuad{255, 255, 255, 0}));

  // These masks describe the ordinary 5-5-5 layout, so the pixels need no conversion and the depth
  // stays 16.
  spec.masks = {0x7C00, 0x03E0, 0x001F};
  auto plain = read(spec, error);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->bitCount, 16);
}

TEST(BmpReader, RunLengthRowsStayCompressedForExpansion) {
  // A run of three 7s, then the end-of-bitmap mark. The reader must hand these four bytes on as
  // they are, although the plain rows would take eight.
  std::vector<std::uint8_t> stream{3, 7, 0, 1};
  int error = -1;
  auto dib = read(testing::bmpSpec(4, 2, 8, quadTable(256), stream, kDibRle8), error);
  ASSERT_TRUE(dib);
  EXPECT_EQ(dib->compression, kDibRle8);
  EXPECT_EQ(dib->bits, stream);
}

TEST(BmpReader, FailuresAndTheirCodes) {
  auto table = quadTable(256);
  auto rows = packRows(4, 4, 8, valuesFor(8, 16));
  std::string good = testing::bmpFile(testing::bmpSpec(4, 4, 8, table, rows));
  std::string twoBit = testing::bmpFile(testing::bmpSpec(4, 4, 2, quadTable(4), rows));
  std::string jpeg = testing::bmpFile(testing::bmpSpec(4, 4, 8, table, rows, 4));
  std::string huge = good;
  // These are the low two bytes of width and height. The file still holds only 16 bytes of pixels,
  // so getting kBmpTooLarge shows that the size limit is applied before missing rows are reported.
  huge[18] = huge[19] = huge[22] = huge[23] = '\x7F';  // 32639 x 32639
  struct Row {
    const char* name;
    std::string bytes;
    int error;
  };
  // The cuts fall at different stages: 30 bytes end inside the info header, 100 bytes of colour
  // table hold 25 of 256 entries, and the last cut leaves 13 of 16 pixel bytes.
  const Row rows_[] = {
      {"not_a_bitmap", "GIF89a.........................................", kBmpNotBitmap},
      {"unknown_header_size", "BM" + std::string(12, '\0') + std::string("\xC8\0\0\0", 4),
       kBmpUnsupported},
      {"two_bits_per_pixel", twoBit, kBmpUnsupported},
      {"jpeg_compression", jpeg, kBmpUnsupported},
      {"header_cut_short", good.substr(0, 30), kBmpCorrupt},
      {"colour_table_cut_short", good.substr(0, 14 + 40 + 100), kBmpCorrupt},
      {"rows_cut_short", good.substr(0, good.size() - 3), kBmpCorrupt},
      {"larger_than_the_file", huge, kBmpTooLarge},
  };
  for (const Row& row : rows_) {
    SCOPED_TRACE(row.name);
    int error = -1;
    EXPECT_FALSE(readBmpBytes(testing::bytesOf(row.bytes), error));
    EXPECT_EQ(error, row.error);
  }
  testing::TempDir dir;
  int error = -1;
  EXPECT_FALSE(LoadBmpIntoDib(dir.file("NONE.BMP"), error));
  EXPECT_EQ(error, kBmpCannotOpen);
  // The unaltered bytes load, so the rows derived from them above fail because of their alteration
  // alone.
  EXPECT_TRUE(LoadBmpIntoDib(dir.write("A.BMP", good), error));
}

}  // namespace
}  // namespace kenmo
