/*
 * Tests LoadRasterBackground from file to bitmap, extents, palette and user messages. Small BMP,
 * GIF, TIFF, PCX and Targa files are written to a temporary directory, and load runs the loader
 * with a ScriptedHost that records what would be shown. Numbered messages and formatted texts are
 * recorded apart, so the tests can tell which kind of box appeared. A result of 1 does not promise
 * a bitmap or an absence of messages, so the tests check these separately.
 */
#include "images/raster_loader.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include "image_fixtures.h"
#include "platform/byte_reader.h"
#include "scripted_host.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

using testing::pixelColor;
using testing::pixelIndex;

constexpr BackgroundCode kBitmap = static_cast<BackgroundCode>(BackgroundType::WindowsBitmap);
constexpr BackgroundCode kGif = static_cast<BackgroundCode>(BackgroundType::Gif);
constexpr BackgroundCode kTarga = static_cast<BackgroundCode>(BackgroundType::Targa);
constexpr BackgroundCode kTiff = static_cast<BackgroundCode>(BackgroundType::Tiff);

// The result starts at -1, which is neither of the values the tests expect, 0 and 1.
struct Load {
  int result = -1;
  Extents extents;
  std::shared_ptr<const Dib> bitmap;
  LogicalPalette palette;
  std::vector<int> messages;
  std::vector<std::string> texts;  // boxes with formatted texts
};

// Each call has a new host, so the recorded messages belong to this load alone. Tests that need a
// bitmap in place beforehand, or a pixel limit, call LoadRasterBackground directly.
Load load(const std::string& path, BackgroundCode type, int maxBits = 24,
          std::string_view dither = "") {
  Load out;
  testing::ScriptedHost host;
  out.result =
      LoadRasterBackground(host, path, out.extents, out.bitmap, out.palette, type, maxBits, dither);
  out.messages = host.messages;
  out.texts = host.texts;
  return out;
}

// Indices count 0 to 15 and start again, running on from row to row, so a width that is not a
// multiple of 16 gives rows that differ.
std::string bmp4(int width, int height) {
  std::vector<std::uint32_t> values;
  for (int i = 0; i < width * height; ++i) values.push_back(static_cast<std::uint32_t>(i % 16));
  return testing::bmpFile(testing::bmpSpec(width, height, 4, testing::quadTable(16),
                                           testing::packRows(width, height, 4, values)));
}

// Every pixel has index 1. The four-colour table takes 12 bytes after the 13-byte header, an
// offset that the test of a zero width relies on.
std::string gif(int width, int height) {
  testing::GifImage image{width, height, std::vector<std::uint8_t>(width * height, 1),
                          {},    false,  0};
  return testing::gifFile({"GIF89a", testing::rampTable(4), false, {image}});
}

// A TIFF of one strip or one 16 x 16 tile, grey at 4 or 8 bits, or RGB at 24.
std::string tiff(const testing::TempDir& dir, int bits, bool tiled = false) {
  // The name is fixed, so a second call with the same directory replaces the first file. Load one
  // before making the next.
  std::string path = dir.file("T.TIF");
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  int samples = bits == 24 ? 3 : 1;
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, 4);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 2);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bits == 24 ? 8 : bits);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, bits == 24 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  if (tiled) {
    TIFFSetField(tif, TIFFTAG_TILEWIDTH, 16);
    TIFFSetField(tif, TIFFTAG_TILELENGTH, 16);
    // The library works out the tile size from the fields set above, so they must come first. One
    // 16 x 16 tile covers the whole 4 x 2 image; TIFF tile sides must be multiples of 16.
    std::vector<std::uint8_t> tile(static_cast<std::size_t>(TIFFTileSize(tif)), 0x5A);
    TIFFWriteTile(tif, tile.data(), 0, 0, 0, 0);
    TIFFClose(tif);
    return path;
  }
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 2);
  // The line length also depends on the fields already set: 2 bytes at 4 bits, 4 at 8 bits and 12
  // at RGB.
  std::vector<std::uint8_t> line(static_cast<std::size_t>(TIFFScanlineSize(tif)));
  for (std::uint32_t y = 0; y < 2; ++y) {
    for (std::size_t i = 0; i < line.size(); ++i)
      line[i] = static_cast<std::uint8_t>(i * 37 + y * 90);
    TIFFWriteScanline(tif, line.data(), y, 0);
  }
  // Closing writes out the directory; until then the file cannot be read back.
  TIFFClose(tif);
  return path;
}

