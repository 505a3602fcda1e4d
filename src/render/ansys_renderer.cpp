// ANSYS file33 plots.
//
// The file is text (read in text mode: CR before LF dropped, 0x1A ends it): a stream of
// one-character commands, each followed by fixed-width fields.
//   letter digit   'A'..'P' = 0..15
//   coordinate     3 letter digits, most significant first (0..4095)
//   point          x coordinate, then y coordinate (6 characters)
//   number         2 letter digits (0..255)
// Line feeds inside a field are skipped and do not count toward its width. Values are computed
// from the raw bytes, (c1 * 16 + c2) * 16 + c3 - 17745 and c1 * 16 + c2 - 1105, so characters
// outside 'A'..'P' give other values without complaint; every value that indexes a table is
// therefore checked here before it is used.
// A plot without a '(' (frame) command is refused like a corrupt one.
#include "render/ansys_renderer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "render/file_bytes.h"
#include "render/text_mode_bytes.h"

namespace kenmo {
namespace {

constexpr int kMessageCorruptAnsys = 19;
constexpr int kMessageStringTruncated = 44;
constexpr int kMessageTooManyPolygonPoints = 45;

constexpr Extents kAnsysExtents{0, 0, 4095, 3080};
constexpr int kMaxPolygonPoints = 8;
constexpr std::size_t kMaxTextLength = 900;
constexpr int kTextDrop = 29;  // text sits this far below its point, bottom-aligned

// clang-format off
constexpr std::array<Color, 16> kBrushColors{{
    {0, 0, 0}, {128, 0, 128}, {255, 255, 255}, {128, 128, 0},
    {128, 128, 128}, {192, 192, 192}, {0, 128, 0}, {0, 128, 128},
    {0, 0, 127}, {0, 0, 255}, {0, 255, 255}, {0, 255, 0},
    {255, 255, 0}, {255, 0, 255}, {255, 0, 0}, {128, 0, 0},
}};
// clang-format on

// clang-format off
constexpr std::array<Color, 10> kPenColors{{
    {0, 0, 0}, {192, 0, 0}, {0, 0, 192}, {0, 96, 0}, {96, 96, 0},
    {0, 192, 192}, {96, 0, 96}, {192, 0, 192}, {80, 80, 80}, {160, 160, 160},
}};
// clang-format on

enum class Action {
  End,
  Blank,
  MoveTo,
  LineTo,
  Dot,
  Rectangle,
  Polygon,
  Text,
  PenColor,
  LineStyle,
  FillCode,
  Frame,
  Skip
};

struct Command {
  std::uint8_t code;
  Action action;
  std::size_t skipWidth;  // characters skipped by Frame and Skip
};

// Every byte not listed here is an unrecognised command (message 19).
constexpr Command kCommands[] = {
    {0x00, Action::End, 0},     {')', Action::End, 0},       {0xFF, Action::End, 0},
    {'\t', Action::Blank, 0},   {'\n', Action::Blank, 0},    {'\r', Action::Blank, 0},
    {' ', Action::Blank, 0},    {'.', Action::MoveTo, 0},    {'-', Action::LineTo, 0},
    {'*', Action::Dot, 0},      {'0', Action::Rectangle, 0}, {'+', Action::Polygon, 0},
    {'$', Action::Text, 0},     {'=', Action::PenColor, 0},  {',', Action::LineStyle, 0},
    {'<', Action::FillCode, 0}, {'(', Action::Frame, 5},     {'/', Action::Skip, 2},
    {'>', Action::Skip, 2},     {'1', Action::Skip, 8},      {'2', Action::Skip, 1},
};

const Command* findCommand(std::uint8_t code) {
  for (const Command& c : kCommands) {
    if (c.code == code) return &c;
  }
  return nullptr;
}

// Reads fields from the text, skipping line feeds inside them.
class FieldReader {
 public:
  explicit FieldReader(std::span<const std::uint8_t> text) : text_(text) {}

  std::optional<std::uint8_t> next() {
    if (pos_ >= text_.size()) return std::nullopt;
    return text_[pos_++];
  }

