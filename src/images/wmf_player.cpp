// Windows metafiles. All values little-endian; coordinates are signed 16-bit words.
//
// Header (18 bytes):
//   0   2  type: 1 in memory, 2 on disk
//   2   2  header size in words: 9
//   4   2  version: 0x0100 or 0x0300
//   6   4  file size in words
//   10  2  number of objects (slots of the object table)
//   12  4  largest record in words
//   16  2  unused
// Records, up to the end record (function 0):
//   0   4  record size in words, the 6-byte record header included
//   4   2  function: low byte the record, high byte the number of parameter words (a hint only)
//   6   .. parameters, 16-bit words, coordinates mostly in reverse order (y before x,
//          bottom-right before top-left)
//
// Objects (pens, brushes, fonts, palettes, regions, pattern brushes) take the lowest free slot
// of the object table when created; SelectObject and DeleteObject name a slot. Quirks seen:
// files that create more objects than the header declares (the table grows), odd-length texts
// padded to a word, ExtTextOut records whose width array is missing, and DIBBitBlt records
// without a bitmap, which are pattern fills.
#include "images/wmf_player.h"

#include <algorithm>
#include <array>
#include <functional>
#include <queue>
#include <string>
#include <variant>
#include <vector>

#include "images/bmp_reader.h"
#include "images/dib_transform.h"
#include "images/image_file.h"
#include "platform/byte_reader.h"
#include "render/extents.h"

namespace kenmo {
namespace {

constexpr std::size_t kHeaderBytes = 18;
constexpr std::size_t kRecordHeaderWords = 3;
constexpr std::size_t kMaxObjects = 65535;
constexpr std::uint16_t kEtoOpaque = 0x0002;
constexpr std::uint16_t kEtoClipped = 0x0004;

// Objects the canvas has no use for still take a slot.
struct OtherObject {};
using GdiObject = std::variant<std::monostate, Pen, Brush, Font, OtherObject>;

Color colorRef(ByteReader& in) {
  std::uint32_t v = in.u32le();
  return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
          static_cast<std::uint8_t>((v >> 16) & 0xFF)};
}

class Player {
 public:
  Player(Canvas& canvas, std::size_t objects, MetafileBounds* bounds)
      : canvas_(canvas), objects_(std::min(objects, kMaxObjects)), bounds_(bounds) {
    for (std::size_t i = 0; i < objects_.size(); ++i) free_.push(i);
  }

  Canvas& canvas() { return canvas_; }

  Point point(ByteReader& in) {  // y, x
    std::int16_t y = in.i16le();
    Point p{in.i16le(), y};
    note(p);
    return p;
  }
  Point pointXy(ByteReader& in) {  // x, y
    std::int16_t x = in.i16le();
    Point p{x, in.i16le()};
    note(p);
    return p;
  }
  Size sizeYx(ByteReader& in) {
    std::int16_t cy = in.i16le();
    return {in.i16le(), cy};
  }
  Rect rect(ByteReader& in) {  // bottom, right, top, left
    Rect r;
    r.bottom = in.i16le();
    r.right = in.i16le();
    r.top = in.i16le();
    r.left = in.i16le();
    note({r.left, r.top});
    note({r.right, r.bottom});
    return r;
  }
  std::vector<Point> points(ByteReader& in, std::size_t count) {
    std::vector<Point> out;
    count = std::min(count, in.remaining() / 4);  // a count larger than the record holds
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out.push_back(pointXy(in));
    return out;
  }

  void windowExtSet(Size ext) {
    if (bounds_ && !bounds_->firstWindowExt) bounds_->firstWindowExt = ext;
    canvas_.setWindowExt(ext);
  }

  void create(GdiObject object) {
    if (!free_.empty()) {
      objects_[free_.top()] = std::move(object);
      free_.pop();
    } else if (objects_.size() < kMaxObjects) {
      objects_.push_back(std::move(object));
    }
  }
  void select(std::size_t slot) {
    if (slot >= objects_.size()) return;
    const GdiObject& o = objects_[slot];
    if (auto* pen = std::get_if<Pen>(&o)) canvas_.selectPen(*pen);
    if (auto* brush = std::get_if<Brush>(&o)) canvas_.selectBrush(*brush);
    if (auto* font = std::get_if<Font>(&o)) canvas_.selectFont(*font);
  }
  // The DIB that fills the rest of the record, expanded; none when it is damaged or when the
  // metafile's bitmaps would together pass kMaxDibBytes (run-length DIBs can describe thousands
  // of bytes with every byte they hold, so record after record could exhaust memory).
  std::optional<Dib> dib(ByteReader& in) {
    int error = 0;
    std::optional<Dib> dib = readBmpBytes(in.bytes(in.remaining()), error);
    if (!dib || dib->imageSize() > dibBudget_) return std::nullopt;
    dibBudget_ -= dib->imageSize();
    if (dib->compression != 0 && !ExpandDib(*dib)) return std::nullopt;
    if (!dib->isConsistent()) return std::nullopt;
    return dib;
  }

