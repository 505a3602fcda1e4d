// Reading a background file whole, as the renderers do before they parse it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kenmo {

// The whole content of the file at `path` (a file-system path) into `out`; false when it cannot
// be opened or a read fails (a directory included).
bool readFileBytes(const std::string& path, std::vector<std::uint8_t>& out);

}  // namespace kenmo
