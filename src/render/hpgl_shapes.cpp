// Circles, arcs, rectangles, wedges and polygons of HP-GL/2 plots, with their fills.
//
// Arcs are drawn as chords (5 degrees each unless the instruction gives its chord angle) and
// widen the extents by their whole bounding box. A circle without a chord angle stays one Arc
// call. Rectangles and wedges leave the pen where it was; EA, ER and EW outline, RA, RR and WG
// fill with the fill type (FT 1 and 2 solid in the pen's colour, 3 hatched, 4 cross-hatched).
// Polygon mode (PM 0) collects the pen's moves into sub-polygons (a pen-up move or PM 1 starts
// the next) instead of drawing them; EP outlines and FP fills what was collected.
#include <algorithm>
#include <cmath>

#include "render/hpgl_parameters.h"
#include "render/hpgl_plot.h"
#include "render/hpgl_units.h"

namespace kenmo {
namespace {

constexpr std::size_t kMaxPolygonPoints = 65536;  // what one polygon buffer holds
constexpr double kDefaultHatchPercent = 0.01;     // of the P1-P2 diagonal
constexpr double kDefaultDiagonal = 12500.0;      // plotter units, when P1 and P2 are unknown

}  // namespace

void HpglPlot::circle() {
  const std::vector<float> values = readNumbers(2);
  if (values.empty()) return;
  double r = values[0] * 0.5f;
  if (scaling_) r *= userScaleX();
  const double a = std::fabs(r);
  const PlotPoint c = position();
  widenBox({c.x - a, c.y - a, c.x + a, c.y + a});
  const PlotPoint start{c.x + a, c.y};
  if (polygonMode_ || values.size() > 1) {
    const double chord = values.size() > 1 ? values[1] : kDefaultChordAngle;
    std::vector<PlotPoint> ring = arcPoints(c, start, 360.0, chord);
    if (polygonMode_) {
      polygonPoint(start, false);
      for (const PlotPoint& p : ring) polygonPoint(p, true);
      polygonPoint(c, false);  // the pen stays at the centre
      return;
    }
    if (!spend(ring.size() + 1)) return;
    std::vector<Point> points{device(start)};
    for (const PlotPoint& p : ring) points.push_back(device(p));
    canvas_.polyline(points);
    return;
  }
  const PlotPoint low = turned({c.x - a, c.y - a});
  const PlotPoint high = turned({c.x + a, c.y + a});
  Rect box{hpglRounded(std::min(low.x, high.x)), hpglRounded(std::min(low.y, high.y)),
           hpglRounded(std::max(low.x, high.x)), hpglRounded(std::max(low.y, high.y))};
  canvas_.arc(box, device(start), device(start));
}

// AA x, y, sweep [, chord] (AR: the centre relative to the pen).
void HpglPlot::arc(bool relative) {
  const std::vector<float> v = readNumbers(4);
  if (v.size() < 3) return;
  const PlotPoint centre = target(v[0] * 0.5f, v[1] * 0.5f, relative);
  arcTo(centre, v[2], v.size() > 3 ? v[3] : kDefaultChordAngle);
}

// AT xi, yi, xe, ye [, chord]: through an intermediate point to an end point (RT: both relative
// to the pen). Points on one line give a straight move.
void HpglPlot::threePointArc(bool relative) {
  const std::vector<float> v = readNumbers(5);
  if (v.size() < 4) return;
  const PlotPoint from = position();
  const PlotPoint middle = target(v[0] * 0.5f, v[1] * 0.5f, relative);
  const PlotPoint end = target(v[2] * 0.5f, v[3] * 0.5f, relative);
  std::optional<PlotPoint> centre = circleThrough(from, middle, end);
  if (!centre) {
    moveOrDraw(end, penDown_);
    return;
  }
  arcTo(*centre, sweepThrough(*centre, from, middle, end),
        v.size() > 4 ? v[4] : kDefaultChordAngle);
}

void HpglPlot::arcTo(PlotPoint centre, double sweep, double chordAngle) {
  const PlotPoint from = position();
  std::vector<PlotPoint> points = arcPoints(centre, from, sweep, chordAngle);
  if (points.empty()) return;
  // Beyond the budget the pen goes to the arc's end without drawing it.
  if (penDown_ && !polygonMode_ && !spend(points.size()))
    points.erase(points.begin(), points.end() - 1);
  if (penDown_ || polygonMode_) widenBox(arcBox(centre, from, sweep));
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool last = i + 1 == points.size();
    if (!penDown_ && !last) continue;
    setPosition(points[i]);
    if (polygonMode_) {
      polygonPoint(position(), penDown_);
    } else if (penDown_) {
      canvas_.lineTo(device(position()));
    } else {
      canvas_.moveTo(device(position()));
    }
    if (last) {
      widen(position());
      if (symbol_ != 0) drawSymbol(position());
    }
  }
}

