/*
 * Recognises the file header and expands the data behind it. The decoder keeps the ring, the
 * unused control bits, a half-read reference and an unfinished copy between calls, so input and
 * output may stop at any point. One decoder therefore serves one stream, fed in order from just
 * after the header.
 */
#include "setup/szdd_expander.h"

namespace kenmo::setup {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33};
constexpr std::uint8_t kModeLzss = 'A';

std::uint32_t le32(std::span<const std::uint8_t> b) {
  return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
         static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

// `in` must not be empty.
std::uint8_t takeByte(std::span<const std::uint8_t>& in) {
  std::uint8_t b = in.front();
  in = in.subspan(1);
  return b;
}

}  // namespace

SzddKind readSzddHeader(std::span<const std::uint8_t> start, SzddHeader& header) {
  if (start.size() < kSignature.size()) return SzddKind::kPlain;
  for (std::size_t i = 0; i < kSignature.size(); ++i) {
    if (start[i] != kSignature[i]) return SzddKind::kPlain;
  }
  // The signature has matched by now, so a short header is damage rather than a plain file.
  if (start.size() < kSzddHeaderSize || start[8] != kModeLzss) return SzddKind::kDamaged;
  header.mode = start[8];
  header.lastChar = start[9];
  header.expandedSize = le32(start.subspan(10, 4));
  return SzddKind::kCompressed;
}

SzddDecoder::SzddDecoder() {
  ring_.fill(' ');
}

std::size_t SzddDecoder::expand(std::span<const std::uint8_t>& in, std::span<std::uint8_t> out) {
  std::size_t n = 0;
  // Every pass writes a byte or takes one from `in`, so the loop ends with one or the other.
  while (n < out.size()) {
    // A pending copy needs no input, so it goes ahead of the test for an empty `in`.
    if (copyLeft_ > 0) {
      std::uint8_t b = ring_[copyFrom_];
      copyFrom_ = (copyFrom_ + 1) % kRingSize;
      --copyLeft_;
      put(b);
      out[n++] = b;
      continue;
    }
    if (in.empty()) break;
    if (bitsLeft_ == 0) {
      control_ = takeByte(in);
      bitsLeft_ = 8;
      continue;
    }
    if (control_ & 1) {
      std::uint8_t b = takeByte(in);
      put(b);
      out[n++] = b;
    } else if (!firstOfPair_) {
      firstOfPair_ = takeByte(in);
      continue;  // the item is complete only with its second byte
    } else {
      std::uint8_t second = takeByte(in);
      // Bytes 0x34 0x12 give position 0x134 and length 5.
      copyFrom_ = *firstOfPair_ | (second & 0xF0u) << 4;
      copyLeft_ = (second & 0x0Fu) + 3;
      firstOfPair_.reset();
    }
    // Only a finished item spends its control bit; a half-read reference must find its 0 bit
    // again.
    control_ >>= 1;
    --bitsLeft_;
  }
  return n;
}

}  // namespace kenmo::setup
