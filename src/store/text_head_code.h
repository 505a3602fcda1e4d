// The heads of a name's value texts in the pair index: each folded byte coded by its rank among
// the bytes the name's values use, as many to a 32-bit head as the ranks' width allows. Values
// drawn from a few characters (digits and a letter or two, as part numbers are) get eight
// characters into a head instead of four, so that a search among a million of them rarely has
// to read a text.
//
// Heads compare as the texts compare ignoring case (compareIgnoringCase) wherever they differ,
// as long as every coded text uses only bytes the code holds; adding a byte changes every head.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kenmo {

class TextHeadCode {
 public:
  // True when the code holds every byte of `text`.
  bool covers(std::string_view text) const;
  // Adds the bytes of `text`. A name with `listed` values or more takes plain bytes instead,
  // four to a head, which need no more changes: every head must be coded anew either way.
  void add(std::string_view text, std::size_t listed);
  std::uint32_t head(std::string_view text) const;

  // Above this many values a new byte gives up the ranks, so heads are coded anew at most a
  // few hundred times while the list is short and once when it is long.
  static constexpr std::size_t kRankedValuesLimit = 16384;

 private:
  std::array<std::uint8_t, 256> rank_{};  // by folded byte: 1.. in byte order, 0 when unused
  int used_ = 0;
  int bits_ = 1;  // a rank's width: enough for used_ ranks and the 0 past a text's end
  bool plain_ = false;
};

}  // namespace kenmo
