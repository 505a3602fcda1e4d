/*
 * Tests the PCX reader on files built in memory. A PcxSpec describes header fields, plane bytes
 * and palettes; pcxFile serialises it, with or without run-length coding, and read passes the
 * bytes to readPcxBytes. The tests then check depth, size, indices and colours through pixelIndex
 * and pixelColor. Damaged files are made by patching or cutting the bytes of a good one, so those
 * tests depend on the header offsets pcxFile produces.
 */
#include "images/pcx_reader.h"

#include <gtest/gtest.h>

#include "image_fixtures.h"
#include "platform/byte_reader.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

using testing::pixelColor;
using testing::pixelIndex;

// Each entry of lines must hold planes * bytesPerLine bytes, padding included, because pcxFile
// copies the lines as they are.
struct PcxSpec {
  int version = 5;
  int bitsPerPlane = 8;
  int planes = 1;
  int width = 0;
  int height = 0;
  std::vector<std::vector<std::uint8_t>> lines;  // each the planes' bytes, one after another
  std::vector<testing::Rgb> headerPalette;       // 16 entries at most
  std::vector<testing::Rgb> endPalette;          // the 256-colour palette after the data
  bool encoded = true;
};

// Rounds the bytes of one plane's line up to an even number. Five 8-bit pixels take 6 bytes and
// ten 1-bit pixels take 2.
int bytesPerLine(const PcxSpec& s) {
  return ((s.width * s.bitsPerPlane + 15) / 16) * 2;
}

std::string pcxFile(const PcxSpec& s) {
  std::string out;
  putU8(out, 0x0A);
  putU8(out, static_cast<std::uint8_t>(s.version));
  putU8(out, s.encoded ? 1 : 0);
  putU8(out, static_cast<std::uint8_t>(s.bitsPerPlane));
  putU16le(out, 10);  // a window not at the origin
  putU16le(out, 20);
  // The window's far edges are inclusive, so width 5 from 10 ends at 14. The offset origin catches
  // a reader that takes the far edge for the size.
  putU16le(out, static_cast<std::uint16_t>(10 + s.width - 1));
  putU16le(out, static_cast<std::uint16_t>(20 + s.height - 1));
  putU16le(out, 72);
  putU16le(out, 72);
  for (int i = 0; i < 16; ++i) {
    testing::Rgb c =
        i < static_cast<int>(s.headerPalette.size()) ? s.headerPalette[i] : testing::Rgb{};
    putU8(out, c.r);
    putU8(out, c.g);
    putU8(out, c.b);
  }
  putU8(out, 0);
  putU8(out, static_cast<std::uint8_t>(s.planes));
  putU16le(out, static_cast<std::uint16_t>(bytesPerLine(s)));
  // The fields above fill 68 bytes. The rest of the 128-byte header is zero, and the image data
  // must start right after it.
  out.resize(128, '\0');
  // Runs are coded across the whole image, so they carry on from line to line.
  std::vector<std::uint8_t> data;
  for (const auto& line : s.lines) data.insert(data.end(), line.begin(), line.end());
  // i moves by the length of the run just written, so the loop header has no step.
  for (std::size_t i = 0; i < data.size();) {
    std::size_t n = 1;
    while (s.encoded && i + n < data.size() && data[i + n] == data[i] && n < 63) ++n;
    // A byte with its top two bits set means a run, with the count in the low six bits, hence the
    // limit of 63. A lone value of 0xC0 or more must therefore be written as a run of one: 0xC7
    // becomes C1 C7.
    if (s.encoded && (n > 1 || data[i] >= 0xC0)) putU8(out, static_cast<std::uint8_t>(0xC0 | n));
    putU8(out, data[i]);
    i += n;
  }
  // The marker byte and the 768 palette bytes follow the data without run coding. Missing entries
  // are written as black.
  if (!s.endPalette.empty()) {
    putU8(out, 0x0C);
    for (int i = 0; i < 256; ++i) {
      testing::Rgb c = i < static_cast<int>(s.endPalette.size()) ? s.endPalette[i] : testing::Rgb{};
      putU8(out, c.r);
      putU8(out, c.g);
      putU8(out, c.b);
    }
  }
  return out;
}

std::optional<Dib> read(const PcxSpec& spec, int& status) {
  return readPcxBytes(testing::bytesOf(pcxFile(spec)), status);
}

