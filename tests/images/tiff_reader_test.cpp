#include "images/tiff_reader.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include "image_fixtures.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

using testing::pixelColor;
using testing::pixelIndex;

struct TiffSpec {
  int width = 4;
  int height = 2;
  int bits = 8;
  int samples = 1;
  int photometric = PHOTOMETRIC_MINISBLACK;
  bool tiled = false;
};

// Writes a TIFF whose sample s of pixel (x, y) is (x + 2y + s) scaled to the depth.
std::string writeTiff(const testing::TempDir& dir, const TiffSpec& s) {
  std::string path = dir.file("T.TIF");
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, s.width);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, s.height);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, s.bits);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, s.samples);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, s.photometric);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  if (s.photometric == PHOTOMETRIC_PALETTE) {
    std::vector<std::uint16_t> r(1u << s.bits), g(r.size()), b(r.size());
    for (std::size_t i = 0; i < r.size(); ++i) {
      r[i] = static_cast<std::uint16_t>(i * 4000);
      g[i] = 0xFF00;
      b[i] = static_cast<std::uint16_t>(0x1000 * (i % 16));
    }
    TIFFSetField(tif, TIFFTAG_COLORMAP, r.data(), g.data(), b.data());
  }
  auto sample = [&](int x, int y, int c) {
    int v = x + 2 * y + c;
    return s.bits == 8 ? v * 20 : v % (1 << s.bits);
  };
  if (s.tiled) {
    TIFFSetField(tif, TIFFTAG_TILEWIDTH, 16);
    TIFFSetField(tif, TIFFTAG_TILELENGTH, 16);
    std::vector<std::uint8_t> tile(16 * 16 * static_cast<std::size_t>(s.samples), 0);
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < s.width; ++x) {
        for (int c = 0; c < s.samples; ++c) {
          tile[static_cast<std::size_t>((y * 16 + x) * s.samples + c)] =
              static_cast<std::uint8_t>(sample(x, y, c));
        }
      }
    }
    TIFFWriteTile(tif, tile.data(), 0, 0, 0, 0);
  } else {
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 1);
    for (int y = 0; y < s.height; ++y) {
      std::vector<std::uint8_t> line(static_cast<std::size_t>(TIFFScanlineSize(tif)), 0);
      for (int x = 0; x < s.width; ++x) {
        for (int c = 0; c < s.samples; ++c) {
          int v = sample(x, y, c);
          int bit = (x * s.samples + c) * s.bits;
          line[static_cast<std::size_t>(bit / 8)] |=
              static_cast<std::uint8_t>(v << (8 - s.bits - bit % 8));
        }
      }
      TIFFWriteScanline(tif, line.data(), static_cast<std::uint32_t>(y), 0);
    }
  }
  TIFFClose(tif);
  return path;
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
    EXPECT_EQ(pixelColor(*dib, 0, 0), (RgbQuad{40, 20, 0, 0}));
  }
}

TEST(TiffReader, FailuresAndTheirCodes) {
  testing::TempDir dir;
  int error = -1;
  EXPECT_FALSE(LoadTiffIntoDib(dir.file("NONE.TIF"), error));
  EXPECT_EQ(error, kTiffCannotOpen);
  EXPECT_FALSE(readTiffBytes(testing::bytesOf("II*\0garbage-garbage"), error));
  EXPECT_EQ(error, kTiffUnrecognised);
  EXPECT_FALSE(readTiffBytes({}, error));
  EXPECT_EQ(error, kTiffUnrecognised);
}

}  // namespace
}  // namespace kenmo
