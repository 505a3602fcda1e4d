// Windows-1252, the character set of dataset strings, to and from Unicode (UTF-8 at the widget
// boundary). The five bytes Windows-1252 leaves undefined map to the C1 controls of the same
// value, so every byte survives a round trip.
#pragma once

#include <string>
#include <string_view>

namespace kenmo {

char32_t cp1252ToUnicode(unsigned char byte);
// The Windows-1252 byte for `c`, or -1 when the character set has none.
int unicodeToCp1252(char32_t c);

std::string cp1252ToUtf8(std::string_view bytes);
// Characters outside Windows-1252 (and malformed UTF-8) become `replacement`.
std::string utf8ToCp1252(std::string_view utf8, char replacement = '?');

}  // namespace kenmo
