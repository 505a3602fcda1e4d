// Loading a Windows metafile file (code 4354) into a recorded drawing.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/recording.h"
#include "render/extents.h"

namespace kenmo {

// Reads `path` (resolved): an optional 22-byte placeable header, then the metafile. On success
// `recording` holds the drawing and `extents` is (0, 0, width, height): the placeable header's
// bounding box, or for a plain metafile the extent of its first SetWindowExt record, or failing
// that the box of the coordinates it draws. Returns 1, or 0 (no message) when the file cannot be
// read, holds 22 bytes or less, or is not a metafile.
int LoadMetafileBackground(Recording& recording, const std::string& path, Extents& extents);
int loadMetafileBytes(Recording& recording, std::span<const std::uint8_t> file, Extents& extents);

}  // namespace kenmo
