// Reading an image file whole, and the sanity bound every decoder puts on declared image sizes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kenmo {

// Reads the whole file at `path` (already resolved) into `out`; false when it cannot be opened
// or read.
bool readImageFile(const std::string& path, std::vector<std::uint8_t>& out);

// The largest row area, in bytes, a decoder allocates for one image.
inline constexpr std::size_t kMaxDibBytes = std::size_t{1} << 30;

// True when a DIB of width x height at bitCount fits within kMaxDibBytes and within
// `inputBytes * maxExpansion` bytes: the most pixels the file's own coding could describe, so a
// tiny file cannot make a decoder allocate gigabytes.
bool plausibleDibSize(std::int64_t width, std::int64_t height, int bitCount, std::size_t inputBytes,
                      std::size_t maxExpansion);

}  // namespace kenmo
