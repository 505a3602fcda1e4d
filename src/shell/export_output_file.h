// The one place where the files of print jobs are written: a printed PDF is made in memory and
// handed here whole, so that how a finished file replaces an old one is decided in one function.
#pragma once

#include <string>
#include <string_view>

namespace kenmo {

// Writes `bytes` as the file at `path`, replacing what was there. False when the file cannot be
// made or written; `error` then holds the system's reason (strerror).
bool writeOutputFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace kenmo
