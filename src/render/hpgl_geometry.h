// Plane geometry of the plot renderer: arcs as chords, their bounding boxes, the circle through
// three points, cubic Bezier curves and the hatching of polygons. All in plot units, y upward.
#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace kenmo {

struct PlotPoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const PlotPoint&, const PlotPoint&) = default;
};

struct PlotBox {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;
};

// The chord angles HP-GL/2 accepts, in degrees; others are brought into this range.
inline constexpr double kMinChordAngle = 0.5;
inline constexpr double kMaxChordAngle = 180.0;
inline constexpr double kDefaultChordAngle = 5.0;

// The points after `start` along the arc about `centre` that sweeps `sweep` degrees
// (anticlockwise when positive, at most one turn): one chord for each `chordAngle` degrees or
// part of it, but none shorter than a unit, the last point the arc's end. Empty for a zero sweep
// or values that are not finite.
std::vector<PlotPoint> arcPoints(PlotPoint centre, PlotPoint start, double sweep,
                                 double chordAngle);

// The smallest box holding the whole arc (its ends and every axis crossing it passes).
PlotBox arcBox(PlotPoint centre, PlotPoint start, double sweep);

// The centre of the circle through the three points; nothing when they lie on one line (or
// two of them coincide).
std::optional<PlotPoint> circleThrough(PlotPoint a, PlotPoint b, PlotPoint c);

// The sweep in degrees from `a` to `c` about `centre` that passes `b`.
double sweepThrough(PlotPoint centre, PlotPoint a, PlotPoint b, PlotPoint c);

// The points after `from` of the cubic curve with control points c1, c2 to `to`, as chords.
std::vector<PlotPoint> bezierPoints(PlotPoint from, PlotPoint c1, PlotPoint c2, PlotPoint to);

// The hatch lines `spacing` apart at `angle` degrees (lines through the origin among them) that
// lie inside the polygons, by the even-odd rule or, with `winding`, the non-zero rule. The
// spacing is widened when there would be more than 2000 lines or they would cost more than
// `work` (edges tested, at most 4,000,000 a call); `work` goes down by what they cost.
std::vector<std::pair<PlotPoint, PlotPoint>> hatchLines(
    const std::vector<std::vector<PlotPoint>>& polygons, double spacing, double angle, bool winding,
    std::size_t& work);

}  // namespace kenmo
