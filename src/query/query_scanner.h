// The query scanner: splits a query text into the tokens of the query language.
//
// At each point the longest token wins; between kinds of equal length the one listed first in
// QueryTokenKind wins (so "12" is an integer, not a date, and "AND" a keyword, not a name).
// Comments, blanks, line feeds and every character outside the language are skipped.
#pragma once

#include <cstddef>
#include <string_view>

namespace kenmo {

// The kinds the parser sees, in the scanner's order of precedence.
enum class QueryTokenKind {
  End,         // end of the text
  LeftParen,   // "("
  RightParen,  // ")"
  LoneQuote,   // a double quote that starts no complete string; no rule accepts it
  Card,        // "!"
  Equal,       // "="
  Blackboard,  // "?"
  Different,   // "<>"
  Greater,     // ">"
  Less,        // "<"
  AtLeast,     // ">="
  AtMost,      // "<="
  Like,        // "LIKE" or "like"
  And,         // "&", "AND" or "and"
  Or,          // "/", "OR" or "or"
  Not,         // "NOT" or "not"
  Name,        // a letter or "_", then letters, digits, "_", "'", "." and "-"
  Real,        // optional "-", digits, ".", optional digits
  Integer,     // optional "-", digits
  Date,        // a digit, then one or more digits or "-"
  String,      // text between double quotes (line feeds included)
};

struct QueryToken {
  QueryTokenKind kind = QueryTokenKind::End;
  // The token's text; for a string, the characters between the quotes. Points into the text.
  std::string_view text;
};

class QueryScanner {
 public:
  // Scans `text` in place; it must outlive the scanner.
  explicit QueryScanner(std::string_view text) : text_(text) {}

  // The next token, or End (again and again) once the text is used up.
  QueryToken next();

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace kenmo
