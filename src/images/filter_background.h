// Backgrounds that the image filter converts (codes 4353 and 770). The filter is built in: in
// bitmap mode (770) it reads PNG, JPEG and WebP files, recognised by their content; in metafile
// mode (4353) it has nothing to draw and says why.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "images/image_background.h"
#include "images/image_dimensions.h"
#include "platform/dib.h"
#include "platform/host.h"
#include "render/background_type.h"
#include "render/extents.h"

namespace kenmo {

inline constexpr int kMissingFilterControl = 103;    // "Missing VBX custom control. ..."
inline constexpr int kFilterControlFailed = 5300;    // "Could not load custom control ..."
inline constexpr int kFilterCannotHandleCgm = 5401;  // "Sorry. KENMO cannot handle this form ..."

// The detail shown under message 103 when the filters are switched off.
inline constexpr std::string_view kTurnFiltersOnHint =
    "To show these backgrounds, check Image Filters in the Options menu, or set "
    "UseISVBFilters=1 in the [Options] section of KENMO.INI.";

// Metafile mode, for `path`: 0 on success, else the message number to report. A ".CGM" or
// ".BIN" file that is not binary CGM gives 5401, a binary CGM file 5402 (its elements are not
// drawn), anything else 5301; so metafile mode never succeeds.
int RunImageFilter(const std::string& path, Extents& extents);

// What bitmap mode made of a file.
struct FilterImage {
  int message = 0;                         // 0, or the message number to report
  std::optional<Dib> dib;                  // the decoded image when message is 0
  std::optional<ImageDimensions> tooLarge;  // set instead when it has more than the limit
};

// Bitmap mode: reads the PNG, JPEG or WebP file at `path` into a DIB. An image of more than
// `maxImagePixels` pixels is refused from its header, before it is decoded.
FilterImage RunImageFilterBitmap(const std::string& path, std::int64_t maxImagePixels);

// The card's route for code 770 (bitmap mode). With "UseISVBFilters" 0, `type` becomes 0 and
// message 103 is reported once with kTurnFiltersOnHint. Otherwise the file is decoded once,
// reduced to "MaxBits" by "Dither" (ReduceFilterBitmap) and stored in `bitmap` and `palette`,
// with `extents` (0, 0, width, height); returns 1. A failure sets `type` to 0, is reported once
// (the filter's message, or the box naming a too-large image's size) and returns 0.
int DrawFilterBackground(Host& host, const ImageSettings& settings, const std::string& path,
                         BackgroundCode& type, Extents& extents,
                         std::shared_ptr<const Dib>& bitmap, LogicalPalette& palette);

// The route for either code without a place for a bitmap: metafile mode for 4353; for 770 the
// file is decoded as above and only its extents are kept. `useIsvbFilters` is "UseISVBFilters".
int DrawFilterBackground(Host& host, int useIsvbFilters, const std::string& path,
                         BackgroundCode& type, Extents& extents);

// Reduces a bitmap the filter drew to "MaxBits" (`maxBitsSetting`, checked as ReadMaxBits
// does) by `dither`, from the bitmap's own depth. Nothing happens at 24. Returns 1 when
// `bitmap` and `palette` were replaced by the reduced ones.
int ReduceFilterBitmap(Host& host, Dib& bitmap, LogicalPalette& palette, int maxBitsSetting,
                       std::string_view dither);

}  // namespace kenmo