TEST(LoadRasterBackground, LoadsEachFormatWithExtentsAndPalette) {
  testing::TempDir dir;
  Load bmp = load(dir.write("A.BMP", bmp4(5, 3)), kBitmap);
  EXPECT_EQ(bmp.result, 1);
  EXPECT_TRUE(bmp.messages.empty());
  EXPECT_EQ(bmp.extents, (Extents{0, 0, 5, 3}));
  ASSERT_TRUE(bmp.bitmap);
  EXPECT_EQ(bmp.bitmap->bitCount, 4);  // a 4-bit BMP loads, unlike a 4-bit TIFF
  EXPECT_EQ(bmp.palette.size(), 16u);
  // Colour 1 of quadTable is red 40, green 235, blue 9. PaletteEntry lists red first, while
  // RgbQuad starts with blue.
  EXPECT_EQ(bmp.palette[1], (PaletteEntry{40, 235, 9, 0}));

  Load g = load(dir.write("B.GIF", gif(7, 2)), kGif);
  EXPECT_EQ(g.result, 1);
  EXPECT_EQ(g.extents, (Extents{0, 0, 7, 2}));
  // The GIF's table has only four colours, yet the palette comes out with 16 entries.
  EXPECT_EQ(g.palette.size(), 16u);

  Load t = load(tiff(dir, 8), kTiff);
  EXPECT_EQ(t.result, 1);
  EXPECT_EQ(t.extents, (Extents{0, 0, 4, 2}));
}

TEST(LoadRasterBackground, FormatComesFromTheContentExceptForGif) {
  testing::TempDir dir;
  // A GIF file typed as a Windows bitmap is identified and loads.
  EXPECT_EQ(load(dir.write("A.BMP", gif(3, 3)), kBitmap).result, 1);
  // So does a PCX file typed as a Windows bitmap: 1-bit, 8 x 1, run-length coded (two literals).
  std::string pcx(128, '\0');
  pcx[0] = 0x0A;
  pcx[1] = 5;
  pcx[2] = 1;
  pcx[3] = 1;
  pcx[8] = 7;  // xmax
  pcx[65] = 1;
  pcx[66] = 2;  // bytes per line
  // Both bytes are below 0xC0 and so stand for themselves. The length is given because the second
  // one is zero. A5 starts with the bits 1 and 0, which the two pixel checks look for.
  pcx += std::string("\xA5\x00", 2);
  Load p = load(dir.write("D.BMP", pcx), kBitmap);
  ASSERT_TRUE(p.bitmap);
  EXPECT_EQ(p.bitmap->bitCount, 1);
  EXPECT_EQ(pixelIndex(*p.bitmap, 0, 0), 1);
  EXPECT_EQ(pixelIndex(*p.bitmap, 1, 0), 0);
  // A bitmap typed 774 still goes to the GIF decoder, which refuses its signature.
  Load wrong = load(dir.write("B.GIF", bmp4(3, 3)), kGif);
  EXPECT_EQ(wrong.result, 0);
  EXPECT_TRUE(wrong.messages.empty());
  // The decoder's failure arrives as a formatted text with its status in brackets, not as a
  // numbered message.
  EXPECT_EQ(wrong.texts, (std::vector<std::string>{"KENMO : Error: Error reading GIF file (3)."}));
  // Content that no format matches gives 259, while a file that cannot be opened gives 257 below.
  Load text = load(dir.write("C.BMP", "just some text, not an image at all"), kBitmap);
  EXPECT_EQ(text.result, 0);
  EXPECT_EQ(text.messages, (std::vector<int>{259}));
  Load missing = load(dir.file("NONE.BMP"), kBitmap);
  EXPECT_EQ(missing.result, 0);
  EXPECT_EQ(missing.messages, (std::vector<int>{257}));
}

