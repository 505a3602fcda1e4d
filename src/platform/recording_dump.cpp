// The text form of canvas calls: one line per call, what Recording::dump() and
// `kenmo-tool render --ops` print and what tests compare against.
#include <cstdio>
#include <string>

#include "platform/recording.h"

namespace kenmo {
namespace {

const char* penStyleName(PenStyle s) {
  switch (s) {
    case PenStyle::Solid:
      return "solid";
    case PenStyle::Dash:
      return "dash";
    case PenStyle::Dot:
      return "dot";
    case PenStyle::DashDot:
      return "dashdot";
    case PenStyle::DashDotDot:
      return "dashdotdot";
    case PenStyle::Null:
      return "null";
    case PenStyle::InsideFrame:
      return "insideframe";
  }
  // Reached only by a value that matches no enumerator, such as one cast from an integer; the line
  // then still gets a word in this place.
  return "?";
}

const char* hatchName(HatchStyle h) {
  switch (h) {
    case HatchStyle::Horizontal:
      return "horizontal";
    case HatchStyle::Vertical:
      return "vertical";
    case HatchStyle::ForwardDiagonal:
      return "fdiagonal";
    case HatchStyle::BackwardDiagonal:
      return "bdiagonal";
    case HatchStyle::Cross:
      return "cross";
    case HatchStyle::DiagonalCross:
      return "diagcross";
  }
  return "?";
}

const char* mapModeName(MapMode m) {
  switch (m) {
    case MapMode::Text:
      return "text";
    case MapMode::LoMetric:
      return "lometric";
    case MapMode::HiMetric:
      return "himetric";
    case MapMode::LoEnglish:
      return "loenglish";
    case MapMode::HiEnglish:
      return "hienglish";
    case MapMode::Twips:
      return "twips";
    case MapMode::Isotropic:
      return "isotropic";
    case MapMode::Anisotropic:
      return "anisotropic";
  }
  return "?";
}

// Builds one output line: the constructor appends the call's name, each operand adds a space and a
// word, and the destructor adds the newline. Text goes straight into the shared string, so two
// Lines alive at once on the same string would mix their words.
class Line {
 public:
  explicit Line(std::string& out, const char* name) : out_(out) { out_ += name; }
  // An unnamed Line dies at the semicolon of its statement, a named one at the end of its scope;
  // that is where the line ends.
  ~Line() { out_ += '\n'; }
  Line& operator<<(const char* word) {
    out_ += ' ';
    out_ += word;
    return *this;
  }
  // The temporary string lives until the whole expression is done, so the pointer stays valid
  // while the word is appended.
  Line& operator<<(std::int32_t n) { return *this << std::to_string(n).c_str(); }
  Line& operator<<(Point p) { return *this << p.x << p.y; }
  Line& operator<<(Size s) { return *this << s.cx << s.cy; }
  Line& operator<<(const Rect& r) { return *this << r.left << r.top << r.right << r.bottom; }
  Line& operator<<(Color c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d,%d,%d", c.red, c.green, c.blue);
    return *this << buf;
  }
  // A null brush prints no colour. Otherwise the colour comes last, as in "hatched cross 255,0,0"
  // or "solid 255,0,0"; a style that is neither null nor hatched prints as solid.
  Line& operator<<(const Brush& b) {
    if (b.style == BrushStyle::Null) return *this << "null";
    if (b.style == BrushStyle::Hatched)
      *this << "hatched" << hatchName(b.hatch);
    else
      *this << "solid";
    return *this << b.color;
  }
  // The count goes first and each point is a single word, unlike a lone Point, which is two: (0,0)
  // and (500,-20) give "2 0,0 500,-20". An empty span gives just "0".
  Line& operator<<(std::span<const Point> points) {
    *this << static_cast<std::int32_t>(points.size());
    for (Point p : points) {
      // Two 11-character numbers, a comma and the terminator need 24 bytes, so the longest 32-bit
      // pair fits.
      char buf[32];
      std::snprintf(buf, sizeof buf, "%d,%d", p.x, p.y);
      *this << buf;
    }
    return *this;
  }
  // A quoted text; '"', '\' and bytes outside 0x20..0x7E as \xNN.
  Line& quoted(std::string_view text) {
    out_ += " \"";
    // Taken as unsigned so that bytes from 0x80 up compare above 0x7E and format as two digits; a
    // negative char would widen to eight. A newline becomes \x0A, which keeps the call on one
    // line.
    for (unsigned char c : text) {
      if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02X", c);
        out_ += buf;
      } else {
        out_ += static_cast<char>(c);
      }
    }
    out_ += '"';
    return *this;
  }

