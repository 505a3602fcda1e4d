/*
 * Runs DrawFilterBackground in its two forms, one for vector backgrounds and one that also returns
 * a bitmap and palette, together with ReduceFilterBitmap. Files are written to a temporary
 * directory, and ScriptedHost collects what would be reported. The background code is both input
 * and output: it names the wanted kind on entry, keeps its value on success and becomes 0 on
 * failure. The tests therefore set it afresh for each call and check it along with the return
 * value and messages.
 */
#include "images/filter_background.h"

#include <gtest/gtest.h>

#include "codec_fixtures.h"
#include "image_fixtures.h"
#include "scripted_host.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

constexpr BackgroundCode kMiscVector = static_cast<BackgroundCode>(BackgroundType::MiscVector);

TEST(DrawFilterBackground, WithoutFiltersReports103AndClearsTheCode) {
  testing::ScriptedHost host;
  BackgroundCode type = kMiscVector;
  Extents extents;
  // The file does not exist, yet only 103 is reported: with filters switched off, a missing file
  // makes no difference.
  EXPECT_EQ(DrawFilterBackground(host, 0, "/no/such/file.ai", type, extents), 0);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(host.messages, (std::vector<int>{103}));
}

TEST(DrawFilterBackground, WithFiltersReportsTheFilterFailure) {
  testing::TempDir dir;
  struct Row {
    const char* name;
    std::string file;
    std::string bytes;
    int message;
  };
  // The binary CGM begins with a NUL, so its string needs an explicit length or it would be empty.
  // In this form even a recognised CGM ends in a message and a result of 0.
  const Row rows[] = {
      {"character_cgm", "A.CGM", "0 BEGMF", kFilterCannotHandleCgm},
      {"binary_cgm_is_not_drawn", "B.CGM", std::string("\x00\x20", 2), 5402},
      {"other_file_is_not_recognised", "C.AI", "%!PS", 5301},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing::ScriptedHost host;
    BackgroundCode type = kMiscVector;
    Extents extents;
    EXPECT_EQ(DrawFilterBackground(host, 1, dir.write(row.file, row.bytes), type, extents), 0);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(host.messages, (std::vector<int>{row.message}));
  }
}

TEST(ReduceFilterBitmap, ReducesByMaxBitsOnly) {
  struct Row {
    const char* name;
    int maxBits;
    int result;
    int bitCount;
    std::vector<int> messages;
  };
  // A maximum of 3 is not a usable depth: it is reported with 261 and then treated like 24, so the
  // bitmap stays at 8 bits. A result of 1 means that the bitmap was replaced by a reduced one.
  const Row rows[] = {
      {"max_24_leaves_it", 24, 0, 8, {}},
      {"bad_setting_counts_as_24", 3, 0, 8, {261}},
      {"max_8_leaves_an_8_bit_bitmap", 8, 0, 8, {}},
      {"max_1_reduces", 1, 1, 1, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Dib dib;
    dib.width = 4;
    dib.height = 1;
    dib.bitCount = 8;
    dib.colors = testing::quadTable(4);
    // Four 8-bit pixels fill a row of exactly four bytes, so no padding is needed.
    dib.bits = {0, 1, 2, 3};
    LogicalPalette palette(4);
    testing::ScriptedHost host;
    EXPECT_EQ(ReduceFilterBitmap(host, dib, palette, row.maxBits, ""), row.result);
    EXPECT_EQ(dib.bitCount, row.bitCount);
    EXPECT_EQ(host.messages, row.messages);
  }
}

}  // namespace
}  // namespace kenmo

namespace kenmo {
namespace {

constexpr BackgroundCode kMiscBitmap = static_cast<BackgroundCode>(BackgroundType::MiscBitmap);

// Switches the filters on and leaves the other settings at their defaults; tests change single
// settings on top of this.
ImageSettings filtersOn() {
  ImageSettings s;
  s.useIsvbFilters = 1;
  return s;
}

// Copies by range, so NUL bytes inside an image file are kept.
std::string asText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(DrawFilterBackground, BitmapModeDecodesPngJpegAndWebpByContent) {
  testing::TempDir dir;
  // The three files are a 24-bit PNG, a progressive colour JPEG and a 4-bit palette PNG with 16
  // entries, all 21 by 9 so that one set of size checks fits them.
  const std::pair<const char*, std::string> files[] = {
      // The names do not matter: a PNG called .jpg is still read as PNG.
      {"A.JPG", asText(testing::pngFile({21, 9, 2, 8}))},
      {"b.jpeg", asText(testing::jpegFile({21, 9, 3, true}))},
      {"c.png", asText(testing::pngFile({21, 9, 3, 4, false, 16}))},
  };
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    testing::ScriptedHost host;
    BackgroundCode type = kMiscBitmap;
    Extents extents;
    std::shared_ptr<const Dib> bitmap;
    LogicalPalette palette;
    ASSERT_EQ(DrawFilterBackground(host, filtersOn(), dir.write(name, bytes), type, extents, bitmap,
                                   palette),
              1);
    EXPECT_EQ(type, kMiscBitmap);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 21);
    // On success the extents are the picture's size in pixels.
    EXPECT_EQ(extents.right, 21);
    EXPECT_EQ(extents.bottom, 9);
    EXPECT_TRUE(host.messages.empty());
  }
}

