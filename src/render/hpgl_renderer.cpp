// HP-GL plot files.
//
// The file is a stream of two-letter instructions (upper case only) or ESC '.' + one character,
// each followed by its parameters:
//   - numeric parameters: bytes 0x20..0x40 up to ';' (consumed), the end of the file, 899 kept
//     bytes, or a byte above 0x40 (left for the next instruction); control bytes are dropped;
//   - labels (LB, BL, WD): every byte up to the label terminator (ETX unless DT changed it).
// Bytes between instructions that are not 'A'..'Z' or ESC are skipped, so lower-case mnemonics
// and stray numbers are passed over; 0xFF or the end of the file ends the plot.
// Quirks kept from the files this was written for: numbers are plotter units halved; a lone
// number in a pair keeps the previous pair's y; SC without parameters acts as SI on whatever
// parameter text follows; IP's page is not halved again at the end; PS pages are taken as they
// stand (twice the scale of the drawn coordinates).
#include "render/hpgl_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "render/file_bytes.h"
#include "render/hpgl_parameters.h"

namespace kenmo {
namespace {

constexpr int kMessageCorruptHpgl = 18;
constexpr int kMessageStringTruncated = 44;
constexpr std::size_t kMaxText = 899;
constexpr std::uint8_t kEsc = 27;
constexpr std::uint8_t kEtx = 3;
constexpr float kCharacterScale = 590.5511811023622f;  // SI centimetres to drawing units
constexpr double kLabelAdvance = 1.4925373134328357;   // character cell pitch / width
constexpr float kCoordinateLimit = 32000.0f;

constexpr std::array<Color, 11> kPenColors{{
    {0, 0, 0},
    {192, 0, 0},
    {0, 192, 0},
    {0, 96, 0},
    {96, 96, 0},
    {0, 192, 192},
    {96, 0, 96},
    {192, 0, 192},
    {80, 80, 80},
    {160, 160, 160},
    {255, 255, 255},
}};

enum class Action : std::uint8_t {
  Error,
  Skip,
  PlotAbsolute,
  PlotRelative,
  PenDown,
  PenUp,
  Circle,
  Label,
  BufferLabel,
  PrintBuffer,
  DefineTerminator,
  CharacterSize,
  Scale,
  SelectPen,
  LineType,
  Initialize,
  Defaults,
  InputP1P2,
  PageSize,
  IgnoreParameters,
  IgnoreLabel,
  EscToComma,
  EscToColon,
};

struct Mnemonic {
  char first;  // ESC for the device-control instructions
  char second;
  Action action;
};

constexpr char kEscChar = static_cast<char>(kEsc);

// Every instruction the scanner knows; any other pair is a parse error.
constexpr auto kMnemonics = std::to_array<Mnemonic>({
    {'P', 'A', Action::PlotAbsolute},
    {'P', 'R', Action::PlotRelative},
    {'P', 'D', Action::PenDown},
    {'P', 'U', Action::PenUp},
    {'C', 'I', Action::Circle},
    {'L', 'B', Action::Label},
    {'B', 'L', Action::BufferLabel},
    {'P', 'B', Action::PrintBuffer},
    {'D', 'T', Action::DefineTerminator},
    {'S', 'I', Action::CharacterSize},
    {'S', 'C', Action::Scale},
    {'S', 'P', Action::SelectPen},
    {'L', 'T', Action::LineType},
    {'I', 'N', Action::Initialize},
    {'D', 'F', Action::Defaults},
    {'I', 'P', Action::InputP1P2},
    {'P', 'S', Action::PageSize},
    {'C', 'S', Action::IgnoreParameters},
    {'I', 'W', Action::IgnoreParameters},
    {'W', 'D', Action::IgnoreLabel},
    {kEscChar, 'A', Action::EscToComma},
    {kEscChar, 'H', Action::EscToColon},
    {kEscChar, 'I', Action::EscToColon},
    {kEscChar, 'M', Action::EscToColon},
    {kEscChar, 'N', Action::EscToColon},
});

// Recognised and skipped (their parameters are passed over by the scanner).
constexpr std::string_view kSkipped =
    "AA AF AH AP AR AS BF CA CC CM CP CT CV DC DI DL DP DR DS EA EC EP ER ES EW FP FS FT GC GM "
    "IM IV KY LO NR OA OC OD OE OF OG OH OI OK OL OO OP OS OT OW PG PM PT RA RO RP RR SA SL SM "
    "SR SS TL UC UF VS WG XT YT";
constexpr std::string_view kSkippedEsc = "()@BEJKLOPQRSTUYZ";

// Lookup by (first, second): rows 'A'..'Z' and one row for ESC; columns the second characters
// 0x28 '(' .. 0x5A 'Z'.
constexpr int kFirstLetters = 27;
constexpr int kSecondLow = 0x28;
constexpr int kSeconds = 0x5A - kSecondLow + 1;
using ActionTable = std::array<std::array<Action, kSeconds>, kFirstLetters>;

constexpr int rowOf(char first) {
  return first == kEscChar ? 26 : first - 'A';
}

constexpr ActionTable buildActions() {
  ActionTable table{};
  for (auto& row : table) row.fill(Action::Error);
  for (std::size_t i = 0; i + 1 < kSkipped.size(); i += 3) {
    table[rowOf(kSkipped[i])][kSkipped[i + 1] - kSecondLow] = Action::Skip;
  }
  for (char c : kSkippedEsc) table[26][c - kSecondLow] = Action::Skip;
  for (const Mnemonic& m : kMnemonics) table[rowOf(m.first)][m.second - kSecondLow] = m.action;
  return table;
}

constexpr ActionTable kActions = buildActions();

// Saturates a plot value to what a drawing call or the bounds can hold (NaN gives the low end).
double limited(double v) {
  if (v > kCoordinateLimit) return kCoordinateLimit;
  if (v >= -kCoordinateLimit) return v;
  return -kCoordinateLimit;
}

// A float from a double, saturating to infinity instead of overflowing the conversion.
float toFloat(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (v > kMax) return std::numeric_limits<float>::infinity();
  if (v < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

// Drawing-call integer: + 0.5, truncated toward zero.
std::int32_t rounded(double v) {
  return static_cast<std::int32_t>(limited(v + 0.5));
}
// Bounds integer: truncated toward zero.
std::int32_t truncated(double v) {
  return static_cast<std::int32_t>(limited(v));
}

// A page corner truncated toward zero and halved; the page is not clamped like drawn points.
std::int16_t halvedCorner(float v) {
  double t = std::isnan(v) ? 0.0 : std::clamp(static_cast<double>(v), -1e9, 1e9);
  return clampToInt16(static_cast<std::int64_t>(t) / 2);
}

class HpglPlot {
 public:
  HpglPlot(Canvas& canvas, std::span<const std::uint8_t> bytes, Host& host)
      : canvas_(canvas), bytes_(bytes), host_(host) {}

  int run(Extents& extents);

 private:
  enum class Stop { EndOfPlot, ParseError };

  int next() { return pos_ < bytes_.size() ? bytes_[pos_++] : -1; }
  int peek() const { return pos_ < bytes_.size() ? bytes_[pos_] : -1; }

  Stop scan();
  Action lookUp(int first, int second) const;
  void perform(Action action);
  const std::string& readParameters();
  const std::string& readLabel(int terminator);

  void plot(const std::string& parameters);
  void circle();
  void drawLabel(const std::string& text);
  void characterSize(const std::string& parameters);
  void selectPen();
  void lineType();
  void inputP1P2();
  void pageSize();
  void defaults();
  void widen(double x, double y);
  void applyPen() { canvas_.selectPen(Pen{lineStyle_, 1, kPenColors[penIndex_]}); }
  Font plotFont() const;

  Canvas& canvas_;
  std::span<const std::uint8_t> bytes_;
  Host& host_;
  std::size_t pos_ = 0;

  float x_ = 0.0f;
  float y_ = 0.0f;
  float pairX_ = 0.0f;  // the last pair read, whose y a lone number keeps
  float pairY_ = 0.0f;
  bool penDown_ = false;
  bool relative_ = false;
  std::size_t penIndex_ = 0;
  PenStyle lineStyle_ = PenStyle::Solid;
  int terminator_ = kEtx;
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
};

Font HpglPlot::plotFont() const {
  Font font;
  font.height = rounded(charHeight_);
  font.width = rounded(charWidth_);
  font.weight = 400;
  font.pitchAndFamily = kFixedPitch | kFamilyModern;
  return font;
}

int HpglPlot::run(Extents& extents) {
  page_ = extents;
  Pen previousPen = canvas_.state().pen;
  Font previousFont = canvas_.state().font;
  canvas_.selectPen(Pen{PenStyle::Solid, 1, kPenColors[0]});
  canvas_.selectFont(plotFont());

  Stop stop = scan();

  canvas_.selectPen(previousPen);
  canvas_.selectFont(previousFont);
  canvas_.setTextColor(kPenColors[0]);

  std::int32_t w = boundsRight_ - boundsLeft_;
  if (w <= 0) {
    host_.reportMessage(kMessageCorruptHpgl);
    return 0;
  }
  std::int32_t h = boundsBottom_ - boundsTop_;
  if (h <= 0) {
    host_.reportMessage(kMessageCorruptHpgl);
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
    host_.reportMessage(kMessageCorruptHpgl);
    return 0;
  }
  return 1;
}

HpglPlot::Stop HpglPlot::scan() {
  while (true) {
    int first = next();
    while (first != -1 && first != 0xFF && first != kEsc && !(first >= 'A' && first <= 'Z')) {
      first = next();
    }
    if (first == -1 || first == 0xFF) return Stop::EndOfPlot;
    if (first == kEsc && next() != '.') return Stop::ParseError;
    Action action = lookUp(first, next());
    if (action == Action::Error) return Stop::ParseError;
    perform(action);
    if (host_.stopRequested()) return Stop::EndOfPlot;
  }
}

Action HpglPlot::lookUp(int first, int second) const {
  if (second < kSecondLow || second >= kSecondLow + kSeconds) return Action::Error;
  if (first != kEsc && second < 'A') return Action::Error;
  return kActions[rowOf(static_cast<char>(first))][second - kSecondLow];
}

const std::string& HpglPlot::readParameters() {
  parameters_.clear();
  while (parameters_.size() < kMaxText) {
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

const std::string& HpglPlot::readLabel(int terminator) {
  label_.clear();
  bool truncated = false;
  for (int c = next(); c != -1 && c != terminator; c = next()) {
    if (label_.size() < kMaxText) {
      label_ += static_cast<char>(c);
    } else {
      truncated = true;
    }
  }
  if (truncated) host_.reportMessage(kMessageStringTruncated);
  return label_;
}

void HpglPlot::perform(Action action) {
  switch (action) {
    case Action::Error:
    case Action::Skip:
      break;
    case Action::PlotAbsolute:
      relative_ = false;
      plot(readParameters());
      break;
    case Action::PlotRelative:
      relative_ = true;
      plot(readParameters());
      break;
    case Action::PenDown:
      penDown_ = true;
      plot(readParameters());
      break;
    case Action::PenUp:
      penDown_ = false;
      plot(readParameters());
      break;
    case Action::Circle:
      circle();
      break;
    case Action::Label:
      drawLabel(readLabel(terminator_));
      break;
    case Action::BufferLabel:
      bufferedLabel_ = readLabel(terminator_);
      break;
    case Action::PrintBuffer:
      if (!bufferedLabel_.empty()) drawLabel(bufferedLabel_);
      break;
    case Action::DefineTerminator: {
      int c = next();
      terminator_ = (c == -1 || c == 0 || c == 10 || c == kEsc || c == ';') ? kEtx : c;
      break;
    }
    case Action::CharacterSize:
      characterSize(readParameters());
      break;
    case Action::Scale:
      if (readParameters().empty()) characterSize(readParameters());
      break;
    case Action::SelectPen:
      selectPen();
      break;
    case Action::LineType:
      lineType();
      break;
    case Action::Initialize:
      penDown_ = false;
      defaults();
      break;
    case Action::Defaults:
      defaults();
      break;
    case Action::InputP1P2:
      inputP1P2();
      break;
    case Action::PageSize:
      pageSize();
      break;
    case Action::IgnoreParameters:
      readParameters();
      break;
    case Action::IgnoreLabel:
      readLabel(terminator_);
      break;
    case Action::EscToComma:
      readLabel(',');
      break;
    case Action::EscToColon:
      readLabel(':');
      break;
  }
}

void HpglPlot::plot(const std::string& parameters) {
  HpglPairReader pairs(parameters);
  while (pairs.next(pairX_, pairY_)) {
    float x = relative_ ? x_ + pairX_ : pairX_;
    float y = relative_ ? y_ + pairY_ : pairY_;
    x_ = static_cast<float>(limited(x));
    y_ = static_cast<float>(limited(y));
    Point to{rounded(x_), rounded(y_)};
    if (penDown_) {
      canvas_.lineTo(to);
    } else {
      canvas_.moveTo(to);
    }
    widen(x_, y_);
  }
}

void HpglPlot::circle() {
  float values[2];
  if (readReals(readParameters(), values, 2) == 0) return;
  double r = values[0] * 0.5f;
  double a = std::fabs(r);
  Rect box{rounded(x_ - a), rounded(y_ - a), rounded(x_ + a), rounded(y_ + a)};
  Point start{rounded(x_ + a), rounded(y_)};
  canvas_.arc(box, start, start);
  widen(x_ + r, y_);
}

void HpglPlot::drawLabel(const std::string& text) {
  canvas_.textOut({rounded(x_), rounded(y_ + 0.15 * charHeight_)}, text);
  x_ = toFloat(x_ + static_cast<double>(text.size()) * charWidth_ * kLabelAdvance);
  widen(x_, y_);
}

void HpglPlot::characterSize(const std::string& parameters) {
  float w = pairX_;
  float h = pairY_;
  HpglPairReader pairs(parameters);
  if (!pairs.next(w, h)) return;
  pairX_ = w;
  pairY_ = h;
  charWidth_ = kCharacterScale * w;
  charHeight_ = kCharacterScale * h;
  canvas_.selectFont(plotFont());
}

void HpglPlot::selectPen() {
  std::int32_t n = leadingInteger(readParameters()).value_or(0);
  penIndex_ = n >= 1 && n <= 10 ? static_cast<std::size_t>(n - 1) : n == 0 ? 10 : 0;
  applyPen();
  canvas_.setTextColor(kPenColors[penIndex_]);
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

void HpglPlot::defaults() {
  bufferedLabel_.clear();
  terminator_ = kEtx;
  relative_ = false;
}

// The page corners are truncated, then halved toward zero.
void HpglPlot::inputP1P2() {
  const std::string& parameters = readParameters();
  if (parameters.empty()) return;
  float p[4];
  readReals(parameters, p, 4);
  if (p[3] != p[1] && p[2] != p[0]) {
    page_ = Extents{halvedCorner(p[0]), halvedCorner(p[1]), halvedCorner(p[2]), halvedCorner(p[3])};
  }
  explicitPage_ = true;
}

void HpglPlot::pageSize() {
  std::optional<std::int32_t> n = leadingInteger(readParameters());
  if (!n || *n < 0 || *n > 127) return;
  page_ = *n <= 3 ? Extents{170, 602, 15370, 10602} : Extents{603, 521, 10603, 7721};
  explicitPage_ = true;
}

void HpglPlot::widen(double x, double y) {
  std::int32_t tx = truncated(x);
  std::int32_t ty = truncated(y);
  boundsLeft_ = std::min(boundsLeft_, tx);
  boundsRight_ = std::max(boundsRight_, tx);
  boundsTop_ = std::min(boundsTop_, ty);
  boundsBottom_ = std::max(boundsBottom_, ty);
}

}  // namespace

int drawHpglBytes(Canvas& canvas, std::span<const std::uint8_t> bytes, Extents& extents,
                  Host& host) {
  return HpglPlot(canvas, bytes, host).run(extents);
}

int drawHpglPlot(Canvas& canvas, const std::string& path, Extents& extents, Host& host) {
  std::vector<std::uint8_t> bytes;
  if (!readFileBytes(path, bytes)) return 0;
  return drawHpglBytes(canvas, bytes, extents, host);
}

}  // namespace kenmo
