// The ".bak" copy every save keeps of the file it replaces.
#pragma once

#include <string>
#include <string_view>

namespace kenmo {

// The backup name of `path`: a file name ending in ".duv" (in any case) has that ending
// replaced by ".bak"; any other name gets ".bak" appended to the whole name. So "notes.duv.v2"
// is kept as "notes.duv.v2.bak" and never takes the place of an unrelated "notes.bak". Only the
// file name is looked at, so a directory such as "old.duv.d/" never moves the backup elsewhere.
std::string backupPathFor(std::string_view path);

}  // namespace kenmo
