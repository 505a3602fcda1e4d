// Our interpreter of Windows metafile records: plays a metafile's drawing onto a Canvas.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/canvas.h"

namespace kenmo {

// What playing learnt about the drawing's own coordinates.
struct MetafileBounds {
  std::optional<Size> firstWindowExt;  // the first SetWindowExt record's extent
  std::optional<Rect> pointBounds;     // the smallest rectangle holding every coordinate drawn
};

// Plays `data` (the metafile header and records, without a placeable header) onto `canvas`.
// False when the 18-byte header is not a metafile header. Records that are damaged or cut short
// end the drawing there; records the canvas has no use for (palettes, regions, escapes) are
// skipped by their declared size.
bool playWindowsMetafile(std::span<const std::uint8_t> data, Canvas& canvas,
                         MetafileBounds* bounds = nullptr);

}  // namespace kenmo
