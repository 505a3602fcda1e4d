/*
 * Stores canvas calls as words and issues them again on another canvas. RecordingCanvas writes
 * each call as one record through Encoder, and Recording::play reads the records back through
 * WordCursor. Records carry no length or type marks, so both sides must agree on every operand and
 * its order: a change to one needs the same change to the other. Indexes in the stream refer to
 * the side tables of the same Recording, so stream and tables have to stay together.
 */
#include "platform/recording.h"

#include <cassert>

namespace kenmo {
namespace {

// A recording is a stream of 32-bit words: an opcode, then its operands in the order the
// encoder below writes them. Texts, fonts, text options and DIBs sit in side tables, referred to
// by index, so that the stream of a large plot stays a few words per line.
enum class Op : std::int32_t {
  // The entries from here to MoveTo are written by stateChanged, each with the full new value
  // rather than a difference.
  SelectPen,
  SelectBrush,
  SelectFont,
  TextColor,
  BackgroundColor,
  BackgroundMode,
  TextAlign,
  PolyFillMode,
  DrawMode,
  MapMode,
  WindowOrg,
  WindowExt,
  ViewportOrg,
  ViewportExt,
  MoveTo,
  LineTo,
  Save,
  Restore,
  Polyline,
  Polygon,
  PolyPolygon,
  Rectangle,
  RoundRect,
  Ellipse,
  Arc,
  Chord,
  Pie,
  Text,
  SetPixel,
  InvertRect,
  FillRect,
  DrawDib,
  IntersectClip,
  ExcludeClip,
  ResetClip,
};

// Red sits in the low byte: red 1, green 2, blue 3 give 1 + 512 + 196608 = 197121. Three bytes
// leave the sign bit clear.
std::int32_t packColor(Color c) {
  return c.red | (c.green << 8) | (c.blue << 16);
}

// The reverse of packColor: 197121 gives 1 from the low byte, 2 after a shift by 8 and 3 after a
// shift by 16.
Color unpackColor(std::int32_t w) {
  return {static_cast<std::uint8_t>(w & 0xFF), static_cast<std::uint8_t>((w >> 8) & 0xFF),
          static_cast<std::uint8_t>((w >> 16) & 0xFF)};
}

// Sequential reader over the word stream. Recordings are only made by RecordingCanvas, so the
// stream is well formed by construction.
class WordCursor {
 public:
  explicit WordCursor(const std::vector<std::int32_t>& words) : words_(words) {}
  bool atEnd() const { return pos_ >= words_.size(); }
  std::int32_t next() {
    assert(pos_ < words_.size());
    return words_[pos_++];
  }
  Point point() {
    // Read into a local first, so that x is taken from the stream before y whatever happens in the
    // return expression.
    std::int32_t x = next();
    return {x, next()};
  }
  Size size() {
    std::int32_t cx = next();
    return {cx, next()};
  }
  Rect rect() {
    Rect r;
    r.left = next();
    r.top = next();
    r.right = next();
    r.bottom = next();
    return r;
  }
  // The span returned looks into `buffer`, so it holds only until the next call with the same
  // buffer.
  std::span<const Point> points(std::vector<Point>& buffer, std::int32_t n) {
    buffer.resize(static_cast<std::size_t>(n));
    for (auto& p : buffer) p = point();
    return buffer;
  }

