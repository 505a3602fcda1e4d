// Fitting a vector drawing into a picture the way a card fits it: one scale for both axes, the
// drawing centred with 5 pixels of slack on each side, y growing upward for plots (downward for
// metafile kinds); documents and pictures are placed unscaled 5 pixels in.
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "render/background_type.h"
#include "render/extents.h"

namespace kenmo {

// Device pixels per drawing unit and where drawing (0, 0) lands.
struct PlotFit {
  double scaleX = 1.0;
  double scaleY = 1.0;  // negative when y grows upward
  std::int32_t offsetX = 0;
  std::int32_t offsetY = 0;
};

// The old FloatToShort: clamped to +-32000, rounded half away from zero.
std::int16_t floatToShort(double x);

// The fit of `view` into width x height pixels for `code`'s class; false (and unit scales) when
// the view or the picture is empty.
bool computePlotFit(const Extents& view, std::int32_t width, std::int32_t height,
                    BackgroundCode code, PlotFit& fit);

// Sets `canvas`'s mapping so that `view`, drawn in drawing units, lands as `fit` places it:
// anisotropic window/viewport extents and origins as the card paint sets them.
void applyPlotFit(Canvas& canvas, const Extents& view, const PlotFit& fit, BackgroundCode code);

}  // namespace kenmo
