// The text-mode view of a background file's bytes, which the renderers that read "as text" work
// from.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kenmo {

// The bytes a text-mode read delivers: a carriage return directly before a line feed is dropped
// and a byte 0x1A ends the data.
std::vector<std::uint8_t> textModeBytes(std::span<const std::uint8_t> bytes);

}  // namespace kenmo
