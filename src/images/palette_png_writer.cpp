/*
 * Turns a palettised DIB into the bytes of a palette PNG held in memory. The pixels are first
 * scanned for their highest index, since that one number fixes both the PLTE length and the bit
 * depth. Rows then go to libpng from the top down, through one scratch row when the depth differs
 * from the DIB's. libpng errors return by longjmp to the setjmp in encode, so the buffers and the
 * sink are built before that call and outlive the jump.
 */
#include "images/palette_png_writer.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <new>

namespace kenmo {
namespace {

// zlib's default level without row filters, as palette images are usually written: filters
// predict smooth sample values, which indices are not, and choosing one per row costs time.
constexpr int kCompressionLevel = 6;
// IDAT chunks of this many bytes rather than libpng's 8 KiB.
constexpr std::size_t kCompressionBuffer = std::size_t{1} << 17;

const std::uint8_t* rowFromTop(const Dib& dib, std::size_t y) {
  // Rows are stored bottom up: with height 3, y = 0 gives stored row 2. y must stay below height,
  // or the unsigned subtraction wraps.
  return dib.bits.data() + (static_cast<std::size_t>(dib.height) - 1 - y) * dib.rowStride();
}

unsigned indexAt(const std::uint8_t* row, std::size_t x, int bits) {
  switch (bits) {
    case 8:
      return row[x];
    case 4:
      return x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 15u;
    default:
      return (row[x / 8] >> (7 - x % 8)) & 1u;
  }
}

unsigned highestIndex(const Dib& dib) {
  const auto width = static_cast<std::size_t>(dib.width);
  // The largest index the depth can hold, 15 for 4 bits; once a row reaches it, no later row can
  // raise the result.
  const unsigned most = (1u << dib.bitCount) - 1;
  unsigned highest = 0;
  for (std::size_t y = 0; y < static_cast<std::size_t>(dib.height) && highest < most; ++y) {
    const std::uint8_t* row = rowFromTop(dib, y);
    if (dib.bitCount == 8) {
      // Stops at width, so padding bytes at the row's end cannot raise the index.
      highest = std::max<unsigned>(highest, *std::max_element(row, row + width));
    } else {
      for (std::size_t x = 0; x < width; ++x)
        highest = std::max(highest, indexAt(row, x, dib.bitCount));
    }
  }
  return highest;
}

// Palette PNGs allow only these four depths, so a highest index of 5, which needs 3 bits, gets 4.
int depthFor(unsigned highest) {
  if (highest < 2) return 1;
  if (highest < 4) return 2;
  if (highest < 16) return 4;
  return 8;
}

// One DIB row at a smaller depth, PNG packing (first pixel in the high bits) as DIBs have.
void repackRow(const std::uint8_t* row, const Dib& dib, int depth, std::vector<std::uint8_t>& out) {
  // Pixels are ORed in below, so bits of the previous row must be cleared first.
  std::fill(out.begin(), out.end(), std::uint8_t{0});
  const auto perByte = static_cast<std::size_t>(8 / depth);
  for (std::size_t x = 0; x < static_cast<std::size_t>(dib.width); ++x) {
    // At depth 2, pixel 5 is the second of byte 1, so it shifts by 8 - 2 * 2 = 4.
    const auto shift = static_cast<unsigned>(8 - depth * static_cast<int>(x % perByte + 1));
    out[x / perByte] |= static_cast<std::uint8_t>(indexAt(row, x, dib.bitCount) << shift);
  }
}

struct Sink {
  std::vector<std::uint8_t> bytes;
};

[[noreturn]] void onError(png_structp png, png_const_charp) {
  std::longjmp(png_jmpbuf(png), 1);
}
void onWarning(png_structp, png_const_charp) {}
void flushNothing(png_structp) {}

// No exception may cross libpng's frames: running out of memory here becomes its error.
void appendToSink(png_structp png, png_bytep data, png_size_t count) {
  bool grown = true;
  try {
    auto& bytes = static_cast<Sink*>(png_get_io_ptr(png))->bytes;
    bytes.insert(bytes.end(), data, data + count);
  } catch (const std::bad_alloc&) {
    grown = false;
  }
  // Raised after the handler has ended, so the longjmp does not jump out of a catch block.
  if (!grown) png_error(png, "out of memory");
}

// Everything that libpng may leave by longjmp lives in the caller: only plain values here.
bool encode(png_structp png, png_infop info, const Dib& dib, const std::vector<png_color>& palette,
            int depth, std::vector<std::uint8_t>& scratch, Sink& sink) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &sink, appendToSink, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(dib.width), static_cast<png_uint_32>(dib.height),
               depth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, kCompressionLevel);
  png_set_compression_buffer_size(png, kCompressionBuffer);
  png_write_info(png, info);
  for (std::size_t y = 0; y < static_cast<std::size_t>(dib.height); ++y) {
    const std::uint8_t* row = rowFromTop(dib, y);
    // The depth is never above bitCount, so repacking only narrows indices.
    if (depth != dib.bitCount) {
      repackRow(row, dib, depth, scratch);
      row = scratch.data();
    }
    png_write_row(png, row);
  }
  png_write_end(png, info);
  return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> encodePalettePng(const Dib& dib) {
  if (!dib.isConsistent() || dib.bitCount > 8) return std::nullopt;
  try {
    const unsigned highest = highestIndex(dib);
    std::vector<png_color> palette(highest + 1);
    for (std::size_t i = 0; i < palette.size(); ++i) {
      // With 16 colours, entry 20 repeats colour 4.
      const RgbQuad& c = dib.colors[i % dib.colors.size()];
      palette[i] = {c.red, c.green, c.blue};
    }
    const int depth = depthFor(highest);
    std::vector<std::uint8_t> scratch(
        (static_cast<std::size_t>(dib.width) * static_cast<std::size_t>(depth) + 7) / 8);
    Sink sink;
    sink.bytes.reserve(dib.bits.size() / 2);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    bool ok = info && encode(png, info, dib, palette, depth, scratch, sink);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!ok) return std::nullopt;
    return std::move(sink.bytes);
  } catch (const std::bad_alloc&) {
    // Only allocations made before the libpng structs exist can throw to here, so none of those
    // structs leaks.
    return std::nullopt;
  }
}

}  // namespace kenmo
