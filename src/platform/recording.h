// Recorded drawings: a display list of canvas calls (the program's "recorded drawing"), made by
// drawing into a RecordingCanvas and replayed onto any canvas under that canvas's mapping.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/text_measurer.h"

namespace kenmo {

class Recording {
 public:
  // Number of recorded calls.
  std::size_t size() const { return calls_; }
  bool empty() const { return calls_ == 0; }

  // Plays the calls onto `canvas` between a save() and a restore(), so that what the recording
  // selects or maps does not outlast it (saves it leaves open are closed too; a recording never
  // restores more than it saved). The target's own mapping at the call scales the whole
  // drawing, unless the recording itself sets mapping calls (as metafiles do).
  void replay(Canvas& canvas) const;
  // Plays the calls exactly as recorded, without the surrounding save/restore.
  void play(Canvas& canvas) const;

  // One call per line ("lineTo 500 0"), in order; the format of dumpCanvas().
  std::string dump() const;

 private:
  friend class RecordingCanvas;

  std::vector<std::int32_t> words_;  // opcode then operands, call after call
  std::vector<std::string> texts_;
  std::vector<Font> fonts_;
  std::vector<TextOutOptions> textOptions_;
  std::vector<std::shared_ptr<const Dib>> dibs_;
  std::size_t calls_ = 0;
};

// Records every call. Measurement answers come from the measurer given (which must outlive it).
class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(const TextMeasurer& measurer = fixedTextMeasurer());

  // The recording made so far; the canvas starts a new, empty one.
  Recording take();
  const Recording& recording() const { return recording_; }

  void polyline(std::span<const Point> points) override;
  void polygon(std::span<const Point> points) override;
  void polyPolygon(std::span<const Point> points, std::span<const std::int32_t> counts) override;
  void rectangle(const Rect& r) override;
  void roundRect(const Rect& r, Size corner) override;
  void ellipse(const Rect& box) override;
  void arc(const Rect& box, Point start, Point end) override;
  void chord(const Rect& box, Point start, Point end) override;
  void pie(const Rect& box, Point start, Point end) override;
  Size textExtent(std::string_view text) const override;
  FontMetrics fontMetrics() const override;
  void setPixel(Point p, Color color) override;
  void invertRect(const Rect& r) override;
  void fillRect(const Rect& r, const Brush& brush) override;
  using Canvas::drawDib;
  void drawDib(const Rect& dest, std::shared_ptr<const Dib> dib, const Rect& source,
               RasterOp op) override;
  void intersectClipRect(const Rect& r) override;
  void excludeClipRect(const Rect& r) override;
  void resetClip() override;

 protected:
  void stateChanged(StateItem item) override;
  void saved() override;
  void restored() override;
  void drawLine(Point from, Point to) override;
  void drawText(Point p, std::string_view text, const TextOutOptions& options) override;

 private:
  const TextMeasurer& measurer_;
  Recording recording_;
};

// A canvas that appends one line per call to `out` in the dump format; what Recording::dump()
// plays into, and useful alone in tests. Measures with the fixed measurer.
std::unique_ptr<Canvas> dumpCanvas(std::string& out);

}  // namespace kenmo
