// How many fields a comma-delimited file can hold at most, counted before it is read, so that a
// reader can ask for the list cells it will make at once (see Table::reserveRoom).
#pragma once

#include <cstdint>
#include <span>

namespace kenmo {

// The commas and line ends in `file`: every field but a line's last ends at a comma, the last at
// the line end.
inline std::int64_t fieldSeparators(std::span<const std::uint8_t> file) {
  std::int64_t separators = 0;
  for (const std::uint8_t b : file) separators += (b == ',') + (b == '\n');
  return separators;
}

}  // namespace kenmo
