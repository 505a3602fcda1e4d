/*
 * Replaces bytes one for one through a 256-entry table built at compile time. isIllegalTextByte
 * decides first whether a byte is touched at all, and the table only says what it turns into, so
 * 0xE9 becomes 'e' while 0xA9, which has no entry, becomes '#'.
 */
#include "store/text_cleaning.h"

#include <array>

namespace kenmo {
namespace {

constexpr int kIllegalCharactersReplaced = 94;

struct Replacement {
  std::uint8_t first;
  std::uint8_t last;
  char becomes;
};

// Bytes without an entry here become '#'.
constexpr Replacement kReplacements[] = {
    {0xA2, 0xA2, 'c'}, {0xA3, 0xA3, 'L'}, {0xA5, 0xA5, 'Y'}, {0xC4, 0xC6, 'A'}, {0xC7, 0xC7, 'C'},
    {0xC9, 0xC9, 'E'}, {0xD1, 0xD1, 'N'}, {0xD6, 0xD6, 'O'}, {0xDC, 0xDC, 'U'}, {0xE0, 0xE2, 'a'},
    {0xE4, 0xE6, 'a'}, {0xE7, 0xE7, 'c'}, {0xE8, 0xEB, 'e'}, {0xEC, 0xEF, 'i'}, {0xF1, 0xF1, 'n'},
    {0xF2, 0xF4, 'o'}, {0xF6, 0xF6, 'o'}, {0xF9, 0xFC, 'u'}, {0xFF, 0xFF, 'y'},
};

constexpr std::array<std::uint8_t, 256> makeTable() {
  std::array<std::uint8_t, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<std::uint8_t>(c);
  table[0x22] = '#';
  table[0x7F] = '#';
  // The whole upper half starts as '#', so this must come before the replacements are laid over
  // it.
  for (int c = 0x80; c < 256; ++c) table[c] = '#';
  for (const Replacement& r : kReplacements) {
    for (int c = r.first; c <= r.last; ++c) table[c] = static_cast<std::uint8_t>(r.becomes);
  }
  return table;
}

constexpr std::array<std::uint8_t, 256> kCleaned = makeTable();

}  // namespace

bool isIllegalTextByte(std::uint8_t c) {
  return c == 0x22 || c == 0x7F || (c >= 0x80 && !(c >= 0xA2 && c <= 0xA5));
}

std::uint8_t cleanedByte(std::uint8_t c) {
  return isIllegalTextByte(c) ? kCleaned[c] : c;
}

bool cleanText(std::string& text, Host* report) {
  bool changed = false;
  for (char& ch : text) {
    // A plain char may be signed, and a negative value would miss the range tests and index
    // outside the table.
    const auto c = static_cast<std::uint8_t>(ch);
    if (!isIllegalTextByte(c)) continue;
    ch = static_cast<char>(kCleaned[c]);
    changed = true;
  }
  // Shown once per text, however many bytes were replaced.
  if (changed && report) report->reportMessage(kIllegalCharactersReplaced);
  return changed;
}

}  // namespace kenmo
