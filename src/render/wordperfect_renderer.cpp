// WordPerfect 5.x documents, read as far as this renderer needs.
//
// Header (little-endian):
//   0  1  0xFF           1  3  "WPC"
//   4  4  offset of the document text (the prefix area before it is skipped)
//   8  1  product type            9  1  file type
//   10 1  major version: 0 for 5.x documents; 2 and above for version 6 and later, whose text
//         is coded quite differently (read with 5.x rules it shows nothing), so such files are
//         shown as plain text like any file that is not a 5.x document
//   11 1  minor version
// Document text, byte by byte:
//   0x0A..0x0D  line ends (0x0B soft page, 0x0C hard page: ruled across the margins)
//   0x20..0x7E  characters; 0x20 places the words gathered so far
//   0x80..0xBF  one-byte functions (0xA9 hyphen, 0xAA hyphen at a line end)
//   0xC0..0xC7  fixed-length functions: code, then 3, 8, 10, 2, 2, 4, 5, 6 more bytes
//               (0xC0 extended character, 0xC2 indent, 0xC3/0xC4 attribute on/off,
//               0xC6 end of indent)
//   0xC8..0xCF  ignored
//   0xD0..0xFF  variable-length functions: code, subfunction byte, 16-bit length L, then L
//               bytes. L of 0, a length field cut by the end of the file, or an L too short for
//               the fields read from it marks the file as damaged: it is shown as plain text.
// Positions in the file are WordPerfect units (1200 per inch): divided by 21 for drawing units.
#include "render/wordperfect_renderer.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "platform/byte_reader.h"
#include "platform/recording.h"
#include "render/file_bytes.h"

namespace kenmo {
namespace {

constexpr int kMessageNotWordPerfect = 27;
constexpr std::size_t kMajorVersionAt = 10;

constexpr std::int32_t kLineHeight = 15;
constexpr std::int32_t kUnitsPerDrawingUnit = 21;
constexpr std::int32_t kPageRight = 580;
constexpr std::size_t kWordFlushLength = 898;   // a longer word buffer is drawn at once
constexpr std::int32_t kLastLineTop = 1 << 30;  // keeps y far from overflowing on any input
constexpr Color kRuleColor{160, 160, 160};
constexpr char kDegreeSign = static_cast<char>(0xB0);  // shown for every extended character

constexpr std::uint8_t kAttributeBold = 12;
constexpr std::uint8_t kAttributeItalic = 8;
constexpr std::uint8_t kAttributeUnderline = 14;

enum class Action {
  LineEnd,
  Control,
  Space,
  Character,
  TabOff,
  Hyphen,
  HyphenLineEnd,
  OneByteFunction,
  ExtendedCharacter,
  TabAlign,
  Indent,
  AttributeOn,
  AttributeOff,
  FixedTraced,
  EndIndent,
  Ignored,
  Variable
};

struct ByteRange {
  std::uint8_t first;
  std::uint8_t last;
  Action action;
  std::size_t extraBytes;  // bytes after the code of a fixed-length function
};

constexpr ByteRange kByteTable[] = {
    {0x00, 0x09, Action::Control, 0},         {0x0A, 0x0D, Action::LineEnd, 0},
    {0x0E, 0x1F, Action::Control, 0},         {0x20, 0x20, Action::Space, 0},
    {0x21, 0x7E, Action::Character, 0},       {0x7F, 0x82, Action::OneByteFunction, 0},
    {0x83, 0x83, Action::TabOff, 0},          {0x84, 0xA8, Action::OneByteFunction, 0},
    {0xA9, 0xA9, Action::Hyphen, 0},          {0xAA, 0xAA, Action::HyphenLineEnd, 0},
    {0xAB, 0xBF, Action::OneByteFunction, 0}, {0xC0, 0xC0, Action::ExtendedCharacter, 3},
    {0xC1, 0xC1, Action::TabAlign, 8},        {0xC2, 0xC2, Action::Indent, 10},
    {0xC3, 0xC3, Action::AttributeOn, 2},     {0xC4, 0xC4, Action::AttributeOff, 2},
    {0xC5, 0xC5, Action::FixedTraced, 4},     {0xC6, 0xC6, Action::EndIndent, 5},
    {0xC7, 0xC7, Action::FixedTraced, 6},     {0xC8, 0xCF, Action::Ignored, 0},
    {0xD0, 0xFF, Action::Variable, 0},
};

const ByteRange& rangeOf(std::uint8_t b) {
  for (const ByteRange& r : kByteTable) {
    if (b >= r.first && b <= r.last) return r;
  }
  return kByteTable[0];  // not reached: the table covers every byte
}

class WordPerfectLayout {
 public:
  WordPerfectLayout(Canvas& out, Canvas& measure, ByteReader& in, Host& host, TraceLog* trace)
      : out_(out), measure_(measure), in_(in), host_(host), trace_(trace) {}

