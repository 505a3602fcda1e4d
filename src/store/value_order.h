// Value kinds and the order of values: integers and reals by number, dd-mm-yy dates by year,
// month and day, everything else as text ignoring case. A name's pairs are kept in this order;
// queries compare values the same way.
#pragma once

#include <cstdint>
#include <string_view>

namespace kenmo {

enum ValueKind : int {
  kIntegerValue = 0,
  kRealValue = 1,
  kTextValue = 2,
  kDateValue = 3,
};

// The kind of a value text: an optional '-' then digits is an integer; digits with exactly one
// '.' (not last), optionally after a '-', a real; digits with '-' at positions 2 and 5 only, a
// date; anything else text.
ValueKind valueKind(std::string_view text);

// The text read as a decimal real the way the C library's atof does (leading blanks, a sign,
// digits, fraction, exponent); 0 when nothing can be read.
double readDecimalReal(std::string_view text);

struct DateValue {
  unsigned day = 0;
  unsigned month = 0;
  unsigned year = 0;
};

// The two characters at positions 0, 3 and 6, each read as an unsigned decimal number (blanks
// and a sign skipped; 0 when unreadable).
DateValue readDate(std::string_view text);

// The byte as unsigned, ASCII capitals folded to small letters; other bytes keep their value.
int foldedByte(char c);

// <0, 0, >0 comparing byte strings with ASCII letters folded to lower case.
int compareIgnoringCase(std::string_view a, std::string_view b);

// The first four bytes of a text without NUL bytes as compareIgnoringCase sees them, the first
// in the highest byte and zeros past the end: when two heads differ they order the texts.
std::uint32_t foldedHead(std::string_view text);

// The number a text reads as (readDecimalReal), rounded to single precision and coded so that
// codes compare as the numbers do: when two heads differ they order the numbers.
std::uint32_t numberHead(std::string_view text);

// True when a new value `newValue` of kind `kind` goes before an existing value `existing`:
// numbers when existing >= new, dates when existing is later, otherwise when new sorts first
// ignoring case.
bool valueGoesBefore(std::string_view newValue, std::string_view existing, int kind);

}  // namespace kenmo
