// The one place where the files of print jobs are written: a printed PDF is made in memory and
// handed here whole, so that how a finished file replaces an old one is decided in one function.
#pragma once

#include <string>
#include <string_view>

namespace kenmo {

// Writes `bytes` as the file at `path` through the safe writer: an old file is replaced only by
// the complete new one. False when it cannot be written; `error` then names the file and the
// system's reason.
bool writeOutputFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace kenmo