  // Lays the document text out; false when the file is damaged and shown as plain text.
  bool run();
  void selectFont();
  std::int32_t y() const { return y_; }
  std::int32_t rightExtent() const { return widestRight_ != 0 ? widestRight_ : rightMargin_; }

 private:
  bool perform(std::uint8_t code, const ByteRange& range);
  bool variableFunction(std::uint8_t code);
  void lineEnd(std::uint8_t code);
  void attribute(std::uint8_t attribute, bool on);
  void place(bool flush);
  void flush() { place(true); }
  void startLineAtIndent() {
    leftMargin_ = x_ = (baseLeftMargin_ + indent_) / kUnitsPerDrawingUnit;
  }
  void skip(std::size_t n) { in_.skip(std::min(n, in_.remaining())); }
  int line() const { return y_ / kLineHeight; }
  template <typename... Args>
  void trace(const char* format, Args... args) {
    if (trace_) trace_->record(format, args...);
  }

  Canvas& out_;
  Canvas& measure_;
  ByteReader& in_;
  Host& host_;
  TraceLog* trace_;

  std::int32_t leftMargin_ = 0;
  std::int32_t rightMargin_ = kPageRight;
  std::int32_t x_ = 0;
  std::int32_t y_ = 45;
  std::int32_t baseLeftMargin_ = 0;  // WordPerfect units
  std::int32_t indent_ = 0;          // WordPerfect units
  std::int32_t widestRight_ = 0;
  std::int32_t weight_ = 400;
  bool italic_ = false;
  bool underline_ = false;
  std::string word_;
};

bool WordPerfectLayout::run() {
  while (!in_.atEnd()) {
    const std::uint8_t code = in_.u8();
    const ByteRange& range = rangeOf(code);
    if (!perform(code, range)) return false;
    if (word_.size() > kWordFlushLength) flush();
    if (y_ > kLastLineTop || host_.stopRequested()) break;
  }
  flush();
  return true;
}

bool WordPerfectLayout::perform(std::uint8_t code, const ByteRange& range) {
  if (range.action == Action::Variable) return variableFunction(code);
  std::span<const std::uint8_t> extra;
  if (range.extraBytes > 0) {
    if (in_.remaining() < range.extraBytes) {
      skip(range.extraBytes);  // cut by the end of the file: the document ends here
      return true;
    }
    extra = in_.bytes(range.extraBytes);
  }
  switch (range.action) {
    case Action::LineEnd:
      lineEnd(code);
      break;
    case Action::Control:
      trace("WP: %d Ctrl %x\n", line(), code);
      break;
    case Action::Space:
      word_.push_back(' ');
      place(false);
      break;
    case Action::Character:
      word_.push_back(static_cast<char>(code));
      break;
    case Action::TabOff:
      trace("WP: %d Tab off\n", line());
      break;
    case Action::Hyphen:
      word_.push_back('-');
      break;
    case Action::HyphenLineEnd:
      word_.push_back('-');
      flush();
      y_ += kLineHeight;
      startLineAtIndent();
      break;
    case Action::OneByteFunction:
      trace("WP: %d SBF  %x\n", line(), code);
      break;
    case Action::ExtendedCharacter:
      word_.push_back(kDegreeSign);
      break;
    case Action::TabAlign: {
      std::string text = "WP: " + std::to_string(line()) + " Tab/align";
      char buf[16];
      for (std::size_t i = 0; i < extra.size(); ++i) {
        std::snprintf(buf, sizeof buf, i < 2 ? " %x" : " %2d", extra[i]);
        text += buf;
      }
      if (trace_) trace_->write(text + "\n");
      break;
    }
    case Action::Indent:
      indent_ = extra[5] | (extra[6] << 8);  // bytes 6 and 7 after the code
      flush();
      startLineAtIndent();
      break;
    case Action::AttributeOn:
      attribute(extra[0], true);
      break;
    case Action::AttributeOff:
      attribute(extra[0], false);
      break;
    case Action::FixedTraced:
      trace("WP: %d FMBF %x\n", line(), code);
      break;
    case Action::EndIndent:
      indent_ = 0;
      flush();
      leftMargin_ = x_ = baseLeftMargin_ / kUnitsPerDrawingUnit;
      break;
    case Action::Ignored:
    case Action::Variable:
      break;
  }
  return true;
}

void WordPerfectLayout::lineEnd(std::uint8_t code) {
  flush();
  y_ += kLineHeight;
  if (code == 0x0B || code == 0x0C) {
    out_.moveTo({leftMargin_, y_});
    out_.lineTo({rightMargin_, y_});
    if (code == 0x0C) {
      out_.moveTo({leftMargin_, y_ - 1});
      out_.lineTo({rightMargin_, y_ - 1});
    }
    y_ += kLineHeight;
  }
  startLineAtIndent();
}

void WordPerfectLayout::attribute(std::uint8_t attribute, bool on) {
  if (attribute == kAttributeUnderline)
    underline_ = on;
  else if (attribute == kAttributeItalic)
    italic_ = on;
  else if (attribute == kAttributeBold)
    weight_ = on ? 700 : 400;
  else
    trace("WP: %d Attrib %x\n", line(), attribute);
  flush();
  selectFont();
}

void WordPerfectLayout::selectFont() {
  Font font;
  font.height = kLineHeight;
  font.weight = weight_;
  font.italic = italic_;
  font.underline = underline_;
  font.pitchAndFamily = kVariablePitch | kFamilySwiss;
  out_.selectFont(font);
  measure_.selectFont(font);
}

bool WordPerfectLayout::variableFunction(std::uint8_t code) {
  if (in_.remaining() < 3) return false;
  const std::uint8_t sub = in_.u8();
  const std::size_t length = in_.u16le();
  if (length < 1) return false;
  // The fields a function is read for must lie inside its declared length.
  auto fields = [&](std::size_t needed) { return length >= needed; };

  switch (code) {
    case 0xD0:
      if (sub == 0) {
        if (!fields(4)) return false;
        skip(2);
        trace("WP: H %d\n", in_.remaining() >= 2 ? in_.u16le() : 0);
        skip(length - 4);
      } else if (sub == 1) {
        if (!fields(8)) return false;
        skip(4);
        const std::int32_t left = in_.remaining() >= 2 ? in_.u16le() : 0;
        const std::int32_t right = in_.remaining() >= 2 ? in_.u16le() : 0;
        skip(length - 8);
        flush();
        baseLeftMargin_ = left;
        startLineAtIndent();
        rightMargin_ = kPageRight - right / kUnitsPerDrawingUnit;
        widestRight_ = std::max(widestRight_, rightMargin_);
      } else {
        if (sub != 6) trace("WP: %d D0 %2d\n", line(), sub);
        skip(length);
      }
      return true;
    case 0xD2:
      trace("WP: %d D2 %2d\n", line(), sub);
      skip(length);
      return true;
    case 0xD4:
      if (sub == 1) {
        skip(length);
        if (!word_.empty()) {
          flush();
          y_ += kLineHeight;
        }
      } else if (sub == 5) {
        if (!fields(4)) return false;
        flush();
        skip(2);
        const std::int32_t p = in_.remaining() >= 1 ? in_.u8() : 0;
        const std::int32_t r = in_.remaining() >= 1 ? in_.u8() : 0;
        leftMargin_ = x_ = p / kUnitsPerDrawingUnit + (r * 256) / kUnitsPerDrawingUnit;
        skip(length - 4);
      } else {
        trace("WP: %d D4 %2d\n", line(), sub);
        skip(length);
      }
      return true;
    case 0xDC:
      if (sub > 1) {
        trace("WP: %d DC %2d\n", line(), sub);
        skip(length);
      } else {
        skip(length);
        if (!word_.empty()) {
          flush();
          startLineAtIndent();
        }
      }
      return true;
    default:
      trace("WP: %d %x %x (%d)\n", line(), code, sub, static_cast<int>(length));
      skip(length);
      return true;
  }
}

// Places the gathered words: what no longer fits on the line goes to the next one, broken at
// the last space; with `flush` the rest is drawn too, otherwise one space is kept after it (so
// that runs of spaces count as one).
void WordPerfectLayout::place(bool flush) {
  std::int32_t w = measure_.textExtent(word_).cx;
  const std::size_t kept = word_.find_last_not_of(' ');
  const std::size_t trailing = word_.size() - (kept == std::string::npos ? 0 : kept + 1);
  word_.resize(word_.size() - trailing);
  if (rightMargin_ - x_ < w) {
    const std::size_t space = word_.rfind(' ');
    if (space != std::string::npos) {
      out_.textOut({x_, y_}, std::string_view(word_).substr(0, space));
      word_.erase(0, space + 1);
      // Only what moves to the new line advances it.
      w = measure_.textExtent(word_ + std::string(trailing, ' ')).cx;
    }
    y_ += kLineHeight;
    x_ = leftMargin_;
  }
  if (flush) {
    if (!word_.empty()) out_.textOut({x_, y_}, word_);
    x_ += w;
    word_.clear();
  } else {
    word_.push_back(' ');
  }
}

}  // namespace

int drawWordPerfectDocumentBytes(Canvas& canvas, Canvas& measure,
                                 std::span<const std::uint8_t> file, Extents& extents, Host& host,
                                 TraceLog* trace) {
  ByteReader in(file);
  in.skip(1);
  std::span<const std::uint8_t> signature = in.bytes(3);
  const bool isWordPerfect =
      in.ok() && signature[0] == 'W' && signature[1] == 'P' && signature[2] == 'C';
  const std::uint32_t documentStart = isWordPerfect ? in.u32le() : 0;
  const bool laterVersion = file.size() > kMajorVersionAt && file[kMajorVersionAt] >= 2;
  if (!isWordPerfect || !in.ok() || documentStart > file.size() || laterVersion) {
    host.reportMessage(kMessageNotWordPerfect);
    return 0;
  }
  in.seek(std::max<std::size_t>(documentStart, in.offset()));

  // Drawn into a recording first, so that a file shown as plain text leaves nothing behind.
  RecordingCanvas drawing;
  const Font oldMeasureFont = measure.state().font;
  drawing.selectPen(Pen{PenStyle::Solid, 1, kRuleColor});
  WordPerfectLayout layout(drawing, measure, in, host, trace);
  layout.selectFont();
  const bool laidOut = layout.run();
  measure.selectFont(oldMeasureFont);
  if (!laidOut) return 0;

  const Font oldFont = canvas.state().font;
  const Pen oldPen = canvas.state().pen;
  drawing.take().play(canvas);
  canvas.selectFont(oldFont);
  canvas.selectPen(oldPen);
  extents.right = clampToInt16(layout.rightExtent());
  extents.bottom = clampToInt16(std::int64_t{layout.y()} + kLineHeight);
  return 1;
}

int drawWordPerfectDocument(Canvas& canvas, Canvas& measure, const std::string& path,
                            Extents& extents, Host& host, TraceLog* trace) {
  std::vector<std::uint8_t> file;
  if (!readFileBytes(path, file)) return 0;
  return drawWordPerfectDocumentBytes(canvas, measure, file, extents, host, trace);
}

}  // namespace kenmo
