// Reading a plot or document background whole, and the text-mode view of its bytes that the
// renderers reading "as text" work from.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kenmo {

enum class BackgroundRead { Ok, CannotOpen, ReadError, OutOfMemory };

// Reads the file at `path` (already resolved) into `out`.
BackgroundRead readBackgroundFile(const std::string& path, std::vector<std::uint8_t>& out);

// The bytes a text-mode read delivers: a carriage return directly before a line feed is dropped
// and a byte 0x1A ends the data.
std::vector<std::uint8_t> textModeBytes(std::span<const std::uint8_t> bytes);

}  // namespace kenmo