TEST(PcxReader, EightBitsWithTheEndPalette) {
  PcxSpec s;
  s.width = 5;
  s.height = 3;
  for (int y = 0; y < 3; ++y) {
    std::vector<std::uint8_t> line(static_cast<std::size_t>(bytesPerLine(s)), 0);
    for (int x = 0; x < 5; ++x) line[x] = static_cast<std::uint8_t>(y == 1 ? 0xC7 : x + 10 * y);
    s.lines.push_back(line);
  }
  s.endPalette = testing::rampTable(256);
  // The same pixels must come back from coded and from raw data. Each line has a sixth padding
  // byte, which must not show up as a pixel.
  for (bool encoded : {true, false}) {
    s.encoded = encoded;
    int status = 0;
    auto dib = read(s, status);
    ASSERT_TRUE(dib);
    EXPECT_EQ(status, kPcxOk);
    EXPECT_EQ(dib->bitCount, 8);
    EXPECT_EQ(dib->width, 5);
    EXPECT_EQ(dib->height, 3);
    EXPECT_EQ(pixelIndex(*dib, 3, 0), 3);
    EXPECT_EQ(pixelIndex(*dib, 4, 1), 0xC7);  // a literal needing the run escape
    EXPECT_EQ(pixelIndex(*dib, 2, 2), 22);
    // Entry 22 of the ramp is red 88, green 233, blue 154, and RgbQuad lists blue first.
    EXPECT_EQ(dib->colors[22], (RgbQuad{154, 233, 88, 0}));
  }
}

TEST(PcxReader, OneBitIsBlackAndWhite) {
  PcxSpec s;
  s.bitsPerPlane = 1;
  s.width = 10;
  s.height = 2;
  // The highest bit is the leftmost pixel: A5 gives 10100101 and the top two bits of 40 give 01.
  // The remaining six bits are padding.
  s.lines = {{0xA5, 0x40}, {0xFF, 0xC0}};
  int status = 0;
  auto dib = read(s, status);
  ASSERT_TRUE(dib);
  EXPECT_EQ(dib->bitCount, 1);
  EXPECT_EQ(dib->colors.size(), 2u);
  EXPECT_EQ(dib->colors[1], (RgbQuad{255, 255, 255, 0}));
  std::string top, bottom;
  for (int x = 0; x < 10; ++x) {
    top += static_cast<char>('0' + pixelIndex(*dib, x, 0));
    bottom += static_cast<char>('0' + pixelIndex(*dib, x, 1));
  }
  EXPECT_EQ(top, "1010010101");
  EXPECT_EQ(bottom, "1111111111");
}

TEST(PcxReader, SixteenColoursFromFourPlanes) {
  PcxSpec s;
  s.bitsPerPlane = 1;
  s.planes = 4;
  s.width = 4;
  s.height = 1;
  // Planes give bit 0 to bit 3: pixel values 1, 2, 12, 15.
  s.lines = {{0x90, 0x00, 0x50, 0x00, 0x30, 0x00, 0x30, 0x00}};
  s.headerPalette = testing::rampTable(16);
  int status = 0;
  auto dib = read(s, status);
  ASSERT_TRUE(dib);
  EXPECT_EQ(dib->bitCount, 4);
  EXPECT_EQ(pixelIndex(*dib, 0, 0), 1);
  EXPECT_EQ(pixelIndex(*dib, 1, 0), 2);
  EXPECT_EQ(pixelIndex(*dib, 2, 0), 12);
  EXPECT_EQ(pixelIndex(*dib, 3, 0), 15);
  EXPECT_EQ(dib->colors[3], (RgbQuad{21, 252, 12, 0}));

  // The ramp is still in the header, where entry 15 is red 60, green 240, blue 105. Getting white
  // proves that the header palette was ignored.
  s.version = 3;  // no palette information: the standard colours
  dib = read(s, status);
  ASSERT_TRUE(dib);
  EXPECT_EQ(dib->colors[15], (RgbQuad{255, 255, 255, 0}));
}

TEST(PcxReader, PackedFourBits) {
  PcxSpec s;
  s.bitsPerPlane = 4;
  s.width = 3;
  s.height = 1;
  // The high half comes first: 9A holds pixels 9 and 10, and 30 holds pixel 3 and an unused half.
  s.lines = {{0x9A, 0x30}};
  int status = 0;
  auto dib = read(s, status);
  ASSERT_TRUE(dib);
  EXPECT_EQ(pixelIndex(*dib, 0, 0), 9);
  EXPECT_EQ(pixelIndex(*dib, 1, 0), 10);
  EXPECT_EQ(pixelIndex(*dib, 2, 0), 3);
}

