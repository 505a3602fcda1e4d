/*
 * Classifies value texts by shape and compares them as numbers, dates or case-folded text.
 * valueGoesBefore reads both texts by the kind it is given and does not check that they fit it.
 * foldedHead and numberHead give 32-bit codes for a cheap first comparison; equal codes settle
 * nothing and need the full one.
 */
#include "store/value_order.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <tuple>

namespace kenmo {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// An empty text and a lone '-' pass too.
bool isInteger(std::string_view t) {
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (!isDigit(t[i]) && !(i == 0 && t[i] == '-')) return false;
  }
  return true;
}

bool isReal(std::string_view t) {
  int dots = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '.') {
      ++dots;
    } else if (!isDigit(t[i]) && !(i == 0 && t[i] == '-')) {
      return false;
    }
  }
  // The dot count is tested first, so back() is not called on an empty text.
  return dots == 1 && t.back() != '.';
}

// Checks the shape only, not the ranges: 99-99-99 passes.
bool isDate(std::string_view t) {
  for (char c : t) {
    if (!isDigit(c) && c != '-') return false;
  }
  const std::size_t first = t.find('-');
  if (first != 2) return false;
  const std::size_t next = t.find('-', first + 1);
  return next == 5 && t.find('-', 6) == std::string_view::npos;
}

bool isBlank(char c) {
  // A plain char can be negative, and isspace is undefined for negative values other than EOF;
  // hence the cast.
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

unsigned readUnsigned(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && isBlank(t[i])) ++i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  unsigned n = 0;
  for (; i < t.size() && isDigit(t[i]); ++i) n = n * 10 + static_cast<unsigned>(t[i] - '0');
  return n;
}

std::string_view twoAt(std::string_view t, std::size_t pos) {
  // substr throws when pos is past the end; a text that short gives an empty piece instead, which
  // reads as 0.
  return pos < t.size() ? t.substr(pos, 2) : std::string_view{};
}

}  // namespace

int foldedByte(char c) {
  const int u = static_cast<unsigned char>(c);
  return u >= 'A' && u <= 'Z' ? u - 'A' + 'a' : u;
}

ValueKind valueKind(std::string_view text) {
  for (char c : text) {
    if (!isDigit(c) && c != '.' && c != '-') return kTextValue;
  }
  if (isInteger(text)) return kIntegerValue;
  if (isReal(text)) return kRealValue;
  if (isDate(text)) return kDateValue;
  return kTextValue;
}

double readDecimalReal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  if (i < text.size() && text[i] == '+') {
    ++i;
    // from_chars takes no leading '+', so it is skipped by hand; without this check +-5 would read
    // as -5.
    if (i < text.size() && text[i] == '-') return 0;
  }
  double value = 0;
  const char* begin = text.data() + i;
  const auto result = std::from_chars(begin, text.data() + text.size(), value);
  return result.ec == std::errc{} ? value : 0;
}

DateValue readDate(std::string_view text) {
  return {readUnsigned(twoAt(text, 0)), readUnsigned(twoAt(text, 3)), readUnsigned(twoAt(text, 6))};
}

int compareIgnoringCase(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = foldedByte(a[i]);
    const int cb = foldedByte(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // When one text is the start of the other, the shorter sorts first: ab before ABC.
  return a.size() < b.size() ? -1 : 1;
}

std::uint32_t foldedHead(std::string_view text) {
  std::uint32_t head = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const int c = i < text.size() ? foldedByte(text[i]) : 0;
    head = head << 8 | static_cast<std::uint32_t>(c);
  }
  return head;
}

std::uint32_t numberHead(std::string_view text) {
  float number = static_cast<float>(readDecimalReal(text));  // rounding keeps the order
  if (number == 0) number = 0;                               // -0 equals 0
  const auto bits = std::bit_cast<std::uint32_t>(number);
  // Negatives are inverted so that larger magnitudes come lower, and the rest move above them: -2
  // gives 0x3FFFFFFF, -1 gives 0x407FFFFF and 1 gives 0xBF800000.
  return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

bool valueGoesBefore(std::string_view newValue, std::string_view existing, int kind) {
  switch (kind) {
    case kIntegerValue:
    case kRealValue:
      // An equal number goes before the existing one, while equal dates and texts do not.
      return readDecimalReal(existing) >= readDecimalReal(newValue);
    case kDateValue: {
      const DateValue n = readDate(newValue);
      const DateValue e = readDate(existing);
      return std::tie(e.year, e.month, e.day) > std::tie(n.year, n.month, n.day);
    }
    default:
      return compareIgnoringCase(newValue, existing) < 0;
  }
}

}  // namespace kenmo