// EA/RA x, y: the rectangle from the pen to the corner (ER/RR: the corner relative to the pen).
void HpglPlot::rectangle(bool relative, bool filled) {
  HpglPairReader pairs(readParameters());
  if (!pairs.next(pairX_, pairY_)) return;
  const PlotPoint a = position();
  const PlotPoint b = target(pairX_, pairY_, relative);
  const std::vector<std::vector<PlotPoint>> box{
      {a, {b.x, a.y}, {hpglLimited(b.x), hpglLimited(b.y)}, {a.x, b.y}}};
  if (filled) {
    fill(box, false);
  } else {
    outline(box);
  }
}

// EW/WG radius, start angle, sweep [, chord]: a pie slice about the pen.
void HpglPlot::wedge(bool filled) {
  const std::vector<float> v = readNumbers(4);
  if (v.size() < 3) return;
  double r = v[0] * 0.5f;
  if (scaling_) r *= userScaleX();
  const PlotPoint c = position();
  constexpr double kDegree = 3.14159265358979323846 / 180.0;
  const PlotPoint start{c.x + r * std::cos(v[1] * kDegree), c.y + r * std::sin(v[1] * kDegree)};
  const double sweep = std::clamp(static_cast<double>(v[2]), -360.0, 360.0);
  std::vector<PlotPoint> slice;
  if (std::fabs(sweep) < 360.0) slice.push_back(c);
  slice.push_back(start);
  for (const PlotPoint& p : arcPoints(c, start, sweep, v.size() > 3 ? v[3] : kDefaultChordAngle)) {
    slice.push_back(p);
  }
  widenBox(arcBox(c, start, sweep));
  if (filled) {
    fill({slice}, false);
  } else {
    outline({slice});
  }
}

// PM 0 starts collecting at the pen, PM 1 closes the sub-polygon, PM 2 closes and ends.
void HpglPlot::polygonMode() {
  const int n = static_cast<int>(leadingInteger(readParameters()).value_or(0));
  if (n == 0) {
    polygonMode_ = true;
    polygon_.assign(1, {position()});
    polygonPoints_ = 1;
  } else if (n == 1 && polygonMode_) {
    polygon_.push_back({position()});
  } else if (n == 2) {
    polygonMode_ = false;
  }
}

void HpglPlot::polygonPoint(PlotPoint p, bool down) {
  if (polygonPoints_ >= kMaxPolygonPoints) return;
  ++polygonPoints_;
  if (polygon_.empty()) polygon_.emplace_back();
  if (!down) {
    if (polygon_.back().size() > 1) polygon_.emplace_back();
    polygon_.back().assign(1, p);
    return;
  }
  polygon_.back().push_back(p);
}

void HpglPlot::edgePolygon() {
  outline(polygon_);
}

// FP [rule]: 0 even-odd, 1 non-zero winding.
void HpglPlot::fillPolygon() {
  const bool winding = leadingInteger(readParameters()).value_or(0) == 1;
  fill(polygon_, winding);
}