  void remove(std::size_t slot) {
    if (slot >= objects_.size() || objects_[slot].index() == 0) return;
    objects_[slot] = std::monostate{};
    free_.push(slot);
  }

 private:
  void note(Point p) {
    if (!bounds_) return;
    if (!bounds_->pointBounds) {
      bounds_->pointBounds = Rect{p.x, p.y, p.x, p.y};
      return;
    }
    Rect& b = *bounds_->pointBounds;
    b.left = std::min(b.left, p.x);
    b.top = std::min(b.top, p.y);
    b.right = std::max(b.right, p.x);
    b.bottom = std::max(b.bottom, p.y);
  }

  Canvas& canvas_;
  std::vector<GdiObject> objects_;
  // The free slots, lowest first: a table of thousands of objects is not searched per create.
  std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> free_;
  MetafileBounds* bounds_;
  std::size_t dibBudget_ = kMaxDibBytes;
};

// --- Records. Each handler gets the parameters of one record, bounded by its declared size.

using Handler = void (*)(Player&, ByteReader&);

PenStyle penStyle(std::uint16_t style) {
  static constexpr PenStyle kStyles[] = {PenStyle::Solid,      PenStyle::Dash,       PenStyle::Dot,
                                         PenStyle::DashDot,    PenStyle::DashDotDot, PenStyle::Null,
                                         PenStyle::InsideFrame};
  std::size_t s = style & 0x0F;
  return s < std::size(kStyles) ? kStyles[s] : PenStyle::Solid;
}

void createPen(Player& p, ByteReader& in) {
  Pen pen;
  pen.style = penStyle(in.u16le());
  pen.width = in.i16le();
  in.skip(2);  // the y of the width point, unused
  pen.color = colorRef(in);
  p.create(pen);  // a cut record still takes its slot, so later slot numbers stay right
}

Brush brushOf(std::uint16_t style, Color color, std::uint16_t hatch) {
  Brush brush;
  brush.color = color;
  if (style == 1) {
    brush.style = BrushStyle::Null;
  } else if (style == 2 && hatch <= 5) {
    brush.style = BrushStyle::Hatched;
    brush.hatch = static_cast<HatchStyle>(hatch);
  }
  return brush;
}

void createBrush(Player& p, ByteReader& in) {
  std::uint16_t style = in.u16le();
  Color color = colorRef(in);
  std::uint16_t hatch = in.u16le();
  p.create(brushOf(style, color, hatch));
}

// A pattern brush is drawn as a solid brush of the pattern's mean colour. Brushes are 8 x 8
// patterns: of a larger bitmap only the top-left 8 x 8 pixels count, as on the old GDI.
void createDibPatternBrush(Player& p, ByteReader& in) {
  in.skip(4);  // style and colour usage
  std::optional<Dib> dib = p.dib(in);
  if (!dib) {
    p.create(Brush{BrushStyle::Solid, Color{128, 128, 128}, HatchStyle::Horizontal});
    return;
  }
  std::array<std::uint64_t, 3> sum{};
  std::size_t width = std::min<std::size_t>(8, static_cast<std::size_t>(dib->width));
  std::size_t height = std::min<std::size_t>(8, static_cast<std::size_t>(dib->height));
  for (std::size_t y = 0; y < height; ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      RgbQuad c = dib->colorAt(x, static_cast<std::size_t>(dib->height) - 1 - y);
      sum[0] += c.red;
      sum[1] += c.green;
      sum[2] += c.blue;
    }
  }
  std::uint64_t n = width * height;
  p.create(Brush{BrushStyle::Solid,
                 Color{static_cast<std::uint8_t>(sum[0] / n), static_cast<std::uint8_t>(sum[1] / n),
                       static_cast<std::uint8_t>(sum[2] / n)},
                 HatchStyle::Horizontal});
}