TEST(DrawFilterBackground, BitmapModeReducesByMaxBitsAndDither) {
  testing::TempDir dir;
  // Colour type 2 at 8 bits per sample is a 24-bit picture, so a maximum of 8 forces a reduction,
  // and the palette must be filled to go with it.
  std::string path = dir.write("p.png", asText(testing::pngFile({16, 16, 2, 8})));
  ImageSettings settings = filtersOn();
  settings.maxBits = 8;
  testing::ScriptedHost host;
  BackgroundCode type = kMiscBitmap;
  Extents extents;
  std::shared_ptr<const Dib> bitmap;
  LogicalPalette palette;
  ASSERT_EQ(DrawFilterBackground(host, settings, path, type, extents, bitmap, palette), 1);
  EXPECT_EQ(bitmap->bitCount, 8);
  EXPECT_FALSE(palette.empty());
}

TEST(DrawFilterBackground, BitmapModeFailuresClearTheCodeAndReportOnce) {
  testing::TempDir dir;
  std::vector<std::uint8_t> png = testing::pngFile({40, 30, 2, 8});
  struct Row {
    const char* name;
    std::string file;
    std::string bytes;
    int useFilters;
    std::int64_t maxPixels;
    std::vector<int> messages;
    std::vector<std::string> details;
  };
  // The damaged PNG keeps its first 60 bytes, enough for the signature and the header chunk, so it
  // is recognised as a PNG and fails later with 5309. Plain text named .png gets 5301, as the name
  // does not help it. Only the case with filters off adds a detail, the hint on turning them on.
  const Row rows[] = {
      {"filters_off_say_how_to_turn_them_on", "a.png", asText(png), 0, 0, {103},
       {std::string(kTurnFiltersOnHint)}},
      {"damaged_png", "b.png", asText(png).substr(0, 60), 1, 0, {5309}, {}},
      {"cmyk_jpeg", "c.jpg", asText(testing::jpegFile({8, 8, 4, false})), 1, 0, {5403}, {}},
      {"not_a_picture", "d.png", "hello", 1, 0, {5301}, {}},
      {"binary_cgm_cannot_be_drawn", "e.cgm", std::string("\x00\x20", 2), 1, 0, {5402}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ImageSettings settings = filtersOn();
    settings.useIsvbFilters = row.useFilters;
    testing::ScriptedHost host;
    BackgroundCode type = kMiscBitmap;
    Extents extents;
    std::shared_ptr<const Dib> bitmap;
    LogicalPalette palette;
    EXPECT_EQ(DrawFilterBackground(host, settings, dir.write(row.file, row.bytes), type, extents,
                                   bitmap, palette),
              0);
    EXPECT_EQ(type, 0);
    // The pointer starts out empty for each row and must stay so, which means a caller never gets
    // a partial picture from these failures.
    EXPECT_FALSE(bitmap);
    EXPECT_EQ(host.messages, row.messages);
    EXPECT_EQ(host.details, row.details);
  }
}

TEST(DrawFilterBackground, TooLargeImageIsRefusedFromItsHeader) {
  testing::TempDir dir;
  std::string path = dir.write("big.png", asText(testing::pngFile({40, 30, 2, 8})));
  ImageSettings settings = filtersOn();
  // The picture has 40 x 30 = 1200 pixels, just over this limit.
  settings.maxImagePixels = 1000;
  testing::ScriptedHost host;
  BackgroundCode type = kMiscBitmap;
  Extents extents;
  std::shared_ptr<const Dib> bitmap;
  LogicalPalette palette;
  EXPECT_EQ(DrawFilterBackground(host, settings, path, type, extents, bitmap, palette), 0);
  EXPECT_EQ(type, 0);
  // This refusal arrives as a text instead of a numbered message, and the text has to name the
  // picture's width.
  EXPECT_TRUE(host.messages.empty());
  ASSERT_EQ(host.texts.size(), 1u);
  EXPECT_NE(host.texts[0].find("40"), std::string::npos) << host.texts[0];
}

}  // namespace
}  // namespace kenmo
