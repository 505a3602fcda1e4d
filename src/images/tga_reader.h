// Our reader of Truevision Targa files into a packed DIB.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/dib.h"

namespace kenmo {

// Error codes of the Targa reader, as the error box groups them: 1 to 10 memory, 19 and 20
// corrupt, anything else an unrecognised format.
enum TgaError : int {
  kTgaOk = 0,
  kTgaTooLarge = 1,      // more pixels than the file could describe, or than we allocate
  kTgaCutShort = 19,     // header, identification field or colour map cut short
  kTgaBadSize = 20,      // zero width or height
  kTgaUnsupported = 21,  // image type, depth or colour map this reader does not handle
  kTgaCannotOpen = 22,
};

// Reads colour-mapped, true-colour and grey images, plain or run-length coded, at 8, 15, 16, 24
// and 32 bits: 8-bit DIBs for mapped and grey images (16-bit grey with alpha keeps its grey),
// 16-bit (5-5-5) for 15 and 16, 24 and 32 as they are. The rows are placed in file order as if the
// origin were at the bottom; the caller flips images whose descriptor (header byte 17) has bit 0x20
// set. Rows stored right to left are mirrored here. Pixel data cut short leaves the rest of the
// image at 0.
std::optional<Dib> LoadTgaIntoDib(const std::string& path, int& error);
std::optional<Dib> readTgaBytes(std::span<const std::uint8_t> file, int& error);

// True when header byte 17 of the file says that its first row is the top row.
bool tgaTopOrigin(std::span<const std::uint8_t> file);

}  // namespace kenmo
