// Bitmap files. All fields little-endian.
//
// File header (optional: a bare DIB starts with the information header):
//   0   2  "BM"
//   2   4  file size (unused)
//   6   4  reserved
//   10  4  offset of the pixel rows from the start of the file
// Information header, by its first field (its size):
//   12       OS/2 1.x: width u16, height u16, planes u16, bit count u16; colour entries of
//            3 bytes (blue, green, red)
//   16..64   OS/2 2.x: as Windows below, cut at the given size (missing fields are 0);
//            compression 3 is Huffman and 4 RLE24 there, neither is read
//   40..124  Windows: width i32, height i32 (negative: rows top-down), planes u16, bit count
//            u16, compression u32 (0 plain, 1 RLE8, 2 RLE4, 3 bit fields), image size u32,
//            x and y pixels per metre i32, colours used u32, colours important u32; from 52
//            bytes on the red, green, blue (and alpha) masks follow inside the header
//   Windows 40 with compression 3: three u32 masks follow the header
// Colour table: colours used (or 2^bit count when 0) entries of 4 bytes (blue, green, red, 0)
// for 1, 4 and 8 bits; true-colour files may carry one too, which is skipped.
// Rows: bottom-up (unless the height is negative), each padded to 4 bytes.
//
// Quirks seen: "colours used" larger than 2^bit count (clamped); an offset of 0 or pointing into
// the colour table (the rows are then taken right after the table); RLE streams shorter than
// the image size field says.
#include "images/bmp_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <new>
#include <vector>

#include "images/dib_transform.h"
#include "images/image_file.h"
#include "platform/byte_reader.h"

