#include "szdd_compressor.h"

#include <array>

namespace kenmo::setup::testing {
namespace {

constexpr unsigned kRing = 4096;
constexpr unsigned kMinMatch = 3;
constexpr unsigned kMaxMatch = 18;

}  // namespace

std::string szddHeader(std::uint8_t lastChar, std::uint32_t expandedSize) {
  std::string h = "SZDD\x88\xF0\x27\x33";
  h += 'A';
  h += static_cast<char>(lastChar);
  for (int i = 0; i < 4; ++i) h += static_cast<char>(expandedSize >> (8 * i) & 0xFF);
  return h;
}

std::string lzssCompress(std::string_view data) {
  std::array<std::uint8_t, kRing> ring;
  ring.fill(' ');
  unsigned write = kRing - 16;
  std::string out;
  std::size_t i = 0;
  while (i < data.size()) {
    std::size_t controlAt = out.size();
    out += '\0';
    std::uint8_t control = 0;
    for (int item = 0; item < 8 && i < data.size(); ++item) {
      // Longest match: byte k of a reference from `from` is the ring byte, or a byte this same
      // reference wrote d < k steps earlier, which equals data[i + d].
      unsigned bestLen = 0, bestFrom = 0;
      for (unsigned from = 0; from < kRing; ++from) {
        unsigned len = 0;
        while (len < kMaxMatch && i + len < data.size()) {
          unsigned pos = (from + len) % kRing;
          unsigned d = (pos + kRing - write) % kRing;
          auto b = d < len ? static_cast<std::uint8_t>(data[i + d]) : ring[pos];
          if (b != static_cast<std::uint8_t>(data[i + len])) break;
          ++len;
        }
        if (len > bestLen) {
          bestLen = len;
          bestFrom = from;
        }
        if (bestLen == kMaxMatch) break;
      }
      unsigned len = bestLen >= kMinMatch ? bestLen : 1;
      if (bestLen >= kMinMatch) {
        out += static_cast<char>(bestFrom & 0xFF);
        out += static_cast<char>((bestFrom >> 4 & 0xF0) | (bestLen - kMinMatch));
      } else {
        control |= static_cast<std::uint8_t>(1u << item);
        out += data[i];
      }
      for (unsigned k = 0; k < len; ++k) {
        ring[write] = static_cast<std::uint8_t>(data[i + k]);
        write = (write + 1) % kRing;
      }
      i += len;
    }
    out[controlAt] = static_cast<char>(control);
  }
  return out;
}

std::string szddCompress(std::string_view data, std::uint8_t lastChar) {
  return szddHeader(lastChar, static_cast<std::uint32_t>(data.size())) + lzssCompress(data);
}

}  // namespace kenmo::setup::testing
