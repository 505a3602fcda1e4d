// One entry for the image backgrounds (raster, metafile and filter codes) as a recorded drawing:
// what kenmo-tool render draws and prints for them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "images/image_dimensions.h"
#include "platform/host.h"
#include "platform/profile_file.h"
#include "platform/recording.h"
#include "render/background_type.h"
#include "render/extents.h"

namespace kenmo {

// The KENMO.INI settings ("Options") the image routes read for each load; a "MaxImagePixels"
// below 1 counts as its default.
struct ImageSettings {
  int maxBits = 24;                                      // "MaxBits"
  std::string dither;                                    // "Dither"
  int useIsvbFilters = 0;                                // "UseISVBFilters"
  std::int64_t maxImagePixels = kDefaultMaxImagePixels;  // "MaxImagePixels"
};

ImageSettings readImageSettings(const ProfileFile& ini);

// Loads `path` as `code` into `recording` (rasters as one drawDib of the whole image at
// (0, 0), metafiles as their calls) with its extents; returns 1. On failure returns 0 after the
// route's own message: the raster error box, message 103 or the filter's message, or message 15
// for a metafile that cannot be read.
int loadImageRecording(Host& host, const std::string& path, BackgroundCode code,
                       const ImageSettings& settings, Recording& recording, Extents& extents);

// The same, also giving the raster the recording draws whole at (0, 0) (null for metafiles and
// vector filters), for a caller that writes the image's own pixels rather than drawing them.
int loadImageRecording(Host& host, const std::string& path, BackgroundCode code,
                       const ImageSettings& settings, Recording& recording, Extents& extents,
                       std::shared_ptr<const Dib>& raster);

}  // namespace kenmo
