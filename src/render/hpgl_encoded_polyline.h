// HP-GL/2's encoded polyline (PE): pen moves packed as base-64 or base-32 digits.
//
// The parameter text runs to ';'. Flags, each before the value(s) it governs:
//   ':' pen number follows       '<' the next pair is a pen-up move
//   '>' fractional bits follow   '=' the next pair is absolute (pairs are relative otherwise)
//   '7' 7-bit mode: base 32 from here on
// A value is its magnitude doubled plus 1 when negative, written least significant digit
// first. Base 64 (8-bit mode): digits 63..126, the last digit 191..254. Base 32: digits 63..94,
// the last 95..126. Other bytes (spaces, line ends) are passed over. Pairs after '>' f are
// divided by 2^f.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kenmo {

struct EncodedStep {
  enum class Kind : std::uint8_t { Move, Draw, SelectPen };
  Kind kind = Kind::Draw;
  bool absolute = false;
  double x = 0;  // plotter (or user) units, not halved
  double y = 0;
  std::int64_t pen = 0;
};

// The steps of the text; a value cut by the end is dropped with what follows.
std::vector<EncodedStep> decodeEncodedPolyline(std::span<const std::uint8_t> text);

}  // namespace kenmo
