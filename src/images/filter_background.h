// Backgrounds that the image-filter control converts (codes 4353 and 770).
#pragma once

#include <string>
#include <string_view>

#include "platform/dib.h"
#include "platform/host.h"
#include "render/background_type.h"
#include "render/extents.h"

namespace kenmo {

inline constexpr int kMissingFilterControl = 103;    // "Missing VBX custom control. ..."
inline constexpr int kFilterControlFailed = 5300;    // "Could not load custom control ..."
inline constexpr int kFilterCannotHandleCgm = 5401;  // "Sorry. KENMO cannot handle this form ..."

// Runs the filter for `path`; 0 on success, else the message number to report. The control is
// not part of this build, so every run that gets past the CGM check fails with 5300.
int RunImageFilter(const std::string& path, Extents& extents);

// The card's route for codes 4353 and 770. `useIsvbFilters` is "UseISVBFilters" of section
// "Options". With it 0, or when the filter fails, `type` becomes 0 and the message is reported
// once; returns 1 only when the filter drew the background.
int DrawFilterBackground(Host& host, int useIsvbFilters, const std::string& path,
                         BackgroundCode& type, Extents& extents);

// Reduces a bitmap the filter drew to "MaxBits" (`maxBitsSetting`, checked as ReadMaxBits
// does) by `dither`, from the bitmap's own depth. Nothing happens at 24. Returns 1 when
// `bitmap` and `palette` were replaced by the reduced ones.
int ReduceFilterBitmap(Host& host, Dib& bitmap, LogicalPalette& palette, int maxBitsSetting,
                       std::string_view dither);

}  // namespace kenmo
