// Turning the DOS-style file names stored in datasets ("PLOTS\PART1.HPG", "C:\DATA\A.DUV") into
// names this file system can open.
#pragma once

#include <string>
#include <string_view>

namespace kenmo {

// True when a stored name has a drive ("X:") or starts with '/' or '\'.
bool isAbsoluteStoredName(std::string_view name);

// The path to open for `name`: backslashes become '/', a drive prefix is dropped, and every
// component that does not exist as written is matched without regard to case in its directory
// (the first match in sorted order). Components that match nothing are kept as written, so
// opening the result fails as it should.
std::string resolveStoredPath(std::string_view name);

// The path to write a file the user named: the directories found as resolveStoredPath finds them,
// the file's own name exactly as written, so that a new file carries the name typed even where
// one differing only in case already exists.
std::string resolveWritePath(std::string_view name);

}  // namespace kenmo
