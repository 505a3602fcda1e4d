// The HP-GL plot renderer: line drawings with labels from a plotter file, recorded onto a canvas
// in plot coordinates (halved; y grows upward and is never flipped here).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/canvas.h"
#include "platform/host.h"
#include "render/extents.h"

namespace kenmo {

// Draws the plot file at `path` onto `canvas`. Returns 1 when a drawing was made, 0 otherwise:
// silently when the file cannot be read; with message 18 when the plot reaches no extent in x or
// y, or meets an unknown instruction (then `extents` are still written and what was drawn stays).
// `extents` come in as the card's content and go out as the drawing's; Escape (the host's stop
// request) ends the plot as if the file had ended.
int drawHpglPlot(Canvas& canvas, const std::string& path, Extents& extents, Host& host);

// The same over the file's bytes.
int drawHpglBytes(Canvas& canvas, std::span<const std::uint8_t> bytes, Extents& extents,
                  Host& host);

}  // namespace kenmo
