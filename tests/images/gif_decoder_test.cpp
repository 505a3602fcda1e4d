#include "images/gif_decoder.h"

#include <gtest/gtest.h>

#include <random>

#include "image_fixtures.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

using testing::GifImage;
using testing::GifSpec;
using testing::pixelIndex;
using testing::rampTable;

std::optional<Dib> decode(const std::string& file, int& error) {
  return decodeGifBytes(testing::bytesOf(file), error);
}

GifImage patterned(int width, int height, int colors) {
  GifImage image{width, height, {}, {}, false, 0};
  for (int i = 0; i < width * height; ++i) {
    image.pixels.push_back(static_cast<std::uint8_t>((i * 7 + i / width) % colors));
  }
  return image;
}

void expectPixels(const Dib& dib, const GifImage& image) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      ASSERT_EQ(pixelIndex(dib, x, y), image.pixels[y * image.width + x]) << x << "," << y;
    }
  }
}

TEST(GifDecoder, ColourCountGivesDepthAndTableSize) {
  struct Row {
    const char* name;
    int fileColors;
    int bitCount;
    std::size_t entries;
  };
  const Row rows[] = {{"two_colours_one_bit", 2, 1, 2},          {"four_widened_to_16", 4, 4, 16},
                      {"eight_widened_to_16", 8, 4, 16},         {"sixteen", 16, 4, 16},
                      {"thirty_two_widened_to_256", 32, 8, 256}, {"full_256", 256, 8, 256}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GifImage image = patterned(13, 5, row.fileColors);
    int error = -1;
    auto dib =
        decode(testing::gifFile({"GIF87a", rampTable(row.fileColors), false, {image}}), error);
    ASSERT_TRUE(dib);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(dib->bitCount, row.bitCount);
    EXPECT_EQ(dib->colors.size(), row.entries);
    EXPECT_EQ(dib->compression, 0u);
    EXPECT_TRUE(dib->isConsistent());
    expectPixels(*dib, image);
  }
}

TEST(GifDecoder, RowsOfWidth13ArePadded) {
  for (auto [colors, stride] : {std::pair{256, 16}, std::pair{16, 8}, std::pair{2, 4}}) {
    int error = 0;
    auto dib = decode(
        testing::gifFile({"GIF87a", rampTable(colors), false, {patterned(13, 2, colors)}}), error);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->rowStride(), static_cast<std::size_t>(stride));
    EXPECT_EQ(dib->bits.size(), static_cast<std::size_t>(stride) * 2);
  }
}

TEST(GifDecoder, KeepsSixBitsOfEachComponent) {
  GifSpec spec{"GIF87a", {{255, 255, 255}, {1, 130, 7}}, false, {patterned(3, 1, 2)}};
  int error = 0;
  auto dib = decode(testing::gifFile(spec), error);
  ASSERT_TRUE(dib);
  EXPECT_EQ(dib->colors[0], (RgbQuad{252, 252, 252, 0}));
  EXPECT_EQ(dib->colors[1], (RgbQuad{4, 128, 0, 0}));
}

TEST(GifDecoder, Gif89aWithExtensionsDecodesLikeGif87a) {
  GifImage image = patterned(9, 4, 16);
  int error = 0;
  auto plain = decode(testing::gifFile({"GIF87a", rampTable(16), false, {image}}), error);
  auto extended = decode(testing::gifFile({"GIF89a", rampTable(16), true, {image}}), error);
  ASSERT_TRUE(plain && extended);
  EXPECT_EQ(plain->bits, extended->bits);
  EXPECT_EQ(plain->colors, extended->colors);
}

TEST(GifDecoder, InterlacedRowsGoToTheirPlaces) {
  for (int height : {3, 10, 17}) {
    GifImage image = patterned(6, height, 16);
    for (int y = 0; y < height; ++y) image.pixels[y * 6] = static_cast<std::uint8_t>(y % 16);
    image.interlaced = true;
    int error = 0;
    auto dib = decode(testing::gifFile({"GIF87a", rampTable(16), false, {image}}), error);
    ASSERT_TRUE(dib);
    expectPixels(*dib, image);
  }
}

TEST(GifDecoder, ShowsOnlyTheFirstImage) {
  GifImage first = patterned(4, 4, 4);
  GifImage second = first;
  for (auto& p : second.pixels) p = static_cast<std::uint8_t>(3 - p);
  int error = 0;
  auto dib = decode(testing::gifFile({"GIF87a", rampTable(4), false, {first, second}}), error);
  ASSERT_TRUE(dib);
  expectPixels(*dib, first);
}

TEST(GifDecoder, LocalColourTableIsUsedForItsImage) {
  GifImage image = patterned(5, 3, 4);
  image.localTable = {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {40, 40, 40}};
  for (const auto& global : {rampTable(256), std::vector<testing::Rgb>{}}) {
    int error = 0;
    auto dib = decode(testing::gifFile({"GIF89a", global, false, {image}}), error);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->bitCount, 4);
    EXPECT_EQ(dib->colors[0], (RgbQuad{0, 0, 200, 0}));
    EXPECT_EQ(dib->colors[2], (RgbQuad{200, 0, 0, 0}));
    expectPixels(*dib, image);
  }
}

