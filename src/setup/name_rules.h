// The loader's rules for file names: DOS wildcards, the installer's name, the compressed and the
// expanded form of a name, and the user-file list of SETUPINF.INF.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kenmo::setup {

// Case-insensitive (ASCII) DOS wildcard match: '*' is any run of characters, '?' exactly one, and
// a pattern ending in ".*" also matches a name without a dot ("*.*" is every file).
bool wildcardMatch(std::string_view pattern, std::string_view name);

// "INSTALL2.EXE" when the loader's own file is itself named INSTALL.EXE (in any case), else
// "INSTALL.EXE", so that the loader never takes itself for the installer.
std::string installerName(std::string_view ownFileName);

// The name a compressed copy of `name` carries: its last character replaced by '_'.
std::string compressedName(std::string_view name);

// The name a file expands to. A compressed file's name ending in '_' gets back the stored last
// character, in lower case when the rest of the name has no upper-case letters and in upper case
// otherwise, whatever case it was stored in; without a stored character, or when it would not
// make a plain file name ('/', or "." and ".."), the name stays.
std::string expandedName(std::string_view name, bool compressed, std::uint8_t lastChar);

inline constexpr std::size_t kMaxUserFiles = 30;
inline constexpr std::size_t kUserFileNameLength = 13;

// Splits the "$TEMPDIR" list at spaces and semicolons: at most kMaxUserFiles names, each cut to
// kUserFileNameLength characters and converted to upper case.
std::vector<std::string> splitUserFiles(std::string_view list);

}  // namespace kenmo::setup
