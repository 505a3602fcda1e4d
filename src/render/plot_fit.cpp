/*
 * Works out how a drawing is placed in a picture and sets the canvas mapping to match.
 * computePlotFit fills a PlotFit from the view and the pixel size; applyPlotFit then needs that
 * result with the same view and code, because both choose between plain offset, metafile and plot
 * by the code. Extents and window origins pass through floatToShort, which keeps them within 16
 * bits.
 */
#include "render/plot_fit.h"

#include <algorithm>
#include <cmath>

namespace kenmo {

// Zero takes the third branch and truncates from -0.5 to 0; -2.5 gives -3. NaN fails every
// comparison and ends as -32000.
std::int16_t floatToShort(double x) {
  if (x > 32000) return 32000;
  if (x > 0) return static_cast<std::int16_t>(x + 0.5);
  if (x >= -32000) return static_cast<std::int16_t>(x - 0.5);
  return -32000;
}

bool computePlotFit(const Extents& view, std::int32_t width, std::int32_t height,
                    BackgroundCode code, PlotFit& fit) {
  fit = PlotFit{};
  if (!isVectorBackground(code)) {
    fit.offsetX = 5 - view.left;
    fit.offsetY = 5 - view.top;
    return true;
  }
  double viewWidth = view.right - view.left;
  double viewHeight = view.bottom - view.top;
  if (viewWidth == 0 || viewHeight == 0) return false;
  // The 10 pixels taken off leave 5 on each side. The minus makes y grow upward when bottom is
  // greater than top.
  double sx = (width - 10) / viewWidth;
  double sy = -((height - 10) / viewHeight);
  if (sx == 0 || sy == 0 || width <= 10 || height <= 10) return false;
  // Both axes take the smaller magnitude and keep their signs. (Exchanging negated scales, as
  // the card's rule reads, picks the larger one for a plot mirrored on both axes.)
  double s = std::min(std::fabs(sx), std::fabs(sy));
  sx = std::copysign(s, sx);
  sy = std::copysign(s, sy);
  // The sign must change before the offsets are computed, since offsetY depends on it.
  if (backgroundClass(code) == kClassMetafileVector) sy = -sy;
  fit.scaleX = sx;
  fit.scaleY = sy;
  // Puts the view's middle at the picture's middle. With width 210, a view from 0 to 100 and scale
  // 2, (211 - 200) / 2 gives 5, so the drawing spans pixels 5 to 205.
  fit.offsetX =
      static_cast<std::int32_t>(std::trunc(width + 1 - (view.left + view.right) * sx)) / 2;
  fit.offsetY =
      static_cast<std::int32_t>(std::trunc(height + 1 - (view.top + view.bottom) * sy)) / 2;
  return true;
}

void applyPlotFit(Canvas& canvas, const Extents& view, const PlotFit& fit, BackgroundCode code) {
  if (!isVectorBackground(code)) {
    canvas.setViewportOrg({fit.offsetX, fit.offsetY});
    return;
  }
  std::int32_t viewWidth = view.right - view.left;
  std::int32_t viewHeight = view.bottom - view.top;
  canvas.setMapMode(MapMode::Anisotropic);
  if (backgroundClass(code) == kClassMetafileVector) {
    // Metafiles set their own window; the viewport scales the content box.
    canvas.setWindowExt({viewWidth, viewHeight});
    canvas.setViewportExt(
        {floatToShort(viewWidth * fit.scaleX), floatToShort(viewHeight * fit.scaleY)});
    canvas.setWindowOrg({0, 0});
    canvas.setViewportOrg({fit.offsetX, fit.offsetY});
    return;
  }
  canvas.setWindowExt({viewWidth, viewHeight});
  canvas.setViewportExt(
      {floatToShort(viewWidth * fit.scaleX), floatToShort(viewHeight * fit.scaleY)});
  // With the viewport origin at 0, the offset is expressed in drawing units instead: offsetY 205
  // at scale -2 gives -102.5, rounded to -103, so drawing y 103 lands on pixel row 0.
  canvas.setWindowOrg(
      {-floatToShort(fit.offsetX / fit.scaleX), -floatToShort(fit.offsetY / fit.scaleY)});
  canvas.setViewportOrg({0, 0});
}

}  // namespace kenmo
