// Reading a dataset file into memory in one piece, before it is parsed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kenmo {

enum class WholeFileRead { Ok, CannotOpen, OutOfMemory, ReadError };

// The whole content of the file at `path` (a file-system path) into `out`.
WholeFileRead readWholeFile(const std::string& path, std::vector<std::uint8_t>& out);

}  // namespace kenmo
