/*
 * Checks how a plot's extents are turned into a scale and offset for a view, and how that fit
 * becomes a canvas mapping. computePlotFit reports through its return value whether a fit exists
 * and fills the caller's PlotFit; applyPlotFit then uses it with the same extents and kind number.
 */
#include "render/plot_fit.h"

#include <gtest/gtest.h>

#include "platform/recording.h"

namespace kenmo {
namespace {

TEST(PlotFit, FitsIsotropicallyCentredWithYUpward) {
  PlotFit fit;
  // The height governs: 447 less 10 leaves 437 for 532 units, while the width would leave 620.
  ASSERT_TRUE(computePlotFit({-16, -16, 516, 516}, 630, 447, 259, fit));
  // 437 / 532 is the smaller scale; y grows upward.
  EXPECT_DOUBLE_EQ(fit.scaleX, 437.0 / 532.0);
  EXPECT_DOUBLE_EQ(fit.scaleY, -437.0 / 532.0);
  EXPECT_EQ(fit.offsetX, 315 - 205);  // trunc(631 - 500 x s) / 2
  EXPECT_EQ(fit.offsetY, static_cast<int>(448 + 500 * 437.0 / 532.0) / 2);

  RecordingCanvas c;
  applyPlotFit(c, {-16, -16, 516, 516}, fit, 259);
  const Mapping& m = c.mapping();
  EXPECT_EQ(m.mode, MapMode::Anisotropic);
  // Drawing (0, 0) lands on the offsets, within the rounding of 16-bit extents.
  EXPECT_NEAR(m.toDeviceX(0), fit.offsetX, 1.0);
  EXPECT_NEAR(m.toDeviceY(0), fit.offsetY, 1.0);
  EXPECT_NEAR(m.toDeviceX(516) - m.toDeviceX(-16), 437.0, 1.0);
}

TEST(PlotFit, MirroredPlotStillFits) {
  PlotFit fit;
  ASSERT_TRUE(computePlotFit({10000, 10000, 0, 0}, 630, 447, 258, fit));
  EXPECT_LT(fit.scaleX, 0);
  EXPECT_GT(fit.scaleY, 0);
  // The left edge 10000 maps to -437 + 534 = 97, against an ideal of 96.5.
  EXPECT_NEAR(10000 * fit.scaleX + fit.offsetX, 315 - 437 / 2.0, 1.0);
}

TEST(PlotFit, DocumentsArePlacedUnscaledFivePixelsIn) {
  PlotFit fit;
  ASSERT_TRUE(computePlotFit({0, 0, 600, 900}, 630, 447, 513, fit));
  EXPECT_EQ(fit.scaleX, 1.0);
  EXPECT_EQ(fit.offsetX, 5);
  EXPECT_EQ(fit.offsetY, 5);
}

TEST(PlotFit, EmptyViewIsRefused) {
  PlotFit fit;
  EXPECT_FALSE(computePlotFit({5, 0, 5, 100}, 630, 447, 259, fit));
  // A width of 10 leaves nothing once ten pixels are taken off.
  EXPECT_FALSE(computePlotFit({0, 0, 100, 100}, 10, 447, 259, fit));
}

TEST(PlotFit, FloatToShortRoundsHalfAwayAndClamps) {
  EXPECT_EQ(floatToShort(2.5), 3);
  EXPECT_EQ(floatToShort(-2.5), -3);
  EXPECT_EQ(floatToShort(0.0), 0);
  // The limit is 32000, short of the 16-bit maximum of 32767.
  EXPECT_EQ(floatToShort(40000.0), 32000);
  EXPECT_EQ(floatToShort(-40000.0), -32000);
}

}  // namespace
}  // namespace kenmo
