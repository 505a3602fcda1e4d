// The field syntax shared by the text index file and the comma-delimited import: lines of at most
// 1199 characters, comma-separated fields of at most 899, quoted fields, and atoi-style numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/host.h"

namespace kenmo {

inline constexpr std::size_t kMaxLineLength = 1199;
inline constexpr std::size_t kMaxFieldLength = 899;
inline constexpr int kMessageTooLong = 44;

// Walks the fields of one line. A field that begins with '"' and has a closing '"' at least one
// character later is the text between them, and the character after the closing quote is taken
// as the separator; any other field runs to the next comma (or the line end). Blanks and tabs
// before a field are skipped and trailing blanks removed from an unquoted one. A field reaching 899
// characters is cut there and message 44 is reported.
class FieldCursor {
 public:
  FieldCursor(std::string_view line, Host& host) : line_(line), host_(host) {}

  // True while the line still has text to take fields from.
  bool hasMore() const { return pos_ < line_.size(); }
  // The next field ("" once the line is used up).
  std::string next() { return std::string(nextView()); }
  // The same, as a view into the line (for fields read and dropped, like IDs).
  std::string_view nextView();
  // Everything left on the line, commas included, blanks trimmed and cut like a field.
  std::string rest();

 private:
  // Cuts at 899 characters (message 44) and, unless quoted, removes trailing blanks.
  std::string_view finish(std::string_view text, bool trim);

  std::string_view line_;
  Host& host_;
  std::size_t pos_ = 0;
};

// A number read the way atoi reads one: leading white space, one optional sign, then digits up to
// the first non-digit; 0 when there are none. Values beyond the 32-bit range saturate.
std::int32_t fieldNumber(std::string_view text);

// True when `field` needs quotes to be read back as itself: it contains a comma, has blanks at
// either end, or would make the line it starts look like a comment, a section end or a
// continuation line.
bool fieldNeedsQuotes(std::string_view field);

// `field` as it is written: between double quotes when fieldNeedsQuotes, else unchanged.
std::string quotedField(std::string_view field);

}  // namespace kenmo