namespace kenmo {
namespace {

constexpr std::uint32_t kBitFields = 3;
constexpr std::size_t kFileHeaderSize = 14;
// RLE can leave whole regions to the background, so compressed rows get a generous bound.
constexpr std::size_t kRleMaxExpansion = 4096;

struct InfoHeader {
  std::uint32_t size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint16_t planes = 0;
  std::uint16_t bitCount = 0;
  std::uint32_t compression = 0;
  std::int32_t xPelsPerMeter = 0;
  std::int32_t yPelsPerMeter = 0;
  std::uint32_t colorsUsed = 0;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue
  bool os2 = false;
};

bool isWindowsHeaderSize(std::uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool isOs2HeaderSize(std::uint32_t size) {
  return size == 12 || (size >= 16 && size <= 64 && !isWindowsHeaderSize(size));
}

bool knownHeaderSize(std::uint32_t size) {
  return isWindowsHeaderSize(size) || isOs2HeaderSize(size);
}

// Reads the information header at the reader's offset; false when it is cut short.
bool readInfoHeader(ByteReader& in, InfoHeader& h) {
  h.size = in.u32le();
  if (h.size == 12) {
    h.os2 = true;
    h.width = in.u16le();
    h.height = in.u16le();
    h.planes = in.u16le();
    h.bitCount = in.u16le();
    return in.ok();
  }
  if (in.remaining() < h.size - 4) return false;
  // Fields past the declared size (short OS/2 2.x headers) read as 0.
  std::vector<std::uint8_t> fields(40, 0);
  auto declared = in.bytes(h.size - 4);
  std::copy_n(declared.begin(), std::min<std::size_t>(declared.size(), fields.size()),
              fields.begin());
  ByteReader f(fields);
  h.width = f.i32le();
  h.height = f.i32le();
  h.planes = f.u16le();
  h.bitCount = f.u16le();
  h.compression = f.u32le();
  f.skip(4);
  h.xPelsPerMeter = f.i32le();
  h.yPelsPerMeter = f.i32le();
  h.colorsUsed = f.u32le();
  h.os2 = isOs2HeaderSize(h.size);
  if (h.size >= 52) {
    ByteReader m(declared.subspan(36));
    for (auto& mask : h.masks) mask = m.u32le();
  } else if (h.compression == kBitFields && !h.os2) {
    for (auto& mask : h.masks) mask = in.u32le();
  }
  return in.ok();
}

// One channel of a bit-field pixel scaled to 8 bits.
std::uint8_t extract(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  int shift = std::countr_zero(mask);
  int bits = std::popcount(mask >> shift);
  std::uint32_t v = (pixel & mask) >> shift;
  if (bits >= 8) return static_cast<std::uint8_t>(v >> (bits - 8));
  // Repeat the bits so that the top value becomes 255.
  std::uint32_t out = 0;
  for (int have = 0; have < 8; have += bits) out = (out << bits) | v;
  int total = ((8 + bits - 1) / bits) * bits;
  return static_cast<std::uint8_t>(out >> (total - 8));
}

// Rewrites bit-field rows as 24-bit rows.
void bitFieldsTo24(Dib& dib, const std::array<std::uint32_t, 3>& masks) {
  Dib out;
  out.width = dib.width;
  out.height = dib.height;
  out.bitCount = 24;
  out.xPelsPerMeter = dib.xPelsPerMeter;
  out.yPelsPerMeter = dib.yPelsPerMeter;
  out.bits.assign(out.imageSize(), 0);
  std::size_t inStride = dib.rowStride();
  std::size_t outStride = out.rowStride();
  int bytesPerPixel = dib.bitCount / 8;
  for (std::size_t y = 0; y < static_cast<std::size_t>(dib.height); ++y) {
    ByteReader row(std::span<const std::uint8_t>(dib.bits).subspan(y * inStride, inStride));
    for (std::size_t x = 0; x < static_cast<std::size_t>(dib.width); ++x) {
      std::uint32_t p = bytesPerPixel == 2 ? row.u16le() : row.u32le();
      std::size_t at = y * outStride + x * 3;
      out.bits[at] = extract(p, masks[2]);
      out.bits[at + 1] = extract(p, masks[1]);
      out.bits[at + 2] = extract(p, masks[0]);
    }
  }
  dib = std::move(out);
}

bool plainMasks(std::uint16_t bitCount, const std::array<std::uint32_t, 3>& m) {
  if (bitCount == 16) return m == std::array<std::uint32_t, 3>{0x7C00, 0x03E0, 0x001F};
  return m == std::array<std::uint32_t, 3>{0xFF0000, 0x00FF00, 0x0000FF};
}

int readDib(std::span<const std::uint8_t> file, Dib& dib) {
  ByteReader in(file);
  std::size_t base = 0;
  std::uint32_t offBits = 0;
  if (file.size() >= 2 && file[0] == 'B' && file[1] == 'M') {
    in.skip(10);
    offBits = in.u32le();
    base = kFileHeaderSize;
  }
  if (!in.ok()) return kBmpCorrupt;
  ByteReader peek(file.subspan(std::min(base, file.size())));
  if (!knownHeaderSize(peek.u32le())) return base ? kBmpUnsupported : kBmpNotBitmap;

  InfoHeader h;
  if (!readInfoHeader(in, h)) return kBmpCorrupt;
  bool tableBits = h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8;
  bool trueBits = h.bitCount == 16 || h.bitCount == 24 || h.bitCount == 32;
  if (h.planes != 1 || (!tableBits && !trueBits)) return kBmpUnsupported;
  bool rle = !h.os2 && (h.compression == kDibRle8 || h.compression == kDibRle4);
  bool fields = !h.os2 && h.compression == kBitFields;
  if (h.compression != 0 && !rle && !(fields && (h.bitCount == 16 || h.bitCount == 32))) {
    return kBmpUnsupported;
  }
  bool topDown = h.height < 0;
  if (topDown && rle) return kBmpCorrupt;  // RLE rows are always bottom-up
  std::int64_t height = topDown ? -static_cast<std::int64_t>(h.height) : h.height;
  if (h.width <= 0 || height <= 0) return kBmpCorrupt;

  dib.width = h.width;
  dib.height = static_cast<std::int32_t>(std::min<std::int64_t>(height, INT32_MAX));
  dib.bitCount = h.bitCount;
  dib.xPelsPerMeter = h.xPelsPerMeter;
  dib.yPelsPerMeter = h.yPelsPerMeter;

  std::size_t entries = h.colorsUsed;
  if (tableBits) {
    std::size_t most = std::size_t{1} << h.bitCount;
    if (entries == 0 || entries > most) entries = most;
  }
  std::size_t entrySize = h.size == 12 ? 3 : 4;
  std::size_t tableBytes = 0;
  if (!checkedMultiply(entries, entrySize, tableBytes) || tableBytes > in.remaining()) {
    if (tableBits) return kBmpCorrupt;
    tableBytes = 0;  // an optional table on a true-colour file that the file does not hold
  }
  auto table = in.bytes(tableBytes);
  if (tableBits) {
    ByteReader t(table);
    dib.colors.resize(entries);
    for (auto& c : dib.colors) {
      c.blue = t.u8();
      c.green = t.u8();
      c.red = t.u8();
      if (entrySize == 4) t.u8();
    }
  }

  std::size_t rows = in.offset();
  if (offBits >= rows && offBits < file.size()) rows = offBits;
  auto data = file.subspan(std::min(rows, file.size()));
  std::size_t expansion = rle ? kRleMaxExpansion : 1;
  if (!plausibleDibSize(dib.width, dib.height, dib.bitCount, data.size(), expansion)) {
    return data.empty() ? kBmpCorrupt : kBmpTooLarge;
  }
  if (rle) {
    dib.compression = h.compression;
    dib.bits.assign(data.begin(), data.end());
    return kBmpOk;
  }
  if (data.size() < dib.imageSize()) return kBmpCorrupt;
  dib.bits.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(dib.imageSize()));
  if (topDown) FlipDibVertically(dib);
  if (fields && !plainMasks(h.bitCount, h.masks)) bitFieldsTo24(dib, h.masks);
  return kBmpOk;
}

}  // namespace

std::optional<Dib> readBmpBytes(std::span<const std::uint8_t> file, int& error) {
  Dib dib;
  try {
    error = readDib(file, dib);
  } catch (const std::bad_alloc&) {
    error = kBmpTooLarge;
  }
  if (error != kBmpOk) return std::nullopt;
  return dib;
}

std::optional<Dib> LoadBmpIntoDib(const std::string& path, int& error) {
  std::vector<std::uint8_t> file;
  if (!readImageFile(path, file)) {
    error = kBmpCannotOpen;
    return std::nullopt;
  }
  return readBmpBytes(file, error);
}

}  // namespace kenmo
