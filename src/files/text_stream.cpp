/*
 * All reads share one cursor, pos_, which only moves forward, so lines, numbers and delimited text
 * can be read in turn from the same stream. The number readers look ahead with a local index and
 * move the cursor past a number only once they have found one; on failure it stays after the white
 * space, before any sign.
 */
#include "files/text_stream.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace kenmo {
namespace {

bool isSpace(std::uint8_t c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(std::uint8_t c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool TextStream::readLine(std::string& line, std::size_t maxLength, bool& cut) {
  line.clear();
  cut = false;
  if (atEnd()) return false;
  const std::uint8_t* begin = bytes_.data() + pos_;
  const std::size_t left = bytes_.size() - pos_;
  const auto* newline = static_cast<const std::uint8_t*>(std::memchr(begin, '\n', left));
  const std::size_t length = newline ? static_cast<std::size_t>(newline - begin) : left;
  pos_ += newline ? length + 1 : length;
  // A NUL ends the C string the line was read into: the rest of the line is not part of it.
  const auto* nul = static_cast<const std::uint8_t*>(std::memchr(begin, 0, length));
  const std::size_t visible = nul ? static_cast<std::size_t>(nul - begin) : length;
  // One byte beyond the limit is kept so that a CR there can go before the length is tested: with
  // a limit of 3, "abc" and CR LF is whole, while "abcd" is cut to "abc".
  line.assign(begin, begin + std::min(visible, maxLength + 1));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > maxLength) {
    line.resize(maxLength);
    cut = true;
  }
  return true;
}

bool TextStream::skipPast(char c) {
  while (pos_ < bytes_.size()) {
    if (bytes_[pos_++] == static_cast<std::uint8_t>(c)) return true;
  }
  return false;
}

bool TextStream::readInt(std::int32_t& value) {
  while (pos_ < bytes_.size() && isSpace(bytes_[pos_])) ++pos_;
  std::size_t i = pos_;
  bool negative = false;
  if (i < bytes_.size() && (bytes_[i] == '+' || bytes_[i] == '-')) negative = bytes_[i++] == '-';
  if (i >= bytes_.size() || !isDigit(bytes_[i])) return false;
  // One above the largest value, so that -2147483648 can still be formed; without a minus sign it
  // is lowered to 2147483647 below.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t v = 0;
  for (; i < bytes_.size() && isDigit(bytes_[i]); ++i) {
    v = v * 10 + (bytes_[i] - '0');
    // Clamping at each digit keeps the 64-bit product from overflowing however long the number is,
    // and the remaining digits are still consumed.
    if (v > kLimit) v = kLimit;
  }
  pos_ = i;
  if (negative) v = -v;
  if (v > std::numeric_limits<std::int32_t>::max()) v = std::numeric_limits<std::int32_t>::max();
  value = static_cast<std::int32_t>(v);
  return true;
}

bool TextStream::readReal(double& value) {
  while (pos_ < bytes_.size() && isSpace(bytes_[pos_])) ++pos_;
  std::size_t i = pos_;
  auto digits = [&] {
    std::size_t start = i;
    while (i < bytes_.size() && isDigit(bytes_[i])) ++i;
    return i - start;
  };
  std::size_t start = i;
  if (i < bytes_.size() && (bytes_[i] == '+' || bytes_[i] == '-')) ++i;
  // Digits on either side of the point count, so "5." and ".5" are numbers but "." is not.
  std::size_t mantissa = digits();
  if (i < bytes_.size() && bytes_[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < bytes_.size() && (bytes_[i] == 'e' || bytes_[i] == 'E')) {
    std::size_t mark = i++;
    if (i < bytes_.size() && (bytes_[i] == '+' || bytes_[i] == '-')) ++i;
    if (digits() == 0) i = mark;  // "1e" is the number 1 followed by an 'e'
  }
  std::string token;
  for (std::size_t k = start; k < i; ++k) {
    if (bytes_[k] != '+') token.push_back(static_cast<char>(bytes_[k]));  // from_chars takes no '+'
  }
  // Moved before the conversion, so a number out of range is consumed too.
  pos_ = i;
  if (std::from_chars(token.data(), token.data() + token.size(), value).ec != std::errc()) {
    value = 0;  // beyond the range of a double: no sensible coordinate
  }
  return true;
}

bool TextStream::readUntil(char c, std::size_t maxLength, std::string& text) {
  text.clear();
  while (pos_ < bytes_.size()) {
    std::uint8_t b = bytes_[pos_++];
    if (b == static_cast<std::uint8_t>(c)) return true;
    // Characters over the limit are dropped but still consumed: "abcde}" read up to '}' with a
    // limit of 3 gives "abc", and the next read starts after the brace.
    if (text.size() < maxLength) text.push_back(static_cast<char>(b));
  }
  return false;
}

}  // namespace kenmo
