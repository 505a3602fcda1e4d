/*
 * Refuses text in two passes, so a text with both a double quote and an extended character is
 * reported for the quote alone, whichever comes first, and the host gets at most one message.
 */
#include "cards/edit_text_check.h"

namespace kenmo {
namespace {

constexpr int kMessageQuote = 106;
constexpr int kMessageExtended = 107;

bool extended(unsigned char c) { return c == 127 || (c >= 128 && !(c >= 162 && c <= 165)); }

}  // namespace

bool checkEditText(std::string_view text, Host& host) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c == '"') {
      host.reportMessage(kMessageQuote);
      return false;
    }
  }
  for (char c : text) {
    if (extended(static_cast<unsigned char>(c))) {
      host.reportMessage(kMessageExtended);
      return false;
    }
  }
  return true;
}

}  // namespace kenmo
