/*
 * Checks the conversion of device-independent bitmaps, whose rows are stored bottom row first and
 * padded to four bytes, into QImage objects with the top row first. One group covers several
 * colour depths by two corner pixels; the other covers parts, reduced sizes and bands, using a
 * bitmap whose pixel values tell their own position.
 */
#include "ui/draw/dib_image.h"

#include <gtest/gtest.h>

namespace kenmo {
namespace {

// A 3 x 2 DIB whose bottom-up rows are given; table entry i is (i*10, i*20, i*30).
Dib dibOf(int bitCount, std::vector<std::uint8_t> bits, int colors) {
  Dib dib;
  dib.width = 3;
  dib.height = 2;
  dib.bitCount = static_cast<std::uint16_t>(bitCount);
  for (int i = 0; i < colors; ++i) {
    // Entries are stored blue, green, red, so red ends up as i * 10, as tableColor expects.
    dib.colors.push_back({static_cast<std::uint8_t>(i * 30), static_cast<std::uint8_t>(i * 20),
                          static_cast<std::uint8_t>(i * 10), 0});
  }
  dib.bits = std::move(bits);
  return dib;
}

QRgb tableColor(int i) {
  return qRgb(i * 10, i * 20, i * 30);
}

TEST(DibToImage, EveryDepthTopRowFirst) {
  struct Row {
    const char* name;
    Dib dib;
    QRgb topLeft;
    QRgb bottomRight;
  };
  // The first half of each byte list is the bottom row. In four_bits, 0x50 holds pixel 2 of that
  // row in its high half, index 5, and 0x70 holds pixel 0 of the top row, index 7.
  const Row rows[] = {
      {"one_bit", dibOf(1, {0x20, 0, 0, 0, 0x80, 0, 0, 0}, 2), tableColor(1), tableColor(1)},
      {"four_bits", dibOf(4, {0x00, 0x50, 0, 0, 0x70, 0x00, 0, 0}, 16), tableColor(7),
       tableColor(5)},
      {"eight_bits", dibOf(8, {0, 0, 9, 0, 4, 0, 0, 0}, 16), tableColor(4), tableColor(9)},
      {"sixteen_bits_555",
       dibOf(16, {0, 0, 0, 0, 0x1F, 0x00, 0, 0, 0x00, 0x7C, 0, 0, 0, 0, 0, 0}, 0), qRgb(255, 0, 0),
       qRgb(0, 0, 255)},
      {"twenty_four_bits",
       dibOf(24, {0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 0, 0, 4, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0),
       qRgb(6, 5, 4), qRgb(3, 2, 1)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QImage image = dibToImage(row.dib);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(0, 0), row.topLeft);
    EXPECT_EQ(image.pixel(2, 1), row.bottomRight);
  }
}

TEST(DibToImage, InconsistentDibGivesANullImage) {
  // Two rows of four bytes are needed, but only three bytes are given.
  Dib dib = dibOf(8, {0, 0, 0}, 4);
  EXPECT_TRUE(dibToImage(dib).isNull());
  EXPECT_TRUE(dibToImage(Dib{}).isNull());
}

// 6 x 4, 8 bits, top-down pixel (x, y) holding index x + 10 * y.
Dib numberedDib() {
  Dib dib;
  dib.width = 6;
  dib.height = 4;
  dib.bitCount = 8;
  // Red alone carries the index, so qRed reads it back.
  for (int i = 0; i < 256; ++i) dib.colors.push_back({0, 0, static_cast<std::uint8_t>(i), 0});
  dib.bits.assign(dib.imageSize(), 0);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      // 3 - y turns a top-down row number into its place in storage.
      dib.bits[static_cast<std::size_t>(3 - y) * dib.rowStride() + static_cast<std::size_t>(x)] =
          static_cast<std::uint8_t>(x + 10 * y);
    }
  }
  return dib;
}

TEST(DibToImage, PartAtASmallerSizeSamplesTheMiddleOfEachArea) {
  const Dib dib = numberedDib();
  auto indexAt = [](const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); };
  QImage half = dibToImage(dib, QRect(0, 0, 6, 4), QSize(3, 2));
  ASSERT_EQ(half.size(), QSize(3, 2));
  // Each result pixel stands for a 2 x 2 area and takes column 1, row 1 of it: 1 + 10 * 1 = 11.
  EXPECT_EQ(indexAt(half, 0, 0), 11);
  EXPECT_EQ(indexAt(half, 2, 0), 15);
  EXPECT_EQ(indexAt(half, 1, 1), 33);
  // A part at its own size, or asked larger, is copied pixel for pixel.
  QImage part = dibToImage(dib, QRect(2, 1, 4, 2), QSize(40, 20));
  ASSERT_EQ(part.size(), QSize(4, 2));
  // The part starts at column 2, row 1: 2 + 10 * 1 = 12.
  EXPECT_EQ(indexAt(part, 0, 0), 12);
  EXPECT_EQ(indexAt(part, 3, 1), 25);
  EXPECT_TRUE(dibToImage(dib, QRect(6, 0, 2, 2), QSize(2, 2)).isNull());  // outside the image
  // A band of rows is those rows of the whole conversion.
  QImage band = dibToImage(dib, QRect(0, 0, 6, 4), QSize(3, 2), 1, 1);
  ASSERT_EQ(band.size(), QSize(3, 1));
  EXPECT_EQ(band, half.copy(0, 1, 3, 1));
}

}  // namespace
}  // namespace kenmo
