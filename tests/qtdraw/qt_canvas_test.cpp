/*
 * Paints through QtCanvas onto a QImage and then looks at single pixels to see where ink fell. The
 * fixture holds one white image; paint() puts a painter and a canvas on it for the length of one
 * call, and dark(), darkNear() and darkCount() read the result afterwards. The tests cover mapping
 * modes, pens, brushes, clips, text, arcs and Dibs that are stretched, mirrored or much larger
 * than the picture. Expected positions are worked out by hand from the mapping, so a change to
 * window, viewport or origin means new pixel numbers. Two closing tests look at the fonts chosen,
 * without drawing.
 */
#include "ui/draw/qt_canvas.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <string_view>

#include "gui_app.h"
#include "platform/recording.h"
#include "render/hpgl_renderer.h"
#include "render/plot_fit.h"
#include "scripted_host.h"
#include "temp_dir.h"
#include "ui/draw/qt_font.h"

namespace kenmo {
namespace {

class QtCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ensureGuiApplication();
    // The size is repeated in the plot fit, in clip rectangles and in flipped origins such as {0,
    // 447}, so it cannot be changed here alone.
    image_ = QImage(630, 447, QImage::Format_RGB32);
    image_.fill(Qt::white);
  }

  // Paints with `draw` on a QtCanvas over the white image.
  template <typename Draw>
  void paint(Draw draw) {
    // The painter ends with this function, so the image is complete when a test reads it. The
    // image is not cleared in between: a second call would paint over the first.
    QPainter painter(&image_);
    QtCanvas canvas(painter);
    draw(canvas);
  }

  // Judged by brightness, not by black: pure red has a grey value of 87 and counts as dark.
  bool dark(int x, int y) const { return qGray(image_.pixel(x, y)) < 128; }
  // Dark pixels in the square of side 2r+1 around (x, y).
  bool darkNear(int x, int y, int r = 1) const {
    // Callers keep r away from the picture's edges, as the coordinates are not checked here.
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) {
        if (dark(x + dx, y + dy)) return true;
      }
    }
    return false;
  }
  int darkCount() const {
    int n = 0;
    for (int y = 0; y < image_.height(); ++y) {
      // A bool adds 0 or 1, so the sum is the number of dark pixels.
      for (int x = 0; x < image_.width(); ++x) n += dark(x, y);
    }
    return n;
  }

  QImage image_;
};

TEST_F(QtCanvasTest, HpglPlotFittedLikeACardDrawsItsLines) {
  // (0, 0) -> (500, 0) -> (500, 500) in plot units, extents (-16, -16, 516, 516).
  std::string_view hpgl = "IN;SP1;PU0,0;PD1000,0,1000,1000;";
  // The plot is recorded before the fit is computed and replayed under the fitted mapping, so one
  // recording can serve a picture of any size.
  RecordingCanvas recorder;
  testing::ScriptedHost host;
  Extents extents{0, 0, 8079, 5520};
  ASSERT_EQ(
      drawHpglBytes(recorder, {reinterpret_cast<const std::uint8_t*>(hpgl.data()), hpgl.size()},
                    extents, host),
      1);
  Recording plot = recorder.take();
  PlotFit fit;
  ASSERT_TRUE(computePlotFit(extents, 630, 447, 259, fit));
  paint([&](Canvas& c) {
    applyPlotFit(c, extents, fit, 259);
    plot.replay(c);
  });
  // Checked on the picture as written to and read back from a PNG file.
  testing::TempDir dir;
  std::string png = dir.file("plot.png");
  ASSERT_TRUE(image_.save(QString::fromStdString(png), "PNG"));
  image_ = QImage(QString::fromStdString(png));
  ASSERT_EQ(image_.size(), QSize(630, 447));
  // The fit's scale and offset take plot units to pixels. The cast drops the fraction, which the
  // one pixel of slack in darkNear() makes good.
  auto deviceX = [&](double x) { return static_cast<int>(x * fit.scaleX + fit.offsetX); };
  auto deviceY = [&](double y) { return static_cast<int>(y * fit.scaleY + fit.offsetY); };
  // The horizontal line lies at the bottom (y grows upward), the vertical one at the right.
  for (double t : {50.0, 250.0, 450.0}) {
    EXPECT_TRUE(darkNear(deviceX(t), deviceY(0))) << "bottom line at x " << t;
    EXPECT_TRUE(darkNear(deviceX(500), deviceY(t))) << "right line at y " << t;
  }
  EXPECT_FALSE(darkNear(deviceX(250), deviceY(250), 3)) << "nothing inside";
  EXPECT_FALSE(darkNear(deviceX(0), deviceY(500), 3)) << "nothing at the top left";
  EXPECT_GT(deviceY(0), deviceY(500));
  // One-pixel cosmetic pens: about two lines of ~420 pixels each.
  EXPECT_LT(darkCount(), 1000);
  // Two lines of 420 make about 840 pixels. Pens two pixels wide would give about 1680, and a lost
  // line about 420, so both limits catch a real change.
  EXPECT_GT(darkCount(), 700);
}

