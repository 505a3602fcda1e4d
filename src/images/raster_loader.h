// Loading a raster background (Windows bitmap, PCX, Targa, TIFF, GIF) for a card: the file's
// DIB, reduced to "MaxBits", and its palette.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "images/image_dimensions.h"
#include "platform/dib.h"
#include "platform/host.h"
#include "render/background_type.h"
#include "render/extents.h"

namespace kenmo {

// Loads `path` (resolved) for an object of code `type` (769, 771..774). 774 always goes to the
// GIF decoder; the others are identified by content, so a PCX file typed 769 loads as PCX.
// `maxBitsSetting` and `dither` are the "MaxBits" and "Dither" values of KENMO.INI, read by the
// caller for this load. On success `bitmap` holds the new image (any earlier one is dropped; it
// stays empty when the DIB could not be turned into a bitmap, after message 263), `palette` its
// palette, `extents` (0, 0, width, height); returns 1. Otherwise reports the failure once
// through the image error box and returns 0. An image of more than `maxImagePixels` pixels
// (the "MaxImagePixels" setting; values below 1 mean the default) is refused from its header,
// before it is decoded, with a box that names its size and the setting.
int LoadRasterBackground(Host& host, const std::string& path, Extents& extents,
                         std::shared_ptr<const Dib>& bitmap, LogicalPalette& palette,
                         BackgroundCode type, int maxBitsSetting, std::string_view dither,
                         std::int64_t maxImagePixels = kDefaultMaxImagePixels);

}  // namespace kenmo
