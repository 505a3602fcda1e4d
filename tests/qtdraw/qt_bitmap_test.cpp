/*
 * Draws the same picture by two routes and compares the images pixel by pixel. One route turns a
 * Dib into a DeviceBitmap and draws that; the other uses drawDib or plain drawing calls, which
 * serve as the reference. patternDib() supplies the pixels, bitmapOf() the device bitmap, and
 * painted() runs a drawing on a fresh white image, so two results can be compared with ==. Memory
 * canvases are tested the same way: drawn into, finished to a bitmap and drawn back. The cases
 * where no QtBitmap or no memory canvas can be made are covered too.
 */
#include "ui/draw/qt_bitmap.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <memory>

#include "gui_app.h"
#include "platform/recording.h"
#include "ui/draw/qt_canvas.h"

namespace kenmo {
namespace {

constexpr int kWidth = 13;  // odd, so every depth's rows are padded
constexpr int kHeight = 7;

// A DIB of every pixel different; palettised ones get a table of `colors` entries and indices
// past it (which wrap).
std::shared_ptr<const Dib> patternDib(int bitCount, int colors = 5) {
  auto dib = std::make_shared<Dib>();
  dib->width = kWidth;
  dib->height = kHeight;
  dib->bitCount = static_cast<std::uint16_t>(bitCount);
  if (bitCount <= 8) {
    // Entry 4 starts 160, 135, 68. With a table of 256 the casts wrap around: entry 7 starts with
    // 280 - 256 = 24.
    for (int i = 0; i < colors; ++i)
      dib->colors.push_back({static_cast<std::uint8_t>(40 * i),
                             static_cast<std::uint8_t>(255 - 30 * i),
                             static_cast<std::uint8_t>(17 * i), 0});
  }
  // imageSize() is asked only now because width, height and bitCount have to be set first.
  dib->bits.resize(dib->imageSize());
  // The values climb by 37 and wrap at 256, so byte 1 is 37, far past a table of five colours, and
  // byte 7 is 259 + 1 - 256 = 4.
  for (std::size_t i = 0; i < dib->bits.size(); ++i)
    dib->bits[i] = static_cast<std::uint8_t>(i * 37 + i / 5);
  return dib;
}

class QtBitmapTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::ensureGuiApplication(); }

  // A white 40 x 30 image painted by `draw` on a QtCanvas.
  template <typename Draw>
  static QImage painted(Draw draw) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    draw(canvas);
    return image;
  }

  // The scratch canvas and its painter end with this call while the bitmap lives on, so a bitmap
  // must not depend on the canvas that made it; the tests draw it on others.
  static std::shared_ptr<const DeviceBitmap> bitmapOf(std::shared_ptr<const Dib> dib) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    QtCanvas canvas(painter);
    return canvas.createBitmap(std::move(dib));
  }
};

TEST_F(QtBitmapTest, EveryDepthDrawsTheSamePixelsAsDrawDibAndKeepsItsDepth) {
  struct Case {
    int bitCount;
    QImage::Format format;
  };
  // Palettised depths, 1 and 4 bits included, are expected as one byte per pixel; the deeper ones
  // keep a QImage format of their own bit count.
  for (Case c : {Case{1, QImage::Format_Indexed8}, Case{4, QImage::Format_Indexed8},
                 Case{8, QImage::Format_Indexed8}, Case{16, QImage::Format_RGB555},
                 Case{24, QImage::Format_BGR888}, Case{32, QImage::Format_RGB32}}) {
    SCOPED_TRACE(c.bitCount);
    // One bit can only index two colours; the 4 and 8 bit patterns get five, so that many of their
    // indices run past the table.
    std::shared_ptr<const Dib> dib = patternDib(c.bitCount, c.bitCount == 1 ? 2 : 5);
    std::shared_ptr<const DeviceBitmap> bitmap = bitmapOf(dib);
    const auto* qt = dynamic_cast<const QtBitmap*>(bitmap.get());
    ASSERT_NE(qt, nullptr);
    EXPECT_EQ(qt->image().format(), c.format);
    EXPECT_EQ(bitmap->size(), (Size{kWidth, kHeight}));
    if (c.bitCount <= 8) {
      // The image has a colour for every index its depth allows, 16 at 4 bits, although the Dib
      // brought only five.
      EXPECT_EQ(qt->image().colorCount(), 1 << c.bitCount);
    }

    QImage expected = painted([&](Canvas& canvas) {
      // The origin shifts both drawings: (2, 1) lands on pixel (7, 4), so a bitmap drawn without
      // regard to the mapping would differ from drawDib.
      canvas.setViewportOrg({5, 3});
      canvas.drawDib({2, 1, 2 + kWidth, 1 + kHeight}, dib);
    });
    QImage drawn = painted([&](Canvas& canvas) {
      canvas.setViewportOrg({5, 3});
      canvas.drawBitmap({2, 1}, *bitmap, {0, 0, kWidth, kHeight});
    });
    EXPECT_EQ(drawn, expected);
  }
}

