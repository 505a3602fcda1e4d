// TIFF files through libtiff, into a packed DIB that keeps the file's depth where it can.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/dib.h"

namespace kenmo {

// Error codes of the TIFF reader, as the error box groups them.
enum TiffError : int {
  kTiffOk = 0,
  kTiffTooLarge = 1,      // "Insufficient memory to load TIFF image."
  kTiffCannotOpen = 2,    // "Can't open TIFF file."
  kTiffBadSize = 3,       // "TIFF data out of range."
  kTiffReadFailed = 5,    // "Error reading TIFF file (5)."
  kTiffUnrecognised = 6,  // "Unrecognised TIFF file format."
};

// Reads the first image, striped or tiled alike. Images of one sample of 1, 4 or 8 bits
// (palette, black-is-zero or white-is-zero) become DIBs of that depth with their colour table,
// so that callers can tell a 4-bit file; every other layout libtiff can read becomes 24 bits.
// libtiff's own diagnostics are swallowed.
std::optional<Dib> LoadTiffIntoDib(const std::string& path, int& error);
std::optional<Dib> readTiffBytes(std::span<const std::uint8_t> file, int& error);

}  // namespace kenmo
