// The plain-text document renderer: draws a background of type 513 (and WordPerfect files that
// turn out not to be WordPerfect) as lines of the system fixed font, 15 units apart.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/canvas.h"
#include "platform/host.h"
#include "render/extents.h"

namespace kenmo {

// Draws the text file at `path` (already resolved). Sets the extents' right to 8 x (longest
// line + 1) and bottom to 15 x (lines - 1), leaving left and top as passed. Returns 1 when
// drawn, 0 when the file cannot be opened or read (no message). Escape ends it early. Extents
// beyond the 16-bit range are held at its end.
int drawTextDocument(Canvas& canvas, const std::string& path, Extents& extents, Host& host);

// The same over the file's raw bytes.
int drawTextDocumentBytes(Canvas& canvas, std::span<const std::uint8_t> file, Extents& extents,
                          Host& host);

}  // namespace kenmo