TEST_F(QtCanvasTest, CosmeticPenStaysOnePixelUnderAScaledMapping) {
  paint([](Canvas& c) {
    c.setMapMode(MapMode::Anisotropic);
    // Ten units span 400 pixels, a scale of 40: the line runs from (40, 200) to (360, 200). A pen
    // that scaled along would be 40 pixels thick and blacken rows 198 and 202 too.
    c.setWindowExt({10, 10});
    c.setViewportExt({400, 400});
    c.moveTo({1, 5});
    c.lineTo({9, 5});
  });
  EXPECT_TRUE(dark(200, 200));
  EXPECT_FALSE(dark(200, 202));
  EXPECT_FALSE(dark(200, 198));
}

TEST_F(QtCanvasTest, NullPenDrawsNothingAndBrushesFill) {
  paint([](Canvas& c) {
    c.selectPen(kNullPen);
    c.moveTo({10, 10});
    c.lineTo({300, 10});
    c.selectBrush(Brush{BrushStyle::Solid, kBlack});
    c.rectangle({100, 100, 200, 200});
  });
  EXPECT_FALSE(dark(150, 10));
  EXPECT_TRUE(dark(150, 150));
}

TEST_F(QtCanvasTest, RectanglesLeaveOutTheirRightAndBottomEdges) {
  paint([](Canvas& c) {
    c.selectBrush(Brush{BrushStyle::Null, kBlack});
    c.rectangle({10, 10, 20, 20});  // outline on 10 and 19
    // Without an outline the fill stops one pixel earlier: 30 to 40 fills up to 38, whereas the
    // pen above reached 19 for an edge of 20.
    c.selectPen(kNullPen);
    c.selectBrush(Brush{BrushStyle::Solid, kBlack});
    c.rectangle({30, 10, 40, 20});  // fill of 30..38
    c.selectPen(Pen{});
    c.selectBrush(Brush{BrushStyle::Null, kBlack});
    // The edge is left out after mapping, not before. At a scale of 2, x 40 becomes 80 and the
    // outline lies on 79; taking one unit off first would put it on 78.
    c.setMapMode(MapMode::Anisotropic);
    c.setWindowExt({1, 1});
    c.setViewportExt({2, 2});
    c.rectangle({30, 20, 40, 30});  // device 60..80: outline on 60 and 79
  });
  for (int v : {10, 19}) {
    EXPECT_TRUE(dark(v, 15)) << v;
    EXPECT_TRUE(dark(15, v)) << v;
  }
  EXPECT_FALSE(dark(20, 15));
  EXPECT_FALSE(dark(15, 20));
  EXPECT_TRUE(dark(30, 10));
  EXPECT_TRUE(dark(38, 18));
  EXPECT_FALSE(dark(39, 15));
  EXPECT_FALSE(dark(35, 19));
  EXPECT_TRUE(dark(79, 50));
  EXPECT_TRUE(dark(70, 59));
  EXPECT_FALSE(dark(80, 50));
  EXPECT_FALSE(dark(70, 60));
}

