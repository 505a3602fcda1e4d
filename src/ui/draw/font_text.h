// The characters a run of text bytes stands for in the character set of its logical font.
#pragma once

#include <QString>
#include <string_view>

#include "platform/canvas_types.h"

namespace kenmo {

inline constexpr std::uint8_t kAnsiCharSet = 0;
inline constexpr std::uint8_t kDefaultCharSet = 1;
inline constexpr std::uint8_t kSymbolCharSet = 2;

// The shown form of a character no installed face can show for its set.
inline constexpr char16_t kNoGlyph = u'\u25A1';

// Western sets give Windows-1252. The symbol set gives the Symbol face's characters as Unicode
// when the face is that one (or names none); another symbol face that is installed gets the
// bytes as they are, which its own symbol encoding maps; one that is not installed shows each
// character as kNoGlyph rather than as unrelated letters. Other sets are decoded from their
// Windows code page (single- or double-byte); a set without a decoder keeps ASCII and shows the
// rest as kNoGlyph.
QString fontText(std::string_view bytes, const Font& font);

}  // namespace kenmo
