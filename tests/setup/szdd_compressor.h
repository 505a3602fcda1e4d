// A small SZDD compressor for building test distributions: greedy LZSS over the same 4096-byte
// ring the expander uses (spaces first, writing from 4096 - 16), so its references also reach
// the initial spaces and overlap their own output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kenmo::setup::testing {

// The 14-byte header: signature, mode 'A', `lastChar`, `expandedSize` (little-endian).
std::string szddHeader(std::uint8_t lastChar, std::uint32_t expandedSize);

// The LZSS data for `data`, without a header.
std::string lzssCompress(std::string_view data);

// A whole compressed file: header (storing `lastChar` and data.size()) and data.
std::string szddCompress(std::string_view data, std::uint8_t lastChar);

}  // namespace kenmo::setup::testing
