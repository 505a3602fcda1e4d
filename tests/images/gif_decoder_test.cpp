/*
 * Checks the GIF decoder on files built in memory, whose pixel indices are known beforehand. Most
 * tests fill a GifImage, let testing::gifFile encode it, decode the bytes and compare the indices
 * with expectPixels. Broken LZW data takes another path: damagedLzw makes the codes, gifWithData
 * wraps them in a file, and referenceLzw works out independently which pixels must appear. A
 * returned Dib and the error code are separate results, since error 0 also accompanies some
 * refusals. The random generators have fixed seeds, so each run sees the same data.
 */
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

// Pixels run row by row from the top, the order expectPixels reads. The modulo keeps every index
// inside the colour table, and i / width shifts each row by one more. With width 13 and 16
// colours, row 0 starts 0, 7, 14, 5 and row 1 starts at (13 * 7 + 1) % 16 = 12.
GifImage patterned(int width, int height, int colors) {
  GifImage image{width, height, {}, {}, false, 0};
  for (int i = 0; i < width * height; ++i) {
    image.pixels.push_back(static_cast<std::uint8_t>((i * 7 + i / width) % colors));
  }
  return image;
}

// Walks the size of the image, not of the Dib, so a wrong Dib size is not reported as such.
// ASSERT_EQ returns from this helper alone: the first wrong pixel ends the comparison, but the
// calling test goes on.
void expectPixels(const Dib& dib, const GifImage& image) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      ASSERT_EQ(pixelIndex(dib, x, y), image.pixels[y * image.width + x]) << x << "," << y;
    }
  }
}

// The result has a depth of 1, 4 or 8 bits and a full table for that depth, so counts in between
// are rounded up: 4 and 8 colours both become 16 entries at 4 bits.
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

// Rows are padded to a multiple of 4 bytes. 13 pixels take 13 bytes at 8 bits, 7 at 4 bits and 2
// at 1 bit, which gives strides of 16, 8 and 4.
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

// The low two bits of each component are cleared: 255 becomes 252, 130 becomes 128, 7 becomes 4
// and 1 becomes 0. RgbQuad lists blue first, so {1, 130, 7} is expected as {4, 128, 0, 0}.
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

