/*
 * Splits a line into comma-separated fields, reads numbers out of them and puts quotes around
 * fields that need them. The cursor moves one position forward through the line, and its views
 * point into that line, so the line's text must outlive both. Each field passes through finish(),
 * which applies the length limit and the trimming.
 */
#include "files/field_syntax.h"

#include <algorithm>
#include <limits>

namespace kenmo {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

bool isSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Most fields are short (IDs, codes): a plain scan finds their end sooner than a call to memchr,
// which takes over for a long one.
std::size_t findComma(std::string_view line, std::size_t from) {
  const std::size_t quick = std::min(line.size(), from + 16);
  for (std::size_t i = from; i < quick; ++i) {
    if (line[i] == ',') return i;
  }
  // When the quick scan already covered the line there is nothing left to search.
  return quick < line.size() ? line.find(',', quick) : std::string_view::npos;
}

}  // namespace

std::string_view FieldCursor::nextView() {
  while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
  if (pos_ >= line_.size()) return {};
  if (line_[pos_] == '"') {
    // Quoted only when a closing quote follows with something between the two.
    std::size_t close = line_.find('"', pos_ + 1);
    // An empty pair of quotes fails this test and is read as an unquoted field, so it yields the
    // two quote characters themselves.
    if (close != std::string_view::npos && close > pos_ + 1) {
      std::string_view text = line_.substr(pos_ + 1, close - pos_ - 1);
      // For "a,b",c the closing quote is at 4, so the next field starts at 6, on the c.
      pos_ = close + 2;  // whatever follows the closing quote is the separator
      // A closing quote that ends the line would put the position one past the end.
      if (pos_ > line_.size()) pos_ = line_.size();
      return finish(text, false);
    }
  }
  const std::size_t comma = findComma(line_, pos_);
  std::string_view text =
      line_.substr(pos_, comma == std::string_view::npos ? line_.npos : comma - pos_);
  // After a trailing comma the position equals the line size, so "a," gives one field and
  // hasMore() is then false.
  pos_ = comma == std::string_view::npos ? line_.size() : comma + 1;
  return finish(text, true);
}

std::string FieldCursor::rest() {
  while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
  std::string_view text = line_.substr(pos_ < line_.size() ? pos_ : line_.size());
  pos_ = line_.size();
  return std::string(finish(text, true));
}

std::string_view FieldCursor::finish(std::string_view text, bool trim) {
  // A field of exactly 899 characters loses nothing here but is still reported.
  if (text.size() >= kMaxFieldLength) {
    text = text.substr(0, kMaxFieldLength);
    host_.reportMessage(kMessageTooLong);
  }
  while (trim && !text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::int32_t fieldNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  // One above the largest positive value, so that "-2147483648" survives the saturation; the
  // positive case is brought down to 2147483647 after the sign is applied.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kLimit) value = kLimit;  // saturate; keeps the loop free of overflow
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max())
    value = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

bool fieldNeedsQuotes(std::string_view field) {
  if (field.empty()) return false;
  if (field.find(',') != std::string_view::npos) return true;
  if (isBlank(field.front()) || isBlank(field.back())) return true;
  return field.front() == '+' || field.front() == '#' || field.starts_with("-9");
}

std::string quotedField(std::string_view field) {
  if (!fieldNeedsQuotes(field)) return std::string(field);
  return '"' + std::string(field) + '"';
}

}  // namespace kenmo
