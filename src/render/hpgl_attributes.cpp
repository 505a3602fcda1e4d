// Pens, labels, scaling, rotation, the window and the other set-up instructions of HP-GL plots.
//
// Pens: SP picks a colour of the pen table (which PC can change, in the range CR sets), LT the
// line style, PW the width (millimetres, or with WU 1 per cent of the P1-P2 diagonal).
// Labels: SI sizes the characters (centimetres); SD/AD define, SS/SA select a font as far as it
// gives a height (points), a pitch (characters per inch) and a posture, all on SI's scale; DI and
// DR turn the label direction, SL slants, LO places the label about the pen, ES widens the
// spacing; SM draws one character centred at every point the pen reaches.
// Set-up: IP sets P1 and P2 (and the page), SC scales user units onto them (anisotropic,
// isotropic with its left and bottom percentages, or by point factors), IW clips, RO turns the
// whole plot by 90, 180 or 270 degrees anticlockwise. DF resets what HP-GL/2 added beside what
// the first plotters reset; IN also resets the rotation, pen widths and colours.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/hpgl_parameters.h"
#include "render/hpgl_plot.h"
#include "render/hpgl_units.h"

namespace kenmo {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kDefaultPenMillimetres = 0.35;
constexpr double kCentimetresPerPoint = 2.54 / 72.0;
constexpr double kWidthPerHeight = 84.1535415649414 / 110.72834777832031;  // of SI's default

// Pen moves, a label's position: the pen plus `along` the label direction and `up` across it.
PlotPoint offset(PlotPoint p, double angle, double along, double up) {
  const double c = std::cos(angle * kDegree), s = std::sin(angle * kDegree);
  return {p.x + along * c - up * s, p.y + along * s + up * c};
}

}  // namespace

Font HpglPlot::plotFont() const {
  Font font;
  font.height = hpglRounded(charHeight_);
  font.width = hpglRounded(charWidth_);
  font.weight = 400;
  font.italic = slanted_ || italic_;
  font.pitchAndFamily = kFixedPitch | kFamilyModern;
  const double tenths = std::fmod(std::round(labelAngle_ * 10.0) + 900.0 * quarterTurns_, 3600.0);
  font.escapement = static_cast<std::int32_t>(tenths < 0 ? tenths + 3600.0 : tenths);
  return font;
}

void HpglPlot::applyFont() {
  const Font font = plotFont();
  if (!(canvas_.state().font == font)) canvas_.selectFont(font);
}

void HpglPlot::applyPen() {
  canvas_.selectPen(Pen{lineStyle_, penWidths_[penIndex_], penColors_[penIndex_]});
}

double HpglPlot::userScaleX() const {
  return std::fabs(scaleX_);
}

void HpglPlot::drawLabel(const std::string& text) {
  const double advance = charWidth_ * kHpglLabelAdvance * (1.0 + extraSpace_);
  const double width = static_cast<double>(text.size()) * advance;
  if (labelAngle_ == 0 && labelOrigin_ == 1) {
    // As the first plotters: the text above the pen, which moves to the label's end.
    canvas_.textOut(device({x_, y_ + 0.15 * charHeight_}), text);
    x_ = hpglToFloat(x_ + static_cast<double>(text.size()) * charWidth_ * kHpglLabelAdvance *
                              (1.0 + extraSpace_));
    widen(position());
    return;
  }
  // Label origins 1-9 (and 11-19 alike): columns left, centre, right; rows bottom, middle, top.
  const int origin = (labelOrigin_ - 1) % 10;
  const double along = -0.5 * (origin / 3) * width;
  const double up = -0.5 * (origin % 3) * charHeight_;
  const PlotPoint start = offset(position(), labelAngle_, along, up + 0.15 * charHeight_);
  canvas_.textOut(device(start), text);
  const PlotPoint end = offset(position(), labelAngle_, width, 0);
  x_ = hpglToFloat(end.x);
  y_ = hpglToFloat(end.y);
  widen(position());
}

void HpglPlot::drawSymbol(PlotPoint p) {
  const PlotPoint at = offset(p, labelAngle_, -0.5 * charWidth_, 0.5 * charHeight_);
  canvas_.textOut(device(at), std::string(1, symbol_));
}

