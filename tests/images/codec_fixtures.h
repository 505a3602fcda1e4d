// PNG and JPEG files made in the tests with the libraries' own encoders, and the pixels the
// libraries' own decoders give for them, to compare the image filter's DIBs against.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dib.h"

namespace kenmo::testing {

struct PngSpec {
  int width = 7;
  int height = 5;
  int colorType = 2;  // PNG_COLOR_TYPE_*
  int bitDepth = 8;
  bool interlaced = false;
  int paletteSize = 0;   // palette images: entries made
  int transparent = 0;   // palette images: tRNS entries made (alpha falling from 255)
};

// A PNG whose samples follow a pattern that uses every bit of the depth.
std::vector<std::uint8_t> pngFile(const PngSpec& spec);

struct JpegSpec {
  int width = 19;
  int height = 13;
  int components = 3;  // 1 grey, 3 colour, 4 CMYK
  bool progressive = false;
};

std::vector<std::uint8_t> jpegFile(const JpegSpec& spec);

// A lossless WebP of a pattern, with alpha when `alpha`; `bgr` receives the pixels it holds
// laid over white (top-down blue, green, red).
std::vector<std::uint8_t> webpFile(int width, int height, bool alpha, std::vector<std::uint8_t>& bgr);

// Top-down rows of blue, green, red as the library decodes the file (PNG: expanded, 16-bit
// samples scaled to 8, alpha laid over white; JPEG: to RGB).
std::vector<std::uint8_t> libraryPngPixels(const std::vector<std::uint8_t>& file, int& width, int& height);
std::vector<std::uint8_t> libraryJpegPixels(const std::vector<std::uint8_t>& file, int& width, int& height);

// The DIB's pixels in the same form, read through its colour table.
std::vector<std::uint8_t> dibPixels(const Dib& dib);

}  // namespace kenmo::testing
