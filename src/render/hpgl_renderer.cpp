// HP-GL and HP-GL/2 plot files, bare or wrapped in printer escapes.
//
// The file is a stream of two-letter instructions (upper case only) or ESC '.' + one character,
// each followed by its parameters:
//   - numeric parameters: bytes 0x20..0x40 up to ';' (consumed), the end of the file, 899 kept
//     bytes, or a byte above 0x40 (left for the next instruction); control bytes are dropped;
//   - labels (LB, BL, WD): every byte up to the label terminator (ETX unless DT changed it);
//   - quoted text (BP, CO) and the encoded polyline (PE) run to ';' whatever their bytes.
// Bytes between instructions that are not 'A'..'Z' or ESC are skipped, so lower-case mnemonics
// and stray numbers are passed over; 0xFF or the end of the file ends the plot.
// Files for printers wrap the plot in PCL: ESC E, ESC % n B (enter HP-GL/2) ... ESC % n A
// (back to PCL, whose text and raster data are passed over up to the next ESC % n B), job
// language lines ("@PJL ...") after ESC % -12345 X. Every escape other than ESC '.' is read as
// PCL and skipped.
// Quirks kept from the files this was written for: numbers are plotter units halved; a lone
// number in a pair keeps the previous pair's y; SC without parameters acts as SI on whatever
// parameter text follows; IP's page is not halved again at the end; one-parameter PS pages are
// taken as they stand (twice the scale of the drawn coordinates). SC scales only once P1 and P2
// are known (IP or a two-parameter PS); before that user units are plotter units.
#include "render/hpgl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include "render/file_bytes.h"
#include "render/hpgl_encoded_polyline.h"
#include "render/hpgl_parameters.h"
#include "render/hpgl_plot.h"
#include "render/hpgl_units.h"
#include "render/pcl_escape.h"

namespace kenmo {

int HpglPlot::run(Extents& extents) {
  page_ = extents;
  penColors_ = kHpglPenColors;
  penWidths_.fill(1);
  Pen previousPen = canvas_.state().pen;
  Font previousFont = canvas_.state().font;
  canvas_.selectPen(Pen{PenStyle::Solid, 1, penColors_[0]});
  canvas_.selectFont(plotFont());

  Stop stop = scan();

  if (clipped_) canvas_.restore();
  canvas_.selectPen(previousPen);
  canvas_.selectFont(previousFont);
  canvas_.setTextColor(kHpglPenColors[0]);

  std::int32_t w = boundsRight_ - boundsLeft_;
  if (w <= 0) {
    host_.reportMessage(kHpglMessageCorrupt);
    return 0;
  }
  std::int32_t h = boundsBottom_ - boundsTop_;
  if (h <= 0) {
    host_.reportMessage(kHpglMessageCorrupt);
    return 0;
  }
  std::int32_t left = boundsLeft_ - w / 30;
  std::int32_t right = boundsRight_ + w / 30;
  std::int32_t top = boundsTop_ - h / 30;
  std::int32_t bottom = boundsBottom_ + h / 30;
  if (explicitPage_) {
    left = std::min<std::int32_t>(left, page_.left);
    top = std::min<std::int32_t>(top, page_.top);
    right = std::max<std::int32_t>(right, page_.right);
    bottom = std::max<std::int32_t>(bottom, page_.bottom);
  }
  extents =
      Extents{clampToInt16(left), clampToInt16(top), clampToInt16(right), clampToInt16(bottom)};
  if (stop == Stop::ParseError) {
    host_.reportMessage(kHpglMessageCorrupt);
    return 0;
  }
  return 1;
}

HpglPlot::Stop HpglPlot::scan() {
  while (true) {
    if (pclMode_) {
      // PCL text and data up to the escape that enters HP-GL/2 again.
      while (pclMode_ && pos_ < bytes_.size()) {
        if (next() == kHpglEsc) skipPrinterEscape();
      }
      if (pos_ >= bytes_.size()) return Stop::EndOfPlot;
    }
    int first = next();
    while (first != -1 && first != 0xFF && first != kHpglEsc && !(first >= 'A' && first <= 'Z')) {
      if (first == '@') skipJobLanguageLine();
      first = next();
    }
    if (first == -1 || first == 0xFF) return Stop::EndOfPlot;
    const std::size_t start = pos_ - 1;
    if (first == kHpglEsc && peek() != '.') {
      if (!skipPrinterEscape()) {
        traceUnknown(first, peek(), start);
        return Stop::ParseError;
      }
      continue;
    }
    if (first == kHpglEsc) ++pos_;
    const int second = next();
    HpglAction action = hpglActionOf(first, second);
    if (action == HpglAction::Error) {
      traceUnknown(first, second, start);
      return Stop::ParseError;
    }
    perform(action);
    if (host_.stopRequested()) return Stop::EndOfPlot;
  }
}

// A PCL escape (its ESC just read). False when the file ends at the ESC.
bool HpglPlot::skipPrinterEscape() {
  if (pos_ >= bytes_.size()) return false;
  PclEscape escape = readPclEscape(bytes_, pos_);
  pos_ = escape.end;  // at least past the ESC, which was read
  if (escape.kind == PclEscape::Kind::EnterHpgl) pclMode_ = false;
  if (escape.kind == PclEscape::Kind::EnterPcl) pclMode_ = true;
  return true;
}

// "@PJL" (its '@' just read) and the rest of its line.
void HpglPlot::skipJobLanguageLine() {
  constexpr std::string_view kPjl = "PJL";
  if (bytes_.size() - pos_ < kPjl.size() ||
      !std::equal(kPjl.begin(), kPjl.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(pos_))) {
    return;
  }
  while (pos_ < bytes_.size() && bytes_[pos_] != '\n') ++pos_;
}

void HpglPlot::traceUnknown(int first, int second, std::size_t at) const {
  if (!trace_) return;
  auto shown = [](int c) {
    if (c == -1) return std::string("end of file");
    if (c == kHpglEsc) return std::string("ESC");
    if (c >= 0x21 && c <= 0x7E) return std::string(1, static_cast<char>(c));
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(c & 0xFF));
    return std::string(hex);
  };
  const std::string command =
      first == kHpglEsc && second != '.' ? "ESC " + shown(second) : shown(first) + shown(second);
  trace_->record("HPGL: unknown or malformed instruction %s at byte %zu\n", command.c_str(), at);
}

