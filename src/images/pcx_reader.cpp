// PCX files. Header of 128 bytes, words little-endian:
//
//   offset  size  meaning
//   0       1     manufacturer, always 0x0A
//   1       1     version: 0, 2, 3 (no palette), 4, 5
//   2       1     encoding: 1 run-length, 0 plain
//   3       1     bits per pixel in each plane: 1, 2, 4, 8
//   4       8     window xmin, ymin, xmax, ymax (inclusive)
//   12      4     horizontal and vertical resolution (unused)
//   16      48    16-colour palette, red green blue
//   65      1     planes
//   66      2     bytes per line of each plane (may exceed the width: padding)
//   68      58    palette type, screen size, filler (unused)
//   128     ...   scan lines: each the planes one after another, bytesPerLine bytes each
//   end-769 1+768 0x0C then a 256-colour palette (8-bit files of version 5)
//
// Run-length coding: a byte with both top bits set gives a count (low six bits) for the next
// byte; any other byte stands for itself. Runs may carry on into the next plane or line.
// Quirks: version 3 files and 16-colour files with an all-black header palette use the standard
// EGA colours; 1-bit files are black and white whatever the header says.
#include "images/pcx_reader.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

#include "images/image_file.h"
#include "platform/byte_reader.h"

namespace kenmo {
namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kRunMaxExpansion = 64;  // 63 bytes from two, with room for padding

constexpr std::array<RgbQuad, 16> kEgaColors{{
    {0, 0, 0, 0},
    {170, 0, 0, 0},
    {0, 170, 0, 0},
    {170, 170, 0, 0},
    {0, 0, 170, 0},
    {170, 0, 170, 0},
    {0, 85, 170, 0},
    {170, 170, 170, 0},
    {85, 85, 85, 0},
    {255, 85, 85, 0},
    {85, 255, 85, 0},
    {255, 255, 85, 0},
    {85, 85, 255, 0},
    {255, 85, 255, 0},
    {85, 255, 255, 0},
    {255, 255, 255, 0},
}};

struct Header {
  int version = 0;
  bool encoded = false;
  int bitsPerPlane = 0;
  int width = 0;
  int height = 0;
  int planes = 0;
  int bytesPerLine = 0;
  std::array<RgbQuad, 16> palette{};
};

int readHeader(ByteReader& in, Header& h) {
  if (in.remaining() < kHeaderSize || in.u8() != 0x0A) return kPcxNotPcx;
  h.version = in.u8();
  int encoding = in.u8();
  h.bitsPerPlane = in.u8();
  int xmin = in.u16le(), ymin = in.u16le(), xmax = in.u16le(), ymax = in.u16le();
  in.skip(4);
  for (auto& c : h.palette) {
    c.red = in.u8();
    c.green = in.u8();
    c.blue = in.u8();
  }
  in.skip(1);
  h.planes = in.u8();
  h.bytesPerLine = in.u16le();
  in.seek(kHeaderSize);
  if (h.version > 5 || h.version == 1 || encoding > 1) return kPcxUnsupported;
  h.encoded = encoding == 1;
  h.width = xmax - xmin + 1;
  h.height = ymax - ymin + 1;
  if (h.width <= 0 || h.height <= 0) return kPcxBadHeader;
  if (static_cast<long>(h.bytesPerLine) * 8 < static_cast<long>(h.width) * h.bitsPerPlane) {
    return kPcxBadHeader;
  }
  return kPcxOk;
}

// The DIB depth of a plane layout, 0 when the layout is not read.
int dibDepth(const Header& h) {
  if (h.bitsPerPlane == 1 && h.planes == 1) return 1;
  if (h.bitsPerPlane == 1 && h.planes >= 2 && h.planes <= 4) return 4;
  if ((h.bitsPerPlane == 2 || h.bitsPerPlane == 4) && h.planes == 1) return 4;
  if (h.bitsPerPlane == 8 && h.planes == 1) return 8;
  if (h.bitsPerPlane == 8 && h.planes == 3) return 24;
  return 0;
}

// Expands the scan lines (run-length coded or plain) one line at a time.
class LineSource {
 public:
  LineSource(ByteReader& in, bool encoded) : in_(in), encoded_(encoded) {}
  // True when no byte is left to give: every further line would be all 0.
  bool exhausted() const { return run_ == 0 && in_.atEnd(); }
  // Fills `line`; bytes beyond the end of the data stay 0.
  void next(std::vector<std::uint8_t>& line) {
    std::fill(line.begin(), line.end(), 0);
    for (std::size_t i = 0; i < line.size();) {
      if (run_ == 0) {
        if (in_.atEnd()) return;
        std::uint8_t b = in_.u8();
        if (encoded_ && (b & 0xC0) == 0xC0) {
          run_ = b & 0x3F;
          if (in_.atEnd()) return;
          value_ = in_.u8();
          continue;
        }
        line[i++] = b;
        continue;
      }
      std::size_t n = std::min<std::size_t>(run_, line.size() - i);
      std::fill_n(line.begin() + static_cast<std::ptrdiff_t>(i), n, value_);
      i += n;
      run_ -= static_cast<int>(n);
    }
  }

