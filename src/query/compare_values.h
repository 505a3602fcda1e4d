// CompareValues: how a stored value text compares with a query value in the ordering operators,
// <> and LIKE.
#pragma once

#include <optional>
#include <string_view>

namespace kenmo {

// `stored` against `query` (tagged or plain). Typed and plain values give -1, 0 or 1: dates by
// the two-character fields at positions 0, 3 and 6 (year, then month, then day), integers and
// reals by number, plain text byte by byte. A plain query that begins or ends with '%' is a
// pattern and gives 1 for a match, 0 otherwise. Without `caseSensitive`, letters A-Z of both
// compare as lower case.
int compareValues(std::string_view stored, std::string_view query, bool caseSensitive);

// True when a plain query value is a pattern (begins or ends with '%').
bool isPattern(std::string_view query);

// For a pattern whose only '%' that counts is the last character: the text a match begins with.
// Nothing for any other query.
std::optional<std::string_view> patternPrefix(std::string_view query);

// compareValues (stored, query, caseSensitive) == 1 for a query whose patternPrefix is `prefix`,
// without copying either text: a name's values are matched this way one after another.
bool startsWithValue(std::string_view stored, std::string_view prefix, bool caseSensitive);

}  // namespace kenmo