void createFont(Player& p, ByteReader& in) {
  Font font;
  font.height = in.i16le();
  font.width = in.i16le();
  font.escapement = in.i16le();
  font.orientation = in.i16le();
  font.weight = in.i16le();
  font.italic = in.u8() != 0;
  font.underline = in.u8() != 0;
  font.strikeOut = in.u8() != 0;
  font.charSet = in.u8();
  in.skip(3);  // output and clip precision, quality
  font.pitchAndFamily = in.u8();
  while (!in.atEnd() && font.faceName.size() < 32) {
    char c = static_cast<char>(in.u8());
    if (c == '\0') break;
    font.faceName += c;
  }
  p.create(std::move(font));
}

void createOther(Player& p, ByteReader&) {
  p.create(OtherObject{});
}
void selectObject(Player& p, ByteReader& in) {
  std::uint16_t slot = in.u16le();
  if (in.ok()) p.select(slot);
}
void deleteObject(Player& p, ByteReader& in) {
  std::uint16_t slot = in.u16le();
  if (in.ok()) p.remove(slot);
}

void setMapMode(Player& p, ByteReader& in) {
  std::uint16_t mode = in.u16le();
  if (in.ok() && mode >= 1 && mode <= 8) p.canvas().setMapMode(static_cast<MapMode>(mode - 1));
}
void setWindowOrg(Player& p, ByteReader& in) {
  Size s = p.sizeYx(in);
  if (in.ok()) p.canvas().setWindowOrg({s.cx, s.cy});
}
void setWindowExt(Player& p, ByteReader& in) {
  Size s = p.sizeYx(in);
  if (in.ok()) p.windowExtSet(s);
}
void setViewportOrg(Player& p, ByteReader& in) {
  Size s = p.sizeYx(in);
  if (in.ok()) p.canvas().setViewportOrg({s.cx, s.cy});
}
void setViewportExt(Player& p, ByteReader& in) {
  Size s = p.sizeYx(in);
  if (in.ok()) p.canvas().setViewportExt(s);
}
// Origins and extents are 16-bit in a metafile; offsets and scalings that add up past that are
// held at its ends, so that no chain of records can overflow them.
Point offset(Point o, Size d) {
  return {clampToInt16(std::int64_t{o.x} + d.cx), clampToInt16(std::int64_t{o.y} + d.cy)};
}
void offsetWindowOrg(Player& p, ByteReader& in) {
  Size d = p.sizeYx(in);
  if (in.ok()) p.canvas().setWindowOrg(offset(p.canvas().mapping().windowOrg, d));
}
void offsetViewportOrg(Player& p, ByteReader& in) {
  Size d = p.sizeYx(in);
  if (in.ok()) p.canvas().setViewportOrg(offset(p.canvas().mapping().viewportOrg, d));
}
// yDenom, yNum, xDenom, xNum; a zero denominator leaves the extent alone.
std::optional<Size> scaled(Size ext, ByteReader& in) {
  std::int64_t yDenom = in.i16le(), yNum = in.i16le(), xDenom = in.i16le(), xNum = in.i16le();
  if (!in.ok() || yDenom == 0 || xDenom == 0) return std::nullopt;
  return Size{clampToInt16(ext.cx * xNum / xDenom), clampToInt16(ext.cy * yNum / yDenom)};
}
void scaleWindowExt(Player& p, ByteReader& in) {
  if (auto s = scaled(p.canvas().mapping().windowExt, in)) p.canvas().setWindowExt(*s);
}
void scaleViewportExt(Player& p, ByteReader& in) {
  if (auto s = scaled(p.canvas().mapping().viewportExt, in)) p.canvas().setViewportExt(*s);
}

void setBkColor(Player& p, ByteReader& in) {
  Color c = colorRef(in);
  if (in.ok()) p.canvas().setBackgroundColor(c);
}
void setTextColor(Player& p, ByteReader& in) {
  Color c = colorRef(in);
  if (in.ok()) p.canvas().setTextColor(c);
}
void setBkMode(Player& p, ByteReader& in) {
  std::uint16_t mode = in.u16le();
  if (in.ok()) {
    p.canvas().setBackgroundMode(mode == 1 ? BackgroundMode::Transparent : BackgroundMode::Opaque);
  }
}
void setPolyFillMode(Player& p, ByteReader& in) {
  std::uint16_t mode = in.u16le();
  if (in.ok())
    p.canvas().setPolyFillMode(mode == 2 ? PolyFillMode::Winding : PolyFillMode::Alternate);
}
void setRop2(Player& p, ByteReader& in) {
  std::uint16_t mode = in.u16le();
  if (in.ok() && mode >= 1 && mode <= 16) p.canvas().setDrawMode(static_cast<DrawMode>(mode));
}
void setTextAlign(Player& p, ByteReader& in) {
  std::uint16_t flags = in.u16le();
  if (in.ok()) p.canvas().setTextAlign(textAlignFromFlags(flags));
}
void saveDc(Player& p, ByteReader&) {
  p.canvas().save();
}
// A negative level counts back from the newest save; a positive one names a save by number.
void restoreDc(Player& p, ByteReader& in) {
  std::int16_t level = in.i16le();
  if (!in.ok()) return;
  int depth = p.canvas().saveDepth();
  int pops = level < 0 ? -level : depth - level + 1;
  for (int i = 0; i < pops && p.canvas().saveDepth() > 0; ++i) p.canvas().restore();
}