void HpglPlot::characterSize(const std::string& parameters) {
  float w = pairX_;
  float h = pairY_;
  HpglPairReader pairs(parameters);
  if (!pairs.next(w, h)) return;
  pairX_ = w;
  pairY_ = h;
  charWidth_ = kHpglCharacterScale * w;
  charHeight_ = kHpglCharacterScale * h;
  canvas_.selectFont(plotFont());
}

// DI run, rise (DR: as fractions of P2 - P1). Without parameters, along x.
void HpglPlot::direction(bool relative) {
  const std::vector<float> v = readNumbers(2);
  double run = v.size() > 0 ? v[0] : 1.0;
  double rise = v.size() > 1 ? v[1] : 0.0;
  if (relative && p1p2Known_) {
    run *= p2_.x - p1_.x;
    rise *= p2_.y - p1_.y;
  }
  if (!std::isfinite(run) || !std::isfinite(rise) || (run == 0 && rise == 0)) return;
  labelAngle_ = std::atan2(rise, run) / kDegree;
  applyFont();
}

void HpglPlot::labelOrigin() {
  const std::int64_t n = leadingInteger(readParameters()).value_or(1);
  if ((n >= 1 && n <= 9) || (n >= 11 && n <= 19)) labelOrigin_ = static_cast<int>(n);
}

void HpglPlot::extraSpace() {
  const std::vector<float> v = readNumbers(2);
  const double spaces = v.empty() ? 0.0 : v[0];
  extraSpace_ = std::isfinite(spaces) ? std::clamp(spaces, -1.0, 100.0) : 0.0;
}

void HpglPlot::slant() {
  const std::vector<float> v = readNumbers(1);
  slanted_ = !v.empty() && v[0] != 0;
  applyFont();
}

// SD/AD kind, value, ...: kind 3 pitch, 4 height, 5 posture; the others choose glyphs only.
void HpglPlot::defineFont(bool alternate) {
  const std::vector<float> v = readNumbers(20);
  FontSet set;
  for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
    const int kind = hpglInteger(v[i]);
    const double value = v[i + 1];
    if (!std::isfinite(value)) continue;
    if (kind == 3 && value > 0) set.pitch = value;
    if (kind == 4 && value > 0) set.height = value;
    if (kind == 5) set.posture = hpglInteger(value);
  }
  (alternate ? alternateFont_ : standardFont_) = set;
}

void HpglPlot::selectFontSet(bool alternate) {
  const FontSet& set = alternate ? alternateFont_ : standardFont_;
  if (set.height > 0) {
    charHeight_ = hpglToFloat(kHpglCharacterScale * set.height * kCentimetresPerPoint * 0.5);
    if (set.pitch <= 0) charWidth_ = hpglToFloat(charHeight_ * kWidthPerHeight);
  }
  if (set.pitch > 0) {
    const double cellCentimetres = 2.54 / set.pitch;
    charWidth_ = hpglToFloat(kHpglCharacterScale * cellCentimetres / 1.5 * 0.5);
  }
  if (set.posture >= 0) italic_ = set.posture == 1 || set.posture == 2;
  applyFont();
}

// SM c: its parameter is the one character that follows (';' or nothing ends symbol mode).
void HpglPlot::symbolMode() {
  const int c = peek();
  if (c == -1 || c == ';' || c < 0x21 || c > 0x7E) {
    symbol_ = 0;
    if (c == ';') ++pos_;
    return;
  }
  ++pos_;
  symbol_ = static_cast<char>(c);
  if (peek() == ';') ++pos_;
}

void HpglPlot::selectPen(std::int64_t n) {
  penIndex_ = hpglPenIndex(n);
  applyPen();
  canvas_.setTextColor(penColors_[penIndex_]);
}

void HpglPlot::lineType() {
  std::optional<std::int32_t> n = leadingInteger(readParameters());
  if (!n) {
    lineStyle_ = PenStyle::Solid;
  } else {
    std::int64_t kind = std::llabs(static_cast<std::int64_t>(*n));
    lineStyle_ = kind == 0   ? PenStyle::Null
                 : kind == 1 ? PenStyle::Dot
                 : kind <= 3 ? PenStyle::Dash
                 : kind <= 5 ? PenStyle::DashDot
                 : kind == 6 ? PenStyle::DashDotDot
                             : PenStyle::Solid;
  }
  applyPen();
}

