// Autotrol Series 7000 plot files: a sequence of records (code, x, y, argument).
//
// DOS form, 12-byte records, little-endian:
//   0  2  code (signed)          2  4  x (IEEE single)
//   6  4  y (IEEE single)        10 2  argument (signed)
// UNIX form, 16-byte records, big-endian:
//   0  4  code (the top bit of its first byte ignored; the low 16 bits used)
//   4  4  x, 8  4  y (single precision, decoded by decodeS7kUnixFloat)
//   12 4  argument (read like the code)
//   Any byte 0xFF in the code or argument field is taken as the end of the file.
// Codes: 1 point (argument 3 move, 2 draw, others nothing), 2 pen colour (argument 0..9),
// 0, 3, 4, 5 nothing; any other code means the file is not a plot of this form. A record whose
// argument is 999 is the last one; a file may also simply end.
// DOS coordinates are in 1/10000 of the plot, UNIX ones in 1/1000 of a unit, with the extents
// grown from the points (a coordinate 0 never lowers the left or top edge).
#include "render/s7k_renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/byte_reader.h"
#include "render/file_bytes.h"

namespace kenmo {
namespace {

constexpr int kMessageNotDosS7k = 28;
constexpr int kMessageNotUnixS7k = 29;
constexpr std::int16_t kLastRecordArgument = 999;
constexpr Extents kDosExtents{0, 0, 10000, 10000};

// clang-format off
constexpr std::array<Color, 10> kPenColors{{
    {0, 0, 0}, {192, 0, 0}, {0, 0, 192}, {0, 96, 0}, {96, 96, 0},
    {0, 192, 192}, {96, 0, 96}, {192, 0, 192}, {80, 80, 80}, {160, 160, 160},
}};
// clang-format on

struct Record {
  std::int16_t code = 0;
  double x = 0;
  double y = 0;
  std::int16_t argument = 0;
};

std::optional<Record> readDosRecord(ByteReader& in) {
  if (in.remaining() < 12) return std::nullopt;
  Record r;
  r.code = in.i16le();
  r.x = std::bit_cast<float>(in.u32le());
  r.y = std::bit_cast<float>(in.u32le());
  r.argument = in.i16le();
  return r;
}

// A UNIX code or argument field; nullopt when one of its bytes is 0xFF (end of file).
std::optional<std::int16_t> unixIntField(ByteReader& in) {
  std::span<const std::uint8_t> b = in.bytes(4);
  if (std::find(b.begin(), b.end(), 0xFF) != b.end()) return std::nullopt;
  return static_cast<std::int16_t>((b[2] << 8) | b[3]);
}

std::optional<Record> readUnixRecord(ByteReader& in) {
  if (in.remaining() < 16) return std::nullopt;
  Record r;
  std::optional<std::int16_t> code = unixIntField(in);
  if (!code) return std::nullopt;
  r.code = *code;
  r.x = decodeS7kUnixFloat(in.u32be());
  r.y = decodeS7kUnixFloat(in.u32be());
  std::optional<std::int16_t> argument = unixIntField(in);
  if (!argument) return std::nullopt;
  r.argument = *argument;
  return r;
}

}  // namespace

double decodeS7kUnixFloat(std::uint32_t bits) {
  const int exponent = static_cast<int>((bits >> 23) & 0xFF);
  const double fraction = static_cast<double>(bits & 0x7FFFFF) / 8388608.0;
  const double magnitude = std::ldexp(1.0 + fraction, exponent - 127);
  return (bits & 0x80000000u) ? -magnitude : magnitude;
}

std::int32_t roundS7kCoordinate(double value) {
  if (std::isnan(value)) return 0;
  if (value > 32000) return 32000;
  if (value < -32000) return -32000;
  return static_cast<std::int32_t>(value > 0 ? value + 0.5 : value - 0.5);
}

int drawS7kPlotBytes(Canvas& canvas, std::span<const std::uint8_t> file, Extents& extents,
                     bool unixForm, Host& host) {
  const double scale = unixForm ? 1000 : 10000;
  if (!unixForm) extents = kDosExtents;

  const Pen oldPen = canvas.state().pen;
  canvas.selectPen(Pen{PenStyle::Solid, 1, kPenColors[0]});

  ByteReader in(file);
  for (;;) {
    std::optional<Record> r = unixForm ? readUnixRecord(in) : readDosRecord(in);
    if (!r) break;
    switch (r->code) {
      case 1: {
        const Point p{roundS7kCoordinate(scale * r->x), roundS7kCoordinate(scale * r->y)};
        if (unixForm) {
          // Points are within +-32000, so they fit the 16-bit extents.
          const auto x = static_cast<std::int16_t>(p.x);
          const auto y = static_cast<std::int16_t>(p.y);
          extents.right = std::max(extents.right, x);
          extents.bottom = std::max(extents.bottom, y);
          if (x != 0) extents.left = std::min(extents.left, x);
          if (y != 0) extents.top = std::min(extents.top, y);
        }
        if (r->argument == 3)
          canvas.moveTo(p);
        else if (r->argument == 2)
          canvas.lineTo(p);
        break;
      }
      case 2: {
        const bool listed = r->argument >= 0 && r->argument <= 9;
        canvas.selectPen(Pen{PenStyle::Solid, 1,
                             kPenColors[listed ? static_cast<std::size_t>(r->argument) : 0]});
        break;
      }
      case 0:
      case 3:
      case 4:
      case 5:
        break;
      default:
        canvas.selectPen(oldPen);
        host.reportMessage(unixForm ? kMessageNotUnixS7k : kMessageNotDosS7k);
        return 0;
    }
    if (r->argument == kLastRecordArgument || host.stopRequested()) break;
  }

  if (unixForm) {
    // The margin is taken from the width and put on all four sides; the sums are kept within
    // the 16-bit range of the extents.
    const std::int64_t m = static_cast<std::int64_t>(
        0.03 * static_cast<double>(std::int64_t{extents.right} - extents.left));
    extents.right = clampToInt16(extents.right + m);
    extents.left = clampToInt16(extents.left - m);
    extents.bottom = clampToInt16(extents.bottom + m);
    extents.top = clampToInt16(extents.top - m);
  }
  canvas.selectPen(oldPen);
  return 1;
}

int drawS7kPlot(Canvas& canvas, const std::string& path, Extents& extents, bool unixForm,
                Host& host) {
  std::vector<std::uint8_t> file;
  if (!readFileBytes(path, file)) {
    if (!unixForm) extents = kDosExtents;
    return 0;
  }
  return drawS7kPlotBytes(canvas, file, extents, unixForm, host);
}

}  // namespace kenmo