TEST_F(QtCanvasTest, TextStaysUprightUnderAFlippedMapping) {
  Font font;
  font.height = -40;
  paint([&](Canvas& c) {
    c.setMapMode(MapMode::Anisotropic);
    c.setWindowExt({1, 1});
    c.setViewportExt({1, -1});
    // Device y is 447 minus logical y, so 200 becomes 247. The flip must move the text but not
    // turn its letters over.
    c.setViewportOrg({0, 447});
    c.selectFont(font);
    c.setBackgroundMode(BackgroundMode::Transparent);
    c.setTextAlign({HorizontalAlign::Left, VerticalAlign::Baseline, false});
    c.textOut({50, 200}, "TTTT");  // baseline at device y 247
  });
  // Glyphs rise above the baseline in device space: ink above 247, none well below it.
  int above = 0, below = 0;
  // A "T" has nothing below the baseline, so any ink in the lower band means mirrored glyphs. The
  // rows 245 to 251 are left out of both counts, which keeps soft edges at the baseline from
  // deciding the result.
  for (int x = 50; x < 200; ++x) {
    for (int y = 215; y < 245; ++y) above += dark(x, y);
    for (int y = 252; y < 280; ++y) below += dark(x, y);
  }
  EXPECT_GT(above, 50);
  EXPECT_EQ(below, 0);
}

TEST_F(QtCanvasTest, OpaqueTextFillsItsBackground) {
  Font font;
  font.height = 30;
  paint([&](Canvas& c) {
    c.selectFont(font);
    c.setBackgroundColor(kBlack);
    c.setTextColor(kWhite);
    // Spaces have no ink and the text colour is white, so a dark pixel can come only from the
    // background. No background mode is selected: opaque has to be the default.
    c.textOut({10, 10}, "  ");
  });
  EXPECT_TRUE(dark(15, 20));
}

TEST_F(QtCanvasTest, SetPixelInvertAndClip) {
  paint([](Canvas& c) {
    c.setPixel({5, 5}, kBlack);
    // Inverting white gives black, which is why this square reads as dark.
    c.invertRect({100, 100, 110, 110});
    c.intersectClipRect({0, 0, 50, 50});
    c.selectBrush(Brush{BrushStyle::Solid, kBlack});
    c.fillRect({0, 300, 400, 400}, Brush{BrushStyle::Solid, kBlack});  // clipped away
    // Without the reset the next exclusion would work on the 50 x 50 square that is left, and
    // nothing below row 250 could be painted.
    c.resetClip();
    // The fill of rows 200 to 299 now shows from row 250 on: 225 stays white, 275 turns black.
    c.excludeClipRect({0, 0, 630, 250});
    c.fillRect({0, 200, 630, 300}, Brush{BrushStyle::Solid, kBlack});
  });
  EXPECT_TRUE(dark(5, 5));
  EXPECT_FALSE(dark(6, 5));
  EXPECT_TRUE(dark(105, 105));
  EXPECT_FALSE(dark(200, 350));
  EXPECT_FALSE(dark(200, 225));
  EXPECT_TRUE(dark(200, 275));
}

TEST_F(QtCanvasTest, LinesHonourRectangularAndComplexClips) {
  paint([](Canvas& c) {
    c.save();
    c.intersectClipRect({0, 0, 100, 447});
    c.moveTo({0, 10});
    c.lineTo({629, 10});
    // Brings back the full clip; otherwise the line at y 20 would still end at x 100.
    c.restore();
    c.excludeClipRect({200, 0, 300, 447});  // two rectangles left: drawn by Qt itself
    c.moveTo({0, 20});
    c.lineTo({629, 20});
    c.resetClip();
    // Red lets the ends be compared as exact colours, so a faded or missing first or last pixel is
    // noticed.
    c.selectPen(Pen{PenStyle::Solid, 1, {255, 0, 0}});
    c.moveTo({-1000, 30});  // cut at the picture's edges
    c.lineTo({5000, 30});
  });
  EXPECT_TRUE(dark(50, 10));
  EXPECT_FALSE(dark(150, 10));
  EXPECT_TRUE(dark(150, 20));
  EXPECT_FALSE(dark(250, 20));
  EXPECT_TRUE(dark(350, 20));
  EXPECT_EQ(image_.pixel(0, 30), qRgb(255, 0, 0));
  EXPECT_EQ(image_.pixel(629, 30), qRgb(255, 0, 0));
}