 private:
  ByteReader& in_;
  bool encoded_;
  int run_ = 0;
  std::uint8_t value_ = 0;
};

void setIndex4(std::vector<std::uint8_t>& bits, std::size_t row, int x, int v) {
  std::uint8_t& b = bits[row + static_cast<std::size_t>(x / 2)];
  b |= static_cast<std::uint8_t>(x % 2 == 0 ? v << 4 : v);
}

std::vector<RgbQuad> colorTable(const Header& h, int depth, std::span<const std::uint8_t> file) {
  if (depth == 1) return {{0, 0, 0, 0}, {255, 255, 255, 0}};
  if (depth == 4) {
    bool blank = std::all_of(h.palette.begin(), h.palette.end(),
                             [](const RgbQuad& c) { return c == RgbQuad{}; });
    if (h.version == 3 || blank) return {kEgaColors.begin(), kEgaColors.end()};
    return {h.palette.begin(), h.palette.end()};
  }
  std::vector<RgbQuad> table(256);
  if (file.size() >= kHeaderSize + 769 && file[file.size() - 769] == 0x0C) {
    ByteReader p(file.subspan(file.size() - 768));
    for (auto& c : table) {
      c.red = p.u8();
      c.green = p.u8();
      c.blue = p.u8();
    }
  } else {
    for (int i = 0; i < 256; ++i) {
      auto v = static_cast<std::uint8_t>(i);
      table[static_cast<std::size_t>(i)] = {v, v, v, 0};
    }
  }
  return table;
}

int readPcx(std::span<const std::uint8_t> file, Dib& dib) {
  ByteReader in(file);
  Header h;
  if (int status = readHeader(in, h); status != kPcxOk) return status;
  int depth = dibDepth(h);
  if (depth == 0) return kPcxUnsupported;
  std::size_t expansion = h.encoded ? kRunMaxExpansion : 2;
  if (!plausibleDibSize(h.width, h.height, depth, file.size(), expansion)) return kPcxTooLarge;

  dib.width = h.width;
  dib.height = h.height;
  dib.bitCount = static_cast<std::uint16_t>(depth);
  dib.colors = depth == 24 ? std::vector<RgbQuad>{} : colorTable(h, depth, file);
  dib.bits.assign(dib.imageSize(), 0);
  std::size_t stride = dib.rowStride();
  std::size_t planeBytes = static_cast<std::size_t>(h.bytesPerLine);
  std::vector<std::uint8_t> line(planeBytes * static_cast<std::size_t>(h.planes));
  LineSource source(in, h.encoded);
  auto bit = [&](int plane, int x) {
    return (line[static_cast<std::size_t>(plane) * planeBytes + static_cast<std::size_t>(x / 8)] >>
            (7 - x % 8)) &
           1;
  };

  for (int y = 0; y < h.height; ++y) {
    // The rows are already 0; stopping here keeps a short file with long padded lines from
    // clearing a line buffer of up to 256 KB for each of thousands of rows.
    if (source.exhausted()) break;
    source.next(line);
    std::size_t row = static_cast<std::size_t>(h.height - 1 - y) * stride;
    if (depth == 1 || (depth == 8 && h.planes == 1)) {
      std::copy_n(line.begin(), std::min(stride, planeBytes),
                  dib.bits.begin() + static_cast<std::ptrdiff_t>(row));
    } else if (depth == 24) {
      for (int x = 0; x < h.width; ++x) {
        std::size_t at = row + static_cast<std::size_t>(x) * 3;
        for (int plane = 0; plane < 3; ++plane) {  // planes are red, green, blue; DIBs blue first
          dib.bits[at + static_cast<std::size_t>(2 - plane)] =
              line[static_cast<std::size_t>(plane) * planeBytes + static_cast<std::size_t>(x)];
        }
      }
    } else if (h.bitsPerPlane == 1) {
      for (int x = 0; x < h.width; ++x) {
        int v = 0;
        for (int plane = 0; plane < h.planes; ++plane) v |= bit(plane, x) << plane;
        setIndex4(dib.bits, row, x, v);
      }
    } else {
      int perByte = 8 / h.bitsPerPlane;
      int mask = (1 << h.bitsPerPlane) - 1;
      for (int x = 0; x < h.width; ++x) {
        int shift = 8 - h.bitsPerPlane * (x % perByte + 1);
        setIndex4(dib.bits, row, x, (line[static_cast<std::size_t>(x / perByte)] >> shift) & mask);
      }
    }
  }
  return kPcxOk;
}

}  // namespace

std::optional<Dib> readPcxBytes(std::span<const std::uint8_t> file, int& status) {
  Dib dib;
  try {
    status = readPcx(file, dib);
  } catch (const std::bad_alloc&) {
    status = kPcxTooLarge;
  }
  if (status != kPcxOk) return std::nullopt;
  return dib;
}

std::optional<Dib> LoadPcxIntoDib(const std::string& path, int& status) {
  std::vector<std::uint8_t> file;
  if (!readImageFile(path, file)) {
    status = kPcxCannotOpen;
    return std::nullopt;
  }
  return readPcxBytes(file, status);
}

}  // namespace kenmo
