// Targa files. Header of 18 bytes, words little-endian:
//
//   offset  size  meaning
//   0       1     length of the identification field that follows the header
//   1       1     colour map type: 0 none, 1 present
//   2       1     image type: 1 mapped, 2 true colour, 3 grey; 9, 10, 11 the same run-length coded
//   3       2     first colour map index
//   5       2     colour map length
//   7       1     colour map entry size: 15, 16, 24, 32
//   8       4     x and y origin (unused)
//   12      2     width
//   14      2     height
//   16      1     bits per pixel: 8, 15, 16, 24, 32 (grey: 8, or 16 as grey then alpha)
//   17      1     descriptor: bits 0-3 alpha bits, 0x10 right to left, 0x20 top row first
//   18      ...   identification field, colour map, pixel data
//
// Pixels are little-endian: 15/16 bits as x-RRRRR-GGGGG-BBBBB (the DIB 5-5-5 layout), 24 and 32
// as blue, green, red (alpha). Run-length packets: a header byte, count = low seven bits + 1;
// with bit 7 one pixel repeated, else count literal pixels. Packets may run on into the next row.
// 5-bit components widen to 8 bits by repeating their top bits, (v << 3) | (v >> 2), so that
// 31 becomes 255. Quirks: a true-colour file may still carry a colour map, which is skipped;
// scanners and paint programs write grey with alpha as 16-bit grey images (grey byte first).
#include "images/tga_reader.h"

#include <algorithm>
#include <new>
#include <vector>

#include "images/image_file.h"
#include "platform/byte_reader.h"