void moveTo(Player& p, ByteReader& in) {
  Point pt = p.point(in);
  if (in.ok()) p.canvas().moveTo(pt);
}
void lineTo(Player& p, ByteReader& in) {
  Point pt = p.point(in);
  if (in.ok()) p.canvas().lineTo(pt);
}
void polyline(Player& p, ByteReader& in) {
  auto pts = p.points(in, in.u16le());
  if (!pts.empty()) p.canvas().polyline(pts);
}
void polygon(Player& p, ByteReader& in) {
  auto pts = p.points(in, in.u16le());
  if (!pts.empty()) p.canvas().polygon(pts);
}
void polyPolygon(Player& p, ByteReader& in) {
  std::size_t polys = in.u16le();
  std::vector<std::int32_t> counts;
  std::size_t total = 0;
  for (std::size_t i = 0; i < polys && in.remaining() >= 2; ++i) {
    counts.push_back(in.u16le());
    total += static_cast<std::size_t>(counts.back());
  }
  if (!in.ok() || total * 4 > in.remaining()) return;
  auto pts = p.points(in, total);
  p.canvas().polyPolygon(pts, counts);
}
void rectangle(Player& p, ByteReader& in) {
  Rect r = p.rect(in);
  if (in.ok()) p.canvas().rectangle(r);
}
void roundRect(Player& p, ByteReader& in) {
  Size corner = p.sizeYx(in);
  Rect r = p.rect(in);
  if (in.ok()) p.canvas().roundRect(r, corner);
}
void ellipse(Player& p, ByteReader& in) {
  Rect r = p.rect(in);
  if (in.ok()) p.canvas().ellipse(r);
}
// yEnd, xEnd, yStart, xStart, then the box.
template <void (Canvas::*Shape)(const Rect&, Point, Point)>
void arcLike(Player& p, ByteReader& in) {
  Point end = p.point(in);
  Point start = p.point(in);
  Rect r = p.rect(in);
  if (in.ok()) (p.canvas().*Shape)(r, start, end);
}
void setPixel(Player& p, ByteReader& in) {
  Color c = colorRef(in);
  Point pt = p.point(in);
  if (in.ok()) p.canvas().setPixel(pt, c);
}
void clipRect(Player& p, ByteReader& in, bool exclude) {
  Rect r = p.rect(in);
  if (!in.ok()) return;
  if (exclude) {
    p.canvas().excludeClipRect(r);
  } else {
    p.canvas().intersectClipRect(r);
  }
}
void excludeClip(Player& p, ByteReader& in) {
  clipRect(p, in, true);
}
void intersectClip(Player& p, ByteReader& in) {
  clipRect(p, in, false);
}

std::string textOf(ByteReader& in, std::size_t count) {
  auto bytes = in.bytes(std::min(count, in.remaining()));
  if (count % 2 == 1 && !in.atEnd()) in.u8();
  return {bytes.begin(), bytes.end()};
}
// count, the text padded to a word, y, x.
void textOut(Player& p, ByteReader& in) {
  std::size_t count = in.u16le();
  std::string text = textOf(in, count);
  Point at = p.point(in);
  if (in.ok()) p.canvas().textOut(at, text);
}
// y, x, count, options, the rectangle (left, top, right, bottom) when opaque or clipped, the text
// padded to a word, then the advances when present.
void extTextOut(Player& p, ByteReader& in) {
  Point at = p.point(in);
  std::size_t count = in.u16le();
  std::uint16_t flags = in.u16le();
  TextOutOptions options;
  options.opaque = (flags & kEtoOpaque) != 0;
  options.clipped = (flags & kEtoClipped) != 0;
  if (options.opaque || options.clipped) {
    options.rect.left = in.i16le();
    options.rect.top = in.i16le();
    options.rect.right = in.i16le();
    options.rect.bottom = in.i16le();
  }
  std::string text = textOf(in, count);
  if (!in.ok()) return;
  if (in.remaining() >= text.size() * 2) {
    for (std::size_t i = 0; i < text.size(); ++i) options.dx.push_back(in.i16le());
  }
  p.canvas().extTextOut(at, text, options);
}