const std::string& HpglPlot::readParameters() {
  parameters_.clear();
  while (parameters_.size() < kHpglMaxText) {
    int c = peek();
    if (c == -1) break;
    ++pos_;
    if (c == ';') break;
    if (c > 0x40) {
      --pos_;  // starts the next instruction
      break;
    }
    if (c >= 0x20) parameters_ += static_cast<char>(c);
  }
  return parameters_;
}

// Parameters that may hold quoted text: up to ';' or, outside quotes, an instruction's letter.
const std::string& HpglPlot::readQuotedParameters() {
  parameters_.clear();
  bool quoted = false;
  while (true) {
    int c = peek();
    if (c == -1) break;
    ++pos_;
    if (c == '"') quoted = !quoted;
    if (!quoted && c == ';') break;
    if (!quoted && c > 0x40 && c != '"') {
      --pos_;
      break;
    }
    if (parameters_.size() < kHpglMaxText && c >= 0x20) parameters_ += static_cast<char>(c);
  }
  return parameters_;
}

const std::string& HpglPlot::readLabel(int terminator) {
  label_.clear();
  bool truncated = false;
  for (int c = next(); c != -1 && c != terminator; c = next()) {
    if (label_.size() < kHpglMaxText) {
      label_ += static_cast<char>(c);
    } else {
      truncated = true;
    }
  }
  if (truncated) host_.reportMessage(kHpglMessageStringTruncated);
  return label_;
}

// Up to `most` numbers of the parameters, not halved.
std::vector<float> HpglPlot::readNumbers(std::size_t most) {
  return readRealList(readParameters(), most);
}

