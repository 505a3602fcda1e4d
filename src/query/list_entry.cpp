/*
 * Writes and reads entries whose index starts at a fixed column, so index 26 is "1a" at position
 * 72 whatever the text holds.
 */
#include "query/list_entry.h"

#include <charconv>

namespace kenmo {

std::string listEntry(std::string_view text, std::int32_t index) {
  std::string entry(text.substr(0, kEntryTextWidth));
  entry.resize(kEntryTextWidth, ' ');
  char hex[9];
  auto [end, ec] = std::to_chars(hex, hex + sizeof hex, static_cast<std::uint32_t>(index), 16);
  entry.append(hex, end);
  return entry;
}

// A tail that does not start with a hexadecimal digit leaves n at 0, the same answer as no tail.
std::int32_t entryIndex(std::string_view entry) {
  if (entry.size() <= kEntryTextWidth) return 0;
  std::string_view tail = entry.substr(kEntryTextWidth);
  std::uint32_t n = 0;
  std::from_chars(tail.data(), tail.data() + tail.size(), n, 16);
  return static_cast<std::int32_t>(n);
}

}  // namespace kenmo
