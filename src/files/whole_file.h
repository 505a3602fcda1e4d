// Reading a dataset file into memory in one piece, before it is parsed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kenmo {

enum class WholeFileRead { Ok, CannotOpen, OutOfMemory, ReadError };

// The whole content of the file at `path` (a file-system path) into `out`.
WholeFileRead readWholeFile(const std::string& path, std::vector<std::uint8_t>& out);

// The bytes of the file a stored name stands for (opened through the case-insensitive resolver).
// Returns a reader's result: 1 read, 0 out of memory, -1 when the file cannot be opened or read.
int readDatasetFileBytes(std::string_view path, std::vector<std::uint8_t>& out);


}  // namespace kenmo