// PW [width [, pen]]: every pen without a pen number; 0.35 mm without parameters.
void HpglPlot::penWidth() {
  const std::vector<float> v = readNumbers(2);
  const double width = v.empty() ? kDefaultPenMillimetres : v[0];
  double units = relativeWidths_ ? width / 100.0 * std::hypot(p2_.x - p1_.x, p2_.y - p1_.y) * 0.5
                                 : width * kHpglUnitsPerMillimetre;
  if (!std::isfinite(units)) return;
  const auto w = static_cast<std::int32_t>(std::clamp(std::round(units), 1.0, 1000.0));
  if (v.size() > 1) {
    penWidths_[hpglPenIndex(hpglInteger(v[1]))] = w;
  } else {
    penWidths_.fill(w);
  }
  applyPen();
}

// PC [pen [, red, green, blue]]: without colours the pen's own; without a pen every pen's.
void HpglPlot::penColor() {
  const std::vector<float> v = readNumbers(4);
  if (v.empty()) {
    penColors_ = kHpglPenColors;
  } else {
    const std::size_t index = hpglPenIndex(hpglInteger(v[0]));
    if (v.size() < 4) {
      penColors_[index] = kHpglPenColors[index];
    } else {
      auto channel = [this, &v](int i) {
        const double low = colorRange_[2 * i], high = colorRange_[2 * i + 1];
        const double c = high != low ? (v[1 + i] - low) / (high - low) * 255.0 : 0.0;
        return static_cast<std::uint8_t>(std::isfinite(c) ? std::clamp(std::round(c), 0.0, 255.0)
                                                          : 0.0);
      };
      penColors_[index] = Color{channel(0), channel(1), channel(2)};
    }
  }
  applyPen();
  canvas_.setTextColor(penColors_[penIndex_]);
}

void HpglPlot::colorRange() {
  const std::vector<float> v = readNumbers(6);
  if (v.size() < 6) {
    colorRange_ = {0, 255, 0, 255, 0, 255};
    return;
  }
  for (std::size_t i = 0; i < 6; ++i) colorRange_[i] = v[i];
}

void HpglPlot::defaults() {
  bufferedLabel_.clear();
  terminator_ = kHpglEtx;
  relative_ = false;
  scaling_ = false;
  scaleParameters_.clear();
  if (clipped_) {
    canvas_.restore();
    clipped_ = false;
    applyPen();
    canvas_.selectFont(plotFont());
    canvas_.setTextColor(penColors_[penIndex_]);
  }
  fillKind_ = 1;
  hatchSpacing_ = 0;
  hatchAngle_ = 0;
  polygonMode_ = false;
  symbol_ = 0;
  labelAngle_ = 0;
  labelOrigin_ = 1;
  extraSpace_ = 0;
  slanted_ = false;
  applyFont();
}

void HpglPlot::initialize() {
  penDown_ = false;
  if (quarterTurns_ != 0 || penColors_ != kHpglPenColors ||
      std::any_of(penWidths_.begin(), penWidths_.end(), [](std::int32_t w) { return w != 1; })) {
    quarterTurns_ = 0;
    penColors_ = kHpglPenColors;
    penWidths_.fill(1);
    applyPen();
  }
  relativeWidths_ = false;
  colorRange_ = {0, 255, 0, 255, 0, 255};
  defaults();
}

// The page corners are truncated, then halved toward zero. P1 and P2 move with them.
void HpglPlot::inputP1P2() {
  const std::string& parameters = readParameters();
  if (parameters.empty()) return;
  float p[4];
  readReals(parameters, p, 4);
  if (p[3] != p[1] && p[2] != p[0]) {
    auto corner = [](float v) {
      double t = std::isnan(v) ? 0.0 : std::clamp(static_cast<double>(v), -1e9, 1e9);
      return clampToInt16(static_cast<std::int64_t>(t) / 2);
    };
    page_ = Extents{corner(p[0]), corner(p[1]), corner(p[2]), corner(p[3])};
    if (std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]) && std::isfinite(p[3])) {
      p1_ = {p[0], p[1]};
      p2_ = {p[2], p[3]};
      p1p2Known_ = true;
      applyScale();
    }
  }
  explicitPage_ = true;
}

// SC xmin, xmax, ymin, ymax [, type [, left, bottom]]; type 2: xmin, xfactor, ymin, yfactor.
// Without parameters, the first plotters' reading: SI on what follows.
void HpglPlot::scale() {
  if (readParameters().empty()) {
    scaling_ = false;
    scaleParameters_.clear();
    characterSize(readParameters());
    return;
  }
  const std::vector<float> v = readRealList(parameters_, 7);
  if (v.size() < 4) {
    scaling_ = false;
    scaleParameters_.clear();
    return;
  }
  scaleParameters_ = v;
  applyScale();
}

