// The image filter's PNG and JPEG readers against the libraries' own decoding of files made here.
#include <gtest/gtest.h>
#include <png.h>

#include "codec_fixtures.h"
#include "images/filter_image_error.h"
#include "images/jpeg_reader.h"
#include "images/png_reader.h"
#include "images/webp_reader.h"

namespace kenmo::testing {
namespace {

// Each row makes a PNG from its spec, decodes it with readPngBytes and with libraryPngPixels, and
// demands equal pixels, so no expected image has to be stored. bitCount states the depth rule:
// grey and opaque palette images come out at 8 bits whether the file used 1 or 16 bits per sample,
// while colour, alpha or a palette with transparent entries gives 24.
TEST(PngReader, DecodesEveryKindAsTheLibraryDoes) {
  struct Row {
    const char* name;
    PngSpec spec;
    int bitCount;
  };
  const Row rows[] = {
      {"grey_1_bit", {9, 4, PNG_COLOR_TYPE_GRAY, 1}, 8},
      {"grey_4_bit", {9, 4, PNG_COLOR_TYPE_GRAY, 4}, 8},
      {"grey_8_bit", {9, 4, PNG_COLOR_TYPE_GRAY, 8}, 8},
      {"grey_16_bit", {9, 4, PNG_COLOR_TYPE_GRAY, 16}, 8},
      {"palette_1_bit", {9, 4, PNG_COLOR_TYPE_PALETTE, 1, false, 2}, 8},
      {"palette_2_bit", {9, 4, PNG_COLOR_TYPE_PALETTE, 2, false, 4}, 8},
      {"palette_8_bit", {9, 4, PNG_COLOR_TYPE_PALETTE, 8, false, 200}, 8},
      {"palette_with_transparency", {9, 4, PNG_COLOR_TYPE_PALETTE, 4, false, 16, 4}, 24},
      {"rgb_24_bit", {9, 4, PNG_COLOR_TYPE_RGB, 8}, 24},
      {"rgb_48_bit", {9, 4, PNG_COLOR_TYPE_RGB, 16}, 24},
      {"rgba_32_bit", {9, 4, PNG_COLOR_TYPE_RGBA, 8}, 24},
      {"rgba_64_bit", {9, 4, PNG_COLOR_TYPE_RGBA, 16}, 24},
      {"grey_alpha", {9, 4, PNG_COLOR_TYPE_GRAY_ALPHA, 8}, 24},
      {"interlaced_rgb", {13, 11, PNG_COLOR_TYPE_RGB, 8, true}, 24},
      {"interlaced_palette", {13, 11, PNG_COLOR_TYPE_PALETTE, 4, true, 16}, 8},
      {"interlaced_rgba_16_bit", {13, 11, PNG_COLOR_TYPE_RGBA, 16, true}, 24},
      {"one_pixel", {1, 1, PNG_COLOR_TYPE_RGB, 8}, 24},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::uint8_t> file = pngFile(row.spec);
    int message = -1;
    std::optional<Dib> dib = readPngBytes(file, message);
    // ASSERT_TRUE leaves the whole test when there is no Dib, so the lines below cannot
    // dereference an empty optional; the remaining rows are then not run.
    ASSERT_TRUE(dib);
    EXPECT_EQ(message, kFilterImageOk);
    EXPECT_TRUE(dib->isConsistent());
    EXPECT_EQ(dib->bitCount, row.bitCount);
    int width = 0, height = 0;
    std::vector<std::uint8_t> expected = libraryPngPixels(file, width, height);
    EXPECT_EQ(dib->width, width);
    EXPECT_EQ(dib->height, height);
    EXPECT_EQ(dibPixels(*dib), expected);
  }
}

TEST(PngReader, DamagedFilesAreRefusedWithAMessage) {
  std::vector<std::uint8_t> good = pngFile({40, 30, PNG_COLOR_TYPE_RGB, 8});
  std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  std::vector<std::uint8_t> badCrc = good;
  // The offset is the 8-byte signature, 4 bytes of chunk length, 4 of chunk type and 13 of IHDR
  // data: 8 + 4 + 4 + 13 = 29. XOR with 0xFF flips every bit, so the byte differs whatever the
  // checksum was.
  badCrc[29] ^= 0xFF;  // the IHDR chunk's CRC
  std::vector<std::uint8_t> signatureOnly(good.begin(), good.begin() + 8);
  for (const auto& file : {cut, badCrc, signatureOnly}) {
    int message = -1;
    EXPECT_FALSE(readPngBytes(file, message));
    EXPECT_EQ(message, kFilterImageDamaged);
  }
}

// JPEG is lossy, yet an exact comparison holds because both sides decode the same compressed
// bytes. The widths and heights are not multiples of 8, so the blocks at the right and lower edges
// are partly outside the picture.
TEST(JpegReader, DecodesGreyColourAndProgressiveAsTheLibraryDoes) {
  struct Row {
    const char* name;
    JpegSpec spec;
    int bitCount;
  };
  const Row rows[] = {
      {"grey", {19, 13, 1, false}, 8},
      {"colour", {19, 13, 3, false}, 24},
      {"progressive_colour", {37, 21, 3, true}, 24},
      {"progressive_grey", {37, 21, 1, true}, 8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::uint8_t> file = jpegFile(row.spec);
    int message = -1;
    std::optional<Dib> dib = readJpegBytes(file, message);
    ASSERT_TRUE(dib);
    EXPECT_EQ(message, kFilterImageOk);
    EXPECT_EQ(dib->bitCount, row.bitCount);
    int width = 0, height = 0;
    std::vector<std::uint8_t> expected = libraryJpegPixels(file, width, height);
    EXPECT_EQ(dib->width, width);
    EXPECT_EQ(dib->height, height);
    EXPECT_EQ(dibPixels(*dib), expected);
  }
}

TEST(JpegReader, RefusesCmykAndDamagedFiles) {
  int message = -1;
  EXPECT_FALSE(readJpegBytes(jpegFile({16, 16, 4, false}), message));
  EXPECT_EQ(message, kFilterJpegCmyk);

  std::vector<std::uint8_t> good = jpegFile({64, 64, 3, false});
  std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<long>(good.size() * 2 / 3));
  // A start marker (2 bytes) and a three-component frame header (19) already need 21 bytes, so 20
  // cannot hold a complete one.
  std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 20);
  for (const auto& file : {cut, headerOnly}) {
    // Reset for each file, since the value left by the previous pass would satisfy the check
    // below.
    message = -1;
    EXPECT_FALSE(readJpegBytes(file, message));
    EXPECT_EQ(message, kFilterImageDamaged);
  }
}

// webpFile fills expected with the pixels; as the coding is lossless, they must come back exactly,
// and at 24 bits with or without alpha.
TEST(WebpReader, DecodesLosslessFilesWithAndWithoutAlpha) {
  for (bool alpha : {false, true}) {
    SCOPED_TRACE(alpha);
    std::vector<std::uint8_t> expected;
    std::vector<std::uint8_t> file = webpFile(11, 6, alpha, expected);
    int message = -1;
    std::optional<Dib> dib = readWebpBytes(file, message);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->bitCount, 24);
    EXPECT_EQ(dibPixels(*dib), expected);
  }
}

TEST(WebpReader, RefusesWhatIsNotWebp) {
  int message = -1;
  // The size field of 4 covers just the WEBP tag, so the container is well formed but has no image
  // chunk.
  std::vector<std::uint8_t> riff = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'E', 'B', 'P'};
  EXPECT_FALSE(readWebpBytes(riff, message));
  EXPECT_EQ(message, kFilterImageDamaged);
  // The decoder alone would take the bare bitstream of a good file; its size was never checked.
  std::vector<std::uint8_t> expected;
  std::vector<std::uint8_t> file = webpFile(11, 6, false, expected);
  ASSERT_TRUE(readWebpBytes(file, message));
  // Drops the 12-byte RIFF header and the 8-byte chunk header, leaving the bitstream.
  std::vector<std::uint8_t> bare(file.begin() + 20, file.end());
  EXPECT_FALSE(readWebpBytes(bare, message));
  EXPECT_EQ(message, kFilterImageDamaged);
}

}  // namespace
}  // namespace kenmo::testing
