// Reading SETUPINF.INF, a profile file of [section] headers and key=value lines.
//
// Rules kept from the old profile functions: section and key names compare without regard to
// case; spaces and tabs around names and values are dropped; a value wrapped in a matching pair
// of double or single quotes loses them; the first section and the first key of a name count;
// lines starting with ';' are comments ("#1" is an ordinary key); CR LF and LF both end lines; a
// line without '=' is a key with an empty value. A value is cut to `maxChars` characters, as the
// old calls cut at their buffer size.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kenmo::setup {

// The value of `key` in `section` of the profile text `content`; nullopt when missing.
std::optional<std::string> profileString(std::string_view content, std::string_view section,
                                         std::string_view key, std::size_t maxChars);

// The first bytes of a profile file (at most 1 MiB, far beyond any real one); nullopt when it
// cannot be read.
std::optional<std::string> readProfileFile(const std::string& path);

}  // namespace kenmo::setup
