/*
 * Orders strings through a table of 256 weights built at compile time. Both comparisons share one
 * primary pass; the case-sensitive one adds a tie-break on the raw bytes, and the prefix packs the
 * same weights into an integer, so the three agree.
 */
#include "store/collation.h"

#include <array>
#include <cstdint>

namespace kenmo {
namespace {

// Primary weights: controls, punctuation, digits, letters, then bytes above 0x7F.
constexpr std::array<std::uint16_t, 256> makeWeights() {
  std::array<std::uint16_t, 256> w{};
  std::uint16_t next = 0;
  for (int c = 0; c < 0x20; ++c) w[c] = next++;
  for (int c = 0x20; c < 0x80; ++c) {
    const bool digit = c >= '0' && c <= '9';
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!digit && !letter) w[c] = next++;
  }
  for (int c = '0'; c <= '9'; ++c) w[c] = next++;
  for (int c = 'a'; c <= 'z'; ++c) {
    w[c] = next;
    // The two cases share a weight, so the 256 bytes need only 230 weights, 0 to 229.
    w[c - 'a' + 'A'] = next++;
  }
  for (int c = 0x80; c < 0x100; ++c) w[c] = next++;
  return w;
}

constexpr std::array<std::uint16_t, 256> kWeight = makeWeights();

std::uint16_t weight(char c) {
  return kWeight[static_cast<unsigned char>(c)];
}

int comparePrimary(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (weight(a[i]) != weight(b[i])) return weight(a[i]) < weight(b[i]) ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

int collate(std::string_view a, std::string_view b) {
  if (int primary = comparePrimary(a, b)) return primary;
  // A primary tie means equal lengths, so b[i] is in range too.
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Equal weights differing bytes are the two cases of one letter: the small one first.
    if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;
  }
  return 0;
}

int collateIgnoringCase(std::string_view a, std::string_view b) {
  return comparePrimary(a, b);
}

std::uint64_t collationPrefix(std::string_view text) {
  static_assert(kWeight[0xFF] < 0xFF, "a weight and 1 must fit a byte");
  std::uint64_t prefix = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    // The added 1 sets a byte of weight 0 apart from the end of the text. For "ab", weights 76 and
    // 77 give the bytes 0x4D and 0x4E, then six zeros.
    const std::uint64_t w = i < text.size() ? weight(text[i]) + 1u : 0u;
    prefix = (prefix << 8) | w;
  }
  return prefix;
}

}  // namespace kenmo