TEST_F(QtCanvasTest, DrawsADibStretchedAndMirroredUnderAFlippedMapping) {
  // 2 x 2 pixels, 24 bits, bottom row first: bottom row black, top row white.
  auto dib = std::make_shared<Dib>();
  dib->width = 2;
  dib->height = 2;
  dib->bitCount = 24;
  // A row of two pixels takes 6 bytes and is padded to 8. The first 8 bytes are the black bottom
  // row; the second 8 are six of 255 for the white top row and two of padding.
  dib->bits = {0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0};
  paint([&](Canvas& c) {
    c.drawDib({0, 0, 100, 100}, dib);
    c.setMapMode(MapMode::Anisotropic);
    c.setViewportExt({1, -1});
    // Logical y 0 to 100 now runs from device 400 up to 300. The white top row of the Dib belongs
    // at y 0 and so ends up at the bottom, near 375, with black above it near 325.
    c.setViewportOrg({200, 400});
    c.drawDib({0, 0, 100, 100}, dib);  // device height negative: drawn upside down
  });
  EXPECT_FALSE(dark(50, 25));
  EXPECT_TRUE(dark(50, 75));
  EXPECT_TRUE(dark(250, 325));
  EXPECT_FALSE(dark(250, 375));
}

TEST_F(QtCanvasTest, DrawsALargeDibShrunkAndMirrored) {
  // 2000 x 1000, 8 bits: left half index 0 (black), right half index 1 (white), drawn into
  // 100 x 50 device pixels, and again upside down and right to left.
  auto dib = std::make_shared<Dib>();
  dib->width = 2000;
  dib->height = 1000;
  dib->bitCount = 8;
  dib->colors = {{0, 0, 0, 0}, {255, 255, 255, 0}};
  dib->bits.assign(dib->imageSize(), 0);
  for (std::size_t row = 0; row < 1000; ++row) {
    // Fills from column 1000 of the row to its end with index 1, giving the white half.
    std::fill_n(dib->bits.begin() + static_cast<std::ptrdiff_t>(row * dib->rowStride() + 1000),
                1000, 1);
  }
  paint([&](Canvas& c) {
    c.drawDib({0, 0, 100, 50}, dib);
    c.setMapMode(MapMode::Anisotropic);
    c.setViewportExt({-1, -1});
    // Device x is 300 minus logical x: pixel 290 shows logical 10, in the black half, and pixel
    // 210 shows logical 90, in the white half.
    c.setViewportOrg({300, 400});
    c.drawDib({0, 0, 100, 50}, dib);  // lands on (200, 350)-(300, 400), mirrored both ways
  });
  EXPECT_TRUE(dark(10, 25));
  EXPECT_FALSE(dark(90, 25));
  EXPECT_FALSE(dark(210, 375));
  EXPECT_TRUE(dark(290, 375));
}

TEST_F(QtCanvasTest, DrawsTheVisiblePartOfALargeDibPixelForPixel) {
  // 2000 x 2000, 8 bits, top-down pixel (x, y) of colour (x >= 1500) + 2 * (y >= 1800), drawn at
  // its own size with its corner far above and left of the picture, as a card shows a raster.
  auto dib = std::make_shared<Dib>();
  dib->width = 2000;
  dib->height = 2000;
  dib->bitCount = 8;
  // Colour entries hold blue, green, red in that order, so indices 1, 2 and 3 are red, green and
  // blue.
  dib->colors = {{0, 0, 0, 0}, {0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}};
  dib->bits.assign(dib->imageSize(), 0);
  for (std::size_t y = 0; y < 2000; ++y) {
    for (std::size_t x = 0; x < 2000; ++x) {
      // Rows are stored bottom first, so the top-down row y sits at 1999 - y.
      dib->bits[(1999 - y) * dib->rowStride() + x] =
          static_cast<std::uint8_t>((x >= 1500) + 2 * (y >= 1800));
    }
  }
  // Source (1500, 1800) lands on (1500 - 1200, 1800 - 1600) = (300, 200), where the four colours
  // meet. The pixels on both sides of that corner show a shift of one in either direction, and row
  // 400 is the first below the Dib.
  paint([&](Canvas& c) { c.drawDib({-1200, -1600, 800, 400}, dib); });
  EXPECT_EQ(image_.pixel(299, 199), qRgb(0, 0, 0));
  EXPECT_EQ(image_.pixel(300, 199), qRgb(255, 0, 0));
  EXPECT_EQ(image_.pixel(299, 200), qRgb(0, 255, 0));
  EXPECT_EQ(image_.pixel(300, 200), qRgb(0, 0, 255));
  EXPECT_EQ(image_.pixel(629, 399), qRgb(0, 0, 255));
  EXPECT_EQ(image_.pixel(629, 400), qRgb(255, 255, 255));  // below the image
}