TEST(LoadRasterBackground, TargaWithTopOriginIsShownUpright) {
  testing::TempDir dir;
  std::string file;
  putU8(file, 0);
  putU8(file, 0);
  putU8(file, 3);  // grey
  // These zeros and the fields after them complete the 18-byte Targa header for an image one pixel
  // wide and two high.
  for (int i = 0; i < 9; ++i) putU8(file, 0);
  putU16le(file, 1);
  putU16le(file, 2);
  putU8(file, 8);
  putU8(file, 0x20);  // first row in the file is the top row
  putU8(file, 11);
  putU8(file, 22);
  Load t = load(dir.write("A.TGA", file), kTarga);
  ASSERT_TRUE(t.bitmap);
  // pixelIndex counts y from the top, so 11, the first byte of the data, must be at y 0.
  EXPECT_EQ(pixelIndex(*t.bitmap, 0, 0), 11);
  EXPECT_EQ(pixelIndex(*t.bitmap, 0, 1), 22);
}

TEST(LoadRasterBackground, RefusesFourBitTiffStripedOrTiled) {
  for (bool tiled : {false, true}) {
    SCOPED_TRACE(tiled ? "tiled" : "striped");
    testing::TempDir dir;
    Load t = load(tiff(dir, 4, tiled), kTiff);
    EXPECT_EQ(t.result, 0);
    EXPECT_EQ(t.messages, (std::vector<int>{260}));
    EXPECT_FALSE(t.bitmap);
    // The same layout at 8 bits loads, which shows that the depth is refused and not the strips or
    // tiles.
    Load eight = load(tiff(dir, 8, tiled), kTiff);
    EXPECT_EQ(eight.result, 1);
    EXPECT_TRUE(eight.messages.empty());
  }
}

TEST(LoadRasterBackground, ExpandsRunLengthBitmaps) {
  testing::TempDir dir;
  // Four pixels of 3, end of line, four pixels of 5, end of bitmap. Run-length bitmaps start at
  // the bottom row, so the 5s end up on top.
  std::vector<std::uint8_t> stream{4, 3, 0, 0, 4, 5, 0, 1};
  Load ok = load(dir.write("A.BMP", testing::bmpFile(testing::bmpSpec(
                                        4, 2, 8, testing::quadTable(256), stream, kDibRle8))),
                 kBitmap);
  ASSERT_TRUE(ok.bitmap);
  EXPECT_EQ(ok.bitmap->compression, 0u);
  EXPECT_EQ(pixelIndex(*ok.bitmap, 0, 0), 5);
  EXPECT_EQ(pixelIndex(*ok.bitmap, 0, 1), 3);
  // RLE4 on an 8-bit image cannot be expanded.
  Load bad = load(dir.write("B.BMP", testing::bmpFile(testing::bmpSpec(
                                         4, 2, 8, testing::quadTable(256), stream, kDibRle4))),
                  kBitmap);
  EXPECT_EQ(bad.result, 0);
  EXPECT_EQ(bad.messages, (std::vector<int>{258}));
}