void HpglPlot::applyScale() {
  const std::vector<float>& v = scaleParameters_;
  if (v.size() < 4 || !p1p2Known_) return;
  const int type = v.size() > 4 ? hpglInteger(v[4]) : 0;
  double sx = 0, sy = 0, ox = 0, oy = 0;
  const double spanX = p2_.x - p1_.x, spanY = p2_.y - p1_.y;
  if (type == 2) {
    sx = v[1];
    sy = v[3];
    ox = p1_.x - v[0] * sx;
    oy = p1_.y - v[2] * sy;
  } else {
    const double userX = static_cast<double>(v[1]) - v[0];
    const double userY = static_cast<double>(v[3]) - v[2];
    if (userX == 0 || userY == 0) return;
    sx = spanX / userX;
    sy = spanY / userY;
    double freeX = 0, freeY = 0;
    if (type == 1) {
      const double s = std::min(std::fabs(sx), std::fabs(sy));
      sx = std::copysign(s, sx);
      sy = std::copysign(s, sy);
      const double left = v.size() > 5 ? v[5] : 50.0;
      const double bottom = v.size() > 6 ? v[6] : 50.0;
      freeX = (spanX - sx * userX) * left / 100.0;
      freeY = (spanY - sy * userY) * bottom / 100.0;
    }
    ox = p1_.x + freeX - v[0] * sx;
    oy = p1_.y + freeY - v[2] * sy;
  }
  if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(ox) || !std::isfinite(oy) ||
      sx == 0 || sy == 0) {
    return;
  }
  scaleX_ = sx;
  scaleY_ = sy;
  offsetX_ = ox;
  offsetY_ = oy;
  scaling_ = true;
}

// IW x1, y1, x2, y2: drawing is clipped to the window; without parameters, no longer.
void HpglPlot::inputWindow() {
  const std::vector<float> v = readNumbers(4);
  if (clipped_) {
    canvas_.restore();
    clipped_ = false;
  }
  if (v.size() == 4) {
    const PlotPoint a = turned(target(v[0] * 0.5f, v[1] * 0.5f, false));
    const PlotPoint b = turned(target(v[2] * 0.5f, v[3] * 0.5f, false));
    canvas_.save();
    clipped_ = true;
    canvas_.intersectClipRect(Rect{hpglRounded(std::min(a.x, b.x)), hpglRounded(std::min(a.y, b.y)),
                                   hpglRounded(std::max(a.x, b.x)),
                                   hpglRounded(std::max(a.y, b.y))});
  }
  // The state saved with the clip may be older than the plot's pen and font.
  applyPen();
  applyFont();
  canvas_.setTextColor(penColors_[penIndex_]);
}

// PS n as the first plotters read it; PS length, width: HP-GL/2's plot size in plotter units,
// the page from the origin and, until IP says otherwise, P1 and P2 at its corners.
void HpglPlot::pageSize() {
  const std::string& parameters = readParameters();
  const std::vector<float> v = readRealList(parameters, 2);
  if (v.size() == 2) {
    if (!std::isfinite(v[0]) || !std::isfinite(v[1]) || v[0] <= 0 || v[1] <= 0) return;
    page_ = Extents{0, 0, clampToInt16(static_cast<std::int64_t>(std::min(v[0], 1e9f)) / 2),
                    clampToInt16(static_cast<std::int64_t>(std::min(v[1], 1e9f)) / 2)};
    explicitPage_ = true;
    if (!p1p2Known_) {
      p1_ = {0, 0};
      p2_ = {v[0], v[1]};
      p1p2Known_ = true;
      applyScale();
    }
    return;
  }
  std::optional<std::int32_t> n = leadingInteger(parameters);
  if (!n || *n < 0 || *n > 127) return;
  page_ = *n <= 3 ? Extents{170, 602, 15370, 10602} : Extents{603, 521, 10603, 7721};
  explicitPage_ = true;
}

// RO 0, 90, 180, 270 (degrees anticlockwise); other angles are ignored.
void HpglPlot::rotate() {
  const std::int64_t angle = leadingInteger(readParameters()).value_or(0);
  if (angle % 90 != 0 || angle < 0 || angle > 270) return;
  quarterTurns_ = static_cast<int>(angle / 90);
  applyFont();
}

}  // namespace kenmo
