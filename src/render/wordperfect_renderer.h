// The WordPerfect 5.x document renderer: draws a background of type 514 as laid-out lines of a
// 15-unit variable-pitch font with margins, indents, bold, italic, underline and page breaks.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/canvas.h"
#include "platform/host.h"
#include "platform/trace_log.h"
#include "render/extents.h"

namespace kenmo {

// Draws the document at `path` (already resolved) onto `canvas`, measuring words on `measure`
// (the screen). Sets the extents' right to the widest right margin and bottom to the last line's
// y + 15, leaving left and top as passed. Returns 1 when drawn. 0 means the file is to be shown
// as plain text instead: not a WordPerfect file (message 27), a damaged variable-length function
// or a read error (no message); nothing is drawn onto `canvas` then (a `measure` that is
// `canvas` gets font selections only).
// Trace records go to `trace` when it is given. `measure` may be `canvas` itself.
int drawWordPerfectDocument(Canvas& canvas, Canvas& measure, const std::string& path,
                            Extents& extents, Host& host, TraceLog* trace);

// The same over the file's bytes.
int drawWordPerfectDocumentBytes(Canvas& canvas, Canvas& measure,
                                 std::span<const std::uint8_t> file, Extents& extents, Host& host,
                                 TraceLog* trace);

}  // namespace kenmo