TEST(PcxReader, TwentyFourBitsFromThreePlanes) {
  PcxSpec s;
  s.planes = 3;
  s.width = 2;
  s.height = 2;
  // Each line holds two red, two green and two blue bytes. Pixel (1, 0) is red 11, green 21, blue
  // 31, which the DIB gives blue first.
  s.lines = {{10, 11, 20, 21, 30, 31}, {40, 41, 50, 51, 60, 61}};
  int status = 0;
  auto dib = read(s, status);
  ASSERT_TRUE(dib);
  EXPECT_EQ(dib->bitCount, 24);
  EXPECT_EQ(pixelColor(*dib, 1, 0), (RgbQuad{31, 21, 11, 0}));
  EXPECT_EQ(pixelColor(*dib, 0, 1), (RgbQuad{60, 50, 40, 0}));
}

TEST(PcxReader, DataCutShortLeavesTheRestAtZero) {
  PcxSpec s;
  s.width = 4;
  s.height = 2;
  s.lines = {{7, 7, 7, 7}, {9, 9, 9, 9}};
  std::string file = pcxFile(s);
  int status = 0;
  // The file ends in C4 09, the run for the whole second row, so cutting two bytes removes that
  // row and leaves the first intact.
  auto dib = readPcxBytes(testing::bytesOf(file.substr(0, file.size() - 2)), status);
  ASSERT_TRUE(dib);
  EXPECT_EQ(pixelIndex(*dib, 3, 0), 7);
  EXPECT_EQ(pixelIndex(*dib, 0, 1), 0);

  // A small file of 65535 rows of one pixel, each line padded to 65535 bytes: the rows past
  // the data are left at 0 without expanding a line for each (this once took a minute).
  std::string wide(128, '\0');
  wide[0] = 0x0A;
  wide[1] = 5;
  wide[2] = 1;
  wide[3] = 1;
  wide[10] = '\xFE';  // ymax 65534
  wide[11] = '\xFF';
  wide[65] = 1;
  wide[66] = wide[67] = '\xFF';  // bytes per line
  // 0x80 is below 0xC0 and so a literal. These 4096 bytes fill only part of the first line, whose
  // top bit sets pixel (0, 0).
  wide += std::string(4096, '\x80');
  auto tall = readPcxBytes(testing::bytesOf(wide), status);
  ASSERT_TRUE(tall);
  EXPECT_EQ(tall->height, 65535);
  EXPECT_EQ(pixelIndex(*tall, 0, 0), 1);
  EXPECT_EQ(pixelIndex(*tall, 0, 1), 0);
}

TEST(PcxReader, FailuresAndTheirStatus) {
  PcxSpec s;
  s.width = 2;
  s.height = 2;
  s.lines = {{1, 2}, {3, 4}};
  std::string good = pcxFile(s);
  auto with = [&](std::size_t at, char value) {
    std::string f = good;
    f[at] = value;
    return f;
  };
  std::string huge = good;
  // Both far edges become 32639, and so do the bytes per line. The line is then long enough for
  // the width of 32630, so the size is the only thing left to refuse.
  huge[8] = huge[9] = huge[10] = huge[11] = huge[66] = huge[67] = '\x7F';
  struct Row {
    const char* name;
    std::string bytes;
    int status;
  };
  // The good window runs from 10 to 11 with 2 bytes per line. Setting byte 8 to 0 puts the right
  // edge left of 10, and setting byte 66 to 1 makes a line too short for two pixels.
  const Row rows[] = {
      {"wrong_manufacturer", with(0, 0x0B), kPcxNotPcx},
      {"header_cut_short", good.substr(0, 100), kPcxNotPcx},
      {"unknown_version", with(1, 9), kPcxUnsupported},
      {"two_planes_of_eight_bits", with(65, 2), kPcxUnsupported},
      {"window_reversed", with(8, 0), kPcxBadHeader},
      {"line_shorter_than_the_width", with(66, 1), kPcxBadHeader},
      {"larger_than_the_file", huge, kPcxTooLarge},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int status = 0;
    EXPECT_FALSE(readPcxBytes(testing::bytesOf(row.bytes), status));
    EXPECT_EQ(status, row.status);
  }
  testing::TempDir dir;
  int status = 0;
  // A missing file can be tested only through the loader that takes a path, as readPcxBytes starts
  // from bytes already in memory.
  EXPECT_FALSE(LoadPcxIntoDib(dir.file("NONE.PCX"), status));
  EXPECT_EQ(status, kPcxCannotOpen);
}

}  // namespace
}  // namespace kenmo