  // Takes the next `width` characters other than line feeds, handing each to keep(index, c);
  // false when the text ends first.
  template <typename Keep>
  bool field(std::size_t width, Keep&& keep) {
    std::size_t got = 0;
    while (got < width) {
      if (pos_ >= text_.size()) return false;
      std::uint8_t c = text_[pos_++];
      if (c == '\n') continue;
      keep(got++, c);
    }
    return true;
  }

  bool skip(std::size_t width) {
    return field(width, [](std::size_t, std::uint8_t) {});
  }

  template <std::size_t N>
  bool field(std::array<int, N>& out) {
    return field(N, [&out](std::size_t i, std::uint8_t c) { out[i] = c; });
  }

  std::optional<int> letter() {
    std::array<int, 1> c;
    if (!field(c)) return std::nullopt;
    return c[0] - 'A';
  }

  std::optional<int> number() {
    std::array<int, 2> c;
    if (!field(c)) return std::nullopt;
    return c[0] * 16 + c[1] - 1105;
  }

  std::optional<Point> point() {
    std::array<int, 6> c;
    if (!field(c)) return std::nullopt;
    return Point{(c[0] * 16 + c[1]) * 16 + c[2] - 17745, (c[3] * 16 + c[4]) * 16 + c[5] - 17745};
  }

 private:
  std::span<const std::uint8_t> text_;
  std::size_t pos_ = 0;
};

class AnsysPlot {
 public:
  AnsysPlot(Canvas& canvas, std::span<const std::uint8_t> text, Host& host, TraceLog* trace)
      : canvas_(canvas), in_(text), host_(host), trace_(trace) {}

  // Runs the plot; the success flag (before the frame rule).
  bool run();
  int frames() const { return frames_; }

 private:
  // False when the command ends the plot.
  bool perform(const Command& command);
  void polygon();
  void text();
  void replacePen() { canvas_.selectPen(Pen{lineStyle_, 1, kPenColors[penColor_]}); }