void HpglPlot::perform(HpglAction action) {
  using A = HpglAction;
  switch (action) {
    case A::Error:
    case A::Skip:
      break;
    case A::IgnoreParameters:
      readParameters();
      break;
    case A::IgnoreQuoted:
      readQuotedParameters();
      break;
    case A::IgnoreLabel:
      readLabel(terminator_);
      break;
    case A::EscToComma:
      readLabel(',');
      break;
    case A::EscToColon:
      readLabel(':');
      break;
    case A::PlotAbsolute:
      relative_ = false;
      plot(readParameters());
      break;
    case A::PlotRelative:
      relative_ = true;
      plot(readParameters());
      break;
    case A::PenDown:
      penDown_ = true;
      plot(readParameters());
      break;
    case A::PenUp:
      penDown_ = false;
      plot(readParameters());
      break;
    case A::EncodedPolyline:
      encodedPolyline();
      break;
    case A::BezierAbsolute:
      bezier(false);
      break;
    case A::BezierRelative:
      bezier(true);
      break;
    case A::Circle:
      circle();
      break;
    case A::ArcAbsolute:
      arc(false);
      break;
    case A::ArcRelative:
      arc(true);
      break;
    case A::ArcThreePoint:
      threePointArc(false);
      break;
    case A::ArcThreePointRelative:
      threePointArc(true);
      break;
    case A::EdgeRectangleAbsolute:
      rectangle(false, false);
      break;
    case A::EdgeRectangleRelative:
      rectangle(true, false);
      break;
    case A::FillRectangleAbsolute:
      rectangle(false, true);
      break;
    case A::FillRectangleRelative:
      rectangle(true, true);
      break;
    case A::EdgeWedge:
      wedge(false);
      break;
    case A::FillWedge:
      wedge(true);
      break;
    case A::PolygonMode:
      polygonMode();
      break;
    case A::EdgePolygon:
      readParameters();
      edgePolygon();
      break;
    case A::FillPolygon:
      fillPolygon();
      break;
    case A::FillType:
      fillType();
      break;
    case A::Label:
      drawLabel(readLabel(terminator_));
      break;
    case A::BufferLabel:
      bufferedLabel_ = readLabel(terminator_);
      break;
    case A::PrintBuffer:
      if (!bufferedLabel_.empty()) drawLabel(bufferedLabel_);
      break;
    case A::DefineTerminator: {
      int c = next();
      terminator_ = (c == -1 || c == 0 || c == 10 || c == kHpglEsc || c == ';') ? kHpglEtx : c;
      break;
    }
    case A::CharacterSize:
      characterSize(readParameters());
      break;
    case A::Direction:
      direction(false);
      break;
    case A::RelativeDirection:
      direction(true);
      break;
    case A::LabelOrigin:
      labelOrigin();
      break;
    case A::ExtraSpace:
      extraSpace();
      break;
    case A::Slant:
      slant();
      break;
    case A::DefineStandardFont:
      defineFont(false);
      break;
    case A::DefineAlternateFont:
      defineFont(true);
      break;
    case A::SelectStandardFont:
      readParameters();
      selectFontSet(false);
      break;
    case A::SelectAlternateFont:
      readParameters();
      selectFontSet(true);
      break;
    case A::SymbolMode:
      symbolMode();
      break;
    case A::SelectPen:
      selectPen(leadingInteger(readParameters()).value_or(0));
      break;
    case A::LineType:
      lineType();
      break;
    case A::PenWidth:
      penWidth();
      break;
    case A::WidthUnit:
      relativeWidths_ = leadingInteger(readParameters()).value_or(0) == 1;
      break;
    case A::PenColor:
      penColor();
      break;
    case A::ColorRange:
      colorRange();
      break;
    case A::Initialize:
      initialize();
      break;
    case A::Defaults:
      defaults();
      break;
    case A::InputP1P2:
      inputP1P2();
      break;
    case A::Scale:
      scale();
      break;
    case A::InputWindow:
      inputWindow();
      break;
    case A::PageSize:
      pageSize();
      break;
    case A::Rotate:
      rotate();
      break;
  }
}

// The halved plot point of a pair read (already halved): user units through the scale when
// one is in force, relative to the pen when `relative`.
PlotPoint HpglPlot::target(float halvedX, float halvedY, bool relative) const {
  if (!scaling_) {
    return relative
               ? PlotPoint{static_cast<double>(x_ + halvedX), static_cast<double>(y_ + halvedY)}
               : PlotPoint{halvedX, halvedY};
  }
  const double ux = 2.0 * halvedX, uy = 2.0 * halvedY;
  if (relative) return {x_ + ux * scaleX_ * 0.5, y_ + uy * scaleY_ * 0.5};
  return {(offsetX_ + ux * scaleX_) * 0.5, (offsetY_ + uy * scaleY_) * 0.5};
}