RasterOp rasterOp(std::uint32_t rop) {
  switch (static_cast<RasterOp>(rop)) {
    case RasterOp::SrcPaint:
    case RasterOp::SrcAnd:
    case RasterOp::SrcInvert:
    case RasterOp::NotSrcCopy:
      return static_cast<RasterOp>(rop);
    default:
      return RasterOp::SrcCopy;
  }
}

constexpr std::uint32_t kBlackness = 0x00000042;
constexpr std::uint32_t kWhiteness = 0x00FF0062;
constexpr std::uint32_t kDstInvert = 0x00550009;

// A blit without a source: fills with the brush, black or white, or inverts.
void patternBlit(Player& p, std::uint32_t rop, const Rect& r) {
  if (rop == kBlackness) {
    p.canvas().fillRect(r, Brush{BrushStyle::Solid, kBlack, HatchStyle::Horizontal});
  } else if (rop == kWhiteness) {
    p.canvas().fillRect(r, Brush{BrushStyle::Solid, kWhite, HatchStyle::Horizontal});
  } else if (rop == kDstInvert) {
    p.canvas().invertRect(r);
  } else {  // PATCOPY, and the pattern operations this canvas cannot combine
    p.canvas().fillRect(r, p.canvas().state().brush);
  }
}

std::shared_ptr<const Dib> dibOf(Player& p, ByteReader& in) {
  std::optional<Dib> dib = p.dib(in);
  if (!dib) return nullptr;
  return std::make_shared<const Dib>(std::move(*dib));
}

Rect destRect(Point at, Size size) {
  return {at.x, at.y, at.x + size.cx, at.y + size.cy};
}

void patBlt(Player& p, ByteReader& in) {
  std::uint32_t rop = in.u32le();
  Size size = p.sizeYx(in);
  Point at = p.point(in);
  if (in.ok()) patternBlit(p, rop, destRect(at, size));
}

// rop, (source height, source width,) y source, x source, (dest height, dest width,) ...
void dibBitBlt(Player& p, ByteReader& in) {
  bool withBitmap = in.remaining() > 18;  // 9 words without a bitmap
  std::uint32_t rop = in.u32le();
  if (!withBitmap) {
    // rop, y source, x source, a reserved word, height, width, y, x.
    in.skip(6);
    Size size = p.sizeYx(in);
    Point at = p.point(in);
    if (in.ok()) patternBlit(p, rop, destRect(at, size));
    return;
  }
  Point src = p.point(in);
  Size size = p.sizeYx(in);
  Point at = p.point(in);
  auto dib = dibOf(p, in);
  if (dib) p.canvas().drawDib(destRect(at, size), dib, destRect(src, size), rasterOp(rop));
}

void dibStretchBlt(Player& p, ByteReader& in) {
  bool withBitmap = in.remaining() > 22;  // 11 words without a bitmap
  std::uint32_t rop = in.u32le();
  if (!withBitmap) {
    in.skip(10);
    Size size = p.sizeYx(in);
    Point at = p.point(in);
    if (in.ok()) patternBlit(p, rop, destRect(at, size));
    return;
  }
  Size srcSize = p.sizeYx(in);
  Point src = p.point(in);
  Size size = p.sizeYx(in);
  Point at = p.point(in);
  auto dib = dibOf(p, in);
  if (dib) p.canvas().drawDib(destRect(at, size), dib, destRect(src, srcSize), rasterOp(rop));
}

// Source rectangles of these two count y from the bottom row of the DIB.
Rect fromBottom(const Dib& dib, Point src, Size size) {
  std::int32_t top = dib.height - src.y - size.cy;
  return {src.x, top, src.x + size.cx, top + size.cy};
}

void stretchDibits(Player& p, ByteReader& in) {
  std::uint32_t rop = in.u32le();
  in.skip(2);  // colour usage
  Size srcSize = p.sizeYx(in);
  Point src = p.point(in);
  Size size = p.sizeYx(in);
  Point at = p.point(in);
  auto dib = in.ok() ? dibOf(p, in) : nullptr;
  if (dib) {
    p.canvas().drawDib(destRect(at, size), dib, fromBottom(*dib, src, srcSize), rasterOp(rop));
  }
}

