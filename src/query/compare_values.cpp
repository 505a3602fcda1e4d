/*
 * Orders or matches a stored text against a query value. The query's tag picks the reading: date
 * fields, integer, real, or, without a tag, a pattern or plain bytes. The typed readers accept
 * malformed text and take what they cannot read as 0, so a comparison gives a result for such
 * input too.
 */
#include "query/compare_values.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "query/query_selections.h"

namespace kenmo {
namespace {

template <typename T>
int sign(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// A date field: the two characters at `pos` alone, blanks and a sign skipped, digits up to the
// first other character.
int dateField(std::string_view text, std::size_t pos) {
  std::string_view field = pos < text.size() ? text.substr(pos, 2) : std::string_view{};
  std::size_t i = 0;
  while (i < field.size() && isBlank(field[i])) ++i;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) ++i;
  int n = 0;
  for (; i < field.size() && isDigit(field[i]); ++i) n = n * 10 + (field[i] - '0');
  return n;
}

int compareDates(std::string_view a, std::string_view b) {
  // The most significant field comes first: "31.12.98" is below "01.01.99" because 98 < 99 decides
  // before month and day are looked at.
  for (std::size_t pos : {6, 3, 0}) {
    int c = sign(dateField(a, pos), dateField(b, pos));
    if (c != 0) return c;
  }
  return 0;
}

// Leading blanks and a sign, then digits up to the first other character; no digits read as 0.
// Digits beyond the 32-bit range wrap, as the run time's conversion does.
std::int32_t readInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // Unsigned arithmetic makes the wrap well defined: "4294967297" reads as 1.
  std::uint32_t n = 0;
  for (; i < text.size() && isDigit(text[i]); ++i)
    n = n * 10u + static_cast<std::uint32_t>(text[i] - '0');
  return static_cast<std::int32_t>(negative ? 0u - n : n);
}

double readReal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  // from_chars takes a minus sign but no plus sign, so a plus is skipped here.
  if (i < text.size() && text[i] == '+') ++i;
  // from_chars leaves this 0 in place when there is no number or it is out of range.
  double d = 0;
  std::from_chars(text.data() + i, text.data() + text.size(), d);
  return d;
}

int comparePlain(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Unsigned, so that bytes from 128 up sort after ASCII where char is signed.
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return sign(a.size(), b.size());
}

int matchPattern(std::string_view a, std::string_view b) {
  // A lone "%" both begins and ends the pattern; taking off two characters below would wrap the
  // length.
  if (b == "%") return 1;
  bool leading = b.starts_with('%');
  bool trailing = b.ends_with('%');
  std::string_view core =
      b.substr(leading ? 1 : 0, b.size() - (leading ? 1 : 0) - (trailing ? 1 : 0));
  if (a.size() < core.size()) return 0;
  if (leading && trailing) return a.find(core) != std::string_view::npos ? 1 : 0;
  if (trailing) return a.starts_with(core) ? 1 : 0;
  return a.ends_with(core) ? 1 : 0;
}

}  // namespace

bool isPattern(std::string_view query) {
  return query.starts_with('%') || query.ends_with('%');
}

std::optional<std::string_view> patternPrefix(std::string_view query) {
  if (valueTag(query) != ValueTag::None || query.starts_with('%') || !query.ends_with('%'))
    return std::nullopt;
  // A '%' inside is ordinary text: "a%b%" gives "a%b".
  return query.substr(0, query.size() - 1);
}

bool startsWithValue(std::string_view stored, std::string_view prefix, bool caseSensitive) {
  if (stored.size() < prefix.size()) return false;
  if (caseSensitive) return stored.starts_with(prefix);
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (lower(stored[i]) != lower(prefix[i])) return false;
  return true;
}

int compareValues(std::string_view stored, std::string_view query, bool caseSensitive) {
  // These own the lowered copies that the two views point to for the rest of the function.
  std::string storedLower, queryLower;
  if (!caseSensitive) {
    storedLower = lowered(stored);
    queryLower = lowered(query);
    stored = storedLower;
    query = queryLower;
  }
  switch (valueTag(query)) {
    case ValueTag::Date:
      return compareDates(stored, untaggedText(query));
    case ValueTag::Integer:
      return sign(readInteger(stored), readInteger(untaggedText(query)));
    case ValueTag::Real:
      return sign(readReal(stored), readReal(untaggedText(query)));
    case ValueTag::None:
      break;
  }
  // For a pattern 0 means no match, not equality, so callers must know which kind of query they
  // passed.
  return isPattern(query) ? matchPattern(stored, query) : comparePlain(stored, query);
}

}  // namespace kenmo
