/*
 * Writes real TIFF files with libtiff into a temporary directory and checks the Dib that the
 * loader makes of them. The pixels follow a formula, so expected values can be worked out by hand;
 * the larger test compares every pixel with libtiff's own RGBA decoding instead. One-sample images
 * are expected to keep their depth and pixel indices, while RGB images become 24-bit. TiffSpec
 * selects the layout, and writeTiff closes the file before returning its path, so the loader sees
 * a complete file.
 */
#include "images/tiff_reader.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include "image_fixtures.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

using testing::pixelColor;
using testing::pixelIndex;

// The defaults describe a 4 x 2 grey image in LZW strips; a test changes just the fields it is
// about.
struct TiffSpec {
  int width = 4;
  int height = 2;
  int bits = 8;
  int samples = 1;
  int photometric = PHOTOMETRIC_MINISBLACK;
  bool tiled = false;
  int compression = COMPRESSION_LZW;
  bool exactColorMap = false;  // colour map entries v * 257, which every reader scales alike
};

constexpr int kTileSide = 16;

// Writes a TIFF whose sample s of pixel (x, y) is (x + 2y + s) scaled to the depth, in strips of
// one row or in 16 x 16 tiles (cut at the image's right and bottom edges by libtiff's reader).
std::string writeTiff(const testing::TempDir& dir, const TiffSpec& s) {
  // The name is fixed, so a second call with the same directory replaces the earlier file. That is
  // fine as long as the first one has already been loaded.
  std::string path = dir.file("T.TIF");
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, s.width);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, s.height);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, s.bits);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, s.samples);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, s.photometric);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_COMPRESSION, s.compression);
  if (s.photometric == PHOTOMETRIC_PALETTE) {
    // A colour map needs one entry for each possible pixel value in each of its three arrays,
    // hence 1 << bits.
    std::vector<std::uint16_t> r(1u << s.bits), g(r.size()), b(r.size());
    for (std::size_t i = 0; i < r.size(); ++i) {
      // v * 257 repeats the byte v in both halves of the 16-bit entry, so taking the high byte and
      // dividing by 257 agree: 7 is stored as 1799, and both give 7. The other branch uses values
      // such as 8000, where scaling methods may round differently.
      if (s.exactColorMap) {
        r[i] = static_cast<std::uint16_t>((i * 7 % 256) * 257);
        g[i] = static_cast<std::uint16_t>((255 - i % 256) * 257);
        b[i] = static_cast<std::uint16_t>((i * 16 % 256) * 257);
        continue;
      }
      // The cast keeps the low 16 bits, so from entry 17 on the red values wrap round.
      r[i] = static_cast<std::uint16_t>(i * 4000);
      g[i] = 0xFF00;
      b[i] = static_cast<std::uint16_t>(0x1000 * (i % 16));
    }
    TIFFSetField(tif, TIFFTAG_COLORMAP, r.data(), g.data(), b.data());
  }
  // Pixel (3, 1) has v = 5. That is stored as 100 at 8 bits, 5 at 4 bits and 1 at 1 bit.
  auto sample = [&](int x, int y, int c) {
    int v = x + 2 * y + c;
    return s.bits == 8 ? v * 20 % 256 : v % (1 << s.bits);
  };
  // Row y packed at the file's depth, `width` pixels from pixel x0.
  auto packed = [&](int y, int x0, int width) {
    // Rounds up to whole bytes: 37 pixels of 4 bits are 148 bits and need 19 bytes. Starting from
    // zeros matters because the samples are ORed in.
    std::vector<std::uint8_t> line(static_cast<std::size_t>((width * s.samples * s.bits + 7) / 8),
                                   0);
    // Pixels past the image's right edge are left at zero, which pads the last tile of a row to
    // its full width.
    for (int x = 0; x < width && x0 + x < s.width; ++x) {
      for (int c = 0; c < s.samples; ++c) {
        int bit = (x * s.samples + c) * s.bits;
        // The first sample goes into the highest bits of a byte. At 4 bits, pixel 0 is shifted by
        // 4 and pixel 1 by 0; at 8 bits the shift is 0 for every sample.
        line[static_cast<std::size_t>(bit / 8)] |=
            static_cast<std::uint8_t>(sample(x0 + x, y, c) << (8 - s.bits - bit % 8));
      }
    }
    return line;
  };
  if (s.tiled) {
    // The tile size has to be set before the first tile is written, and TIFF requires multiples of
    // 16.
    TIFFSetField(tif, TIFFTAG_TILEWIDTH, kTileSide);
    TIFFSetField(tif, TIFFTAG_TILELENGTH, kTileSide);
    for (int ty = 0; ty < s.height; ty += kTileSide) {
      for (int tx = 0; tx < s.width; tx += kTileSide) {
        std::vector<std::uint8_t> tile;
        for (int y = ty; y < ty + kTileSide; ++y) {
          // Starting at x0 = s.width makes the loop in packed stop at once, so rows below the
          // image are all zeros and the tile keeps its full 16 rows.
          std::vector<std::uint8_t> row =
              y < s.height ? packed(y, tx, kTileSide) : packed(0, s.width, kTileSide);
          tile.insert(tile.end(), row.begin(), row.end());
        }
        TIFFWriteTile(tif, tile.data(), static_cast<std::uint32_t>(tx),
                      static_cast<std::uint32_t>(ty), 0, 0);
      }
    }
  } else {
    // With one row to a strip, each scanline written is a strip of its own.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 1);
    for (int y = 0; y < s.height; ++y) {
      std::vector<std::uint8_t> line = packed(y, 0, s.width);
      TIFFWriteScanline(tif, line.data(), static_cast<std::uint32_t>(y), 0);
    }
  }
  // Closing writes out the image directory, so the file can't be read back before this.
  TIFFClose(tif);
  return path;
}

