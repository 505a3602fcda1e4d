// The query parser: a deterministic shift-reduce parse of the query grammar that calls the
// selections as it reduces each rule, so they run (and report) left to right as the parse goes.
//
//   query:     (nothing) | condition
//   condition: "(" condition ")" | NOT condition | condition OR condition
//            | condition AND condition | "!" "!" name | name "=" "!" value
//            | "?" "?" name | name "=" "?" value | name op value     (op: = <= < >= > <> LIKE)
//   name:      NAME | STRING
//   value:     NAME | STRING | DATE | REAL | INTEGER   (the last three tagged)
//
// NOT binds tightest, then AND, then OR; AND and OR group from the left. A token is read only
// when the parser cannot decide without it, so a selection runs before the token after it is
// looked at.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/host.h"
#include "query/query_selections.h"

namespace kenmo {

struct ParsedQuery {
  ObjectList result = 0;  // the top-level list (0 when the query failed)
  bool ok = true;         // false after a syntax error, a bad date or a failing selection
};

// The deepest parse stack a query may need: parentheses and NOTs nested beyond it are a syntax
// error. A query typed in the Query dialog (900 characters) never comes near it.
inline constexpr std::size_t kMaxQueryNesting = 10000;

// Parses `text`, calling `selections` for every condition. Reports 66 once (and stops reading)
// at the first token the grammar does not allow or when the nesting passes kMaxQueryNesting,
// 62 for a date that is not 8 characters long (and goes on), and 7 or 101 when the parse stack
// cannot be had or grown. Time and memory grow linearly with the text.
ParsedQuery parseQuery(std::string_view text, QuerySelections& selections, Host& host);

}  // namespace kenmo
