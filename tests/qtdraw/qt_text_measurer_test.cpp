/*
 * Compares text sizes from QtTextMeasurer, which needs no canvas, with those a QtCanvas gives for
 * the same font. Agreement is asked for within one unit, so that text laid out by the one fits
 * when drawn by the other.
 */
#include "ui/draw/qt_text_measurer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "gui_app.h"
#include "ui/draw/qt_canvas.h"

namespace kenmo {
namespace {

TEST(QtTextMeasurer, AgreesWithTheCanvasAtOneUnitPerPixel) {
  testing::ensureGuiApplication();
  Font font;
  font.height = 15;
  font.pitchAndFamily = kVariablePitch | kFamilySwiss;
  QtTextMeasurer measurer;
  QImage image(100, 100, QImage::Format_RGB32);
  QPainter painter(&image);
  QtCanvas canvas(painter);
  canvas.selectFont(font);
  for (std::string_view text : {"Word", "A longer line of text", "W"}) {
    EXPECT_NEAR(measurer.extent(font, text).cx, canvas.textExtent(text).cx, 1) << text;
  }
  FontMetrics m = measurer.metrics(font);
  EXPECT_EQ(m.height, m.ascent + m.descent);
  EXPECT_NEAR(m.height, 15, 1);
  // Equal widths here would mean that a fixed pitch face had been chosen.
  EXPECT_GT(measurer.extent(font, "WWWW").cx, measurer.extent(font, "iiii").cx);
}

TEST(QtTextMeasurer, BoldIsWider) {
  testing::ensureGuiApplication();
  Font font;
  font.height = -20;
  QtTextMeasurer measurer;
  Size normal = measurer.extent(font, "Heading text");
  // Only the weight changes between the two measurements, so the wider result must come from it
  // and the measurer may not reuse the earlier font.
  font.weight = 700;
  EXPECT_GT(measurer.extent(font, "Heading text").cx, normal.cx);
}

}  // namespace
}  // namespace kenmo
