// Reader of the LZ-compressed ("SZDD") files found on distribution disks.
//
// Layout (all multi-byte values little-endian):
//   offset size meaning
//   0      8    signature 53 5A 44 44 88 F0 27 33 ("SZDD" 88 F0 27 33)
//   8      1    compression mode; only 'A' (0x41, the LZSS scheme below) is known
//   9      1    last character of the original name (the one '_' replaces); 0 if not stored
//   10     4    expanded length in bytes
//   14     ...  LZSS data up to the end of the file
//
// LZSS data: a control byte whose bits, lowest first, describe the next eight items. A 1 bit is one
// literal byte. A 0 bit is a two-byte reference b0 b1 to a 4096-byte ring of the bytes expanded so
// far: position b0 | (b1 & 0xF0) << 4, length (b1 & 0x0F) + 3. Quirks: the ring starts filled with
// spaces and the first byte is written at position 4096 - 16, so early references may copy spaces
// that were never in the data; a reference may overlap the bytes it is producing (runs); the data
// may decode to more or fewer bytes than the header states (the header wins, fewer is damage).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace kenmo::setup {

inline constexpr std::size_t kSzddHeaderSize = 14;

struct SzddHeader {
  std::uint8_t mode = 0;
  std::uint8_t lastChar = 0;
  std::uint32_t expandedSize = 0;
};

enum class SzddKind {
  kPlain,       // no signature: the bytes are the file itself
  kCompressed,  // a complete header with a known mode
  kDamaged,     // the signature, but a short header or an unknown mode
};

// Classifies the first bytes of a file; `header` is filled for kCompressed.
SzddKind readSzddHeader(std::span<const std::uint8_t> start, SzddHeader& header);

// Expands LZSS data fed in pieces of any size. Each call expands as much as `out` holds from the
// front of `in`, removes the bytes it used from `in` and returns the number of bytes written. A
// return smaller than out.size() means `in` is used up (a reference split across two pieces is
// kept until the rest arrives).
class SzddDecoder {
 public:
  SzddDecoder();

  std::size_t expand(std::span<const std::uint8_t>& in, std::span<std::uint8_t> out);

 private:
  static constexpr unsigned kRingSize = 4096;

  void put(std::uint8_t b) {
    ring_[ringPos_] = b;
    ringPos_ = (ringPos_ + 1) % kRingSize;
  }

  std::array<std::uint8_t, kRingSize> ring_;
  unsigned ringPos_ = kRingSize - 16;
  unsigned control_ = 0;                     // control bits not used yet, lowest first
  unsigned bitsLeft_ = 0;                    // how many of them are left
  std::optional<std::uint8_t> firstOfPair_;  // a reference whose second byte has not arrived
  unsigned copyFrom_ = 0;
  unsigned copyLeft_ = 0;  // bytes of the current reference still to produce
};

}  // namespace kenmo::setup
