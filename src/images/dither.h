// Colour reduction of raster backgrounds to "MaxBits" bits per pixel, by the "Dither" setting.
#pragma once

#include <optional>
#include <string_view>

#include "platform/dib.h"
#include "platform/host.h"

namespace kenmo {

// The four reduction methods, all error diffusion onto a median-cut colour table:
// Floyd-Steinberg (the default), Jarvis-Judice-Ninke ("JJN"), Stucki ("Smooth": a wide kernel
// that spreads the error evenly over three rows) and Atkinson ("Sharp": passes on only 3/4 of
// the error, keeping edges and contrast crisp).
enum class DitherMethod { FloydSteinberg, JarvisJudiceNinke, Stucki, Atkinson };

// The method of a "Dither" value, compared exactly: "JJN", "Smooth", "Sharp"; anything else
// (the empty default included) is Floyd-Steinberg.
DitherMethod ditherMethodOf(std::string_view setting);

// `dib` reduced to exactly `bits` (1, 4 or 8) bits per pixel with a colour table of at most
// 2^bits entries; nothing for another depth or an inconsistent DIB.
std::optional<Dib> reduceDib(const Dib& dib, int bits, DitherMethod method);

// Reduces `dib` to `maxBits` when its depth (`bitCount`, or the DIB's own when 0) is greater,
// replacing the DIB and its palette; returns 1 then, else 0. "Smooth" and "Sharp" with MaxBits 8
// are refused with message 264; a failed reduction shows message 262. Either way the DIB and
// palette stay as they were.
int DitherDib(Host& host, Dib& dib, LogicalPalette& palette, int maxBits, int bitCount,
              std::string_view dither);

}  // namespace kenmo