// Interlaced files store every eighth row from 0, then every eighth from 4, every fourth from 2
// and every second from 1. Height 3 leaves the second pass empty and is stored as rows 0, 2, 1;
// height 17 gives the first pass a third row, 16.
TEST(GifDecoder, InterlacedRowsGoToTheirPlaces) {
  for (int height : {3, 10, 17}) {
    GifImage image = patterned(6, height, 16);
    // Marks each row with its own number, so that a row put in the wrong place shows up in the
    // first column.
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
  // With indices 0 to 3, 3 - p never equals p, so the second image differs from the first in every
  // pixel.
  for (auto& p : second.pixels) p = static_cast<std::uint8_t>(3 - p);
  int error = 0;
  auto dib = decode(testing::gifFile({"GIF87a", rampTable(4), false, {first, second}}), error);
  ASSERT_TRUE(dib);
  expectPixels(*dib, first);
}

TEST(GifDecoder, LocalColourTableIsUsedForItsImage) {
  GifImage image = patterned(5, 3, 4);
  image.localTable = {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {40, 40, 40}};
  // With a 256-colour global table the depth would be 8 if that table were used; the expected 4
  // bits come from the four local colours. The empty list checks that a local table is enough by
  // itself.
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

// The modulus is the widened count of 16, not the 4 colours in the file: 5 stays 5, and 17 becomes
// 1.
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
  // 13 bytes of signature and screen descriptor, 16 colours of 3 bytes, and 10 bytes of image
  // descriptor with its separator.
  std::string header = file.substr(0, 13 + 48 + 10);  // header, table, descriptor
  // The short tails are a code size, one sub-block of a single byte, the end of the blocks and the
  // trailer. Code sizes 10 and 1 lie just outside the 2 to 9 used with the damaged codes further
  // down. Damage after the descriptor still gives a Dib of full size and error 0.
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

// The decoding steps written out plainly: one code at a time, each string through a stack of
// 4096 bytes (a longer chain is cut where the stack is full), all pixels kept.
std::vector<int> referenceLzw(int size, const std::vector<std::uint8_t>& data) {
  // For size 2 the pixel codes are 0 to 3, clear is 4, ending is 5 and the first table entry is 6.
  const int clear = 1 << size, ending = clear + 1, newcodes = clear + 2;
  std::vector<int> prefix(4096, 0), suffix(4096, 0), out;
  // slot is the next free entry and topSlot the first code too large for the current width. oc is
  // the previous code and fc the first pixel of its string; a new entry is built from oc.
  int currSize = size + 1, topSlot = 1 << currSize, slot = newcodes, oc = 0, fc = 0;
  std::size_t pos = 0;
  std::uint32_t bits = 0;
  int held = 0;
  // Codes are packed from the low bit up. With 3-bit codes, the byte 0x8C gives 4, then 1, and
  // leaves two bits to be joined with the next byte. Leftover bits too few for a code are dropped
  // and -1 is returned.
  auto next = [&]() {
    while (held < currSize) {
      if (pos == data.size()) return -1;
      bits |= static_cast<std::uint32_t>(data[pos++]) << held;
      held += 8;
    }
    int code = static_cast<int>(bits & ((1u << currSize) - 1));
    bits >>= currSize;
    held -= currSize;
    return code;
  };
  for (;;) {
    int c = next();
    if (c < 0 || c == ending) return out;
    if (c == clear) {
      // The width must be reset before the next code is read, as that code is already written at
      // the starting width. It has no predecessor, so it goes straight out and adds no entry; one
      // that is not a pixel value counts as 0.
      currSize = size + 1;
      slot = newcodes;
      topSlot = 1 << currSize;
      do c = next();
      while (c == clear);
      if (c < 0 || c == ending) return out;
      if (c >= slot) c = 0;
      oc = fc = c;
      out.push_back(c & 0xFF);
      continue;
    }
    std::vector<int> stack;
    int code = c;
    // A code not yet in the table stands for the previous string plus that string's first pixel.
    // fc is pushed first because the stack is emptied backwards. For size 2, code 1 followed by 6
    // right after a clear gives 1, then 1, 1.
    if (code >= slot) {
      code = oc;
      stack.push_back(fc);
    }
    // The stack limit is also what ends a circular chain. A code past the table is kept in oc
    // unchanged, so if 7 arrives while slot is 6, the following entry 7 gets itself as its prefix.
    while (code >= newcodes && stack.size() < 4096) {
      stack.push_back(suffix[code]);
      code = prefix[code];
    }
    if (stack.size() < 4096) stack.push_back(code);
    // This has to follow the walk, when code holds the first pixel of the string. Once all 4096
    // entries are taken, oc and fc stay as they are too, which affects later codes past the table.
    if (slot < topSlot) {
      suffix[slot] = code & 0xFF;
      fc = code;
      prefix[slot++] = oc;
      oc = c;
    }
    if (slot >= topSlot && currSize < 12) {
      topSlot <<= 1;
      ++currSize;
    }
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) out.push_back(*it & 0xFF);
  }
}

// Codes that follow the decoder's own code widths, mostly known strings, with clear codes, end
// codes and codes past the table mixed in as damage.
std::vector<std::uint8_t> damagedLzw(int size, std::mt19937& random) {
  const int clear = 1 << size, newcodes = clear + 2;
  int currSize = size + 1, topSlot = 1 << currSize, slot = newcodes;
  std::vector<std::uint8_t> out;
  std::uint32_t acc = 0;
  int held = 0;
  auto put = [&](int code) {
    acc |= static_cast<std::uint32_t>(code) << held;
    for (held += currSize; held >= 8; held -= 8, acc >>= 8)
      out.push_back(static_cast<std::uint8_t>(acc));
  };
  put(clear);
  for (int i = 0; i < 900; ++i) {
    // Of 100 rolls, 3 give a clear code, 7 a code past the table and 90 a code below slot. In the
    // last group clear and end codes are replaced by 0, so that they do not cut the stream short
    // too often.
    int roll = static_cast<int>(random() % 100);
    int c;
    if (roll < 3) {
      c = clear;
    } else if (roll < 10) {
      c = slot + static_cast<int>(random() % 64);  // past the table
    } else {
      c = static_cast<int>(random() % static_cast<unsigned>(slot));
      if (c == clear || c == clear + 1) c = 0;
    }
    // Masking can turn a code past the table into a clear or end code: at size 2 with slot 6 and 3
    // bits, 12 becomes 4, the clear code. The checks below therefore look at the masked value.
    c &= (1 << currSize) - 1;
    put(c);
    if (c == clear) {
      currSize = size + 1;
      topSlot = 1 << currSize;
      slot = newcodes;
      continue;
    }
    if (c == clear + 1) break;
    if (slot < topSlot) ++slot;
    if (slot >= topSlot && currSize < 12) {
      topSlot <<= 1;
      ++currSize;
    }
  }
  if (held > 0) out.push_back(static_cast<std::uint8_t>(acc));
  return out;
}

// Starts from a file without images and appends an image block by hand, so that the data need not
// be a valid encoding of any pixels.
std::string gifWithData(int width, int height, int colors, int codeSize,
                        const std::vector<std::uint8_t>& data) {
  std::string file = testing::gifFile({"GIF87a", rampTable(colors), false, {}});
  file.pop_back();  // the trailer
  file += ',';
  for (int v : {0, 0, width, height}) {
    file += static_cast<char>(v & 0xFF);
    file += static_cast<char>(v >> 8);
  }
  file += '\0';
  file += static_cast<char>(codeSize);
  // A sub-block's length is one byte, and length 0 ends the list, so 600 bytes are split into 255,
  // 255 and 90.
  for (std::size_t at = 0; at < data.size(); at += 255) {
    std::size_t n = std::min<std::size_t>(255, data.size() - at);
    file += static_cast<char>(n);
    file.append(data.begin() + static_cast<std::ptrdiff_t>(at),
                data.begin() + static_cast<std::ptrdiff_t>(at + n));
  }
  // The explicit length 2 keeps the leading zero byte, which would otherwise end the literal.
  return file + std::string("\0;", 2);
}

TEST(GifDecoder, DamagedCodesDecodeAsTheStepsSay) {
  std::mt19937 random(11);
  for (int round = 0; round < 400; ++round) {
    int colors = round % 2 ? 256 : 16;  // pixels straight into the rows, or through the line
    // Sizes cycle through 2 to 9. As colours alternate with the same counter, 16 colours meet the
    // even sizes and 256 the odd ones.
    int size = 2 + round % 8;
    int width = 1 + static_cast<int>(random() % 90), height = 1 + static_cast<int>(random() % 40);
    std::vector<std::uint8_t> data = damagedLzw(size, random);
    std::vector<int> expected = referenceLzw(size, data);
    int error = 0;
    auto dib = decode(gifWithData(width, height, colors, size, data), error);
    ASSERT_TRUE(dib);
    // Only whole rows are stored; the unfinished last row stays at colour 0.
    std::size_t stored = expected.size() - expected.size() % static_cast<std::size_t>(width);
    for (int i = 0; i < width * height; ++i) {
      int want = i < static_cast<int>(stored) ? expected[i] % colors : 0;
      ASSERT_EQ(pixelIndex(*dib, i % width, i / width), want)
          << "round " << round << " pixel " << i << " of " << expected.size();
    }
  }
}

// In these rows 3 means a bad or cut signature. Once the six characters are accepted, a file
// without a usable image gives 0, so callers must test the returned optional and not the code
// alone.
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
      {"cut_inside_the_signature", "GIF8", 3},
      {"cut_after_the_signature", "GIF87a\x01", 0},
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
  // The separator, left and top take 5 bytes after the header (13) and table (6); width and height
  // follow as two bytes each.
  file[13 + 6 + 5] = file[13 + 6 + 6] = file[13 + 6 + 7] = file[13 + 6 + 8] = '\xFF';
  int error = -1;
  EXPECT_FALSE(decode(file, error));
  EXPECT_EQ(error, 0);
}

}  // namespace
}  // namespace kenmo
