// Small image files made in the tests: a GIF writer with a real LZW encoder, a BMP writer, and
// pixel access to decoded DIBs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dib.h"

namespace kenmo::testing {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

struct GifImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row-major, top row first
  std::vector<Rgb> localTable;       // written after the descriptor when not empty
  bool interlaced = false;
  int codeSize = 0;  // 0: from the table size (at least 2)
};

struct GifSpec {
  std::string signature = "GIF87a";
  std::vector<Rgb> globalTable;  // none when empty; sizes other than a power of two are padded
  bool extensionFirst = false;   // a graphic-control and a comment extension before the image
  std::vector<GifImage> images;
};

// The LZW data (code-size byte excluded, sub-blocks not made) of `pixels`.
std::vector<std::uint8_t> lzwEncode(const std::vector<std::uint8_t>& pixels, int codeSize);
// The whole GIF file.
std::string gifFile(const GifSpec& spec);
// A table of `n` distinct colours.
std::vector<Rgb> rampTable(int n);

struct BmpSpec {
  int width = 0;
  int height = 0;  // negative: written top-down
  int bitCount = 8;
  std::uint32_t compression = 0;
  std::vector<kenmo::RgbQuad> colors;
  std::vector<std::uint8_t> bits;  // rows as stored in the file (or the RLE stream)
  int headerSize = 40;             // 12: OS/2 core header with 3-byte colour entries
  bool fileHeader = true;
  std::vector<std::uint32_t> masks;  // bit fields written after a 40-byte header
};
std::string bmpFile(const BmpSpec& spec);
BmpSpec bmpSpec(int width, int height, int bitCount, std::vector<kenmo::RgbQuad> colors,
                std::vector<std::uint8_t> bits, std::uint32_t compression = 0);

// Rows of a DIB, bottom-up and padded, from values given top row first: colour indices for 1,
// 4 and 8 bits, the 16-bit word for 16, 0xRRGGBB for 24 and 32 (stored blue first).
std::vector<std::uint8_t> packRows(int width, int height, int bitCount,
                                   const std::vector<std::uint32_t>& values);
// `count` colours, index i = (i*40, 255 - i*20, i*9) (wrapping).
std::vector<kenmo::RgbQuad> quadTable(int count);

// The colour index of pixel (x, y), y counted from the top, of a 1-, 4- or 8-bit DIB.
int pixelIndex(const kenmo::Dib& dib, int x, int y);
// The colour of pixel (x, y) of any DIB, through the colour table when it has one.
kenmo::RgbQuad pixelColor(const kenmo::Dib& dib, int x, int y);

std::vector<std::uint8_t> bytesOf(const std::string& s);

}  // namespace kenmo::testing
