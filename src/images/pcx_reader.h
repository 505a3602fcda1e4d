// Our reader of ZSoft PCX files into a packed DIB.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/dib.h"

namespace kenmo {

// Status codes of the PCX reader; 1 is success. The error box maps 2 to the memory text, 3 and 4
// to "Unrecognised PCX version." and 5 to "Couldn't open PCX file.".
enum PcxStatus : int {
  kPcxOk = 1,
  kPcxTooLarge = 2,     // more pixels than the file could describe, or than we allocate
  kPcxNotPcx = 3,       // no 0x0A manufacturer byte, or a header cut short
  kPcxUnsupported = 4,  // a version or plane layout this reader does not handle
  kPcxCannotOpen = 5,
  kPcxBadHeader = 6,  // window or line length out of range
};

// Reads 1-bit, 2- to 4-plane 1-bit (16 colours), 2- and 4-bit packed, 8-bit with the 256-colour
// palette at the end, and 3-plane 8-bit (24-bit) files, run-length coded or plain. Damaged run
// data leaves the rest of the image at 0. `status` is 1 exactly when a DIB comes back.
std::optional<Dib> LoadPcxIntoDib(const std::string& path, int& status);
std::optional<Dib> readPcxBytes(std::span<const std::uint8_t> file, int& status);

}  // namespace kenmo
