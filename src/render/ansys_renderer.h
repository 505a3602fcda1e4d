// The ANSYS "file33" plot renderer: draws a background of type 260 onto a canvas (normally a
// recording) with plot coordinates unchanged, y growing upward.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/canvas.h"
#include "platform/host.h"
#include "platform/trace_log.h"
#include "render/extents.h"

namespace kenmo {

// Draws the plot in the file at `path` (already resolved). The extents become (0, 0, 4095, 3080)
// whatever the file holds. Returns 1 when a drawing was made; 0 when the file cannot be opened
// or read (no message) or the plot is refused (message 19), leaving what was drawn so far.
// Trace records go to `trace` when it is given. Escape ends the plot, keeping it.
int drawAnsysPlot(Canvas& canvas, const std::string& path, Extents& extents, Host& host,
                  TraceLog* trace);

// The same over the file's raw bytes.
int drawAnsysPlotBytes(Canvas& canvas, std::span<const std::uint8_t> file, Extents& extents,
                       Host& host, TraceLog* trace);

}  // namespace kenmo
