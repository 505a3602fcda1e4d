// Number reading from an HP-GL instruction's parameter text (the bytes 0x20..0x40 kept by the
// scanner: digits, signs, points, commas, spaces, quotes).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kenmo {

// The number at the start of `text` as the C library's atof reads it (leading spaces, sign,
// digits, point, digits); nothing when no digit follows. `used` gets the bytes consumed.
std::optional<double> leadingReal(std::string_view text, std::size_t* used = nullptr);

// The integer at the start of `text` (leading spaces, sign, digits, as atoi), saturated to the
// 32-bit range; nothing when there is no digit.
std::optional<std::int32_t> leadingInteger(std::string_view text);

// Consumes coordinate pairs, each number halved.
//
// While the rest holds a comma, a pair is the token up to the first comma and the token up to
// the next comma (or the end); a token in double quotes is taken whole, its quotes dropped.
// A rest without a comma is read as up to two reals separated by spaces and consumed whole; with
// one number the second coordinate keeps the value of the previous pair. A rest of only spaces,
// or with no number at all, gives no pair.
class HpglPairReader {
 public:
  explicit HpglPairReader(std::string_view text) : rest_(text) {}

  // Sets x and y to the next pair (y is left as it is for a lone number); false when none.
  bool next(float& x, float& y);

 private:
  std::string_view rest_;
};

// Up to `count` (at most 4) reals, not halved: comma-separated tokens, or, when the text has no
// comma, numbers separated by spaces. Missing numbers are 0. Returns how many were read.
int readReals(std::string_view text, float* values, int count);

// Up to `most` reals, not halved: comma-separated tokens (an empty token is 0), or, when the
// text has no comma, numbers separated by spaces; the list ends at the first token that holds
// no number.
std::vector<float> readRealList(std::string_view text, std::size_t most);

}  // namespace kenmo