// libtiff's own reading of the file (TIFFReadRGBAImage): 0xAABBGGRR words, bottom row first.
std::vector<std::uint32_t> libtiffRgba(const std::string& path, int width, int height) {
  std::vector<std::uint32_t> raster(static_cast<std::size_t>(width * height));
  TIFF* tif = TIFFOpen(path.c_str(), "r");
  EXPECT_TRUE(tif);
  // EXPECT_TRUE doesn't end the function, so this return protects the calls below from a null
  // handle. The empty result then fails the caller's size assertion.
  if (!tif) return {};
  EXPECT_EQ(TIFFReadRGBAImage(tif, static_cast<std::uint32_t>(width),
                              static_cast<std::uint32_t>(height), raster.data(), 0),
            1);
  TIFFClose(tif);
  return raster;
}

TEST(TiffReader, KeepsTheDepthOfOneSampleImages) {
  struct Row {
    const char* name;
    int bits;
    int photometric;
  };
  const Row rows[] = {{"grey_8", 8, PHOTOMETRIC_MINISBLACK},
                      {"palette_4", 4, PHOTOMETRIC_PALETTE},
                      {"palette_8", 8, PHOTOMETRIC_PALETTE},
                      {"white_is_zero_1", 1, PHOTOMETRIC_MINISWHITE}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing::TempDir dir;
    TiffSpec s;
    s.bits = row.bits;
    s.photometric = row.photometric;
    int error = -1;
    auto dib = LoadTiffIntoDib(writeTiff(dir, s), error);
    ASSERT_TRUE(dib);
    EXPECT_EQ(error, kTiffOk);
    EXPECT_EQ(dib->bitCount, row.bits);
    EXPECT_EQ(dib->colors.size(), 1u << row.bits);
    EXPECT_TRUE(dib->isConsistent());
    // The sample formula for x = 3, y = 1. The white-is-zero row expects the stored bit 1
    // unchanged, so the inversion must be in the colour table and not in the pixels.
    int v = 3 + 2 * 1;
    EXPECT_EQ(pixelIndex(*dib, 3, 1), row.bits == 8 ? v * 20 : v % (1 << row.bits));
  }
}

TEST(TiffReader, PaletteAndWhiteIsZeroColours) {
  testing::TempDir dir;
  TiffSpec s;
  s.bits = 4;
  s.photometric = PHOTOMETRIC_PALETTE;
  int error = -1;
  auto dib = LoadTiffIntoDib(writeTiff(dir, s), error);
  ASSERT_TRUE(dib);
  // RgbQuad holds blue first. Entry 2 was written as red 8000, green 0xFF00 and blue 0x2000, and
  // the high bytes are 31, 0xFF and 0x20.
  EXPECT_EQ(dib->colors[2], (RgbQuad{0x20, 0xFF, 8000 >> 8, 0}));
  s.bits = 1;
  s.photometric = PHOTOMETRIC_MINISWHITE;
  dib = LoadTiffIntoDib(writeTiff(dir, s), error);
  ASSERT_TRUE(dib);
  EXPECT_EQ(dib->colors[0], (RgbQuad{255, 255, 255, 0}));
  EXPECT_EQ(dib->colors[1], (RgbQuad{0, 0, 0, 0}));
}

TEST(TiffReader, OtherLayoutsBecomeTwentyFourBits) {
  for (bool tiled : {false, true}) {
    SCOPED_TRACE(tiled ? "tiled_rgb" : "strip_rgb");
    testing::TempDir dir;
    TiffSpec s;
    s.samples = 3;
    s.photometric = PHOTOMETRIC_RGB;
    s.tiled = tiled;
    int error = -1;
    auto dib = LoadTiffIntoDib(writeTiff(dir, s), error);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->bitCount, 24);
    // (x, y) = (1, 1): samples 3, 4, 5 times 20, red first.
    EXPECT_EQ(pixelColor(*dib, 1, 1), (RgbQuad{100, 80, 60, 0}));
    // The samples 0, 1, 2 times 20 are red 0, green 20, blue 40, listed here from blue to red.
    EXPECT_EQ(pixelColor(*dib, 0, 0), (RgbQuad{40, 20, 0, 0}));
  }
}