TEST(GifDecoder, DecodesImagesWiderThanTheOldLineBuffer) {
  GifImage image = patterned(3000, 3, 256);
  int error = 0;
  auto dib = decode(testing::gifFile({"GIF87a", rampTable(256), false, {image}}), error);
  ASSERT_TRUE(dib);
  expectPixels(*dib, image);
}

TEST(GifDecoder, FillsTheCodeTableAndStartsAgainAfterClear) {
  // Random pixels make the encoder run to 12-bit codes and send clear codes mid-image.
  GifImage image{300, 200, {}, {}, false, 0};
  std::mt19937 random(7);
  for (int i = 0; i < 300 * 200; ++i) image.pixels.push_back(static_cast<std::uint8_t>(random()));
  int error = 0;
  auto dib = decode(testing::gifFile({"GIF87a", rampTable(256), false, {image}}), error);
  ASSERT_TRUE(dib);
  expectPixels(*dib, image);
}

TEST(GifDecoder, PixelValuesAreTakenModuloTheColourCount) {
  // A 4-colour table widened to 16 entries, with 8-bit codes holding 5 and 17.
  GifImage image{3, 1, {5, 17, 2}, {}, false, 8};
  int error = 0;
  auto dib = decode(testing::gifFile({"GIF87a", rampTable(4), false, {image}}), error);
  ASSERT_TRUE(dib);
  EXPECT_EQ(pixelIndex(*dib, 0, 0), 5);
  EXPECT_EQ(pixelIndex(*dib, 1, 0), 1);
  EXPECT_EQ(pixelIndex(*dib, 2, 0), 2);
}

TEST(GifDecoder, DamagedDataKeepsTheRowsDecoded) {
  GifImage image = patterned(8, 8, 16);
  std::string file = testing::gifFile({"GIF87a", rampTable(16), false, {image}});
  struct Row {
    const char* name;
    std::string bytes;
    int rowsKept;  // from the top
  };
  std::string header = file.substr(0, 13 + 48 + 10);  // header, table, descriptor
  const Row rows[] = {
      {"code_size_out_of_range", header + std::string("\x0A\x01\x00\x00\x3B", 5), 0},
      {"code_size_below_two", header + std::string("\x01\x01\x00\x00\x3B", 5), 0},
      {"no_data_after_descriptor", header, 0},
      {"file_ends_inside_data", file.substr(0, file.size() - 12), 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int error = -1;
    auto dib = decode(row.bytes, error);
    ASSERT_TRUE(dib);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(dib->bits.size(), dib->imageSize());
    // The bottom rows, which come last, stay at colour 0.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(pixelIndex(*dib, x, 7), 0);
  }
}

TEST(GifDecoder, FailuresAndTheirCodes) {
  std::string good = testing::gifFile({"GIF87a", rampTable(4), false, {patterned(2, 2, 4)}});
  std::string noTable = testing::gifFile({"GIF87a", {}, false, {patterned(2, 2, 4)}});
  struct Row {
    const char* name;
    std::string bytes;
    int error;
  };
  const Row rows[] = {
      {"wrong_letters", "GIT87a" + good.substr(6), 3},
      {"letter_instead_of_digit", "GIFx7a" + good.substr(6), 3},
      {"sixth_character_not_a_letter", "GIF87!" + good.substr(6), 3},
      {"shorter_than_the_header", "GIF87a\x01", 3},
      {"no_colour_table", noTable, 0},
      {"trailer_before_any_image", good.substr(0, 13 + 12) + ";", 0},
      {"unknown_block", good.substr(0, 13 + 12) + "\x01", 0},
      {"ends_after_the_table", good.substr(0, 13 + 12), 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int error = -1;
    EXPECT_FALSE(decode(row.bytes, error));
    EXPECT_EQ(error, row.error);
  }
}

TEST(GifDecoder, OpensFilesAndReportsMissingOnes) {
  testing::TempDir dir;
  GifImage image = patterned(4, 3, 16);
  std::string path =
      dir.write("A.GIF", testing::gifFile({"GIF89a", rampTable(16), false, {image}}));
  int error = -1;
  auto dib = DecodeGif(path, error);
  ASSERT_TRUE(dib);
  EXPECT_EQ(error, 0);
  expectPixels(*dib, image);
  EXPECT_FALSE(DecodeGif(dir.file("MISSING.GIF"), error));
  EXPECT_EQ(error, kGifCannotOpen);
}

TEST(GifDecoder, RefusesSizesTheDataCannotHold) {
  // A tiny file declaring 65535 x 65535 pixels would otherwise allocate 4 GB.
  std::string file = testing::gifFile({"GIF87a", rampTable(2), false, {patterned(1, 1, 2)}});
  file[13 + 6 + 5] = file[13 + 6 + 6] = file[13 + 6 + 7] = file[13 + 6 + 8] = '\xFF';
  int error = -1;
  EXPECT_FALSE(decode(file, error));
  EXPECT_EQ(error, 0);
}

}  // namespace
}  // namespace kenmo
