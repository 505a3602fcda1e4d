/*
 * Clips a line segment to a pixel rectangle and writes the surviving pixels straight into the
 * image's memory. The clipping works in doubles, the stepping in integers. Callers check the
 * format with rasterLinesSupported() first, because the drawing itself does not.
 */
#include "ui/draw/raster_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kenmo {
namespace {

// Liang-Barsky: cuts the segment to [x0, x1] x [y0, y1]; false when nothing is left.
bool clipSegment(double& ax, double& ay, double& bx, double& by, double x0, double y0, double x1,
                 double y1) {
  double t0 = 0.0;
  double t1 = 1.0;
  double dx = bx - ax;
  double dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
  // A negative p means the segment enters across that edge and raises t0; a positive one means it
  // leaves and lowers t1. From x = -5 to 5 with x0 = 0, p is -10 and q is -5, so t0 becomes 0.5.
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  double sx = ax, sy = ay;
  ax = sx + t0 * dx;
  ay = sy + t0 * dy;
  bx = sx + t1 * dx;
  by = sy + t1 * dy;
  return true;
}

}  // namespace

bool rasterLinesSupported(const QImage& image) {
  QImage::Format f = image.format();
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
         f == QImage::Format_ARGB32_Premultiplied;
}

void drawRasterLine(QImage& image, const QRect& clip, QPointF from, QPointF to, QRgb rgb) {
  if (clip.isEmpty()) return;
  double ax = from.x(), ay = from.y(), bx = to.x(), by = to.y();
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return;
  // Just inside the far edges, so that floor() stays in the clip.
  constexpr double kInside = 1e-6;
  if (!clipSegment(ax, ay, bx, by, clip.left(), clip.top(), clip.right() + 1 - kInside,
                   clip.bottom() + 1 - kInside)) {
    return;
  }
  // The clamp catches rounding in the clipped ends, which could otherwise index outside the clip.
  auto px = [&](double v) {
    return std::clamp(static_cast<int>(std::floor(v)), clip.left(), clip.right());
  };
  auto py = [&](double v) {
    return std::clamp(static_cast<int>(std::floor(v)), clip.top(), clip.bottom());
  };
  int x = px(ax), y = py(ay), x1 = px(bx), y1 = py(by);

  // The painter draws into the same memory; constBits() avoids a detach.
  uchar* base = const_cast<uchar*>(image.constBits());
  qsizetype stride = image.bytesPerLine();
  QRgb colour = 0xFF000000u | rgb;
  int dx = std::abs(x1 - x), sx = x < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y), sy = y < y1 ? 1 : -1;
  // From (0,0) to (3,1), err starts at 3 - 1 = 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
  int err = dx + dy;
  while (true) {
    reinterpret_cast<QRgb*>(base + y * stride)[x] = colour;
    if (x == x1 && y == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace kenmo
