/*
 * Packs the start of a text into 32 bits whose numeric order follows the text order. add must have
 * taken in a text's bytes before head codes it, and heads made before a change of ranks cannot be
 * compared with later ones.
 */
#include "store/text_head_code.h"

#include "store/value_order.h"

namespace kenmo {

bool TextHeadCode::covers(std::string_view text) const {
  if (plain_) return true;
  for (const char c : text) {
    if (rank_[static_cast<std::size_t>(foldedByte(c))] == 0) return false;
  }
  return true;
}

void TextHeadCode::add(std::string_view text, std::size_t listed) {
  if (plain_ || covers(text)) return;
  if (listed >= kRankedValuesLimit) {
    plain_ = true;
    return;
  }
  std::array<bool, 256> usedBytes{};
  for (std::size_t b = 1; b < rank_.size(); ++b) usedBytes[b] = rank_[b] != 0;
  for (const char c : text) usedBytes[static_cast<std::size_t>(foldedByte(c))] = true;
  // Ranks are dealt out afresh in byte order, since a new byte may fall between old ones.
  used_ = 0;
  for (std::size_t b = 1; b < rank_.size(); ++b) {
    rank_[b] = usedBytes[b] ? static_cast<std::uint8_t>(++used_) : 0;
  }
  // With 15 ranks this gives 4 bits and eight characters; a 16th makes it 5 bits and six.
  bits_ = 1;
  while ((1 << bits_) <= used_) ++bits_;
}

std::uint32_t TextHeadCode::head(std::string_view text) const {
  if (plain_) return foldedHead(text);
  std::uint32_t head = 0;
  const std::size_t characters = 32 / static_cast<std::size_t>(bits_);
  for (std::size_t i = 0; i < characters; ++i) {
    // The 0 past the end sorts a text before its longer continuations.
    const std::uint32_t r = i < text.size() ? rank_[static_cast<std::size_t>(foldedByte(text[i]))] : 0;
    head = head << bits_ | r;
  }
  return head;
}

}  // namespace kenmo