 private:
  std::string& out_;
};

// Writes a line for each drawing call directly and for each state change through the
// stateChanged(), saved() and restored() hooks. It holds a reference to the output string, which
// must outlive it.
class DumpCanvas : public Canvas {
 public:
  explicit DumpCanvas(std::string& out) : out_(out) {}

  void polyline(std::span<const Point> points) override { Line(out_, "polyline") << points; }
  void polygon(std::span<const Point> points) override { Line(out_, "polygon") << points; }
  void polyPolygon(std::span<const Point> points, std::span<const std::int32_t> counts) override {
    Line line(out_, "polyPolygon");
    // The number of polygons, their sizes, then the points with their own total: sizes 3 and 4
    // start the line with "polyPolygon 2 3 4 7". The total is the span's length, not a sum of the
    // sizes.
    line << static_cast<std::int32_t>(counts.size());
    for (std::int32_t c : counts) line << c;
    line << points;
  }
  void rectangle(const Rect& r) override { Line(out_, "rectangle") << r; }
  void roundRect(const Rect& r, Size corner) override { Line(out_, "roundRect") << r << corner; }
  void ellipse(const Rect& box) override { Line(out_, "ellipse") << box; }
  void arc(const Rect& box, Point start, Point end) override {
    Line(out_, "arc") << box << start << end;
  }
  void chord(const Rect& box, Point start, Point end) override {
    Line(out_, "chord") << box << start << end;
  }
  void pie(const Rect& box, Point start, Point end) override {
    Line(out_, "pie") << box << start << end;
  }
  // Measuring uses the font currently selected and writes no line, so asking for sizes does not
  // alter the dump.
  Size textExtent(std::string_view text) const override {
    return fixedTextMeasurer().extent(state().font, text);
  }
  FontMetrics fontMetrics() const override { return fixedTextMeasurer().metrics(state().font); }
  void setPixel(Point p, Color color) override { Line(out_, "setPixel") << p << color; }
  void invertRect(const Rect& r) override { Line(out_, "invertRect") << r; }
  void fillRect(const Rect& r, const Brush& brush) override {
    Line(out_, "fillRect") << r << brush;
  }
  using Canvas::drawDib;
  void drawDib(const Rect& dest, std::shared_ptr<const Dib> dib, const Rect& source,
               RasterOp op) override {
    // The size and depth below are read through the pointer, so a null image must leave here; such
    // a call prints nothing.
    if (!dib) return;
    char rop[16];
    std::snprintf(rop, sizeof rop, "0x%08X", static_cast<unsigned>(op));
    // The image is described by width, height and bit count only; its pixels are not printed, so
    // images that differ only in content give the same line.
    Line(out_, "drawDib") << dest << "from" << source << "dib" << dib->width << dib->height
                          << static_cast<std::int32_t>(dib->bitCount) << "rop" << rop;
  }
  void intersectClipRect(const Rect& r) override { Line(out_, "intersectClipRect") << r; }
  void excludeClipRect(const Rect& r) override { Line(out_, "excludeClipRect") << r; }
  void resetClip() override { Line(out_, "resetClip"); }

 protected:
  void stateChanged(StateItem item) override;
  void saved() override { Line(out_, "save"); }
  void restored() override { Line(out_, "restore"); }
  // The start point is dropped: a line from (0,0) to (500,0) prints "lineTo 500 0".
  void drawLine(Point, Point to) override { Line(out_, "lineTo") << to; }
  void drawText(Point p, std::string_view text, const TextOutOptions& options) override;

