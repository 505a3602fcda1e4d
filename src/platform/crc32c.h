// CRC-32C (Castagnoli polynomial, reflected, initial value and final xor 0xFFFFFFFF), the
// checksum that guards a binary dataset file against damage.
#pragma once

#include <cstdint>
#include <span>

namespace kenmo {

// Continues a running checksum: start with 0, feed pieces in order; the result of each call is
// the checksum of everything fed so far.
// Uses the processor's CRC instruction where there is one.
std::uint32_t crc32c(std::uint32_t crc, std::span<const std::uint8_t> bytes);

// The same checksum from tables alone (what processors without the instruction get).
std::uint32_t crc32cPortable(std::uint32_t crc, std::span<const std::uint8_t> bytes);

}  // namespace kenmo
