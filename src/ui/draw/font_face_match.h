// Face names of logical fonts matched to installed families through fontconfig, so that a face
// the machine lacks is drawn in the closest installed face of the same kind.
#pragma once

#include <QString>
#include <string_view>

#include "platform/canvas_types.h"

namespace kenmo {

// The generic family ("serif", "sans-serif", "monospace", "cursive", "fantasy") that the
// font's pitch and family name, or empty for "don't care" with variable or default pitch.
const char* genericFamilyOf(const Font& font);

// The fontconfig language tag of the font's character set ("ja", "ru", ...), or empty for the
// Western and symbol sets.
const char* languageOfCharSet(std::uint8_t charSet);

// The installed family that fontconfig matches for the font's face name: the face itself when
// it is installed, else its configured substitutes (a metric-compatible face, then a face of the
// kind fontconfig knows the name by), else a face of the kind the pitch and family give, for
// the font's language. Empty when the font names no face. Answers are cached.
QString installedFamilyFor(const Font& font);

// True when a family of exactly this name (case aside) is installed.
bool familyIsInstalled(std::string_view faceUtf8);

}  // namespace kenmo
