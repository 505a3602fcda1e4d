// Cleaning text that enters the dataset: characters the files and queries cannot carry are
// replaced by plain ones (accented letters by their base letter, the rest by '#').
#pragma once

#include <cstdint>
#include <string>

#include "platform/host.h"

namespace kenmo {

// True for the bytes cleaning replaces: the double quote, 0x7F and 0x80..0xFF except 0xA2..0xA5.
bool isIllegalTextByte(std::uint8_t c);

// What byte `c` becomes in a cleaned text (itself when it is not illegal).
std::uint8_t cleanedByte(std::uint8_t c);

// Replaces every illegal byte of `text` in place (the length is kept). Returns true when
// something changed; then, with `report` given, shows message 94 there.
bool cleanText(std::string& text, Host* report = nullptr);

}  // namespace kenmo