// FT [type [, spacing [, angle]]].
void HpglPlot::fillType() {
  const std::vector<float> v = readNumbers(3);
  const int type = v.empty() ? 1 : hpglInteger(v[0]);
  if (type == 1 || type == 2 || type == 10 || type == 11) {
    fillKind_ = 1;
  } else if (type == 3 || type == 4) {
    fillKind_ = type;
    double spacing = v.size() > 1 ? std::fabs(v[1]) * 0.5 : 0.0;
    if (scaling_) spacing *= userScaleX();
    hatchSpacing_ = std::isfinite(spacing) ? spacing : 0.0;
    hatchAngle_ = v.size() > 2 && std::isfinite(v[2]) ? v[2] : 0.0;
  }
}

bool HpglPlot::spend(std::size_t points) {
  if (points > shapeBudget_) {
    shapeBudget_ = 0;
    return false;
  }
  shapeBudget_ -= points;
  return true;
}

double HpglPlot::defaultHatchSpacing() const {
  const double diagonal = p1p2Known_ ? std::hypot(p2_.x - p1_.x, p2_.y - p1_.y) : kDefaultDiagonal;
  return std::max(1.0, diagonal * kDefaultHatchPercent * 0.5);
}

void HpglPlot::outline(const std::vector<std::vector<PlotPoint>>& polygons) {
  for (const std::vector<PlotPoint>& polygon : polygons) {
    if (polygon.size() < 2 || !spend(polygon.size() + 1)) continue;
    std::vector<Point> points;
    points.reserve(polygon.size() + 1);
    for (const PlotPoint& p : polygon) {
      points.push_back(device(p));
      widen(p);
    }
    points.push_back(points.front());
    canvas_.polyline(points);
  }
}

void HpglPlot::fill(const std::vector<std::vector<PlotPoint>>& polygons, bool winding) {
  std::size_t total = 0;
  for (const std::vector<PlotPoint>& polygon : polygons) total += polygon.size();
  if (!spend(total)) return;
  std::vector<std::vector<PlotPoint>> shown;
  for (const std::vector<PlotPoint>& polygon : polygons) {
    if (polygon.size() < 3) continue;
    shown.emplace_back();
    for (const PlotPoint& p : polygon) {
      shown.back().push_back(turned({hpglLimited(p.x), hpglLimited(p.y)}));
      widen(p);
    }
  }
  if (shown.empty()) return;
  if (fillKind_ == 3 || fillKind_ == 4) {
    const double spacing = hatchSpacing_ > 0 ? hatchSpacing_ : defaultHatchSpacing();
    // The angle is the plot's; the points are already turned with the plot.
    const double angle = hatchAngle_ + 90.0 * quarterTurns_;
    for (int pass = 0; pass < (fillKind_ == 4 ? 2 : 1); ++pass) {
      const auto lines = hatchLines(shown, spacing, angle + 90.0 * pass, winding, hatchWork_);
      if (!spend(2 * lines.size())) return;
      for (const auto& [a, b] : lines) {
        const Point line[] = {{hpglRounded(a.x), hpglRounded(a.y)},
                              {hpglRounded(b.x), hpglRounded(b.y)}};
        canvas_.polyline(line);
      }
    }
    return;
  }
  std::vector<Point> points;
  std::vector<std::int32_t> counts;
  for (const std::vector<PlotPoint>& polygon : shown) {
    for (const PlotPoint& p : polygon) points.push_back({hpglRounded(p.x), hpglRounded(p.y)});
    counts.push_back(static_cast<std::int32_t>(polygon.size()));
  }
  const Brush previousBrush = canvas_.state().brush;
  const PolyFillMode previousMode = canvas_.state().polyFillMode;
  canvas_.selectPen(kNullPen);
  canvas_.selectBrush(Brush{BrushStyle::Solid, penColors_[penIndex_], HatchStyle::Horizontal});
  const PolyFillMode mode = winding ? PolyFillMode::Winding : PolyFillMode::Alternate;
  if (mode != previousMode) canvas_.setPolyFillMode(mode);
  canvas_.polyPolygon(points, counts);
  if (mode != previousMode) canvas_.setPolyFillMode(previousMode);
  canvas_.selectBrush(previousBrush);
  applyPen();
}

}  // namespace kenmo
