// The ".bak" copy every save keeps of the file it replaces.
#pragma once

#include <string>
#include <string_view>

namespace kenmo {

// The backup name of `path`: the file's own name cut at its first ".duv" (in any case) followed
// by ".bak", in the same directory; a name without ".duv" gets ".bak" appended. Only the file
// name is searched, so a directory such as "old.duv.d/" never moves the backup elsewhere.
std::string backupPathFor(std::string_view path);

// When `path` names an existing file, replaces any file at its backup name with it. False when
// the file exists but could not be moved.
bool moveToBackup(const std::string& path);

}  // namespace kenmo
