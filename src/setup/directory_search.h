// Looking up files in a directory the way the old file system did: names compared without regard
// to case, so a distribution copied as "install.ex_" is found as INSTALL.EX_.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kenmo::setup {

// Only files that lie in the directory count: a plain regular file, or a link whose target (every
// link resolved) is a regular file inside the directory or below it. A link out of the directory
// (to /etc/shadow, say) is not seen at all, so its target is never copied.

// The regular files of `directory` whose names match the DOS wildcard `pattern`, sorted by name,
// hidden ones (names starting with '.') left out; empty when the directory cannot be read.
std::vector<std::string> matchingFiles(const std::string& directory, std::string_view pattern);

// The entry of `directory` that is the regular file `name`: the exact spelling when it exists,
// else the first spelling that differs only in case.
std::optional<std::string> findFile(const std::string& directory, std::string_view name);

// The path to open for the entry `name` of `directory` when it is a file that lies in the
// directory: the entry's resolved path, free of links. nullopt otherwise.
std::optional<std::string> pathInside(const std::string& directory, std::string_view name);

// Joins a directory and a file name with one '/'.
std::string joinPath(std::string_view directory, std::string_view name);

}  // namespace kenmo::setup