void HpglPlot::setPosition(PlotPoint p) {
  x_ = static_cast<float>(hpglLimited(p.x));
  y_ = static_cast<float>(hpglLimited(p.y));
}

// The pen to `p` (clamped), drawing when `down`; in polygon mode the point joins the polygon.
void HpglPlot::moveOrDraw(PlotPoint p, bool down) {
  setPosition(p);
  if (polygonMode_) {
    polygonPoint(position(), down);
  } else if (down) {
    canvas_.lineTo(device(position()));
  } else {
    canvas_.moveTo(device(position()));
  }
  widen(position());
  if (symbol_ != 0) drawSymbol(position());
}

void HpglPlot::plot(const std::string& parameters) {
  HpglPairReader pairs(parameters);
  while (pairs.next(pairX_, pairY_)) {
    moveOrDraw(target(pairX_, pairY_, relative_), penDown_);
  }
}

void HpglPlot::encodedPolyline() {
  const std::size_t start = pos_;
  while (pos_ < bytes_.size() && bytes_[pos_] != ';') ++pos_;
  std::span<const std::uint8_t> text = bytes_.subspan(start, pos_ - start);
  if (pos_ < bytes_.size()) ++pos_;  // the ';'
  for (const EncodedStep& step : decodeEncodedPolyline(text)) {
    if (step.kind == EncodedStep::Kind::SelectPen) {
      selectPen(step.pen);
      continue;
    }
    const auto halved = [](double v) { return hpglToFloat(v * 0.5); };
    penDown_ = step.kind == EncodedStep::Kind::Draw;
    moveOrDraw(target(halved(step.x), halved(step.y), !step.absolute), penDown_);
  }
}

// Cubic curves: each three pairs are two control points and the end (relative: all three from
// the curve's start).
void HpglPlot::bezier(bool relative) {
  HpglPairReader pairs(readParameters());
  while (true) {
    PlotPoint points[3];
    const PlotPoint from = position();
    int read = 0;
    // The pen stays at the curve's start while its points are read.
    for (; read < 3 && pairs.next(pairX_, pairY_); ++read) {
      points[read] = target(pairX_, pairY_, relative);
    }
    if (read < 3) return;
    const std::vector<PlotPoint> curve = bezierPoints(from, points[0], points[1], points[2]);
    for (std::size_t i = 0; i < curve.size(); ++i) {
      const PlotPoint p = curve[i];
      if (i + 1 == curve.size()) {
        moveOrDraw(p, penDown_);
      } else if (penDown_) {
        setPosition(p);
        if (polygonMode_) {
          polygonPoint(position(), true);
        } else {
          canvas_.lineTo(device(position()));
        }
        widen(position());
      }
    }
  }
}

PlotPoint HpglPlot::turned(PlotPoint p) const {
  switch (quarterTurns_) {
    case 1:
      return {-p.y, p.x};
    case 2:
      return {-p.x, -p.y};
    case 3:
      return {p.y, -p.x};
    default:
      return p;
  }
}

Point HpglPlot::device(PlotPoint p) const {
  const PlotPoint t = turned(p);
  return {hpglRounded(t.x), hpglRounded(t.y)};
}

void HpglPlot::widen(PlotPoint p) {
  const PlotPoint t = turned(p);
  std::int32_t tx = hpglTruncated(t.x);
  std::int32_t ty = hpglTruncated(t.y);
  boundsLeft_ = std::min(boundsLeft_, tx);
  boundsRight_ = std::max(boundsRight_, tx);
  boundsTop_ = std::min(boundsTop_, ty);
  boundsBottom_ = std::max(boundsBottom_, ty);
}

void HpglPlot::widenBox(const PlotBox& box) {
  widen({box.left, box.bottom});
  widen({box.right, box.top});
  widen({box.left, box.top});
  widen({box.right, box.bottom});
}

int drawHpglBytes(Canvas& canvas, std::span<const std::uint8_t> bytes, Extents& extents, Host& host,
                  TraceLog* trace) {
  return HpglPlot(canvas, bytes, host, trace).run(extents);
}

int drawHpglPlot(Canvas& canvas, const std::string& path, Extents& extents, Host& host,
                 TraceLog* trace) {
  std::vector<std::uint8_t> bytes;
  if (!readFileBytes(path, bytes)) return 0;
  return drawHpglBytes(canvas, bytes, extents, host, trace);
}

}  // namespace kenmo