TEST_F(QtBitmapTest, AnInconsistentDibFallsBackToTheDibItself) {
  // A copy, since patternDib() hands out a const Dib and one byte has to be taken off.
  auto dib = std::make_shared<Dib>(*patternDib(8));
  dib->bits.pop_back();
  std::shared_ptr<const DeviceBitmap> bitmap = bitmapOf(dib);
  // createBitmap() still gives a usable object here; it is just not a QtBitmap, which fromDib()
  // refuses to make when the bits are one byte short of the size.
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(dynamic_cast<const QtBitmap*>(bitmap.get()), nullptr);
  EXPECT_EQ(QtBitmap::fromDib(*dib), nullptr);
}

TEST_F(QtBitmapTest, SourceSubRectanglesLandUnscaledInsideTheClip) {
  std::shared_ptr<const Dib> dib = patternDib(8, 256);
  std::shared_ptr<const DeviceBitmap> bitmap = bitmapOf(dib);
  // Inside the bitmap: the same as drawDib of that part at its own size.
  QImage expected = painted([&](Canvas& canvas) {
    // Source and target are both 7 x 4, so drawDib does not scale and can serve as the reference
    // for drawBitmap, which takes only a target point.
    canvas.drawDib({10, 12, 17, 16}, dib, {2, 1, 9, 5}, RasterOp::SrcCopy);
  });
  QImage drawn = painted([&](Canvas& canvas) {
    canvas.drawBitmap({10, 12}, *bitmap, {2, 1, 9, 5});
  });
  EXPECT_EQ(drawn, expected);

  // Reaching past the bitmap: the part inside stays where it belongs, nothing else is drawn.
  QImage past = painted([&](Canvas& canvas) {
    // Source (-3, -2) belongs at (10, 12), so source (0, 0) lands at (13, 14). The 13 columns then
    // end at 26 and the rows 0 to 3 end at 18, which is the rectangle used for the reference
    // below.
    canvas.drawBitmap({10, 12}, *bitmap, {-3, -2, 20, 4});
  });
  QImage whole = painted([&](Canvas& canvas) {
    canvas.drawDib({13, 14, 13 + kWidth, 18}, dib, {0, 0, kWidth, 4}, RasterOp::SrcCopy);
  });
  EXPECT_EQ(past, whole);

  // The clip holds.
  QImage clipped = painted([&](Canvas& canvas) {
    // The drawing covers columns 10 to 16; the clip keeps 10 to 13 and the rest must stay white.
    canvas.intersectClipRect({0, 0, 14, 30});
    canvas.drawBitmap({10, 12}, *bitmap, {2, 1, 9, 5});
  });
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      QRgb want = x < 14 ? expected.pixel(x, y) : qRgb(255, 255, 255);
      ASSERT_EQ(clipped.pixel(x, y), want) << x << "," << y;
    }
  }
}

