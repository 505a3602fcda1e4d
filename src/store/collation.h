// The string order of the names and values trees, and its case-insensitive equality.
//
// Modelled on the old platform's case-sensitive ANSI string comparison. Each byte has a primary
// weight: control bytes first, then punctuation and symbols (in ASCII order), then the digits,
// then the letters with a capital and its small letter weighing the same (a/A < b/B < ...), then
// bytes 0x80 and above in byte order. Strings compare by their primary weights (a prefix first);
// on a tie, the first position where the bytes differ decides, and there a small letter comes
// before its capital ("abc" < "aBc" < "Abc"). Equality ignoring case is equality of the primary
// weights, so it folds ASCII letters only.
#pragma once

#include <cstdint>
#include <string_view>

namespace kenmo {

// -1, 0 or +1 as `a` sorts before, equal to or after `b` (case-sensitive; 0 only when equal).
int collate(std::string_view a, std::string_view b);

// -1, 0 or +1 comparing by the primary weights alone, i.e. ignoring case (ASCII letters). The
// case-sensitive order refines this one, so strings equal ignoring case sort next to each other.
int collateIgnoringCase(std::string_view a, std::string_view b);

// The first eight primary weights of `text`, a byte each (weight + 1; 0 past the end), the first
// in the high byte. Where two texts' prefixes differ, both orders above follow the prefixes, so
// a search can often compare without reading the texts.
std::uint64_t collationPrefix(std::string_view text);

// True when `a` and `b` are equal ignoring case.
inline bool collateEqualIgnoringCase(std::string_view a, std::string_view b) {
  return collateIgnoringCase(a, b) == 0;
}

}  // namespace kenmo
