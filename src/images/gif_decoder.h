// The built-in GIF decoder: the first image of a GIF87a/GIF89a file as a 1-, 4- or 8-bit DIB.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/dib.h"

namespace kenmo {

// Error codes of DecodeGif; every other failure leaves the code at 0.
inline constexpr int kGifCannotOpen = 1;
inline constexpr int kGifNoMemory = 2;
inline constexpr int kGifBadSignature = 3;

// Decodes the file at `path`. Sets `error` to 0 at entry; returns no DIB when the file cannot be
// opened (1), memory for the working tables runs out (2), the signature is wrong (3), there is no
// colour table, no image comes before the trailer, an unknown block appears, or the image is
// larger than the file could describe or than memory holds (0). Damage inside the compressed data is not an error: the
// DIB holds the rows decoded so far, the rest at colour 0.
std::optional<Dib> DecodeGif(const std::string& path, int& error);

// The same over the bytes of a file.
std::optional<Dib> decodeGifBytes(std::span<const std::uint8_t> file, int& error);

}  // namespace kenmo