  Canvas& canvas_;
  FieldReader in_;
  Host& host_;
  TraceLog* trace_;
  PenStyle lineStyle_ = PenStyle::Solid;
  std::size_t penColor_ = 0;
  int fillCode_ = 1;
  int frames_ = 0;
  bool success_ = true;
};

bool AnsysPlot::run() {
  while (std::optional<std::uint8_t> c = in_.next()) {
    const Command* command = findCommand(*c);
    if (!command) {
      if (trace_) trace_->record("ANSYS unrecognised %d\n", *c);
      host_.reportMessage(kMessageCorruptAnsys);
      success_ = false;
      break;
    }
    if (!perform(*command)) break;
    if (host_.stopRequested()) break;
  }
  return success_;
}

bool AnsysPlot::perform(const Command& command) {
  switch (command.action) {
    case Action::End:
      return false;
    case Action::Blank:
      break;
    case Action::MoveTo:
      if (auto p = in_.point()) canvas_.moveTo(*p);
      break;
    case Action::LineTo:
      if (auto p = in_.point()) canvas_.lineTo(*p);
      break;
    case Action::Dot:
      if (auto p = in_.point()) {
        canvas_.moveTo(*p);
        canvas_.lineTo({p->x + 1, p->y});
      }
      break;
    case Action::Rectangle: {
      auto p1 = in_.point();
      auto p2 = p1 ? in_.point() : std::nullopt;
      if (!p2) break;
      canvas_.moveTo(*p1);
      canvas_.lineTo({p2->x, p1->y});
      canvas_.lineTo(*p2);
      canvas_.lineTo({p1->x, p2->y});
      canvas_.lineTo(*p1);
      break;
    }
    case Action::Polygon:
      polygon();
      break;
    case Action::Text:
      text();
      break;
    case Action::PenColor:
      if (auto n = in_.number()) {
        penColor_ = (*n >= 0 && *n <= 9) ? static_cast<std::size_t>(*n) : 0;
        replacePen();
      }
      break;
    case Action::LineStyle:
      if (auto n = in_.letter()) {
        if (*n == 0) {
          lineStyle_ = PenStyle::Solid;
        } else if (*n == 1) {
          lineStyle_ = PenStyle::Dot;
        } else {
          lineStyle_ = PenStyle::DashDot;
          if (trace_) trace_->record("ANSYS line type %d\n", *n);
        }
        replacePen();
      }
      break;
    case Action::FillCode:
      if (auto n = in_.number()) fillCode_ = *n;
      break;
    case Action::Frame:
      if (in_.skip(command.skipWidth)) ++frames_;
      break;
    case Action::Skip:
      in_.skip(command.skipWidth);
      break;
  }
  return true;
}

// Brush of a table index; indices outside the table (fill codes 13 to 15, and values made of
// characters outside 'A'..'P') have no colour there and leave the polygon unfilled.
Brush fillBrush(int index) {
  if (index < 0 || index >= static_cast<int>(kBrushColors.size())) return kNullBrush;
  return Brush{BrushStyle::Solid, kBrushColors[static_cast<std::size_t>(index)]};
}

void AnsysPlot::polygon() {
  std::optional<int> count = in_.letter();
  if (!count) return;
  std::vector<Point> points;
  for (int i = 0; i < *count; ++i) {
    std::optional<Point> p = in_.point();
    if (!p) return;
    if (i < kMaxPolygonPoints) points.push_back(*p);
  }
  if (*count > kMaxPolygonPoints) host_.reportMessage(kMessageTooManyPolygonPoints);
  if (points.empty()) return;

  // Codes above 15 fill with brush c / 16 and no outline, the others with brush c + 3 inside
  // the current pen.
  const Pen oldPen = canvas_.state().pen;
  const Brush oldBrush = canvas_.state().brush;
  const bool noOutline = fillCode_ > 15;
  if (noOutline) canvas_.selectPen(kNullPen);
  canvas_.selectBrush(fillBrush(noOutline ? fillCode_ / 16 : fillCode_ + 3));
  canvas_.polygon(points);
  canvas_.selectBrush(oldBrush);
  if (noOutline) canvas_.selectPen(oldPen);
}

void AnsysPlot::text() {
  std::optional<Point> at = in_.point();
  std::optional<int> length = at ? in_.number() : std::nullopt;
  if (!length || *length <= 0) return;
  const std::size_t k = static_cast<std::size_t>(*length);
  std::string shown;
  shown.reserve(std::min(k, kMaxTextLength));
  bool complete = in_.field(k, [&shown](std::size_t i, std::uint8_t c) {
    if (i < kMaxTextLength) shown.push_back(static_cast<char>(c));
  });
  if (!complete) return;
  if (k > kMaxTextLength) host_.reportMessage(kMessageStringTruncated);
  canvas_.textOut({at->x, at->y - kTextDrop}, shown);
}

}  // namespace

int drawAnsysPlotBytes(Canvas& canvas, std::span<const std::uint8_t> file, Extents& extents,
                       Host& host, TraceLog* trace) {
  extents = kAnsysExtents;
  const std::vector<std::uint8_t> text = textModeBytes(file);

  const Pen oldPen = canvas.state().pen;
  const Font oldFont = canvas.state().font;
  const BackgroundMode oldMode = canvas.state().backgroundMode;
  canvas.selectPen(Pen{PenStyle::Solid, 1, kPenColors[0]});
  Font font;
  font.height = 100;
  font.pitchAndFamily = kFixedPitch | kFamilyModern;
  canvas.selectFont(font);
  canvas.setTextAlign(TextAlign{HorizontalAlign::Left, VerticalAlign::Bottom, false});
  canvas.setBackgroundMode(BackgroundMode::Transparent);

  AnsysPlot plot(canvas, text, host, trace);
  bool success = plot.run();

  canvas.selectPen(oldPen);
  canvas.selectFont(oldFont);
  canvas.setTextAlign(TextAlign{});
  canvas.setBackgroundMode(oldMode);

  if (success && plot.frames() == 0) {
    host.reportMessage(kMessageCorruptAnsys);
    success = false;
  }
  return success ? 1 : 0;
}

int drawAnsysPlot(Canvas& canvas, const std::string& path, Extents& extents, Host& host,
                  TraceLog* trace) {
  extents = kAnsysExtents;
  std::vector<std::uint8_t> file;
  if (!readFileBytes(path, file)) return 0;
  return drawAnsysPlotBytes(canvas, file, extents, host, trace);
}

}  // namespace kenmo
