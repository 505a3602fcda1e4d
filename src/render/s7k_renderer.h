// The Autotrol Series 7000 plot renderer: draws backgrounds of types 257 (DOS form) and 258
// (UNIX form) onto a canvas with plot coordinates scaled but not flipped (y grows upward).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/canvas.h"
#include "platform/host.h"
#include "render/extents.h"

namespace kenmo {

// Draws the plot in the file at `path` (already resolved). The DOS form sets the extents to
// (0, 0, 10000, 10000); the UNIX form widens the extents passed in (a card passes
// 10000, 10000, 0, 0) by the points drawn plus a 3% margin. Returns 1 when drawn; 0 when the file
// cannot be opened or read (no message) or holds an unknown record code (message 28 for the DOS
// form, 29 for the UNIX form). Escape ends the plot, keeping it.
int drawS7kPlot(Canvas& canvas, const std::string& path, Extents& extents, bool unixForm,
                Host& host);

// The same over the file's bytes.
int drawS7kPlotBytes(Canvas& canvas, std::span<const std::uint8_t> file, Extents& extents,
                     bool unixForm, Host& host);

// A UNIX-form float: sign * (1 + fraction / 2^23) * 2^(exponent - 127) for every exponent, 0 and
// 255 included (a stored zero reads as about 5.9e-39).
double decodeS7kUnixFloat(std::uint32_t bits);

// A scaled coordinate as a drawing integer: clamped to -32000..32000, otherwise rounded half
// away from zero (0 for a value that is not a number).
std::int32_t roundS7kCoordinate(double value);

}  // namespace kenmo