void setDibitsToDevice(Player& p, ByteReader& in) {
  in.skip(2);  // colour usage
  in.skip(4);  // scan count and first scan: the whole DIB is given
  Point src = p.point(in);
  Size size = p.sizeYx(in);
  Point at = p.point(in);
  auto dib = in.ok() ? dibOf(p, in) : nullptr;
  if (dib)
    p.canvas().drawDib(destRect(at, size), dib, fromBottom(*dib, src, size), RasterOp::SrcCopy);
}

void skip(Player&, ByteReader&) {}

struct RecordKind {
  std::uint16_t function;
  Handler handler;
};

// The records real files use; everything else, and the explicit skips, pass by their size.
constexpr RecordKind kRecords[] = {
    {0x0103, setMapMode},
    {0x020B, setWindowOrg},
    {0x020C, setWindowExt},
    {0x020D, setViewportOrg},
    {0x020E, setViewportExt},
    {0x020F, offsetWindowOrg},
    {0x0410, scaleWindowExt},
    {0x0211, offsetViewportOrg},
    {0x0412, scaleViewportExt},
    {0x0201, setBkColor},
    {0x0102, setBkMode},
    {0x0104, setRop2},
    {0x0106, setPolyFillMode},
    {0x0209, setTextColor},
    {0x012E, setTextAlign},
    {0x001E, saveDc},
    {0x0127, restoreDc},
    {0x02FA, createPen},
    {0x02FC, createBrush},
    {0x02FB, createFont},
    {0x0142, createDibPatternBrush},
    {0x01F9, createOther},  // pattern brush from a device bitmap
    {0x00F7, createOther},  // palette
    {0x06FF, createOther},  // region
    {0x012D, selectObject},
    {0x01F0, deleteObject},
    {0x0214, moveTo},
    {0x0213, lineTo},
    {0x0325, polyline},
    {0x0324, polygon},
    {0x0538, polyPolygon},
    {0x041B, rectangle},
    {0x061C, roundRect},
    {0x0418, ellipse},
    {0x0817, arcLike<&Canvas::arc>},
    {0x0830, arcLike<&Canvas::chord>},
    {0x081A, arcLike<&Canvas::pie>},
    {0x041F, setPixel},
    {0x0521, textOut},
    {0x0A32, extTextOut},
    {0x0415, excludeClip},
    {0x0416, intersectClip},
    {0x061D, patBlt},
    {0x0940, dibBitBlt},
    {0x0B41, dibStretchBlt},
    {0x0F43, stretchDibits},
    {0x0D33, setDibitsToDevice},
    {0x0107, skip},  // stretch mode
    {0x0108, skip},  // character spacing
    {0x020A, skip},  // text justification
    {0x0231, skip},  // font mapper flags
    {0x0234, skip},  // select palette
    {0x0035, skip},  // realize palette
    {0x0626, skip},  // escape
};

Handler handlerOf(std::uint16_t function) {
  for (const RecordKind& r : kRecords) {
    if (r.function == function) return r.handler;
  }
  return skip;
}

}  // namespace

bool playWindowsMetafile(std::span<const std::uint8_t> data, Canvas& canvas,
                         MetafileBounds* bounds) {
  ByteReader header(data);
  std::uint16_t type = header.u16le();
  std::uint16_t headerWords = header.u16le();
  std::uint16_t version = header.u16le();
  header.skip(4);
  std::uint16_t objects = header.u16le();
  if (!header.ok() || data.size() < kHeaderBytes || (type != 1 && type != 2) || headerWords != 9 ||
      (version != 0x0100 && version != 0x0300)) {
    return false;
  }
  Player player(canvas, objects, bounds);
  ByteReader in(data.subspan(kHeaderBytes));
  while (in.remaining() >= kRecordHeaderWords * 2) {
    std::uint32_t words = in.u32le();
    std::uint16_t function = in.u16le();
    if (function == 0) break;
    // A declared size must cover its own header and fit in what is left.
    if (words < kRecordHeaderWords || (words - kRecordHeaderWords) > in.remaining() / 2) break;
    ByteReader params(in.bytes((words - kRecordHeaderWords) * 2));
    handlerOf(function)(player, params);
  }
  return true;
}

}  // namespace kenmo