 private:
  // A reference, not a copy: the words must outlive the cursor.
  const std::vector<std::int32_t>& words_;
  std::size_t pos_ = 0;
};

}  // namespace

// --- Playing

void Recording::replay(Canvas& canvas) const {
  // The depth is taken before the save, so the loop at the end undoes that save and also those the
  // recording left open. Starting at depth 2, the save makes 3 and one unmatched save in the
  // recording makes 4; two restores bring the canvas back to 2.
  int depth = canvas.saveDepth();
  canvas.save();
  play(canvas);
  while (canvas.saveDepth() > depth) canvas.restore();
}

void Recording::play(Canvas& canvas) const {
  WordCursor in(words_);
  // Kept outside the loop so that the memory of one polyline serves the next.
  std::vector<Point> points;
  std::vector<std::int32_t> counts;
  while (!in.atEnd()) {
    switch (static_cast<Op>(in.next())) {
      case Op::SelectPen: {
        Pen pen;
        pen.style = static_cast<PenStyle>(in.next());
        pen.width = in.next();
        pen.color = unpackColor(in.next());
        canvas.selectPen(pen);
        break;
      }
      case Op::SelectBrush: {
        Brush brush;
        brush.style = static_cast<BrushStyle>(in.next());
        brush.color = unpackColor(in.next());
        brush.hatch = static_cast<HatchStyle>(in.next());
        canvas.selectBrush(brush);
        break;
      }
      case Op::SelectFont:
        // The cast index is used unchecked; it is valid because stateChanged adds the font before
        // it writes the index.
        canvas.selectFont(fonts_[static_cast<std::size_t>(in.next())]);
        break;
      case Op::TextColor:
        canvas.setTextColor(unpackColor(in.next()));
        break;
      case Op::BackgroundColor:
        canvas.setBackgroundColor(unpackColor(in.next()));
        break;
      case Op::BackgroundMode:
        canvas.setBackgroundMode(static_cast<BackgroundMode>(in.next()));
        break;
      case Op::TextAlign:
        canvas.setTextAlign(textAlignFromFlags(static_cast<std::uint16_t>(in.next())));
        break;
      case Op::PolyFillMode:
        canvas.setPolyFillMode(static_cast<PolyFillMode>(in.next()));
        break;
      case Op::DrawMode:
        canvas.setDrawMode(static_cast<DrawMode>(in.next()));
        break;
      case Op::MapMode:
        canvas.setMapMode(static_cast<MapMode>(in.next()));
        break;
      case Op::WindowOrg:
        canvas.setWindowOrg(in.point());
        break;
      case Op::WindowExt:
        canvas.setWindowExt(in.size());
        break;
      case Op::ViewportOrg:
        canvas.setViewportOrg(in.point());
        break;
      case Op::ViewportExt:
        canvas.setViewportExt(in.size());
        break;
      case Op::MoveTo:
        canvas.moveTo(in.point());
        break;
      case Op::LineTo:
        canvas.lineTo(in.point());
        break;
      case Op::Save:
        canvas.save();
        break;
      case Op::Restore:
        canvas.restore();
        break;
      case Op::Polyline:
        canvas.polyline(in.points(points, in.next()));
        break;
      case Op::Polygon:
        canvas.polygon(in.points(points, in.next()));
        break;
      case Op::PolyPolygon: {
        counts.resize(static_cast<std::size_t>(in.next()));
        // The counts must be drained before the number of points, which follows them in the
        // stream.
        for (auto& c : counts) c = in.next();
        auto all = in.points(points, in.next());
        canvas.polyPolygon(all, counts);
        break;
      }
      case Op::Rectangle:
        canvas.rectangle(in.rect());
        break;
      case Op::RoundRect: {
        Rect r = in.rect();
        canvas.roundRect(r, in.size());
        break;
      }
      case Op::Ellipse:
        canvas.ellipse(in.rect());
        break;
      case Op::Arc: {
        Rect box = in.rect();
        // Taken into a local because C++ does not fix the order in which call arguments are
        // evaluated. Two reads from the stream in one argument list could swap start and end; here
        // just one is left in the call.
        Point start = in.point();
        canvas.arc(box, start, in.point());
        break;
      }
      case Op::Chord: {
        Rect box = in.rect();
        Point start = in.point();
        canvas.chord(box, start, in.point());
        break;
      }
      case Op::Pie: {
        Rect box = in.rect();
        Point start = in.point();
        canvas.pie(box, start, in.point());
        break;
      }
      case Op::Text: {
        Point p = in.point();
        const std::string& text = texts_[static_cast<std::size_t>(in.next())];
        // A negative index stands for default options, which have no entry in the table.
        std::int32_t options = in.next();
        canvas.extTextOut(
            p, text,
            options < 0 ? TextOutOptions{} : textOptions_[static_cast<std::size_t>(options)]);
        break;
      }
      case Op::SetPixel: {
        Point p = in.point();
        canvas.setPixel(p, unpackColor(in.next()));
        break;
      }
      case Op::InvertRect:
        canvas.invertRect(in.rect());
        break;
      case Op::FillRect: {
        Rect r = in.rect();
        // The same three words in the same order as for SelectBrush, since both are written by
        // Encoder's Brush operator.
        Brush brush;
        brush.style = static_cast<BrushStyle>(in.next());
        brush.color = unpackColor(in.next());
        brush.hatch = static_cast<HatchStyle>(in.next());
        canvas.fillRect(r, brush);
        break;
      }
      case Op::DrawDib: {
        Rect dest = in.rect();
        Rect source = in.rect();
        // Never a null pointer, because RecordingCanvas::drawDib records nothing for one.
        const auto& dib = dibs_[static_cast<std::size_t>(in.next())];
        canvas.drawDib(dest, dib, source, static_cast<RasterOp>(in.next()));
        break;
      }
      case Op::IntersectClip:
        canvas.intersectClipRect(in.rect());
        break;
      case Op::ExcludeClip:
        canvas.excludeClipRect(in.rect());
        break;
      case Op::ResetClip:
        canvas.resetClip();
        break;
    }
  }
}

// Uses play and not replay, so that the text shows the recorded calls without the save and restore
// that replay adds around them.
std::string Recording::dump() const {
  std::string out;
  play(*dumpCanvas(out));
  return out;
}

// --- Recording

namespace {

// One Encoder makes one record: constructing it writes the opcode, and each << appends operands
// after it. Two must not be filled in turns, as their words would mix in the shared stream.
class Encoder {
 public:
  Encoder(std::vector<std::int32_t>& words, std::size_t& calls, Op op) : words_(words) {
    // Counts records, not words, so a polyline of a thousand points adds one.
    ++calls;
    words_.push_back(static_cast<std::int32_t>(op));
  }
  Encoder& operator<<(std::int32_t w) {
    words_.push_back(w);
    return *this;
  }
  // The overloads for compound types break the value into single words, in the order in which
  // WordCursor reads them.
  Encoder& operator<<(Point p) { return *this << p.x << p.y; }
  Encoder& operator<<(Size s) { return *this << s.cx << s.cy; }
  Encoder& operator<<(const Rect& r) { return *this << r.left << r.top << r.right << r.bottom; }
  Encoder& operator<<(Color c) { return *this << packColor(c); }
  Encoder& operator<<(const Brush& b) {
    return *this << static_cast<std::int32_t>(b.style) << b.color
                 << static_cast<std::int32_t>(b.hatch);
  }
  // The number of points goes first, since the reader has no other way to tell where they end.
  // Three points take seven words: 3, then x and y of each.
  Encoder& operator<<(std::span<const Point> points) {
    *this << static_cast<std::int32_t>(points.size());
    for (Point p : points) *this << p;
    return *this;
  }