TEST(LoadRasterBackground, ReducesByMaxBitsAndDither) {
  testing::TempDir dir;
  std::string rgb = tiff(dir, 24);
  struct Row {
    const char* name;
    int maxBits;
    const char* dither;
    int bitCount;
    std::vector<int> messages;
  };
  // The result is 1 in every row. When a reduction is refused, the 24-bit image is kept and a
  // message explains why: 261 for 16 bits, 264 for "Sharp" at 8 bits. The same "Sharp" works at 4
  // bits.
  const Row rows[] = {
      {"max_24_keeps_24", 24, "", 24, {}},
      {"max_16_complains_and_keeps_24", 16, "", 24, {261}},
      {"max_8_default_reduces", 8, "", 8, {}},
      {"max_8_sharp_refused", 8, "Sharp", 24, {264}},
      {"max_4_sharp_reduces", 4, "Sharp", 4, {}},
      {"max_1_jjn", 1, "JJN", 1, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Load t = load(rgb, kTiff, row.maxBits, row.dither);
    EXPECT_EQ(t.result, 1);
    ASSERT_TRUE(t.bitmap);
    EXPECT_EQ(t.bitmap->bitCount, row.bitCount);
    EXPECT_EQ(t.messages, row.messages);
    // The palette must match the bitmap after any reduction, not the image as it was read.
    EXPECT_EQ(t.palette.size(), t.bitmap->colors.size());
  }
  // An 8-bit GIF at MaxBits 8 is left alone.
  Load g = load(dir.write("A.GIF", gif(3, 3)), kGif, 8);
  EXPECT_TRUE(g.messages.empty());
}

TEST(LoadRasterBackground, DropsTheOldBitmapAndReportsABitmapItCannotMake) {
  testing::TempDir dir;
  Load l;
  // A bitmap is already in place before the call, so the null check below proves that the loader
  // dropped it.
  l.bitmap = std::make_shared<const Dib>();
  testing::ScriptedHost host;
  // A GIF image of width 0 decodes to an empty DIB, which makes no bitmap.
  std::string empty = gif(3, 3);
  // The image descriptor follows 13 header bytes and 12 table bytes. Its width is at offset 5,
  // after the separator and the two position fields.
  empty[13 + 12 + 5] = empty[13 + 12 + 6] = 0;
  EXPECT_EQ(LoadRasterBackground(host, dir.write("A.GIF", empty), l.extents, l.bitmap, l.palette,
                                 kGif, 24, ""),
            1);
  EXPECT_FALSE(l.bitmap);
  EXPECT_EQ(host.messages, (std::vector<int>{263}));
  // Also when MaxBits asks for a reduction: the empty image is one failure, one box.
  testing::GifImage none{0, 3, {}, {}, false, 0};
  Load wide =
      load(dir.write("B.GIF", testing::gifFile({"GIF87a", testing::rampTable(256), false, {none}})),
           kGif, 4);
  EXPECT_EQ(wide.result, 1);
  EXPECT_EQ(wide.messages, (std::vector<int>{263}));
}

TEST(LoadRasterBackground, RefusesAnImageOfMorePixelsThanTheSettingAllows) {
  testing::TempDir dir;
  const std::string small = dir.write("S.GIF", gif(64, 64));
  // 64 x 64 is exactly 4096 pixels, so the limit itself is still allowed. The first case below
  // lowers it by one and is refused.
  for (std::int64_t limit : {std::int64_t{4096}, std::int64_t{0}}) {  // 0: the default
    testing::ScriptedHost host;
    Load l;
    EXPECT_EQ(
        LoadRasterBackground(host, small, l.extents, l.bitmap, l.palette, kGif, 24, "", limit), 1);
    EXPECT_TRUE(host.texts.empty());
  }
  struct Case {
    const char* name;
    std::string file;
    BackgroundCode type;
    std::int64_t limit;
    const char* size;
  };
  // A tiny GIF declaring 32768 x 32768: refused from its header, nothing decoded.
  std::string huge =
      std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13) + std::string(6, '\0') +
      std::string("\x2C\x00\x00\x00\x00\x00\x80\x00\x80\x00\x02\x01\x00\x00\x3B", 16);
  // The bitmap has 30 * 20 = 600 pixels against a limit of 599, so the limit is shown to hold for
  // formats other than GIF.
  const Case cases[] = {
      {"one_pixel_over_the_setting", dir.write("A.GIF", gif(64, 64)), kGif, 4095, "64 x 64"},
      {"bitmap_over_the_setting", dir.write("A.BMP", bmp4(30, 20)), kBitmap, 599, "30 x 20"},
      {"huge_declared_size_by_default", dir.write("H.GIF", huge), kGif, 0, "32768 x 32768"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScriptedHost host;
    Load l;
    EXPECT_EQ(
        LoadRasterBackground(host, c.file, l.extents, l.bitmap, l.palette, c.type, 24, "", c.limit),
        0);
    EXPECT_FALSE(l.bitmap);
    // The refusal must show exactly one formatted text and no numbered message. The text is
    // searched for its key phrases, so its remaining wording may change without breaking the test.
    EXPECT_TRUE(host.messages.empty());
    ASSERT_EQ(host.texts.size(), 1u);
    EXPECT_NE(
        host.texts[0].find(std::string("KENMO : Error: This image is too large to display: ") +
                           c.size + " pixels"),
        std::string::npos)
        << host.texts[0];
    EXPECT_NE(host.texts[0].find("MaxImagePixels setting in KENMO.INI"), std::string::npos);
  }
}

}  // namespace
}  // namespace kenmo