TEST(TiffReader, TiledAndStripedFilesMatchLibtiffPixelForPixel) {
  struct Row {
    const char* name;
    int bits;
    int samples;
    int photometric;
    int compression;
    bool tiled;
    int bitCount;    // of the DIB
    int height = 18;  // two tiles down, the last cut to 2 rows
  };
  // Rows that give no height get 18, which leaves 2 image rows in the second line of tiles. The
  // 600-row cases cover a colour conversion that works in several bands.
  const Row rows[] = {
      {"tiled_rgb_uncompressed", 8, 3, PHOTOMETRIC_RGB, COMPRESSION_NONE, true, 24},
      {"tiled_rgb_lzw", 8, 3, PHOTOMETRIC_RGB, COMPRESSION_LZW, true, 24},
      {"tiled_grey_8_uncompressed", 8, 1, PHOTOMETRIC_MINISBLACK, COMPRESSION_NONE, true, 8},
      {"tiled_palette_8_lzw", 8, 1, PHOTOMETRIC_PALETTE, COMPRESSION_LZW, true, 8},
      {"tiled_palette_4_uncompressed", 4, 1, PHOTOMETRIC_PALETTE, COMPRESSION_NONE, true, 4},
      {"tiled_white_is_zero_1", 1, 1, PHOTOMETRIC_MINISWHITE, COMPRESSION_NONE, true, 1},
      {"striped_rgb_uncompressed", 8, 3, PHOTOMETRIC_RGB, COMPRESSION_NONE, false, 24},
      {"striped_palette_4_lzw", 4, 1, PHOTOMETRIC_PALETTE, COMPRESSION_LZW, false, 4},
      // Taller than one band of the colour conversion.
      {"tall_striped_rgb_lzw", 8, 3, PHOTOMETRIC_RGB, COMPRESSION_LZW, false, 24, 600},
      {"tall_tiled_rgb_uncompressed", 8, 3, PHOTOMETRIC_RGB, COMPRESSION_NONE, true, 24, 600},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing::TempDir dir;
    TiffSpec s;
    s.width = 37;   // three tiles across, the last cut to 5 pixels
    s.height = row.height;
    s.bits = row.bits;
    s.samples = row.samples;
    s.photometric = row.photometric;
    s.compression = row.compression;
    s.tiled = row.tiled;
    // Without this a palette pixel could differ from libtiff's by scaling alone, and the
    // comparison below is exact.
    s.exactColorMap = true;
    std::string path = writeTiff(dir, s);
    int error = -1;
    auto dib = LoadTiffIntoDib(path, error);
    ASSERT_TRUE(dib);
    EXPECT_EQ(error, kTiffOk);
    EXPECT_EQ(dib->bitCount, row.bitCount);
    EXPECT_TRUE(dib->isConsistent());
    std::vector<std::uint32_t> expected = libtiffRgba(path, s.width, s.height);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(s.width * s.height));
    int mismatches = 0;
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < s.width; ++x) {
        // libtiff returns the bottom row first, so the row is counted from the end: with height
        // 18, y = 0 is raster row 17, starting at word 17 * 37 = 629.
        std::uint32_t p = expected[static_cast<std::size_t>((s.height - 1 - y) * s.width + x)];
        RgbQuad want{static_cast<std::uint8_t>(TIFFGetB(p)), static_cast<std::uint8_t>(TIFFGetG(p)),
                     static_cast<std::uint8_t>(TIFFGetR(p)), 0};
        // The increment runs only for a pixel that differs, so every mismatch is counted but just
        // the first three are printed.
        if (pixelColor(*dib, x, y) != want && mismatches++ < 3) {
          ADD_FAILURE() << "pixel " << x << ", " << y;
        }
      }
    }
    EXPECT_EQ(mismatches, 0);
  }
}

TEST(TiffReader, FailuresAndTheirCodes) {
  testing::TempDir dir;
  int error = -1;
  EXPECT_FALSE(LoadTiffIntoDib(dir.file("NONE.TIF"), error));
  EXPECT_EQ(error, kTiffCannotOpen);
  EXPECT_FALSE(readTiffBytes(testing::bytesOf("II*\0garbage-garbage"), error));
  EXPECT_EQ(error, kTiffUnrecognised);
  // Input with no bytes is reported as unrecognised; the cannot-open code above is for a path that
  // has no file.
  EXPECT_FALSE(readTiffBytes({}, error));
  EXPECT_EQ(error, kTiffUnrecognised);
}

}  // namespace
}  // namespace kenmo
