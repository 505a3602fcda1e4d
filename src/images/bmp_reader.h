// Our reader of Windows and OS/2 bitmap files (.BMP, .DIB) into a packed DIB.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/dib.h"

namespace kenmo {

// Error codes of the BMP reader, shown as "Error reading BMP file (%d).".
enum BmpError : int {
  kBmpOk = 0,
  kBmpCannotOpen = 1,
  kBmpNotBitmap = 2,    // neither "BM" nor a known information header
  kBmpUnsupported = 3,  // depth, planes or compression this reader does not handle
  kBmpCorrupt = 4,      // header, colour table or rows cut short or out of range
  kBmpTooLarge = 5,     // more pixels than the file could describe, or than we allocate
};

// Reads a bitmap file: 1, 4, 8, 16, 24 or 32 bits, Windows headers of 40 to 124 bytes, OS/2
// headers of 12 and 16 to 64 bytes, with or without the 14-byte file header. Top-down rows are
// turned bottom-up; bit-field layouts become 24 bits unless they are the plain 5-5-5 or 8-8-8
// ones. RLE4 and RLE8 stay compressed (Dib::compression set) until ExpandDib. `error` is 0 on
// success.
std::optional<Dib> LoadBmpIntoDib(const std::string& path, int& error);
std::optional<Dib> readBmpBytes(std::span<const std::uint8_t> file, int& error);

}  // namespace kenmo
