// The drawing surface every renderer, the card painting and the metafile reader draw on: a
// GDI-like device context with plain-value pens, brushes and fonts.
//
// The base class keeps the selected objects, colours, modes, current position and mapping (with a
// save/restore stack) so that every implementation answers the getters alike; implementations
// learn of each change through stateChanged() and draw through the virtual drawing calls.
// Coordinates are logical units under mapping().
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/canvas_types.h"
#include "platform/device_bitmap.h"
#include "platform/dib.h"

namespace kenmo {

// What is selected into a canvas; GDI's defaults for a fresh device context.
struct CanvasState {
  Pen pen;
  Brush brush;
  Font font;
  Color textColor = kBlack;
  Color backgroundColor = kWhite;
  BackgroundMode backgroundMode = BackgroundMode::Opaque;
  TextAlign textAlign;
  PolyFillMode polyFillMode = PolyFillMode::Alternate;
  DrawMode drawMode = DrawMode::CopyPen;
  Mapping mapping;
  Point position;  // current position for moveTo/lineTo
};

class Canvas {
 public:
  // Which part of the state a setter changed.
  enum class StateItem : std::uint8_t {
    Pen,
    Brush,
    Font,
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
    Position
  };

  virtual ~Canvas() = default;

  const CanvasState& state() const { return state_; }
  const Mapping& mapping() const { return state_.mapping; }
  Point currentPosition() const { return state_.position; }

  // --- Selected objects and modes (each replaces the previous value).
  void selectPen(const Pen& pen);
  void selectBrush(const Brush& brush);
  void selectFont(const Font& font);
  void setTextColor(Color color);
  void setBackgroundColor(Color color);
  void setBackgroundMode(BackgroundMode mode);
  void setTextAlign(TextAlign align);
  void setPolyFillMode(PolyFillMode mode);
  void setDrawMode(DrawMode mode);

  // --- Mapping. Extents equal to 0 are ignored, as GDI refuses them.
  void setMapMode(MapMode mode);
  void setWindowOrg(Point origin);
  void setWindowExt(Size extent);
  void setViewportOrg(Point origin);
  void setViewportExt(Size extent);

  // Pushes the whole state (and the implementation's clip); restore() pops it, and does nothing
  // (and tells the implementation nothing) when nothing was saved.
  void save();
  void restore();
  int saveDepth() const { return static_cast<int>(saved_.size()); }

  // --- Lines and shapes. Shapes are outlined with the pen and filled with the brush.
  void moveTo(Point p);
  void lineTo(Point p);  // from the current position, which then becomes p
  virtual void polyline(std::span<const Point> points) = 0;
  virtual void polygon(std::span<const Point> points) = 0;
  // Several polygons filled as one (holes by the fill mode); counts[i] points each, in order.
  virtual void polyPolygon(std::span<const Point> points, std::span<const std::int32_t> counts) = 0;
  virtual void rectangle(const Rect& r) = 0;
  virtual void roundRect(const Rect& r, Size corner) = 0;
  virtual void ellipse(const Rect& box) = 0;
  // Arcs of the ellipse in `box`, anticlockwise from the ray to `start` to the ray to `end`
  // (both points equal: the whole ellipse). Chord closes with a line, pie through the centre.
  virtual void arc(const Rect& box, Point start, Point end) = 0;
  virtual void chord(const Rect& box, Point start, Point end) = 0;
  virtual void pie(const Rect& box, Point start, Point end) = 0;

  // --- Text: Windows-1252 bytes at p under the text alignment, font and colours. With
  // updateCurrentPosition the text starts at the current position and moves it by its width.
  void textOut(Point p, std::string_view text) { extTextOut(p, text, {}); }
  void extTextOut(Point p, std::string_view text, const TextOutOptions& options);
  // The size of `text` in the current font, in logical units (GetTextExtent).
  virtual Size textExtent(std::string_view text) const = 0;
  virtual FontMetrics fontMetrics() const = 0;

  // --- Pixels and bitmaps.
  virtual void setPixel(Point p, Color color) = 0;
  virtual void invertRect(const Rect& r) = 0;
  virtual void fillRect(const Rect& r, const Brush& brush) = 0;  // no outline, own brush
  // Draws `source` (pixels of the DIB, row 0 = top row) stretched into `dest`; a negative dest
  // width or height mirrors. A null dib draws nothing.
  virtual void drawDib(const Rect& dest, std::shared_ptr<const Dib> dib, const Rect& source,
                       RasterOp op) = 0;
  void drawDib(const Rect& dest, std::shared_ptr<const Dib> dib);  // the whole DIB, SrcCopy

  // --- Device bitmaps: pictures kept in the form this canvas draws fastest. The defaults keep
  // the DIB itself and draw it through drawDib; a canvas with a device form overrides all three.
  virtual std::shared_ptr<const DeviceBitmap> createBitmap(std::shared_ptr<const Dib> dib) const;
  // A canvas of `size` pixels drawing into a new white bitmap for this canvas, or nullptr when
  // this canvas has none (vector devices, recordings): the caller then draws directly.
  virtual std::unique_ptr<MemoryCanvas> createMemoryCanvas(Size size) const;
  // Copies the bitmap's pixels `source` unscaled with their top-left corner at logical `dest`.
  virtual void drawBitmap(Point dest, const DeviceBitmap& bitmap, const Rect& source);

  // --- Clipping, in logical units at the time of the call; restore() brings back the clip saved.
  virtual void intersectClipRect(const Rect& r) = 0;
  virtual void excludeClipRect(const Rect& r) = 0;
  virtual void resetClip() = 0;

 protected:
  // Called after every setter and moveTo() with the item that changed; state() already holds the
  // new value. lineTo() and text that updates the position move it without a call.
  virtual void stateChanged(StateItem item) = 0;
  // Called after save() pushed and after restore() popped; after restored() the whole state()
  // may differ and no stateChanged() calls follow.
  virtual void saved() {}
  virtual void restored() {}
  virtual void drawLine(Point from, Point to) = 0;
  virtual void drawText(Point p, std::string_view text, const TextOutOptions& options) = 0;

 private:
  CanvasState state_;
  std::vector<CanvasState> saved_;
};

}  // namespace kenmo
