#include "render/hpgl_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kenmo {
namespace {

void expectNear(PlotPoint a, PlotPoint b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST(HpglGeometry, ArcPointsOneChordPerChordAngleEndingAtTheArcsEnd) {
  std::vector<PlotPoint> quarter = arcPoints({0, 0}, {10, 0}, 90, 30);
  ASSERT_EQ(quarter.size(), 3u);
  expectNear(quarter.back(), {0, 10});
  // A chord angle that does not divide the sweep still ends at the end; clockwise goes down.
  std::vector<PlotPoint> clockwise = arcPoints({0, 0}, {10, 0}, -100, 30);
  ASSERT_EQ(clockwise.size(), 4u);
  EXPECT_LT(clockwise[0].y, 0);
  expectNear(clockwise.back(),
             {10 * std::cos(-100 * M_PI / 180), 10 * std::sin(-100 * M_PI / 180)});
  // Chord angles outside 0.5..180 are brought into it; sweeps beyond a turn are one turn.
  EXPECT_EQ(arcPoints({0, 0}, {1000, 0}, 360, 0).size(), 720u);
  EXPECT_EQ(arcPoints({0, 0}, {1000, 0}, 5000, 400).size(), 2u);
  // No chord shorter than a unit: a circle of radius 2 in 13 chords, not 72.
  EXPECT_EQ(arcPoints({0, 0}, {2, 0}, 360, 5).size(), 13u);
  EXPECT_TRUE(arcPoints({0, 0}, {1, 0}, 0, 5).empty());
  EXPECT_TRUE(arcPoints({0, 0}, {1, 0}, NAN, 5).empty());
}

TEST(HpglGeometry, ArcBoxHoldsTheAxisCrossingsTheArcPasses) {
  struct Case {
    const char* name;
    PlotPoint start;
    double sweep;
    PlotBox box;
  };
  const Case cases[] = {
      {"over_the_top", {1, 0}, 180, {-1, 0, 1, 1}},
      {"clockwise_quarter", {0, 1}, -90, {0, 0, 1, 1}},
      {"across_the_left_axis", {-1, 0}, 90, {-1, -1, 0, 0}},
      {"short_arc_crosses_nothing",
       {1, 0},
       10,
       {std::cos(10 * M_PI / 180), 0, 1, std::sin(10 * M_PI / 180)}},
      {"full_turn", {0, -1}, 360, {-1, -1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlotBox b = arcBox({0, 0}, c.start, c.sweep);
    EXPECT_NEAR(b.left, c.box.left, 1e-9);
    EXPECT_NEAR(b.bottom, c.box.bottom, 1e-9);
    EXPECT_NEAR(b.right, c.box.right, 1e-9);
    EXPECT_NEAR(b.top, c.box.top, 1e-9);
  }
}

TEST(HpglGeometry, CircleThroughThreePointsAndTheSweepThatPassesTheMiddleOne) {
  std::optional<PlotPoint> centre = circleThrough({0, 0}, {5, 5}, {10, 0});
  ASSERT_TRUE(centre);
  expectNear(*centre, {5, 0});
  EXPECT_NEAR(sweepThrough(*centre, {0, 0}, {5, 5}, {10, 0}), -180, 1e-9);
  EXPECT_NEAR(sweepThrough(*centre, {0, 0}, {5, -5}, {10, 0}), 180, 1e-9);
  EXPECT_NEAR(sweepThrough({0, 0}, {1, 0}, {0, 1}, {-1, 0}), 180, 1e-9);
  EXPECT_NEAR(sweepThrough({0, 0}, {1, 0}, {0, -1}, {0, 1}), -270, 1e-9);
  EXPECT_FALSE(circleThrough({0, 0}, {5, 0}, {10, 0}));
  EXPECT_FALSE(circleThrough({0, 0}, {0, 0}, {10, 0}));
}

TEST(HpglGeometry, HatchingFollowsTheFillRule) {
  std::size_t work = 1'000'000;
  // Two squares of the same turn overlapping in x 5..10: even-odd leaves the overlap empty.
  const std::vector<std::vector<PlotPoint>> squares{{{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                                                    {{5, 0}, {15, 0}, {15, 10}, {5, 10}}};
  auto evenOdd = hatchLines(squares, 20, 0, false, work);
  ASSERT_EQ(evenOdd.size(), 2u);  // the line y = 0 in two pieces
  expectNear(evenOdd[0].first, {0, 0});
  expectNear(evenOdd[0].second, {5, 0});
  expectNear(evenOdd[1].first, {10, 0});
  expectNear(evenOdd[1].second, {15, 0});
  auto winding = hatchLines(squares, 20, 0, true, work);
  ASSERT_EQ(winding.size(), 1u);  // the overlap filled: one line across both
  EXPECT_NEAR(winding.front().first.x, 0, 1e-9);
  EXPECT_NEAR(winding.back().second.x, 15, 1e-9);
  // At 90 degrees the lines run up the square, 5 apart: x = 5 and 10.
  auto upright = hatchLines({{{1, 1}, {11, 1}, {11, 11}, {1, 11}}}, 5, 90, false, work);
  ASSERT_EQ(upright.size(), 2u);
  EXPECT_NEAR(upright[0].first.x, upright[0].second.x, 1e-9);
  EXPECT_NEAR(std::fabs(upright[0].first.y - upright[0].second.y), 10, 1e-9);
}

TEST(HpglGeometry, HatchingOfAHugeAreaStaysBounded) {
  const std::vector<std::vector<PlotPoint>> big{{{-1e9, -1e9}, {1e9, -1e9}, {1e9, 1e9}}};
  std::size_t work = 10'000'000;
  auto lines = hatchLines(big, 1e-6, 30, false, work);
  EXPECT_LE(lines.size(), 2001u);
  EXPECT_GE(work, 10'000'000u - 3 * 2001);
  EXPECT_TRUE(hatchLines(big, NAN, 0, false, work).empty());
  EXPECT_TRUE(hatchLines({{{0, 0}, {1, 0}}}, 1, 0, false, work).empty());
  // Once the work is spent, nothing more is hatched.
  std::size_t none = 2;
  EXPECT_TRUE(hatchLines(big, 1, 0, false, none).empty());
}

}  // namespace
}  // namespace kenmo
