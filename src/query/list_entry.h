// List-box entries: a text padded or cut to 72 characters followed by a record index in lower-case
// hexadecimal, so that a box sorted by text can be mapped back to records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kenmo {

inline constexpr std::size_t kEntryTextWidth = 72;

// `text` padded with blanks or cut to 72 characters, then `index` in hexadecimal without leading
// zeros (negative indices as their 32-bit pattern: -1 is "ffffffff").
std::string listEntry(std::string_view text, std::int32_t index);

// The index read back from the hexadecimal tail at position 72 (0 when there is none).
std::int32_t entryIndex(std::string_view entry);

}  // namespace kenmo
