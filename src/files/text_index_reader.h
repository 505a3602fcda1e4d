// Reading a text index file (layout in text_index_format.h) into the dataset, after whatever it
// already holds: object IDs are shifted past maxObjectId and frame numbers past
// maxForegroundNumber.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "store/dataset.h"

namespace kenmo {

// Reads the file's whole content, from its first byte. Returns 1 when read, 0 when memory ran
// out, -2 when the file is malformed (a first line other than "Starter card %d", or an end
// before the final "-999"), -3 when the user stopped it (through the host's progress report);
// what was read stays for the caller to clear. Pair lines citing an ID
// no object has report message 24; over-long lines and fields message 44. The starter object is
// always replaced: by the file's starter, or none.
int readAsciiDatasetBytes(Dataset& ds, std::span<const std::uint8_t> file);

// The same for the file at `path` (a stored or chosen name, opened through the resolver); -1 when
// it cannot be read.
int readAsciiDataset(Dataset& ds, std::string_view path);

}  // namespace kenmo
