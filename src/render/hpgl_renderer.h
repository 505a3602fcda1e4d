// The HP-GL plot renderer: drawings with labels from an HP-GL or HP-GL/2 plotter file (bare or
// wrapped for a PCL printer), recorded onto a canvas in plot coordinates (halved; y grows upward
// and is never flipped here).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/canvas.h"
#include "platform/host.h"
#include "platform/trace_log.h"
#include "render/extents.h"

namespace kenmo {

// Draws the plot file at `path` onto `canvas`. Returns 1 when a drawing was made, 0 otherwise:
// silently when the file cannot be read; with message 18 when the plot reaches no extent in x or
// y, or meets an unknown instruction (then `extents` are still written and what was drawn stays).
// `extents` come in as the card's content and go out as the drawing's; Escape (the host's stop
// request) ends the plot as if the file had ended. With `trace`, an unknown or malformed
// instruction is recorded with its byte offset.
int drawHpglPlot(Canvas& canvas, const std::string& path, Extents& extents, Host& host,
                 TraceLog* trace = nullptr);

// The same over the file's bytes.
int drawHpglBytes(Canvas& canvas, std::span<const std::uint8_t> bytes, Extents& extents, Host& host,
                  TraceLog* trace = nullptr);

}  // namespace kenmo
