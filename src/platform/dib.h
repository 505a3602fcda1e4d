// The packed device-independent bitmap passed between the image decoders, colour reduction, the
// background loader and the drawing layer: an information header, a colour table and bottom-up
// rows, each padded to a multiple of 4 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kenmo {

struct RgbQuad {
  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;
  std::uint8_t reserved = 0;
  friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};

struct Dib {
  std::int32_t width = 0;
  std::int32_t height = 0;     // rows are stored bottom-up
  std::uint16_t bitCount = 0;  // 1, 4, 8, 16, 24 or 32
  // 0 for plain rows; kDibRle8 / kDibRle4 while `bits` still holds a BMP run-length stream
  // (only the BMP reader produces these; ExpandDib turns them into plain rows).
  std::uint32_t compression = 0;
  std::int32_t xPelsPerMeter = 0;
  std::int32_t yPelsPerMeter = 0;
  std::vector<RgbQuad> colors;     // colour table (empty for 16, 24 and 32 bits)
  std::vector<std::uint8_t> bits;  // height rows of rowStride() bytes, bottom row first

  // Bytes per row, padded to a multiple of 4.
  static std::size_t rowStride(std::int32_t width, std::uint16_t bitCount) {
    return ((static_cast<std::size_t>(width) * bitCount + 31) / 32) * 4;
  }
  std::size_t rowStride() const { return rowStride(width, bitCount); }

  // Bytes of the row area of an uncompressed DIB of this size.
  std::size_t imageSize() const { return rowStride() * static_cast<std::size_t>(height); }
  // True when the fields agree with each other: a known depth, positive sizes, the row area
  // filled, and a colour table of at most 2^bitCount entries for 1, 4 and 8 bits.
  bool isConsistent() const;
  // The colour of pixel x of row `row` (rows counted bottom-up, as stored), through the colour
  // table for 1, 4 and 8 bits (indices past the table wrap); for consistent DIBs only.
  RgbQuad colorAt(std::size_t x, std::size_t row) const;
};

inline constexpr std::uint32_t kDibRle8 = 1;
inline constexpr std::uint32_t kDibRle4 = 2;

// One entry of a logical palette.
struct PaletteEntry {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t flags = 0;
  friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

using LogicalPalette = std::vector<PaletteEntry>;

}  // namespace kenmo
