/*
 * Turns arcs, Bezier curves and polygon fills into points and straight lines. An arc given by
 * three points goes through `circleThrough` for its centre and `sweepThrough` for its signed
 * sweep; centre, start and sweep are then what `arcPoints` and `arcBox` take. Angles pass between
 * the functions in degrees, positive anticlockwise with y upward. The functions share no state,
 * but `hatchLines` draws down a work allowance that its caller owns.
 */
#include "render/hpgl_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kenmo {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr std::size_t kMaxHatchWork = 4'000'000;  // lines x edges
constexpr double kMaxHatchLines = 2000;           // more look like a solid fill anyway
constexpr int kBezierChords = 16;

bool finite(double v) {
  return std::isfinite(v);
}

PlotPoint rotated(PlotPoint p, double c, double s) {
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace

// The start itself is not in the result, as the pen is taken to be there already; the last point
// is the arc's end. Values that are not finite, or a sweep of 0, give an empty list.
std::vector<PlotPoint> arcPoints(PlotPoint centre, PlotPoint start, double sweep,
                                 double chordAngle) {
  std::vector<PlotPoint> out;
  if (!finite(centre.x) || !finite(centre.y) || !finite(start.x) || !finite(start.y) ||
      !finite(sweep) || sweep == 0) {
    return out;
  }
  sweep = std::clamp(sweep, -360.0, 360.0);
  chordAngle = finite(chordAngle)
                   ? std::clamp(std::fabs(chordAngle), kMinChordAngle, kMaxChordAngle)
                   : kDefaultChordAngle;
  const double radius = std::hypot(start.x - centre.x, start.y - centre.y);
  const double from = std::atan2(start.y - centre.y, start.x - centre.x);
  // No chord shorter than a unit: small arcs need few.
  const double length = std::fabs(sweep) * kDegree * radius;
  const double byAngle = std::ceil(std::fabs(sweep) / chordAngle);
  // The smaller count wins: radius 10, a sweep of 90 and a chord angle of 5 degrees give min(18,
  // 16) = 16 chords. A radius of 0 still gives one point.
  const int chords = static_cast<int>(std::max(1.0, std::min(byAngle, std::ceil(length))));
  out.reserve(static_cast<std::size_t>(chords));
  for (int i = 1; i <= chords; ++i) {
    const double a = from + sweep * kDegree * i / chords;
    out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return out;
}

// An arc reaches its extremes at its two ends or where it crosses an axis direction, so only those
// points are taken.
PlotBox arcBox(PlotPoint centre, PlotPoint start, double sweep) {
  PlotBox box{start.x, start.y, start.x, start.y};
  if (!finite(sweep)) return box;
  sweep = std::clamp(sweep, -360.0, 360.0);
  const double radius = std::hypot(start.x - centre.x, start.y - centre.y);
  const double from = std::atan2(start.y - centre.y, start.x - centre.x) / kDegree;
  auto take = [&box](PlotPoint p) {
    box.left = std::min(box.left, p.x);
    box.right = std::max(box.right, p.x);
    box.bottom = std::min(box.bottom, p.y);
    box.top = std::max(box.top, p.y);
  };
  const double to = from + sweep;
  take({centre.x + radius * std::cos(to * kDegree), centre.y + radius * std::sin(to * kDegree)});
  // The axis directions 0, 90, 180, 270 degrees that lie within the sweep.
  const double low = std::min(from, to);
  const double high = std::max(from, to);
  for (double k = std::ceil(low / 90.0); k * 90.0 <= high; ++k) {
    // The double fmod brings negative multiples into 0..3: k = -1, or -90 degrees, becomes 3, the
    // downward direction.
    const int quadrant = static_cast<int>(std::fmod(std::fmod(k, 4.0) + 4.0, 4.0));
    const PlotPoint axis[] = {{radius, 0}, {0, radius}, {-radius, 0}, {0, -radius}};
    take({centre.x + axis[quadrant].x, centre.y + axis[quadrant].y});
  }
  return box;
}

// The centre of the circle through three points: (0, 0), (2, 0) and (0, 2) give d = 8 and the
// centre (1, 1).
std::optional<PlotPoint> circleThrough(PlotPoint a, PlotPoint b, PlotPoint c) {
  const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  const double scale = std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y),
                                 std::fabs(c.x), std::fabs(c.y), 1.0});
  // `d` is four times the triangle's signed area, so it vanishes for points on one line or
  // coinciding. It grows with the square of the coordinates, and the tolerance has to grow
  // likewise.
  if (!finite(d) || std::fabs(d) <= 1e-12 * scale * scale) return std::nullopt;
  const double a2 = a.x * a.x + a.y * a.y;
  const double b2 = b.x * b.x + b.y * b.y;
  const double c2 = c.x * c.x + c.y * c.y;
  PlotPoint centre{(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                   (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
  if (!finite(centre.x) || !finite(centre.y)) return std::nullopt;
  return centre;
}

// The sweep in degrees from a to c by way of b. With a at 0 and c at 180 degrees, b at 90 gives
// 180 and b at 270 gives -180. When c coincides with a and b lies elsewhere, the result is a full
// turn of -360.
double sweepThrough(PlotPoint centre, PlotPoint a, PlotPoint b, PlotPoint c) {
  auto angle = [&centre](PlotPoint p) { return std::atan2(p.y - centre.y, p.x - centre.x); };
  auto anticlockwise = [](double from, double to) {
    double d = std::fmod(to - from, 2 * std::numbers::pi);
    return d < 0 ? d + 2 * std::numbers::pi : d;
  };
  const double toB = anticlockwise(angle(a), angle(b));
  const double toC = anticlockwise(angle(a), angle(c));
  // Anticlockwise when b comes before c that way round, else clockwise.
  const double sweep = toB <= toC ? toC : toC - 2 * std::numbers::pi;
  return sweep / kDegree;
}

// Equal steps of t, without the starting point. The last step has t = 1 and u = 0, so the curve
// ends on `to` itself.
std::vector<PlotPoint> bezierPoints(PlotPoint from, PlotPoint c1, PlotPoint c2, PlotPoint to) {
  std::vector<PlotPoint> out;
  out.reserve(kBezierChords);
  for (int i = 1; i <= kBezierChords; ++i) {
    const double t = static_cast<double>(i) / kBezierChords;
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    out.push_back(
        {a * from.x + b * c1.x + c * c2.x + d * to.x, a * from.y + b * c1.y + c * c2.y + d * to.y});
  }
  return out;
}

// Fills polygons with parallel lines: the edges are turned until the hatch is horizontal, each row
// is cut at its crossings, and the pieces are turned back. `winding` selects the nonzero rule,
// otherwise even-odd applies. `work` is lowered by the number of edges for each row tried.
std::vector<std::pair<PlotPoint, PlotPoint>> hatchLines(
    const std::vector<std::vector<PlotPoint>>& polygons, double spacing, double angle, bool winding,
    std::size_t& work) {
  std::vector<std::pair<PlotPoint, PlotPoint>> out;
  if (!finite(spacing) || !finite(angle)) return out;
  spacing = std::fabs(spacing);
  // Turned by -angle, the hatch lines run along x.
  const double c = std::cos(-angle * kDegree), s = std::sin(-angle * kDegree);
  struct Edge {
    PlotPoint a, b;
  };
  std::vector<Edge> edges;
  double low = INFINITY, high = -INFINITY;
  for (const auto& polygon : polygons) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      PlotPoint a = rotated(polygon[i], c, s);
      // The remainder joins the last vertex to the first, so polygons need not repeat their
      // starting point.
      PlotPoint b = rotated(polygon[(i + 1) % polygon.size()], c, s);
      if (!finite(a.x) || !finite(a.y) || !finite(b.x) || !finite(b.y)) return out;
      // A horizontal edge crosses no row, and its neighbours already supply its height to `low`
      // and `high`.
      if (a.y == b.y) continue;
      edges.push_back({a, b});
      low = std::min({low, a.y, b.y});
      high = std::max({high, a.y, b.y});
    }
  }
  const std::size_t allowed = std::min(work, kMaxHatchWork);
  if (edges.empty() || allowed < edges.size()) return out;
  const double lines = spacing > 0 ? (high - low) / spacing : INFINITY;
  // One row is held back because `rows` below is one more than the budget: 4,000,000 allowed and
  // 4,000 edges give 999, hence 1,000 rows and exactly the allowed work.
  const double budget = std::min(kMaxHatchLines, static_cast<double>(allowed / edges.size()) - 1);
  if (budget < 1) return out;
  // Too dense a hatch is widened rather than refused: a height of 100 at spacing 0.01 would need
  // 10,000 lines, and a budget of 2,000 makes the spacing 0.05. The negated test also catches a
  // NaN; a spacing of 0 arrives here as infinity.
  if (!(lines <= budget)) spacing = (high - low) / budget;
  if (!(spacing > 0)) return out;
  const double back_c = std::cos(angle * kDegree), back_s = std::sin(angle * kDegree);
  std::vector<std::pair<double, int>> crossings;
  // Counted, not stepped in y: far from 0 adding a spacing may not change y at all.
  const double first = std::ceil(low / spacing);
  const auto rows = static_cast<long long>(budget) + 1;
  for (long long i = 0; i < rows; ++i) {
    // Rows lie at whole multiples of the spacing from the origin, not from the polygon's edge, so
    // separate fills with equal spacing and angle line up. With `low` 7 and spacing 5 the first
    // row is at 10.
    const double y = (first + static_cast<double>(i)) * spacing;
    if (y > high) break;
    work -= std::min(work, edges.size());
    crossings.clear();
    for (const Edge& e : edges) {
      const double y0 = e.a.y, y1 = e.b.y;
      // Half-open in y, so a vertex on the line counts once.
      if ((y0 <= y && y < y1) || (y1 <= y && y < y0)) {
        const double x = e.a.x + (y - y0) * (e.b.x - e.a.x) / (y1 - y0);
        crossings.push_back({x, y1 > y0 ? 1 : -1});
      }
    }
    std::sort(crossings.begin(), crossings.end());
    // One line from where the inside begins to where it ends.
    int count = 0;
    double begin = 0;
    for (const auto& [x, direction] : crossings) {
      const int before = count;
      // For two nested squares drawn the same way round, winding counts 1, 2, 1, 0 and gives one
      // line across both; even-odd counts 1, 0, 1, 0 and leaves the inner square empty.
      count = winding ? count + direction : count ^ 1;
      if (before == 0 && count != 0) begin = x;
      // Requiring x > begin drops pieces of no length, as where two edges meet in a point on the
      // row.
      if (before != 0 && count == 0 && x > begin) {
        out.push_back({rotated({begin, y}, back_c, back_s), rotated({x, y}, back_c, back_s)});
      }
    }
  }
  return out;
}

}  // namespace kenmo