 private:
  std::vector<std::int32_t>& words_;
};

// Adds the value at the end without looking for an equal one, and returns its index: the first
// entry gets 0, so -1 stays free to mean "no entry".
template <typename T>
std::int32_t appendIndex(std::vector<T>& table, T value) {
  table.push_back(std::move(value));
  return static_cast<std::int32_t>(table.size() - 1);
}

}  // namespace

RecordingCanvas::RecordingCanvas(const TextMeasurer& measurer) : measurer_(measurer) {}

Recording RecordingCanvas::take() {
  Recording done = std::move(recording_);
  // A moved-from Recording need not be empty, and a plain counter keeps its value when moved. The
  // fresh object makes sure that the next recording starts with no words, tables or calls. The
  // canvas state is not written into it.
  recording_ = Recording{};
  return done;
}

// Starts a record and yields its Encoder, ready for operands. The argument is the bare enumerator
// name, so KENMO_RECORD(Save) writes Op::Save.
#define KENMO_RECORD(op) Encoder(recording_.words_, recording_.calls_, Op::op)

void RecordingCanvas::stateChanged(StateItem item) {
  // The value recorded is the one state() gives now, so the change must already be in the state
  // when this is called.
  const CanvasState& s = state();
  switch (item) {
    case StateItem::Pen:
      KENMO_RECORD(SelectPen) << static_cast<std::int32_t>(s.pen.style) << s.pen.width
                              << s.pen.color;
      break;
    case StateItem::Brush:
      KENMO_RECORD(SelectBrush) << s.brush;
      break;
    case StateItem::Font:
      // Consecutive selections of one font share an entry (labels reselect it often).
      if (recording_.fonts_.empty() || !(recording_.fonts_.back() == s.font)) {
        // Only the last entry is compared: selecting A, A stores one font, but A, B, A stores
        // three.
        recording_.fonts_.push_back(s.font);
      }
      // The last entry is the right one in both cases: it was either just added or found equal to
      // the selected font.
      KENMO_RECORD(SelectFont) << static_cast<std::int32_t>(recording_.fonts_.size() - 1);
      break;
    case StateItem::TextColor:
      KENMO_RECORD(TextColor) << s.textColor;
      break;
    case StateItem::BackgroundColor:
      KENMO_RECORD(BackgroundColor) << s.backgroundColor;
      break;
    case StateItem::BackgroundMode:
      KENMO_RECORD(BackgroundMode) << static_cast<std::int32_t>(s.backgroundMode);
      break;
    case StateItem::TextAlign:
      // Packed into one word of flags, which play turns back with textAlignFromFlags.
      KENMO_RECORD(TextAlign) << textAlignFlags(s.textAlign);
      break;
    case StateItem::PolyFillMode:
      KENMO_RECORD(PolyFillMode) << static_cast<std::int32_t>(s.polyFillMode);
      break;
    case StateItem::DrawMode:
      KENMO_RECORD(DrawMode) << static_cast<std::int32_t>(s.drawMode);
      break;
    case StateItem::MapMode:
      KENMO_RECORD(MapMode) << static_cast<std::int32_t>(s.mapping.mode);
      break;
    case StateItem::WindowOrg:
      KENMO_RECORD(WindowOrg) << s.mapping.windowOrg;
      break;
    case StateItem::WindowExt:
      KENMO_RECORD(WindowExt) << s.mapping.windowExt;
      break;
    case StateItem::ViewportOrg:
      KENMO_RECORD(ViewportOrg) << s.mapping.viewportOrg;
      break;
    case StateItem::ViewportExt:
      KENMO_RECORD(ViewportExt) << s.mapping.viewportExt;
      break;
    case StateItem::Position:
      // A changed position is recorded as MoveTo, which gives the next LineTo its starting point.
      KENMO_RECORD(MoveTo) << s.position;
      break;
  }
}

void RecordingCanvas::saved() {
  KENMO_RECORD(Save);
}
// One word is enough, because the canvas played on brings back its own saved state; the values
// need not be recorded again.
void RecordingCanvas::restored() {
  KENMO_RECORD(Restore);
}
// The start is left out: the canvas played on draws from its own current position.
void RecordingCanvas::drawLine(Point, Point to) {
  KENMO_RECORD(LineTo) << to;
}
void RecordingCanvas::polyline(std::span<const Point> points) {
  KENMO_RECORD(Polyline) << points;
}
void RecordingCanvas::polygon(std::span<const Point> points) {
  KENMO_RECORD(Polygon) << points;
}

void RecordingCanvas::polyPolygon(std::span<const Point> points,
                                  std::span<const std::int32_t> counts) {
  // Named because the operands are added over several statements; the record is still counted
  // once. Two triangles give the opcode, 2, 3, 3, 6 and then twelve coordinates, 17 words in all.
  Encoder e = KENMO_RECORD(PolyPolygon);
  e << static_cast<std::int32_t>(counts.size());
  for (std::int32_t c : counts) e << c;
  e << points;
}

void RecordingCanvas::rectangle(const Rect& r) {
  KENMO_RECORD(Rectangle) << r;
}
void RecordingCanvas::roundRect(const Rect& r, Size corner) {
  KENMO_RECORD(RoundRect) << r << corner;
}
void RecordingCanvas::ellipse(const Rect& box) {
  KENMO_RECORD(Ellipse) << box;
}

void RecordingCanvas::arc(const Rect& box, Point start, Point end) {
  KENMO_RECORD(Arc) << box << start << end;
}
void RecordingCanvas::chord(const Rect& box, Point start, Point end) {
  KENMO_RECORD(Chord) << box << start << end;
}
void RecordingCanvas::pie(const Rect& box, Point start, Point end) {
  KENMO_RECORD(Pie) << box << start << end;
}

// The text is copied into the table, since the caller's characters need not outlive the call.
void RecordingCanvas::drawText(Point p, std::string_view text, const TextOutOptions& options) {
  std::int32_t textIndex = appendIndex(recording_.texts_, std::string(text));
  // Default options are stored as -1 instead of an entry, which keeps the table down to the texts
  // that need one.
  std::int32_t optionsIndex =
      options == TextOutOptions{} ? -1 : appendIndex(recording_.textOptions_, options);
  KENMO_RECORD(Text) << p << textIndex << optionsIndex;
}

// Measuring records nothing. The canvas has no device of its own to ask, so the measurer answers
// for the font now selected.
Size RecordingCanvas::textExtent(std::string_view text) const {
  return measurer_.extent(state().font, text);
}

FontMetrics RecordingCanvas::fontMetrics() const {
  return measurer_.metrics(state().font);
}

void RecordingCanvas::setPixel(Point p, Color color) {
  KENMO_RECORD(SetPixel) << p << color;
}
void RecordingCanvas::invertRect(const Rect& r) {
  KENMO_RECORD(InvertRect) << r;
}
// The brush travels inside the record and is passed to fillRect on playing, so no SelectBrush is
// written for it.
void RecordingCanvas::fillRect(const Rect& r, const Brush& brush) {
  KENMO_RECORD(FillRect) << r << brush;
}

void RecordingCanvas::drawDib(const Rect& dest, std::shared_ptr<const Dib> dib, const Rect& source,
                              RasterOp op) {
  // Leaves before anything is written, so a null image adds neither a record nor a call to the
  // count.
  if (!dib) return;
  // The table shares ownership of the image and does not copy its pixels, so the recording keeps
  // it alive after the caller lets go.
  std::int32_t index = appendIndex(recording_.dibs_, std::move(dib));
  KENMO_RECORD(DrawDib) << dest << source << index << static_cast<std::int32_t>(op);
}

// Clip changes are recorded as the calls made, not as the resulting region, so their place among
// the drawing calls matters on playing.
void RecordingCanvas::intersectClipRect(const Rect& r) {
  KENMO_RECORD(IntersectClip) << r;
}
void RecordingCanvas::excludeClipRect(const Rect& r) {
  KENMO_RECORD(ExcludeClip) << r;
}
void RecordingCanvas::resetClip() {
  KENMO_RECORD(ResetClip);
}

#undef KENMO_RECORD

}  // namespace kenmo
