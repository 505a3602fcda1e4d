// The state of one HP-GL plot being drawn, shared by the renderer's files: the scanner and pen
// moves (hpgl_renderer.cpp), shapes and fills (hpgl_shapes.cpp), and pens, labels, scaling and
// the other attributes (hpgl_attributes.cpp). Internal to the plot renderer.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/host.h"
#include "platform/trace_log.h"
#include "render/extents.h"
#include "render/hpgl_geometry.h"
#include "render/hpgl_instructions.h"
#include "render/hpgl_units.h"

namespace kenmo {

inline constexpr std::size_t kHpglPens = 11;

class HpglPlot {
 public:
  HpglPlot(Canvas& canvas, std::span<const std::uint8_t> bytes, Host& host, TraceLog* trace)
      : canvas_(canvas),
        bytes_(bytes),
        host_(host),
        trace_(trace),
        shapeBudget_(kHpglMaxShapePoints) {}

  int run(Extents& extents);

 private:
  enum class Stop { EndOfPlot, ParseError };

  // Scanner (hpgl_renderer.cpp).
  int next() { return pos_ < bytes_.size() ? bytes_[pos_++] : -1; }
  int peek() const { return pos_ < bytes_.size() ? bytes_[pos_] : -1; }
  Stop scan();
  bool skipPrinterEscape();
  void skipJobLanguageLine();
  void traceUnknown(int first, int second, std::size_t at) const;
  void perform(HpglAction action);
  const std::string& readParameters();
  const std::string& readQuotedParameters();
  const std::string& readLabel(int terminator);
  std::vector<float> readNumbers(std::size_t most);

  // Pen moves (hpgl_renderer.cpp).
  PlotPoint target(float halvedX, float halvedY, bool relative) const;
  void moveOrDraw(PlotPoint p, bool down);
  void plot(const std::string& parameters);
  void encodedPolyline();
  void bezier(bool relative);
  void setPosition(PlotPoint p);
  PlotPoint position() const { return {x_, y_}; }

  // Shapes and fills (hpgl_shapes.cpp).
  void circle();
  void arc(bool relative);
  void threePointArc(bool relative);
  void arcTo(PlotPoint centre, double sweep, double chordAngle);
  void rectangle(bool relative, bool filled);
  void wedge(bool filled);
  void polygonMode();
  void polygonPoint(PlotPoint p, bool down);
  void edgePolygon();
  void fillPolygon();
  void fillType();
  void outline(const std::vector<std::vector<PlotPoint>>& polygons);
  void fill(const std::vector<std::vector<PlotPoint>>& polygons, bool winding);
  double defaultHatchSpacing() const;
  bool spend(std::size_t points);

  // Pens, labels, scaling and set-up (hpgl_attributes.cpp).
  void drawLabel(const std::string& text);
  void drawSymbol(PlotPoint p);
  void characterSize(const std::string& parameters);
  void direction(bool relative);
  void labelOrigin();
  void extraSpace();
  void slant();
  void defineFont(bool alternate);
  void selectFontSet(bool alternate);
  void symbolMode();
  void selectPen(std::int64_t n);
  void lineType();
  void penWidth();
  void penColor();
  void colorRange();
  void defaults();
  void initialize();
  void inputP1P2();
  void scale();
  void applyScale();
  void inputWindow();
  void pageSize();
  void rotate();
  void applyPen();
  void applyFont();
  Font plotFont() const;
  double userScaleX() const;

  // Output in the plot's rotated frame.
  PlotPoint turned(PlotPoint p) const;
  Point device(PlotPoint p) const;
  void widen(PlotPoint p);
  void widenBox(const PlotBox& box);

  Canvas& canvas_;
  std::span<const std::uint8_t> bytes_;
  Host& host_;
  TraceLog* trace_;
  std::size_t pos_ = 0;
  bool pclMode_ = false;

  float x_ = 0.0f;
  float y_ = 0.0f;
  float pairX_ = 0.0f;  // the last pair read, whose y a lone number keeps
  float pairY_ = 0.0f;
  bool penDown_ = false;
  bool relative_ = false;
  std::size_t penIndex_ = 0;
  PenStyle lineStyle_ = PenStyle::Solid;
  int terminator_ = 3;
  std::string bufferedLabel_;
  float charWidth_ = 84.1535415649414f;
  float charHeight_ = 110.72834777832031f;
  std::int32_t boundsLeft_ = 5000;
  std::int32_t boundsTop_ = 5000;
  std::int32_t boundsRight_ = -5000;
  std::int32_t boundsBottom_ = -5000;
  bool explicitPage_ = false;
  Extents page_;
  std::string parameters_;
  std::string label_;

  // HP-GL/2 state.
  std::array<Color, kHpglPens> penColors_{};
  std::array<std::int32_t, kHpglPens> penWidths_{};
  bool relativeWidths_ = false;
  std::array<double, 6> colorRange_{0, 255, 0, 255, 0, 255};
  bool p1p2Known_ = false;
  PlotPoint p1_;  // plotter units, not halved
  PlotPoint p2_;
  std::vector<float> scaleParameters_;  // the last SC's, applied again when P1 and P2 move
  bool scaling_ = false;
  double scaleX_ = 1, scaleY_ = 1, offsetX_ = 0, offsetY_ = 0;  // user units to plotter units
  int quarterTurns_ = 0;
  bool clipped_ = false;
  int fillKind_ = 1;         // 1 solid, 3 hatched, 4 cross-hatched
  double hatchSpacing_ = 0;  // halved plot units; 0: 1% of the P1-P2 diagonal
  double hatchAngle_ = 0;
  bool polygonMode_ = false;
  std::vector<std::vector<PlotPoint>> polygon_;
  std::size_t polygonPoints_ = 0;
  std::size_t shapeBudget_;  // points that shapes may still draw
  std::size_t hatchWork_ = kHpglMaxHatchWork;
  char symbol_ = 0;
  double labelAngle_ = 0;  // degrees
  int labelOrigin_ = 1;
  double extraSpace_ = 0;
  bool slanted_ = false;
  struct FontSet {
    double height = 0;  // points; 0 unset
    double pitch = 0;   // characters per inch; 0 unset
    int posture = -1;   // 0 upright, 1 and 2 italic; -1 unset
  };
  FontSet standardFont_;
  FontSet alternateFont_;
  bool italic_ = false;
};

}  // namespace kenmo