namespace kenmo {
namespace {

constexpr std::size_t kHeaderSize = 18;
constexpr std::size_t kRunMaxExpansion = 128 * 4;

struct Header {
  int idLength = 0;
  int mapType = 0;
  int imageType = 0;
  int mapFirst = 0;
  int mapLength = 0;
  int mapEntryBits = 0;
  int width = 0;
  int height = 0;
  int depth = 0;
  int descriptor = 0;
};

RgbQuad colorOf(std::span<const std::uint8_t> px) {
  if (px.size() == 2) {
    unsigned v = px[0] | (px[1] << 8);
    auto five = [](unsigned c) { return static_cast<std::uint8_t>((c << 3) | (c >> 2)); };
    return {five(v & 31), five((v >> 5) & 31), five((v >> 10) & 31), 0};
  }
  return {px[0], px[1], px[2], 0};
}

// Copies the pixels, expanding run-length packets, into a file-order buffer of `total` bytes.
void readPixels(ByteReader& in, bool encoded, std::size_t pixelBytes,
                std::vector<std::uint8_t>& out) {
  if (!encoded) {
    auto data = in.bytes(std::min(out.size(), in.remaining()));
    std::copy(data.begin(), data.end(), out.begin());
    return;
  }
  std::size_t at = 0;
  while (at < out.size() && !in.atEnd()) {
    std::uint8_t packet = in.u8();
    std::size_t count = (packet & 0x7F) + 1u;
    if (packet & 0x80) {
      auto px = in.bytes(pixelBytes);
      if (px.empty()) return;
      for (std::size_t i = 0; i < count && at < out.size(); ++i, at += pixelBytes) {
        std::copy(px.begin(), px.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
      }
    } else {
      std::size_t bytes = std::min({count * pixelBytes, out.size() - at, in.remaining()});
      auto data = in.bytes(bytes);
      std::copy(data.begin(), data.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
      at += bytes;
    }
  }
}

// Keeps the first byte of each `stride`-byte pixel: the grey of grey-with-alpha pixels. The DIB
// has no alpha, and the other depths drop theirs when they are shown.
void dropAlpha(std::vector<std::uint8_t>& pixels, std::size_t stride) {
  std::size_t n = pixels.size() / stride;
  for (std::size_t i = 0; i < n; ++i) pixels[i] = pixels[i * stride];
  pixels.resize(n);
}

int readTga(std::span<const std::uint8_t> file, Dib& dib) {
  ByteReader in(file);
  Header h;
  h.idLength = in.u8();
  h.mapType = in.u8();
  h.imageType = in.u8();
  h.mapFirst = in.u16le();
  h.mapLength = in.u16le();
  h.mapEntryBits = in.u8();
  in.skip(4);
  h.width = in.u16le();
  h.height = in.u16le();
  h.depth = in.u8();
  h.descriptor = in.u8();
  if (!in.ok()) return kTgaCutShort;

  int base = h.imageType & ~8;
  bool encoded = (h.imageType & 8) != 0;
  if (h.imageType > 11 || base < 1 || base > 3 || h.mapType > 1) return kTgaUnsupported;
  bool mapped = base == 1;
  if (mapped && (h.mapType != 1 || h.depth != 8)) return kTgaUnsupported;
  if (base == 3 && h.depth != 8 && h.depth != 16) return kTgaUnsupported;
  if (base == 2 && h.depth != 15 && h.depth != 16 && h.depth != 24 && h.depth != 32) {
    return kTgaUnsupported;
  }
  if (h.width == 0 || h.height == 0) return kTgaBadSize;

  in.skip(static_cast<std::size_t>(h.idLength));
  std::size_t entryBytes = (static_cast<std::size_t>(h.mapEntryBits) + 7) / 8;
  if (h.mapType == 1 && entryBytes != 2 && entryBytes != 3 && entryBytes != 4) {
    return kTgaUnsupported;
  }
  auto map = in.bytes(h.mapType == 1 ? entryBytes * static_cast<std::size_t>(h.mapLength) : 0);
  if (!in.ok()) return kTgaCutShort;

  int bitCount = (base == 2) ? (h.depth == 15 ? 16 : h.depth) : 8;
  std::size_t expansion = encoded ? kRunMaxExpansion : 2;
  // The file-order pixel buffer is as large as the DIB, or twice it for grey with alpha.
  const int bufferBits = base == 3 ? h.depth : bitCount;
  if (!plausibleDibSize(h.width, h.height, bufferBits, file.size(), expansion)) {
    return kTgaTooLarge;
  }

  dib.width = h.width;
  dib.height = h.height;
  dib.bitCount = static_cast<std::uint16_t>(bitCount);
  if (mapped) {
    dib.colors.resize(256);
    for (int i = 0; i < h.mapLength; ++i) {
      int index = h.mapFirst + i;
      if (index >= 256) break;
      dib.colors[static_cast<std::size_t>(index)] = colorOf(map.subspan(
          static_cast<std::size_t>(i) * entryBytes, std::min<std::size_t>(entryBytes, 3)));
    }
  } else if (base == 3) {
    dib.colors.resize(256);
    for (int i = 0; i < 256; ++i) {
      auto v = static_cast<std::uint8_t>(i);
      dib.colors[static_cast<std::size_t>(i)] = {v, v, v, 0};
    }
  }

  std::size_t filePixelBytes = (static_cast<std::size_t>(h.depth) + 7) / 8;
  std::size_t pixelBytes = static_cast<std::size_t>(bitCount) / 8;
  std::size_t rowBytes = pixelBytes * static_cast<std::size_t>(h.width);
  std::vector<std::uint8_t> pixels(
      filePixelBytes * static_cast<std::size_t>(h.width) * static_cast<std::size_t>(h.height), 0);
  readPixels(in, encoded, filePixelBytes, pixels);
  if (filePixelBytes != pixelBytes) dropAlpha(pixels, filePixelBytes);

  std::size_t stride = dib.rowStride();
  dib.bits.assign(dib.imageSize(), 0);
  bool mirrored = (h.descriptor & 0x10) != 0;
  for (std::size_t y = 0; y < static_cast<std::size_t>(h.height); ++y) {
    auto src = pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes);
    auto dst = dib.bits.begin() + static_cast<std::ptrdiff_t>(y * stride);
    if (!mirrored) {
      std::copy_n(src, rowBytes, dst);
      continue;
    }
    for (std::size_t x = 0; x < static_cast<std::size_t>(h.width); ++x) {
      std::copy_n(src + static_cast<std::ptrdiff_t>(x * pixelBytes), pixelBytes,
                  dst + static_cast<std::ptrdiff_t>(rowBytes - (x + 1) * pixelBytes));
    }
  }
  return kTgaOk;
}

}  // namespace

bool tgaTopOrigin(std::span<const std::uint8_t> file) {
  return file.size() >= kHeaderSize && (file[17] & 0x20) != 0;
}

std::optional<Dib> readTgaBytes(std::span<const std::uint8_t> file, int& error) {
  Dib dib;
  try {
    error = readTga(file, dib);
  } catch (const std::bad_alloc&) {
    error = kTgaTooLarge;
  }
  if (error != kTgaOk) return std::nullopt;
  return dib;
}

std::optional<Dib> LoadTgaIntoDib(const std::string& path, int& error) {
  std::vector<std::uint8_t> file;
  if (!readImageFile(path, file)) {
    error = kTgaCannotOpen;
    return std::nullopt;
  }
  return readTgaBytes(file, error);
}

}  // namespace kenmo
