/*
 * Finds tokens by trying every rule of one table at the current position and keeping the longest
 * match. Each matcher gets the unread rest of the text and returns a length, 0 meaning no match.
 * The scanner moves past the winner, then either starts again, when the rule is a skipped one, or
 * hands out a view into the text. The position is the only state kept between calls, so a token is
 * not looked at until it is asked for.
 */
#include "query/query_scanner.h"

#include <algorithm>
#include <array>

namespace kenmo {
namespace {

// Compared by range, so the answer does not depend on the locale, and a byte above 127, which may
// be a negative char, is never a letter.
bool isLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isNameChar(char c) {
  return isLetter(c) || isDigit(c) || c == '_' || c == '\'' || c == '.' || c == '-';
}

std::size_t digitsFrom(std::string_view rest, std::size_t i) {
  while (i < rest.size() && isDigit(rest[i])) ++i;
  return i;
}

// Stops before the line feed, which a rule of its own skips; a comment on the last line runs to
// the end of the text.
std::size_t comment(std::string_view rest) {
  if (!rest.starts_with('#')) return 0;
  std::size_t end = rest.find('\n');
  return end == std::string_view::npos ? rest.size() : end;
}

std::size_t blank(std::string_view rest) {
  std::size_t i = 0;
  while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
  return i;
}

// Since "-" and digits may follow the first letter, "a-1" is one name, and "ORDER" is a name of 5
// that beats the keyword "OR" of 2.
std::size_t name(std::string_view rest) {
  if (rest.empty() || !(isLetter(rest[0]) || rest[0] == '_')) return 0;
  std::size_t i = 1;
  while (i < rest.size() && isNameChar(rest[i])) ++i;
  return i;
}

// Length of "-?digits" (0 when there are no digits).
std::size_t signedDigits(std::string_view rest) {
  std::size_t start = rest.starts_with('-') ? 1 : 0;
  std::size_t end = digitsFrom(rest, start);
  return end == start ? 0 : end;
}

// The length check comes before rest[n] is read. "5." matches with length 2, but ".5" does not
// match, because a digit must come first.
std::size_t real(std::string_view rest) {
  std::size_t n = signedDigits(rest);
  if (n == 0 || n >= rest.size() || rest[n] != '.') return 0;
  return digitsFrom(rest, n + 1);
}

std::size_t integer(std::string_view rest) {
  return signedDigits(rest);
}

// Only the characters are checked here. "12-05-99" matches 8 characters and beats the integer
// match of 2; a single digit gives 0.
std::size_t date(std::string_view rest) {
  if (rest.empty() || !isDigit(rest[0])) return 0;
  std::size_t i = 1;
  while (i < rest.size() && (isDigit(rest[i]) || rest[i] == '-')) ++i;
  return i >= 2 ? i : 0;
}

// The length includes both quotes. An unclosed string gives 0, which leaves its quote to the
// LoneQuote rule; an empty string gives 2 and so still beats that rule.
std::size_t string(std::string_view rest) {
  if (!rest.starts_with('"')) return 0;
  std::size_t close = rest.find('"', 1);
  return close == std::string_view::npos ? 0 : close + 1;
}

// Its length of 1 ties with the one-character rules, so it must stay last in the table.
std::size_t other(std::string_view rest) {
  return rest.empty() ? 0 : 1;
}

// A token kind, matched either by a function or by its spellings (keywords only in all
// capitals or all lower case: "Like" is a name).
struct TokenRule {
  QueryTokenKind kind;
  // The kind of a skipped rule is never returned; End merely fills the field.
  bool skipped;
  // When this is set the spellings are not looked at.
  std::size_t (*match)(std::string_view rest);
  std::array<std::string_view, 3> spellings{};

  std::size_t length(std::string_view rest) const {
    if (match) return match(rest);
    std::size_t n = 0;
    for (std::string_view s : spellings)
      if (!s.empty() && rest.starts_with(s)) n = std::max(n, s.size());
    return n;
  }
};

// In the order that breaks ties between matches of equal length.
constexpr std::array<TokenRule, 24> kRules{{
    {QueryTokenKind::End, true, comment},
    {QueryTokenKind::End, true, blank},
    {QueryTokenKind::End, true, nullptr, {"\n"}},
    {QueryTokenKind::LeftParen, false, nullptr, {"("}},
    {QueryTokenKind::RightParen, false, nullptr, {")"}},
    {QueryTokenKind::LoneQuote, false, nullptr, {"\""}},
    {QueryTokenKind::Card, false, nullptr, {"!"}},
    {QueryTokenKind::Equal, false, nullptr, {"="}},
    {QueryTokenKind::Blackboard, false, nullptr, {"?"}},
    {QueryTokenKind::Different, false, nullptr, {"<>"}},
    {QueryTokenKind::Greater, false, nullptr, {">"}},
    {QueryTokenKind::Less, false, nullptr, {"<"}},
    {QueryTokenKind::AtLeast, false, nullptr, {">="}},
    {QueryTokenKind::AtMost, false, nullptr, {"<="}},
    {QueryTokenKind::Like, false, nullptr, {"LIKE", "like"}},
    {QueryTokenKind::And, false, nullptr, {"&", "AND", "and"}},
    {QueryTokenKind::Or, false, nullptr, {"/", "OR", "or"}},
    {QueryTokenKind::Not, false, nullptr, {"NOT", "not"}},
    {QueryTokenKind::Name, false, name},
    {QueryTokenKind::Real, false, real},
    {QueryTokenKind::Integer, false, integer},
    {QueryTokenKind::Date, false, date},
    {QueryTokenKind::String, false, string},
    // Any other single character (bytes above 127 included) is dropped without a message.
    {QueryTokenKind::End, true, other},
}};

}  // namespace

QueryToken QueryScanner::next() {
  while (pos_ < text_.size()) {
    std::string_view rest = text_.substr(pos_);
    const TokenRule* best = nullptr;
    std::size_t bestLength = 0;
    for (const TokenRule& rule : kRules) {
      std::size_t n = rule.length(rest);
      // The strict comparison keeps the earlier rule on a tie: "AND" gives 3 for both And and
      // Name, and And stays.
      if (n > bestLength) {
        best = &rule;
        bestLength = n;
      }
    }
    pos_ += bestLength;  // `other` matches any character, so this always advances
    if (best->skipped) continue;
    std::string_view text = rest.substr(0, bestLength);
    // A string match is at least 2 long, so the subtraction cannot wrap. The position has already
    // moved past both quotes.
    if (best->kind == QueryTokenKind::String) text = text.substr(1, text.size() - 2);
    return {best->kind, text};
  }
  return {QueryTokenKind::End, {}};
}

}  // namespace kenmo
