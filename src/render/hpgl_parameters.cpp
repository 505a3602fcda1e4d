/*
 * Turns an instruction's parameter text into numbers by eating a string view from the front. A
 * comma in the text picks the mode: tokens cut by takeToken and read by tokenValue, or numbers
 * read one after another by leadingReal. HpglPairReader looks for a comma again before each pair,
 * while readReals and readRealList decide once for the whole text. In token mode a missing number
 * usually becomes 0; without commas it ends the reading.
 */
#include "render/hpgl_parameters.h"

#include <cmath>
#include <limits>

namespace kenmo {
namespace {

std::string_view trimSpaces(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Takes the token up to the next comma (consumed); a token that starts with a quote runs to
// the closing quote first. The token's quotes are dropped.
std::string_view takeToken(std::string_view& rest) {
  std::string_view token;
  std::size_t start = rest.find_first_not_of(' ');
  if (start != std::string_view::npos && rest[start] == '"') {
    std::size_t close = rest.find('"', start + 1);
    // Without a closing quote the token is the whole remainder. Otherwise what stands between the
    // closing quote and the next comma is dropped: from "a,b" x,5 the token is a,b and 5 is left.
    token = rest.substr(start + 1, close == std::string_view::npos ? close : close - start - 1);
    std::size_t after = close == std::string_view::npos ? rest.size() : close + 1;
    std::size_t comma = rest.find(',', after);
    rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    return token;
  }
  std::size_t comma = rest.find(',');
  token = rest.substr(0, comma);
  rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
  return token;
}

float toFloat(double v) {
  // Saturate as float overflow would, without undefined conversions.
  if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

float tokenValue(std::string_view token) {
  return toFloat(leadingReal(trimSpaces(token)).value_or(0.0));
}

}  // namespace

std::optional<double> leadingReal(std::string_view text, std::size_t* used) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  double value = 0.0;
  bool digits = false;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    value = value * 10.0 + (text[i] - '0');
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    double scale = 0.1;
    for (; i < text.size() && isDigit(text[i]); ++i) {
      value += (text[i] - '0') * scale;
      scale *= 0.1;
      digits = true;
    }
  }
  if (!digits) return std::nullopt;
  if (used) *used = i;
  return negative ? -value : value;
}

std::optional<std::int32_t> leadingInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || !isDigit(text[i])) return std::nullopt;
  long long value = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    // Growth stops past the 32-bit maximum, so `value` stays below 2^35 however many digits
    // follow. Clamping waits until after the negation so that -2147483648 comes out exact.
    if (value <= std::numeric_limits<std::int32_t>::max()) value = value * 10 + (text[i] - '0');
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

bool HpglPairReader::next(float& x, float& y) {
  if (trimSpaces(rest_).empty()) return false;
  // "10,20,30" gives (5, 10), then x = 15 with y still 10; "10,20,30," gives y = 0 instead, as the
  // last comma makes an empty token.
  if (rest_.find(',') != std::string_view::npos) {
    x = tokenValue(takeToken(rest_)) * 0.5f;
    y = tokenValue(takeToken(rest_)) * 0.5f;
    return true;
  }
  std::string_view rest = rest_;
  // Emptied before reading, so this pair is the last: "1 2 3 4" yields only (0.5, 1).
  rest_ = {};
  std::size_t used = 0;
  std::optional<double> first = leadingReal(rest, &used);
  if (!first) return false;
  x = toFloat(*first) * 0.5f;
  if (std::optional<double> second = leadingReal(rest.substr(used))) y = toFloat(*second) * 0.5f;
  return true;
}

int readReals(std::string_view text, float* values, int count) {
  for (int i = 0; i < count; ++i) values[i] = 0.0f;
  int read = 0;
  if (text.find(',') != std::string_view::npos) {
    while (read < count && !text.empty()) values[read++] = tokenValue(takeToken(text));
    return read;
  }
  while (read < count) {
    std::size_t used = 0;
    std::optional<double> v = leadingReal(text, &used);
    if (!v) break;
    values[read++] = toFloat(*v);
    text.remove_prefix(used);
  }
  return read;
}

std::vector<float> readRealList(std::string_view text, std::size_t most) {
  std::vector<float> out;
  if (text.find(',') != std::string_view::npos) {
    while (out.size() < most && !trimSpaces(text).empty()) {
      std::string_view token = trimSpaces(takeToken(text));
      // An empty token keeps its place as 0, so "1,,3" gives 1, 0, 3.
      if (!token.empty() && !leadingReal(token)) break;
      out.push_back(tokenValue(token));
    }
    return out;
  }
  while (out.size() < most) {
    std::size_t used = 0;
    std::optional<double> v = leadingReal(text, &used);
    if (!v) break;
    out.push_back(toFloat(*v));
    // A number read uses at least one byte, so the loop always advances.
    text.remove_prefix(used);
  }
  return out;
}

}  // namespace kenmo