TEST(QtCanvasBands, ALargeDibIsDrawnInBandsWithoutSeams) {
  // 2100 x 2100 pixels take more than one band: row y (top-down) has colour y % 3, so a band
  // placed one row off shows at once. Drawn as it is and upside down.
  testing::ensureGuiApplication();
  auto dib = std::make_shared<Dib>();
  dib->width = 2100;
  dib->height = 2100;
  dib->bitCount = 8;
  dib->colors = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}};
  dib->bits.assign(dib->imageSize(), 0);
  for (std::size_t y = 0; y < 2100; ++y) {
    std::fill_n(dib->bits.begin() + static_cast<std::ptrdiff_t>((2099 - y) * dib->rowStride()),
                2100, static_cast<std::uint8_t>(y % 3));
  }
  const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
  for (bool flipped : {false, true}) {
    SCOPED_TRACE(flipped ? "flipped" : "upright");
    // The image is as large as the Dib, so that the whole of it is visible and no part can be
    // skipped as hidden.
    QImage image(2100, 2100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      QtCanvas canvas(painter);
      if (flipped) {
        canvas.setMapMode(MapMode::Anisotropic);
        canvas.setViewportExt({1, -1});
        canvas.setViewportOrg({0, 2100});
      }
      canvas.drawDib({0, 0, 2100, 2100}, dib);
    }
    for (int y : {0, 1, 1995, 1996, 1997, 1998, 2099}) {
      // Device row y covers logical row 2099 - y when flipped: y 0 shows row 2099, and 2099 % 3 =
      // 2 makes it blue. Upright, the rows 1995 to 1998 give red, green, blue, red.
      int row = flipped ? 2099 - y : y;
      EXPECT_EQ(image.pixel(1000, y), colours[row % 3]) << y;
    }
  }
}

TEST_F(QtCanvasTest, ArcDrawsAFullCircleWhenStartAndEndMeet) {
  // Start and end are the same point, which could also be read as an arc of no length; the whole
  // circle is wanted. Its centre is (200, 200) and its radius 100, and the middle stays white
  // because an arc is not filled.
  paint([](Canvas& c) { c.arc({100, 100, 300, 300}, {300, 200}, {300, 200}); });
  EXPECT_TRUE(darkNear(100, 200));
  EXPECT_TRUE(darkNear(300, 200));
  EXPECT_TRUE(darkNear(200, 100));
  EXPECT_TRUE(darkNear(200, 300));
  EXPECT_FALSE(dark(200, 200));
}

TEST(QtFont, ChoosesFamiliesByPitchAndFamily) {
  testing::ensureGuiApplication();
  auto fixedPitch = [](std::uint8_t pitchAndFamily) {
    Font font;
    font.height = 20;
    font.pitchAndFamily = pitchAndFamily;
    // Asks QFontInfo for the font really matched, so the answer depends on the installed fonts and
    // not just on the style hint in the QFont.
    return QFontInfo(qtFontFor(font, 1, 1)).fixedPitch();
  };
  EXPECT_TRUE(fixedPitch(kFixedPitch | kFamilyModern));
  // The modern family alone, with no pitch given, is enough for a fixed pitch face.
  EXPECT_TRUE(fixedPitch(kFamilyModern));
  EXPECT_FALSE(fixedPitch(kVariablePitch | kFamilySwiss));
  EXPECT_FALSE(fixedPitch(kFamilyRoman));
}

TEST(QtFont, MeetsTheCellHeightAndWidthAsked) {
  testing::ensureGuiApplication();
  Font font;
  font.height = 111;
  font.width = 84;
  font.pitchAndFamily = kFixedPitch | kFamilyModern;
  // The scales apply to the font's size: 111 units at 0.1 make a cell 11.1 pixels high, and 84
  // make an average width of 8.4. The slack allows for the sizes a real font can take.
  QFontMetricsF m(qtFontFor(font, 0.1, 0.1));
  EXPECT_NEAR(m.height(), 11.1, 1.5);
  EXPECT_NEAR(m.averageCharWidth(), 8.4, 1.5);
}

}  // namespace
}  // namespace kenmo
