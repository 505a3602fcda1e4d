/*
 * Copies bytes in one pass up to the first 0x1A, looking one byte ahead so that a lone or final
 * carriage return is kept.
 */
#include "render/text_mode_bytes.h"

namespace kenmo {

std::vector<std::uint8_t> textModeBytes(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::uint8_t b = bytes[i];
    if (b == 0x1A) break;
    if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text.push_back(b);
  }
  return text;
}

}  // namespace kenmo
