/*
 * Checks that a RecordingCanvas turns drawing calls into a Recording that can be dumped as text or
 * replayed onto another canvas. everyCall feeds the dump and replay tests with the same sequence,
 * and kEveryCallDump is its expected text. Replay puts a save before the calls and a restore after
 * them, which is why the target keeps its own state. take hands over the calls made so far and
 * leaves the canvas with an empty recording.
 */
#include "platform/recording.h"

#include <gtest/gtest.h>

#include <memory>

namespace kenmo {
namespace {

// Records one of every call, so replay and dump cover the whole encoding.
Recording everyCall() {
  RecordingCanvas c;
  Font font;
  font.height = -12;
  font.weight = 700;
  font.italic = true;
  font.faceName = "Arial";
  c.selectPen(Pen{PenStyle::Dash, 3, {1, 2, 3}});
  c.selectBrush(Brush{BrushStyle::Hatched, {4, 5, 6}, HatchStyle::Cross});
  c.selectFont(font);
  c.setTextColor({7, 8, 9});
  c.setBackgroundColor({10, 11, 12});
  c.setBackgroundMode(BackgroundMode::Transparent);
  c.setTextAlign({HorizontalAlign::Center, VerticalAlign::Baseline, false});
  c.setPolyFillMode(PolyFillMode::Winding);
  c.setDrawMode(DrawMode::XorPen);
  c.setMapMode(MapMode::Anisotropic);
  c.setWindowOrg({1, 2});
  c.setWindowExt({100, 200});
  c.setViewportOrg({3, 4});
  c.setViewportExt({50, -100});
  c.save();
  c.moveTo({5, 6});
  c.lineTo({7, 8});
  c.restore();
  // polyline and polygon use the first three points, polyPolygon all six, split 3 + 3 by counts.
  const Point pts[] = {{0, 0}, {10, 0}, {10, 10}, {20, 20}, {30, 20}, {30, 30}};
  c.polyline(std::span(pts, 3));
  c.polygon(std::span(pts, 3));
  const std::int32_t counts[] = {3, 3};
  c.polyPolygon(pts, counts);
  c.rectangle({1, 2, 3, 4});
  c.roundRect({1, 2, 3, 4}, {5, 6});
  c.ellipse({0, 0, 10, 10});
  c.arc({0, 0, 10, 10}, {10, 5}, {0, 5});
  c.chord({0, 0, 10, 10}, {10, 5}, {0, 5});
  c.pie({0, 0, 10, 10}, {10, 5}, {0, 5});
  // The byte above ASCII and the quotes are there for the dump, which writes them as \xE9 and
  // \x22, so a quote inside the text cannot be taken for its end.
  c.textOut({1, 2}, "Caf\xe9 \"q\"");
  TextOutOptions options;
  options.opaque = true;
  options.rect = {0, 0, 40, 10};
  options.dx = {8, 8};
  c.extTextOut({3, 4}, "ab", options);
  c.setPixel({2, 3}, {255, 0, 0});
  c.invertRect({0, 0, 2, 2});
  c.fillRect({0, 0, 4, 4}, Brush{BrushStyle::Solid, {1, 1, 1}});
  auto dib = std::make_shared<Dib>();
  dib->width = 2;
  dib->height = 3;
  dib->bitCount = 24;
  // No source rectangle is given, so the whole 2 x 3 bitmap is recorded as the source.
  c.drawDib({0, 0, 20, 30}, dib);
  c.intersectClipRect({0, 0, 100, 100});
  c.excludeClipRect({10, 10, 20, 20});
  c.resetClip();
  return c.take();
}

// The order follows everyCall line for line; a call added there needs its line here and a higher
// count in the dump test.
const char* const kEveryCallDump =
    "selectPen dash 3 1,2,3\n"
    "selectBrush hatched cross 4,5,6\n"
    "selectFont -12 0 weight 700 pf 0x00 italic \"Arial\"\n"
    "setTextColor 7,8,9\n"
    "setBackgroundColor 10,11,12\n"
    "setBackgroundMode transparent\n"
    "setTextAlign center baseline\n"
    "setPolyFillMode winding\n"
    "setDrawMode 7\n"
    "setMapMode anisotropic\n"
    "setWindowOrg 1 2\n"
    "setWindowExt 100 200\n"
    "setViewportOrg 3 4\n"
    "setViewportExt 50 -100\n"
    "save\n"
    "moveTo 5 6\n"
    "lineTo 7 8\n"
    "restore\n"
    "polyline 3 0,0 10,0 10,10\n"
    "polygon 3 0,0 10,0 10,10\n"
    "polyPolygon 2 3 3 6 0,0 10,0 10,10 20,20 30,20 30,30\n"
    "rectangle 1 2 3 4\n"
    "roundRect 1 2 3 4 5 6\n"
    "ellipse 0 0 10 10\n"
    "arc 0 0 10 10 10 5 0 5\n"
    "chord 0 0 10 10 10 5 0 5\n"
    "pie 0 0 10 10 10 5 0 5\n"
    "text 1 2 \"Caf\\xE9 \\x22q\\x22\"\n"
    "text 3 4 \"ab\" opaque 0 0 40 10 dx 8 8\n"
    "setPixel 2 3 255,0,0\n"
    "invertRect 0 0 2 2\n"
    "fillRect 0 0 4 4 solid 1,1,1\n"
    "drawDib 0 0 20 30 from 0 0 2 3 dib 2 3 24 rop 0x00CC0020\n"
    "intersectClipRect 0 0 100 100\n"
    "excludeClipRect 10 10 20 20\n"
    "resetClip\n";

TEST(Recording, DumpsEveryCallOnItsOwnLine) {
  Recording r = everyCall();
  EXPECT_EQ(r.dump(), kEveryCallDump);
  EXPECT_EQ(r.size(), 36u);
}

TEST(Recording, ReplayReproducesTheCallsBetweenSaveAndRestore) {
  Recording original = everyCall();
  RecordingCanvas copy;
  original.replay(copy);
  // everyCall is balanced, so replay adds just its own pair.
  EXPECT_EQ(copy.take().dump(), std::string("save\n") + kEveryCallDump + "restore\n");
}

TEST(Recording, ReplayLeavesTheTargetsStateAsItWas) {
  RecordingCanvas source;
  source.selectPen(Pen{PenStyle::Dot, 1, {9, 9, 9}});
  source.setMapMode(MapMode::Isotropic);
  source.moveTo({3, 3});
  Recording r = source.take();

  RecordingCanvas target;
  // The target gets a mapping other than the default, so the checks can tell a restored state from
  // a reset one.
  target.setMapMode(MapMode::Anisotropic);
  target.setViewportExt({2, -2});
  r.replay(target);
  EXPECT_EQ(target.state().pen, Pen{});
  EXPECT_EQ(target.mapping().mode, MapMode::Anisotropic);
  EXPECT_EQ(target.mapping().viewportExt, (Size{2, -2}));
  EXPECT_EQ(target.currentPosition(), (Point{0, 0}));
}

TEST(Recording, ReplayClosesSavesTheRecordingLeftOpen) {
  RecordingCanvas source;
  source.restore();  // nothing saved: not recorded, so a recording never over-restores
  source.save();
  source.selectPen(kNullPen);
  Recording opened = source.take();
  EXPECT_EQ(opened.dump(), "save\nselectPen null 1 0,0,0\n");

  RecordingCanvas target;
  target.save();
  target.selectPen(Pen{PenStyle::Dot, 1, kBlack});
  opened.replay(target);
  // The target's own save is still open, and only that one: replay closed both its own and the one
  // left open by the recording.
  EXPECT_EQ(target.saveDepth(), 1);
  EXPECT_EQ(target.state().pen.style, PenStyle::Dot);
}

TEST(Recording, KeepsTheSameDibWithoutCopying) {
  auto dib = std::make_shared<const Dib>();
  RecordingCanvas c;
  c.drawDib({0, 0, 1, 1}, dib);
  Recording r = c.take();
  // One owner is dib here, the other the recording; take left none behind in the canvas.
  EXPECT_EQ(dib.use_count(), 2);
  // A null bitmap is not recorded at all.
  c.drawDib({0, 0, 1, 1}, nullptr);
  EXPECT_TRUE(c.take().empty());
}

TEST(Recording, TakeStartsAnEmptyRecording) {
  RecordingCanvas c;
  c.moveTo({1, 1});
  EXPECT_EQ(c.take().size(), 1u);
  EXPECT_TRUE(c.recording().empty());
}

TEST(RecordingCanvas, MeasuresWithItsMeasurer) {
  RecordingCanvas c;
  Font font;
  font.height = 20;
  c.selectFont(font);
  // With no width set, a character is half the height wide: 3 * 10 = 30.
  EXPECT_EQ(c.textExtent("abc"), (Size{30, 20}));
  FontMetrics m = c.fontMetrics();
  EXPECT_EQ(m.ascent, 16);
  EXPECT_EQ(m.descent, 4);
  font.width = 7;
  font.weight = 700;
  c.selectFont(font);
  // 24 is 8 a character, one more than the width of 7, now that the weight is bold.
  EXPECT_EQ(c.textExtent("abc"), (Size{24, 20}));
}

}  // namespace
}  // namespace kenmo
