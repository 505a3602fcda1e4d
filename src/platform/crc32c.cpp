#include "platform/crc32c.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <nmmintrin.h>
#define KENMO_CRC32C_SSE42 1
#endif

namespace kenmo {
namespace {

constexpr std::uint32_t kPolynomial = 0x82F63B78u;  // 0x1EDC6F41 reflected

// Slicing by eight: table k gives the effect of a byte followed by k zero bytes.
using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Tables makeTables() {
  Tables t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? (c >> 1) ^ kPolynomial : c >> 1;
    t[0][i] = c;
  }
  for (std::size_t k = 1; k < 8; ++k) {
    for (std::uint32_t i = 0; i < 256; ++i)
      t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFFu];
  }
  return t;
}

constexpr Tables kTables = makeTables();

// The running value here is the inverted one the register holds.
std::uint32_t crcSoftware(std::uint32_t c, std::span<const std::uint8_t> bytes) {
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    const std::uint32_t lo =
        c ^ (std::uint32_t{bytes[i]} | std::uint32_t{bytes[i + 1]} << 8 |
             std::uint32_t{bytes[i + 2]} << 16 | std::uint32_t{bytes[i + 3]} << 24);
    c = kTables[7][lo & 0xFFu] ^ kTables[6][(lo >> 8) & 0xFFu] ^ kTables[5][(lo >> 16) & 0xFFu] ^
        kTables[4][lo >> 24] ^ kTables[3][bytes[i + 4]] ^ kTables[2][bytes[i + 5]] ^
        kTables[1][bytes[i + 6]] ^ kTables[0][bytes[i + 7]];
  }
  for (; i < bytes.size(); ++i) c = kTables[0][(c ^ bytes[i]) & 0xFFu] ^ (c >> 8);
  return c;
}

#ifdef KENMO_CRC32C_SSE42
// The processor's own CRC-32C instruction, about ten times the tables' speed.
__attribute__((target("sse4.2"))) std::uint32_t crcHardware(std::uint32_t c,
                                                            std::span<const std::uint8_t> bytes) {
  std::size_t i = 0;
  std::uint64_t wide = c;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, 8);  // the instruction takes the bytes little-endian
    wide = _mm_crc32_u64(wide, word);
  }
  c = static_cast<std::uint32_t>(wide);
  for (; i < bytes.size(); ++i) c = _mm_crc32_u8(c, bytes[i]);
  return c;
}

const bool kHasSse42 = __builtin_cpu_supports("sse4.2");
#endif

}  // namespace

std::uint32_t crc32c(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
#ifdef KENMO_CRC32C_SSE42
  if (kHasSse42) return ~crcHardware(~crc, bytes);
#endif
  return ~crcSoftware(~crc, bytes);
}

std::uint32_t crc32cPortable(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
  return ~crcSoftware(~crc, bytes);
}

}  // namespace kenmo
