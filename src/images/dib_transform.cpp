// RLE streams in a DIB (bytes, rows bottom-up):
//   n c        (n > 0) n pixels: RLE8 all c; RLE4 alternating the high and low nibble of c
//   0 0        end of row
//   0 1        end of bitmap
//   0 2 dx dy  move right dx pixels and up dy rows
//   0 n ...    (n >= 3) n literal pixels (bytes at 8 bits, nibbles at 4), padded to a word
#include "images/dib_transform.h"

#include <algorithm>
#include <new>
#include <span>
#include <vector>

#include "platform/byte_reader.h"

namespace kenmo {
namespace {

class RleTarget {
 public:
  explicit RleTarget(Dib& dib) : dib_(dib), stride_(Dib::rowStride(dib.width, dib.bitCount)) {
    out_.assign(stride_ * static_cast<std::size_t>(dib.height), 0);
  }
  bool full() const { return y_ >= dib_.height; }
  void put(std::uint8_t v) {
    if (full() || x_ >= dib_.width) return;
    std::size_t at = static_cast<std::size_t>(y_) * stride_;
    if (dib_.bitCount == 8) {
      out_[at + static_cast<std::size_t>(x_)] = v;
    } else {
      std::uint8_t& b = out_[at + static_cast<std::size_t>(x_ / 2)];
      b = (x_ % 2 == 0) ? static_cast<std::uint8_t>((b & 0x0F) | (v << 4))
                        : static_cast<std::uint8_t>((b & 0xF0) | (v & 0x0F));
    }
    ++x_;
  }
  void endRow() {
    x_ = 0;
    ++y_;
  }
  // Past the right edge nothing is drawn, so x stops there (a long run of moves cannot overflow).
  void move(int dx, int dy) {
    x_ = std::min(x_ + dx, dib_.width);
    y_ += dy;
  }
  std::vector<std::uint8_t> take() { return std::move(out_); }

 private:
  Dib& dib_;
  std::size_t stride_;
  std::vector<std::uint8_t> out_;
  int x_ = 0;
  int y_ = 0;
};

bool expand(Dib& dib) {
  bool rle8 = dib.compression == kDibRle8 && dib.bitCount == 8;
  bool rle4 = dib.compression == kDibRle4 && dib.bitCount == 4;
  if (!rle8 && !rle4) return false;
  if (dib.width <= 0 || dib.height <= 0) return false;

  ByteReader in(dib.bits);
  RleTarget target(dib);
  while (!target.full() && in.remaining() >= 2) {
    std::uint8_t n = in.u8();
    std::uint8_t c = in.u8();
    if (n > 0) {
      for (int i = 0; i < n; ++i) {
        target.put(rle8 ? c : static_cast<std::uint8_t>(i % 2 == 0 ? c >> 4 : c & 0x0F));
      }
    } else if (c == 0) {
      target.endRow();
    } else if (c == 1) {
      break;
    } else if (c == 2) {
      std::uint8_t dx = in.u8();
      std::uint8_t dy = in.u8();
      target.move(dx, dy);
    } else {
      std::size_t bytes = rle8 ? c : (c + 1u) / 2;
      auto literal = in.bytes(std::min(bytes, in.remaining()));
      for (std::size_t i = 0; i < c; ++i) {
        std::size_t at = rle8 ? i : i / 2;
        if (at >= literal.size()) break;
        std::uint8_t b = literal[at];
        target.put(rle8 ? b : static_cast<std::uint8_t>(i % 2 == 0 ? b >> 4 : b & 0x0F));
      }
      if (bytes % 2 == 1 && !in.atEnd()) in.u8();
    }
  }
  dib.bits = target.take();
  dib.compression = 0;
  return true;
}

}  // namespace

bool ExpandDib(Dib& dib) {
  try {
    return expand(dib);
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void FlipDibVertically(Dib& dib) {
  std::size_t stride = dib.rowStride();
  if (dib.height < 2 || dib.bits.size() < dib.imageSize()) return;
  std::span<std::uint8_t> bits(dib.bits);
  for (std::size_t top = 0, bottom = static_cast<std::size_t>(dib.height) - 1; top < bottom;
       ++top, --bottom) {
    std::swap_ranges(bits.begin() + static_cast<std::ptrdiff_t>(top * stride),
                     bits.begin() + static_cast<std::ptrdiff_t>((top + 1) * stride),
                     bits.begin() + static_cast<std::ptrdiff_t>(bottom * stride));
  }
}

}  // namespace kenmo