TEST_F(QtBitmapTest, OnAnotherCanvasTheBitmapGoesThroughDrawDib) {
  std::shared_ptr<const Dib> dib = patternDib(4);
  std::shared_ptr<const DeviceBitmap> bitmap = bitmapOf(dib);
  // A RecordingCanvas is not backed by a painter, so the QtBitmap must reach it in a form that can
  // be replayed later on any canvas.
  RecordingCanvas recorder;
  recorder.drawBitmap({10, 12}, *bitmap, {2, 1, 9, 5});
  Recording recording = recorder.take();
  QImage replayed = painted([&](Canvas& canvas) { recording.replay(canvas); });
  QImage expected = painted([&](Canvas& canvas) {
    canvas.drawDib({10, 12, 17, 16}, dib, {2, 1, 9, 5}, RasterOp::SrcCopy);
  });
  EXPECT_EQ(replayed, expected);
}

TEST_F(QtBitmapTest, AMemoryCanvasDrawsOnWhiteAndItsBitmapDrawsBack) {
  auto drawing = [](Canvas& canvas) {
    canvas.selectBrush(Brush{BrushStyle::Solid, Color{200, 30, 60}});
    canvas.rectangle({2, 3, 15, 11});
    canvas.moveTo({0, 0});
    canvas.lineTo({19, 13});
  };
  std::shared_ptr<const DeviceBitmap> bitmap;
  QImage drawn = painted([&](Canvas& canvas) {
    std::unique_ptr<MemoryCanvas> memory = canvas.createMemoryCanvas({20, 14});
    ASSERT_NE(memory, nullptr);
    drawing(memory->canvas());
    bitmap = memory->finish();
    ASSERT_NE(bitmap, nullptr);
    // The blue goes down after the memory drawing is finished, so a bitmap that left its unpainted
    // parts transparent would let blue through where white is expected.
    canvas.fillRect({0, 0, 40, 30}, Brush{BrushStyle::Solid, Color{0, 0, 255}});
    canvas.drawBitmap({7, 9}, *bitmap, {0, 0, 20, 14});
  });
  EXPECT_EQ(bitmap->size(), (Size{20, 14}));
  QImage expected = painted([&](Canvas& canvas) {
    canvas.fillRect({0, 0, 40, 30}, Brush{BrushStyle::Solid, Color{0, 0, 255}});
    // The white ground of the memory canvas, 20 x 14 placed at (7, 9), which ends at (27, 23).
    canvas.fillRect({7, 9, 27, 23}, Brush{BrushStyle::Solid, kWhite});
    canvas.setViewportOrg({7, 9});
    // Stands in for the edges of the memory canvas, which cut the drawing off at 20 x 14.
    canvas.intersectClipRect({0, 0, 20, 14});
    drawing(canvas);
  });
  EXPECT_EQ(drawn, expected);
  // Drawing it again gives the same pixels: the bitmap is a cache, not a one-off.
  QImage again = painted([&](Canvas& canvas) {
    canvas.fillRect({0, 0, 40, 30}, Brush{BrushStyle::Solid, Color{0, 0, 255}});
    canvas.drawBitmap({7, 9}, *bitmap, {0, 0, 20, 14});
  });
  EXPECT_EQ(again, expected);
}

TEST_F(QtBitmapTest, VectorDevicesAndEmptySizesMakeNoMemoryCanvas) {
  QBuffer buffer;
  // An SVG is made of shapes, not pixels, so the canvas has no pixel format to build a memory
  // canvas from and is expected to return null.
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(40, 30));
  QPainter painter(&svg);
  {
    QtCanvas canvas(painter);
    EXPECT_EQ(canvas.createMemoryCanvas({20, 14}), nullptr);
    // Bitmaps still draw there, through the painter.
    std::shared_ptr<const DeviceBitmap> bitmap = canvas.createBitmap(patternDib(24));
    EXPECT_NE(dynamic_cast<const QtBitmap*>(bitmap.get()), nullptr);
    canvas.drawBitmap({0, 0}, *bitmap, {0, 0, kWidth, kHeight});
  }
  // Ending the painter completes the SVG in the buffer; the text is searched only after that. An
  // "<image" element shows that the bitmap arrived as an embedded picture.
  painter.end();
  EXPECT_NE(buffer.data().indexOf("<image"), -1);

  QImage image = painted([](Canvas& canvas) {
    EXPECT_EQ(canvas.createMemoryCanvas({0, 14}), nullptr);
    EXPECT_NE(canvas.createMemoryCanvas({1, 1}), nullptr);
  });
}

}  // namespace
}  // namespace kenmo