 private:
  std::string& out_;
};

// The hook is told only which item changed and reads the value from state(), so the new value must
// be stored before the call. Nothing is compared with the old value: setting the same one again,
// if notified, prints again.
void DumpCanvas::stateChanged(StateItem item) {
  const CanvasState& s = state();
  switch (item) {
    case StateItem::Pen:
      Line(out_, "selectPen") << penStyleName(s.pen.style) << s.pen.width << s.pen.color;
      break;
    case StateItem::Brush:
      Line(out_, "selectBrush") << s.brush;
      break;
    case StateItem::Font: {
      const Font& f = s.font;
      char pf[8];
      std::snprintf(pf, sizeof pf, "0x%02X", f.pitchAndFamily);
      // Named so that optional words can follow; the newline comes at the case's closing brace.
      // Height, width, weight and pf are always printed, the rest only when set, so a plain font
      // reads "selectFont -12 0 weight 400 pf 0x00".
      Line line(out_, "selectFont");
      line << f.height << f.width << "weight" << f.weight << "pf" << pf;
      if (f.italic) line << "italic";
      if (f.underline) line << "underline";
      if (f.strikeOut) line << "strikeout";
      if (f.escapement != 0) line << "esc" << f.escapement;
      if (f.orientation != 0) line << "ori" << f.orientation;
      if (f.charSet != 0) line << "charset" << static_cast<std::int32_t>(f.charSet);
      if (!f.faceName.empty()) line.quoted(f.faceName);
      break;
    }
    case StateItem::TextColor:
      Line(out_, "setTextColor") << s.textColor;
      break;
    case StateItem::BackgroundColor:
      Line(out_, "setBackgroundColor") << s.backgroundColor;
      break;
    case StateItem::BackgroundMode:
      Line(out_, "setBackgroundMode")
          << (s.backgroundMode == BackgroundMode::Opaque ? "opaque" : "transparent");
      break;
    case StateItem::TextAlign: {
      const TextAlign& a = s.textAlign;
      Line line(out_, "setTextAlign");
      line << (a.horizontal == HorizontalAlign::Left     ? "left"
               : a.horizontal == HorizontalAlign::Center ? "center"
                                                         : "right")
           << (a.vertical == VerticalAlign::Top      ? "top"
               : a.vertical == VerticalAlign::Bottom ? "bottom"
                                                     : "baseline");
      if (a.updateCurrentPosition) line << "updatecp";
      break;
    }
    case StateItem::PolyFillMode:
      Line(out_, "setPolyFillMode")
          << (s.polyFillMode == PolyFillMode::Winding ? "winding" : "alternate");
      break;
    case StateItem::DrawMode:
      Line(out_, "setDrawMode") << static_cast<std::int32_t>(s.drawMode);
      break;
    case StateItem::MapMode:
      Line(out_, "setMapMode") << mapModeName(s.mapping.mode);
      break;
    case StateItem::WindowOrg:
      Line(out_, "setWindowOrg") << s.mapping.windowOrg;
      break;
    case StateItem::WindowExt:
      Line(out_, "setWindowExt") << s.mapping.windowExt;
      break;
    case StateItem::ViewportOrg:
      Line(out_, "setViewportOrg") << s.mapping.viewportOrg;
      break;
    case StateItem::ViewportExt:
      Line(out_, "setViewportExt") << s.mapping.viewportExt;
      break;
    case StateItem::Position:
      Line(out_, "moveTo") << s.position;
      break;
  }
}

// The rectangle is printed once if either flag is set, and not at all otherwise. "Hi" at (10,20),
// opaque in 0 0 50 30 with advances of 8, gives: text 10 20 "Hi" opaque 0 0 50 30 dx 8 8.
void DumpCanvas::drawText(Point p, std::string_view text, const TextOutOptions& options) {
  Line line(out_, "text");
  line << p;
  line.quoted(text);
  if (options.opaque) line << "opaque";
  if (options.clipped) line << "clipped";
  if (options.opaque || options.clipped) line << options.rect;
  if (!options.dx.empty()) {
    // The advances carry no count; they come last and run to the end of the line.
    line << "dx";
    for (std::int32_t d : options.dx) line << d;
  }
}

}  // namespace

// Appends after whatever `out` already holds; the string must outlive the returned canvas.
std::unique_ptr<Canvas> dumpCanvas(std::string& out) {
  return std::make_unique<DumpCanvas>(out);
}

}  // namespace kenmo
