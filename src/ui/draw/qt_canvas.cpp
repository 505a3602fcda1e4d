/*
 * Draws the operations of Canvas through a QPainter. The canvas state (pen, brush, font, mapping,
 * draw mode) lives in the base class; stateChanged() mostly just raises dirty flags, and prepare()
 * brings the painter up to date before a shape is drawn. logicalToDevice() joins the mapping with
 * the transform the painter had at construction. Text, DIBs and clip areas are worked out in
 * device pixels under an identity transform, so those methods either save and restore the painter
 * or raise transformDirty_. Thin solid lines on a suitable image skip the painter altogether.
 */
#include "ui/draw/qt_canvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "ui/draw/dib_image.h"
#include "ui/draw/font_text.h"
#include "ui/draw/qt_bitmap.h"
#include "ui/draw/qt_font.h"
#include "ui/draw/qt_memory_canvas.h"
#include "ui/draw/raster_lines.h"

namespace kenmo {
namespace {

QColor qtColor(Color c) {
  return QColor(c.red, c.green, c.blue);
}

Qt::PenStyle qtPenStyle(PenStyle s) {
  switch (s) {
    case PenStyle::Dash:
      return Qt::DashLine;
    case PenStyle::Dot:
      return Qt::DotLine;
    case PenStyle::DashDot:
      return Qt::DashDotLine;
    case PenStyle::DashDotDot:
      return Qt::DashDotDotLine;
    case PenStyle::Null:
      return Qt::NoPen;
    // Solid and InsideFrame pens both end here.
    default:
      return Qt::SolidLine;
  }
}

QBrush qtBrush(const Brush& b) {
  switch (b.style) {
    case BrushStyle::Null:
      return QBrush(Qt::NoBrush);
    case BrushStyle::Solid:
      return QBrush(qtColor(b.color));
    case BrushStyle::Hatched:
      // Only a hatched brush goes on to the second switch; a solid one ignores b.hatch.
      break;
  }
  Qt::BrushStyle hatch = Qt::HorPattern;
  switch (b.hatch) {
    case HatchStyle::Horizontal:
      hatch = Qt::HorPattern;
      break;
    case HatchStyle::Vertical:
      hatch = Qt::VerPattern;
      break;
    case HatchStyle::ForwardDiagonal:
      hatch = Qt::FDiagPattern;
      break;
    case HatchStyle::BackwardDiagonal:
      hatch = Qt::BDiagPattern;
      break;
    case HatchStyle::Cross:
      hatch = Qt::CrossPattern;
      break;
    case HatchStyle::DiagonalCross:
      hatch = Qt::DiagCrossPattern;
      break;
  }
  return QBrush(qtColor(b.color), hatch);
}

QPainter::CompositionMode composition(DrawMode mode) {
  switch (mode) {
    case DrawMode::Not:
      return QPainter::RasterOp_NotDestination;
    case DrawMode::XorPen:
      return QPainter::RasterOp_SourceXorDestination;
    case DrawMode::NotXorPen:
      return QPainter::RasterOp_NotSourceXorDestination;
    case DrawMode::MaskPen:
      return QPainter::RasterOp_SourceAndDestination;
    case DrawMode::MergePen:
      return QPainter::RasterOp_SourceOrDestination;
    case DrawMode::NotCopyPen:
      return QPainter::RasterOp_NotSource;
    // Copying, Black and White land here: the last two are a matter of colour, which prepare()
    // puts into the pen.
    default:
      return QPainter::CompositionMode_SourceOver;
  }
}

// Normalized because a caller may give the edges in either order, for instance when the logical y
// axis points up.
QRectF logicalRect(const Rect& r) {
  return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized();
}

QPolygon qtPolygon(std::span<const Point> points) {
  QPolygon poly(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    poly.setPoint(static_cast<int>(i), points[i].x, points[i].y);
  }
  return poly;
}

// Device pixels back to logical units, saturated to the 32-bit range.
std::int32_t toUnits(double pixels, double pixelsPerUnit) {
  // The lower bound avoids a division by zero on a collapsed mapping. The clamp has to come before
  // the cast, as converting a double outside the int range is undefined.
  double v = pixels / std::max(pixelsPerUnit, 1e-9);
  return static_cast<std::int32_t>(std::clamp(std::round(v), -2147483647.0, 2147483647.0));
}

// The angle Qt's arc functions take for the ray from the box centre through p.
double arcAngle(const QRectF& box, Point p) {
  // Dividing by the radii turns the ellipse into a circle, which is how Qt counts angles on it; y
  // is negated because Qt counts counter-clockwise while y grows downward. In a 200 by 100 box
  // centred at (100, 50), the point (200, 0) gives atan2(1, 1), that is 45 degrees, though the
  // plain slope would be about 27.
  double rx = std::max(box.width() / 2, 1e-9);
  double ry = std::max(box.height() / 2, 1e-9);
  QPointF c = box.center();
  return std::atan2(-(p.y - c.y()) / ry, (p.x - c.x()) / rx) * 180.0 / std::numbers::pi;
}

// Pixels converted at a time when a DIB is drawn (16 MB of 32-bit pixels).
constexpr int kDibBandPixels = 1 << 22;

// The source pixels of one axis of a blit that fall inside the visible device interval, and the
// device interval they cover. The source [first0, first0 + count0) is laid onto the device from
// `d0` to `d1` (d1 < d0: mirrored).
struct DibSpan {
  // Source pixels, always in source order, also when the blit is mirrored. A count of 0 means
  // nothing is visible.
  int first = 0;
  int count = 0;
  // deviceStart lies below deviceEnd in both directions; the mirroring itself is left to the
  // caller.
  double deviceStart = 0;
  double deviceEnd = 0;
};

DibSpan visibleSpan(int first0, int count0, double d0, double d1, double v0, double v1) {
  const double lo = std::min(d0, d1);
  const double hi = std::max(d0, d1);
  const double seenLo = std::max(lo, v0);
  const double seenHi = std::min(hi, v1);
  // The comparisons are negated so that an extent that is not a number is turned away as well.
  if (count0 <= 0 || !(hi > lo) || !(seenHi > seenLo)) return {};
  const bool mirrored = d1 < d0;
  // Fractions of the source, in source order.
  double t0 = (seenLo - lo) / (hi - lo);
  double t1 = (seenHi - lo) / (hi - lo);
  if (mirrored) std::tie(t0, t1) = std::pair(1 - t1, 1 - t0);
  // Rounding outward takes in source pixels that are partly visible, and the clamps keep at least
  // one pixel inside the source. The device interval is then computed from these whole pixels, so
  // it may reach a little beyond the visible one and the scale stays exact.
  const int begin = std::clamp(static_cast<int>(std::floor(t0 * count0)), 0, count0 - 1);
  const int end = std::clamp(static_cast<int>(std::ceil(t1 * count0)), begin + 1, count0);
  const double perPixel = (hi - lo) / count0;
  DibSpan span{first0 + begin, end - begin, 0, 0};
  span.deviceStart = mirrored ? hi - end * perPixel : lo + begin * perPixel;
  span.deviceEnd = mirrored ? hi - begin * perPixel : lo + end * perPixel;
  return span;
}

}  // namespace

// The painter is borrowed and must outlive the canvas. Its transform at this moment becomes
// device_, the base that the mapping is put on top of, so it has to be set up before.
QtCanvas::QtCanvas(QPainter& painter) : painter_(painter), device_(painter.transform()) {
  QPaintEngine* engine = painter_.paintEngine();
  // Without raster operations in the engine, prepare() and drawDib() use plain painting and
  // invertRect() does nothing.
  raster_ = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
  QPaintDevice* device = painter_.device();
  if (device && device->devType() == QInternal::Image) {
    // devType() has just shown that the device is a QImage, which makes the static cast valid.
    // image_ stays null when lines must go through the painter.
    auto* image = static_cast<QImage*>(device);
    // A device pixel ratio scales inside the engine, out of the painter's transform.
    if (rasterLinesSupported(*image) && image->devicePixelRatio() == 1.0) image_ = image;
  }
  // The background is not among the things prepare() sets. It is set here once and afterwards by
  // stateChanged().
  painter_.setBackgroundMode(Qt::OpaqueMode);
  painter_.setBackground(QBrush(qtColor(state().backgroundColor)));
}

// Puts back only the transform; pen, brush, clip and modes stay as the last drawing left them.
QtCanvas::~QtCanvas() {
  painter_.setTransform(device_);
}

const QTransform& QtCanvas::logicalToDevice() const {
  if (toDeviceDirty_) {
    const Mapping& m = mapping();
    // A logical x lands at viewportOrg + (x - windowOrg) * scale. With windowOrg 100, scale 2 and
    // viewportOrg 10 the offset is 10 - 200 = -190, so x = 150 gives 300 - 190 = 110.
    double sx = m.scaleX();
    double sy = m.scaleY();
    QTransform mapped(sx, 0, 0, sy, m.viewportOrg.x - m.windowOrg.x * sx,
                      m.viewportOrg.y - m.windowOrg.y * sy);
    // Qt applies the left factor first: the mapping, then the painter's original transform.
    // toDeviceDirty_ concerns this cached matrix, while transformDirty_ says whether the painter
    // itself has it.
    toDevice_ = mapped * device_;
    toDeviceDirty_ = false;
  }
  return toDevice_;
}

// Decides whether a line may be written straight into the image and gives the rectangle to clip it
// to; nullptr sends the caller to the painter. That needs an image target, a base transform
// without rotation or shear, a solid pen of width 1 or less, and a mode that simply stores a
// colour.
const QRect* QtCanvas::directLineClip() {
  if (!image_ || device_.type() > QTransform::TxScale) return nullptr;
  const Pen& pen = state().pen;
  DrawMode mode = state().drawMode;
  if (pen.width > 1 || (pen.style != PenStyle::Solid && pen.style != PenStyle::InsideFrame) ||
      (mode != DrawMode::CopyPen && mode != DrawMode::Black && mode != DrawMode::White)) {
    return nullptr;
  }
  if (clipDirty_) {
    QRect whole = image_->rect();
    lineClip_ = whole;
    if (painter_.hasClipping()) {
      // The painter reports its clip in logical coordinates, so the transform is set to identity
      // to get device pixels. prepare() has to put the mapping back, hence the flag.
      painter_.setTransform(QTransform());
      transformDirty_ = true;
      QRegion region = painter_.clipRegion();
      lineClip_.reset();
      // Direct drawing can clip to one rectangle. A clip made of several leaves lineClip_ unset,
      // and that answer is cached too until the clip changes. An empty region gives an empty
      // rectangle, which is not the same as no answer.
      if (region.rectCount() <= 1) lineClip_ = region.boundingRect() & whole;
    }
    clipDirty_ = false;
  }
  return lineClip_ ? &*lineClip_ : nullptr;
}

QRectF QtCanvas::deviceRect(const Rect& r) const {
  return logicalToDevice().mapRect(logicalRect(r));
}

const QFont& QtCanvas::deviceFont() const {
  if (fontDirty_) {
    // The font is made in device pixels, so it depends on the scale as well as on state().font. A
    // mapping with a flipped axis has a negative scale, hence the absolute values.
    font_ = qtFontFor(state().font, std::abs(mapping().scaleX() * device_.m11()),
                      std::abs(mapping().scaleY() * device_.m22()));
    fontDirty_ = false;
  }
  return font_;
}

// Brings the painter in line with the canvas state and returns false when the draw mode says that
// nothing is to be drawn. Shape methods call it before they touch the painter, and a flag is
// cleared only once its setting has been applied.
bool QtCanvas::prepare() {
  DrawMode mode = state().drawMode;
  if (mode == DrawMode::Nop) return false;
  // Comes first because it marks the pen and brush for the steps below: the pen's colour depends
  // on the mode, as Black and White override it.
  if (modeDirty_) {
    painter_.setCompositionMode(raster_ ? composition(mode) : QPainter::CompositionMode_SourceOver);
    modeDirty_ = false;
    penDirty_ = true;
    brushDirty_ = true;
  }
  if (transformDirty_) {
    painter_.setTransform(logicalToDevice());
    transformDirty_ = false;
  }
  if (penDirty_) {
    const Pen& p = state().pen;
    Color color = mode == DrawMode::Black ? kBlack : mode == DrawMode::White ? kWhite : p.color;
    QPen pen(qtColor(color));
    pen.setStyle(qtPenStyle(p.style));
    // A pen of width 0 or 1 is one device pixel wide at whatever scale. A wider pen is measured in
    // logical units and grows with the mapping.
    if (p.width <= 1) {
      pen.setCosmetic(true);
      pen.setWidth(1);
      pen.setCapStyle(Qt::FlatCap);
    } else {
      pen.setWidthF(p.width);
      pen.setCapStyle(Qt::RoundCap);
      pen.setJoinStyle(Qt::RoundJoin);
    }
    painter_.setPen(pen);
    penDirty_ = false;
  }
  if (brushDirty_) {
    painter_.setBrush(qtBrush(state().brush));
    brushDirty_ = false;
  }
  return true;
}

void QtCanvas::stateChanged(StateItem item) {
  switch (item) {
    case StateItem::Pen:
      penDirty_ = true;
      break;
    case StateItem::Brush:
      brushDirty_ = true;
      break;
    case StateItem::Font:
      fontDirty_ = true;
      break;
    // Applied at once, since prepare() has no step for the background.
    case StateItem::BackgroundColor:
    case StateItem::BackgroundMode:
      painter_.setBackgroundMode(
          state().backgroundMode == BackgroundMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
      painter_.setBackground(QBrush(qtColor(state().backgroundColor)));
      break;
    case StateItem::DrawMode:
      modeDirty_ = true;
      break;
    // The font goes stale with the mapping because its pixel size comes from the scale.
    case StateItem::MapMode:
    case StateItem::WindowOrg:
    case StateItem::WindowExt:
    case StateItem::ViewportOrg:
    case StateItem::ViewportExt:
      transformDirty_ = true;
      toDeviceDirty_ = true;
      fontDirty_ = true;
      break;
    // Nothing is cached from these items; the drawing methods read them from state() when they
    // need them.
    case StateItem::TextColor:
    case StateItem::TextAlign:
    case StateItem::PolyFillMode:
    case StateItem::Position:
      break;
  }
}

void QtCanvas::saved() {
  painter_.save();
}

void QtCanvas::restored() {
  painter_.restore();
  // The painter now holds the settings of the matching save(), which may have been out of date
  // even then, so nothing cached about it can be relied on. The background is passed on from
  // state() directly, so the base state must already be the restored one.
  penDirty_ = brushDirty_ = transformDirty_ = modeDirty_ = fontDirty_ = true;
  toDeviceDirty_ = clipDirty_ = true;
  stateChanged(StateItem::BackgroundMode);
}

void QtCanvas::drawLine(Point from, Point to) {
  // This path goes around prepare() and so picks the colour for Black and White itself. The mode
  // Nop is not accepted by directLineClip() and ends at the prepare() call below.
  if (const QRect* clip = directLineClip()) {
    DrawMode mode = state().drawMode;
    Color c = mode == DrawMode::Black   ? kBlack
              : mode == DrawMode::White ? kWhite
                                        : state().pen.color;
    const QTransform& t = logicalToDevice();
    drawRasterLine(*image_, *clip, t.map(QPointF(from.x, from.y)), t.map(QPointF(to.x, to.y)),
                   qRgb(c.red, c.green, c.blue));
    return;
  }
  if (!prepare()) return;
  painter_.drawLine(QLine(from.x, from.y, to.x, to.y));
}

void QtCanvas::polyline(std::span<const Point> points) {
  // A single point makes no line, and testing this first leaves the painter alone.
  if (points.size() < 2 || !prepare()) return;
  painter_.drawPolyline(qtPolygon(points));
}

void QtCanvas::polygon(std::span<const Point> points) {
  if (points.size() < 2 || !prepare()) return;
  painter_.drawPolygon(qtPolygon(points), state().polyFillMode == PolyFillMode::Winding
                                              ? Qt::WindingFill
                                              : Qt::OddEvenFill);
}

void QtCanvas::polyPolygon(std::span<const Point> points, std::span<const std::int32_t> counts) {
  if (!prepare()) return;
  // All polygons go into one path so that the fill rule works across them: with odd-even filling,
  // a polygon inside another cuts a hole.
  QPainterPath path;
  path.setFillRule(state().polyFillMode == PolyFillMode::Winding ? Qt::WindingFill
                                                                 : Qt::OddEvenFill);
  std::size_t at = 0;
  for (std::int32_t count : counts) {
    // `at` never exceeds points.size(), so the subtraction cannot wrap. A negative count or one
    // that runs past the points ends the loop, and the polygons read so far are still drawn.
    if (count < 0 || static_cast<std::size_t>(count) > points.size() - at) break;
    path.addPolygon(QPolygonF(qtPolygon(points.subspan(at, static_cast<std::size_t>(count)))));
    path.closeSubpath();
    at += static_cast<std::size_t>(count);
  }
  painter_.drawPath(path);
}

// A rectangle covers its left and top edges but not its right and bottom ones: the outline runs
// one device pixel inside them (and without a pen the fill is that pixel smaller), where Qt
// would draw on them.
void QtCanvas::rectangle(const Rect& r) {
  if (!prepare()) return;
  const QTransform& t = logicalToDevice();
  QRectF box = t.mapRect(logicalRect(r));
  // A box of one pixel or less would vanish when shortened, and a transform without an inverse
  // could not bring it back to logical units; both are drawn as given.
  if (box.width() <= 1 || box.height() <= 1 || !t.isInvertible()) {
    painter_.drawRect(logicalRect(r));
    return;
  }
  // Shortened in device pixels, because one pixel has no fixed logical size, then mapped back for
  // the painter: a box from 10 to 20 becomes 10 to 19.
  box.adjust(0, 0, -1, -1);
  painter_.drawRect(t.inverted().mapRect(box));
}

void QtCanvas::roundRect(const Rect& r, Size corner) {
  if (prepare()) {
    // `corner` gives the full width and height of the corner ellipse, Qt wants radii: 20 by 10
    // becomes 10 and 5.
    painter_.drawRoundedRect(logicalRect(r), std::abs(corner.cx) / 2.0, std::abs(corner.cy) / 2.0);
  }
}

void QtCanvas::ellipse(const Rect& box) {
  if (prepare()) painter_.drawEllipse(logicalRect(box));
}

// kind: 0 arc (outline only), 1 chord, 2 pie.
void QtCanvas::drawArcShape(const Rect& box, Point start, Point end, int kind) {
  if (!prepare()) return;
  QRectF rect = logicalRect(box);
  double from = arcAngle(rect, start);
  // The arc runs counter-clockwise from start to end, so the span must be positive: from 90 to 0
  // degrees is -90, which becomes 270. Two points on the same ray give 0 and thus a full turn.
  double span = arcAngle(rect, end) - from;
  while (span <= 0) span += 360.0;
  if (start == end) span = 360.0;
  QPainterPath path;
  // For a pie, arcTo() draws the line from the centre to the start of the arc, and closing the
  // path draws the one back. For the others, arcMoveTo() goes to the start without a line, so that
  // closing a chord joins its two ends.
  if (kind == 2) {
    path.moveTo(rect.center());
    path.arcTo(rect, from, span);
  } else {
    path.arcMoveTo(rect, from);
    path.arcTo(rect, from, span);
  }
  if (kind != 0) path.closeSubpath();
  // Stroking alone leaves the brush out; drawPath() would fill an open arc.
  if (kind == 0) {
    painter_.strokePath(path, painter_.pen());
  } else {
    painter_.drawPath(path);
  }
}

void QtCanvas::arc(const Rect& box, Point start, Point end) {
  drawArcShape(box, start, end, 0);
}
void QtCanvas::chord(const Rect& box, Point start, Point end) {
  drawArcShape(box, start, end, 1);
}
void QtCanvas::pie(const Rect& box, Point start, Point end) {
  drawArcShape(box, start, end, 2);
}

void QtCanvas::drawText(Point p, std::string_view text, const TextOutOptions& options) {
  if (!prepare()) return;
  QTransform toDevice = logicalToDevice();
  // Text is laid out in device pixels around this point. The font already has its device size, so
  // drawing through the mapping would scale it twice, and a flipped axis would turn the letters
  // over.
  QPointF at = toDevice.map(QPointF(p.x, p.y));
  const QFont& font = deviceFont();
  QFontMetricsF fm(font);
  QString s = fontText(text, state().font);
  double unitX = std::abs(mapping().scaleX() * device_.m11());

  std::vector<double> advances;
  double width = 0;
  // The given widths replace the font's own. The list is brought to one entry per character, so
  // the drawing loop can index it: widths 10 and 12 for three characters at 2 pixels per unit give
  // 20, 24 and 0, a total of 44.
  if (!options.dx.empty()) {
    for (std::int32_t d : options.dx) advances.push_back(d * unitX);
    advances.resize(static_cast<std::size_t>(s.size()), 0.0);
    for (double a : advances) width += a;
  } else {
    width = fm.horizontalAdvance(s);
  }

  // `x` is the left end of the text relative to the reference point: for a width of 44 it is -22
  // when centred and -44 when right-aligned.
  double x = 0;
  const TextAlign& align = state().textAlign;
  if (align.horizontal == HorizontalAlign::Center) x = -width / 2;
  if (align.horizontal == HorizontalAlign::Right) x = -width;
  // The baseline is also relative to that point: top alignment puts it one ascent below, bottom
  // alignment one descent above.
  double baseline = align.vertical == VerticalAlign::Top      ? fm.ascent()
                    : align.vertical == VerticalAlign::Bottom ? -fm.descent()
                                                              : 0.0;

  painter_.save();
  painter_.setTransform(QTransform());
  // The rectangle is filled and clipped to before the painter moves and turns, since it is given
  // in logical coordinates and does not rotate with the text.
  if (options.opaque)
    painter_.fillRect(toDevice.mapRect(logicalRect(options.rect)),
                      qtColor(state().backgroundColor));
  if (options.clipped) {
    painter_.setClipRect(toDevice.mapRect(logicalRect(options.rect)), Qt::IntersectClip);
  }
  painter_.translate(at);
  // The escapement is in tenths of a degree counter-clockwise, while rotate() turns clockwise: 900
  // becomes -90.
  if (state().font.escapement != 0) painter_.rotate(-state().font.escapement / 10.0);
  if (state().backgroundMode == BackgroundMode::Opaque) {
    painter_.fillRect(QRectF(x, baseline - fm.ascent(), width, fm.ascent() + fm.descent()),
                      qtColor(state().backgroundColor));
  }
  // The background has just been filled for the full line height, so Qt must not fill behind the
  // glyphs again; with separate advances it could cover part of the character before.
  painter_.setBackgroundMode(Qt::TransparentMode);
  painter_.setFont(font);
  painter_.setPen(qtColor(state().textColor));
  if (advances.empty()) {
    painter_.drawText(QPointF(x, baseline), s);
  } else {
    for (qsizetype i = 0; i < s.size(); ++i) {
      painter_.drawText(QPointF(x, baseline), QString(s[i]));
      x += advances[static_cast<std::size_t>(i)];
    }
  }
  // Brings back the pen, transform and background mode, so the flags that prepare() cleared remain
  // true and none has to be raised.
  painter_.restore();
}

Size QtCanvas::textExtent(std::string_view text) const {
  QFontMetricsF fm(deviceFont());
  double unitX = std::abs(mapping().scaleX() * device_.m11());
  double unitY = std::abs(mapping().scaleY() * device_.m22());
  // Measured in device pixels with the font used for drawing, then converted back, so the result
  // agrees with what drawText() covers without `dx`. The escapement is not considered.
  double w = fm.horizontalAdvance(fontText(text, state().font));
  return {toUnits(w, unitX), toUnits(fm.ascent() + fm.descent(), unitY)};
}

FontMetrics QtCanvas::fontMetrics() const {
  QFontMetricsF fm(deviceFont());
  double unitX = std::abs(mapping().scaleX() * device_.m11());
  double unitY = std::abs(mapping().scaleY() * device_.m22());
  auto y = [&](double v) { return toUnits(v, unitY); };
  auto x = [&](double v) { return toUnits(v, unitX); };
  FontMetrics m;
  m.ascent = y(fm.ascent());
  m.descent = y(fm.descent());
  // Added up from the rounded parts, so that height equals ascent plus descent exactly.
  m.height = m.ascent + m.descent;
  // What the line height has over the pixel size of the font, never below 0.
  m.internalLeading = std::max(0, m.height - y(deviceFont().pixelSize()));
  m.externalLeading = std::max(0, y(fm.leading()));
  m.averageCharWidth = x(fm.averageCharWidth());
  m.maxCharWidth = x(fm.maxWidth());
  return m;
}

void QtCanvas::setPixel(Point p, Color color) {
  QPointF at = logicalToDevice().map(QPointF(p.x, p.y));
  painter_.save();
  painter_.setTransform(QTransform());
  // Fills one device pixel whatever the scale; rounding down selects the pixel that contains the
  // mapped point.
  painter_.fillRect(QRectF(std::floor(at.x()), std::floor(at.y()), 1, 1), qtColor(color));
  painter_.restore();
}

void QtCanvas::invertRect(const Rect& r) {
  if (!raster_) return;
  QRectF rect = deviceRect(r);
  painter_.save();
  painter_.setTransform(QTransform());
  // The result depends only on what is already there, so the white passed below has no influence.
  painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
  painter_.fillRect(rect, Qt::white);
  painter_.restore();
}

void QtCanvas::fillRect(const Rect& r, const Brush& brush) {
  if (brush.style == BrushStyle::Null || !prepare()) return;
  // Paints with the brush passed in and leaves the painter's current one alone; prepare() is
  // needed for the transform and the mode.
  painter_.fillRect(logicalRect(r), qtBrush(brush));
}

// Mirrors when the device extents of `dest` are negative, as a stretched blit does.
void QtCanvas::drawDib(const Rect& dest, std::shared_ptr<const Dib> dib, const Rect& source,
                       RasterOp op) {
  if (!dib || !dib->isConsistent()) return;
  // `source` excludes its right and bottom edges, while QRect is built here from its first and
  // last pixel. The part outside the DIB is cut away.
  QRect from = QRect(QPoint(source.left, source.top), QPoint(source.right - 1, source.bottom - 1))
                   .normalized() &
               QRect(0, 0, dib->width, dib->height);
  if (from.isEmpty()) return;
  const QTransform& t = logicalToDevice();
  // The two corners are mapped without putting them in order, because their order tells whether
  // the picture is mirrored, be it by `dest` or by the mapping.
  QPointF a = t.map(QPointF(dest.left, dest.top));
  QPointF b = t.map(QPointF(dest.right, dest.bottom));
  painter_.save();
  painter_.setTransform(QTransform());
  // Only what can be seen is converted, and no larger than the device area it covers: a
  // 16384-pixel-square background on a card costs a card-sized image, not a gigabyte.
  QRectF visible(0, 0, painter_.device()->width(), painter_.device()->height());
  // Read after the transform was reset, so the clip comes in device pixels like a and b.
  if (painter_.hasClipping()) visible &= painter_.clipBoundingRect();
  DibSpan across =
      visibleSpan(from.left(), from.width(), a.x(), b.x(), visible.left(), visible.right());
  DibSpan down =
      visibleSpan(from.top(), from.height(), a.y(), b.y(), visible.top(), visible.bottom());
  if (across.count == 0 || down.count == 0) {
    painter_.restore();
    return;
  }
  // The smaller of device extent and source pixels: 1000 source columns on 200 pixels are reduced
  // to 200, while 50 columns on 200 pixels stay 50 and the painter stretches them.
  QSize size(std::max(1, static_cast<int>(std::min<qreal>(
                             std::ceil(across.deviceEnd - across.deviceStart), across.count))),
             std::max(1, static_cast<int>(std::min<qreal>(
                             std::ceil(down.deviceEnd - down.deviceStart), down.count))));
  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
  if (raster_) {
    switch (op) {
      case RasterOp::SrcAnd:
        mode = QPainter::RasterOp_SourceAndDestination;
        break;
      case RasterOp::SrcPaint:
        mode = QPainter::RasterOp_SourceOrDestination;
        break;
      case RasterOp::SrcInvert:
        mode = QPainter::RasterOp_SourceXorDestination;
        break;
      case RasterOp::NotSrcCopy:
        mode = QPainter::RasterOp_NotSource;
        break;
      // SrcCopy and operations not listed draw as a plain copy, as does everything on an engine
      // without raster operations.
      default:
        break;
    }
  }
  painter_.setCompositionMode(mode);
  // In bands of rows, so that not even an image drawn at its own size is held twice in full.
  const QRect part(across.first, down.first, across.count, down.count);
  const bool flipX = b.x() < a.x();
  const bool flipY = b.y() < a.y();
  // A width of 2048 gives 4194304 / 2048 = 2048 rows per band. At least one row is taken, so the
  // loop moves forward however wide the image is.
  const int bandRows = std::max(1, kDibBandPixels / size.width());
  const double rowHeight = (down.deviceEnd - down.deviceStart) / size.height();
  for (int first = 0; first < size.height(); first += bandRows) {
    const int rows = std::min(bandRows, size.height() - first);
    QImage band = dibToImage(*dib, part, size, first, rows).mirrored(flipX, flipY);
    if (band.isNull()) break;
    // Bands are counted from the top of the source, which is at the bottom when flipped: for 100
    // rows on device 0 to 100 and bands of 40, the first band goes to 60 and the last, of 20 rows,
    // to 0.
    const double top =
        flipY ? down.deviceEnd - (first + rows) * rowHeight : down.deviceStart + first * rowHeight;
    painter_.drawImage(
        QRectF(across.deviceStart, top, across.deviceEnd - across.deviceStart, rows * rowHeight),
        band);
  }
  painter_.restore();
}

std::shared_ptr<const DeviceBitmap> QtCanvas::createBitmap(std::shared_ptr<const Dib> dib) const {
  if (dib) {
    // A null DIB or one that cannot be converted is left to the base class.
    if (std::shared_ptr<const QtBitmap> bitmap = QtBitmap::fromDib(*dib)) return bitmap;
  }
  return Canvas::createBitmap(std::move(dib));
}

std::unique_ptr<MemoryCanvas> QtCanvas::createMemoryCanvas(Size size) const {
  // Asked of the engine itself: vector engines (SVG) claim raster operations too.
  QPaintEngine* engine = painter_.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster) return nullptr;
  return QtMemoryCanvas::create(size);
}

void QtCanvas::drawBitmap(Point dest, const DeviceBitmap& bitmap, const Rect& source) {
  // Only a QtBitmap has a QImage to draw from; other kinds of bitmap take the way of the base
  // class.
  const auto* qt = dynamic_cast<const QtBitmap*>(&bitmap);
  if (!qt) {
    Canvas::drawBitmap(dest, bitmap, source);
    return;
  }
  const QImage& image = qt->image();
  QRect wanted = QRect(QPoint(source.left, source.top), QPoint(source.right - 1, source.bottom - 1))
                     .normalized();
  // With source.left = -5 and dest.x = 20, five columns are missing on the left, and drawing
  // starts at 20 + 0 + 5 = 25.
  QRect from = wanted & image.rect();
  if (from.isEmpty()) return;
  // Pixels of the source outside the bitmap are not drawn; the rest stays where it belongs.
  QPointF at(dest.x + from.left() - wanted.left(), dest.y + from.top() - wanted.top());
  const QTransform& t = logicalToDevice();
  painter_.save();
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Without scaling or rotation, one bitmap pixel is one device pixel, and the mapped point is
  // enough. Otherwise the bitmap is stretched so that one of its pixels covers one logical unit.
  if (t.type() <= QTransform::TxTranslate) {
    // The usual case, a block copy at device pixels.
    painter_.setTransform(QTransform());
    painter_.drawImage(t.map(at), image, from);
  } else {
    painter_.setTransform(t);
    painter_.drawImage(QRectF(at, QSizeF(from.size())), image, from);
  }
  painter_.restore();
}

void QtCanvas::intersectClipRect(const Rect& r) {
  QRectF rect = deviceRect(r);
  // The rectangle is already in device pixels, so the transform must be identity when the clip is
  // set. It stays that way, and transformDirty_ makes prepare() put the mapping back.
  painter_.setTransform(QTransform());
  // Without a clip there is nothing to intersect with, so the first rectangle becomes the clip.
  painter_.setClipRect(rect, painter_.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  transformDirty_ = true;
  clipDirty_ = true;
}

void QtCanvas::excludeClipRect(const Rect& r) {
  // Grown outward to whole pixels, so a pixel partly covered by the rectangle is excluded too.
  QRect rect = deviceRect(r).toAlignedRect();
  painter_.setTransform(QTransform());
  // Without a clip the whole device is the starting area, as a region has to exist before
  // something can be taken out of it.
  QRegion region = painter_.hasClipping()
                       ? painter_.clipRegion()
                       : QRegion(0, 0, painter_.device()->width(), painter_.device()->height());
  painter_.setClipRegion(region.subtracted(QRegion(rect)));
  transformDirty_ = true;
  clipDirty_ = true;
}

void QtCanvas::resetClip() {
  // With clipping off, hasClipping() is false, so the next intersectClipRect() starts afresh
  // instead of narrowing the old area.
  painter_.setClipping(false);
  clipDirty_ = true;
}

}  // namespace kenmo
