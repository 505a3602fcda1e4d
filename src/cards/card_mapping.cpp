#include "cards/card_mapping.h"

#include <algorithm>
#include <cmath>

#include "render/plot_fit.h"

namespace kenmo {
namespace {

constexpr int kMargin = 5;
constexpr double kReferenceWidth = 630;
constexpr double kReferenceHeight = 447;

// The scale at which the whole content fits the reference picture. The smaller magnitude with
// the sign of the x scale, so that a plot mirrored on both axes gets the same ratio as one that
// is not.
double referenceScale(const Extents& content) {
  double w = content.right - content.left;
  double h = content.bottom - content.top;
  if (w == 0 || h == 0) return 1.0;
  double sx = kReferenceWidth / w;
  double sy = kReferenceHeight / h;
  double m = std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sx);
  return m == 0 ? 1.0 : m;
}

}  // namespace

Point CardMapping::toDevice(double x, double y) const {
  return {static_cast<std::int32_t>(std::lround(x * scaleX + offsetX)),
          static_cast<std::int32_t>(std::lround(y * scaleY + offsetY))};
}

Rect cardArea(Size client) {
  return {0, kCardStripHeight, client.cx, std::max(client.cy, kCardStripHeight)};
}

bool computeCardMapping(const CardStackEntry& entry, BackgroundCode code, const Rect& area,
                        CardMapping& mapping) {
  mapping = CardMapping{};
  const Extents& v = entry.view;
  if (!isVectorBackground(code)) {
    mapping.offsetX = kMargin - v.left;
    mapping.offsetY = area.top + kMargin - v.top;
    return true;
  }
  PlotFit fit;
  if (!computePlotFit(v, area.right - area.left, area.bottom - area.top, code, fit)) return false;
  mapping.scaleX = fit.scaleX;
  mapping.scaleY = fit.scaleY;
  mapping.offsetX = fit.offsetX + area.left;
  mapping.offsetY = fit.offsetY + area.top;
  mapping.zoomRatio = fit.scaleX / referenceScale(entry.content);
  return true;
}

}  // namespace kenmo
