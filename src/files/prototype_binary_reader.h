// Reading an older binary dataset file (layout in prototype_binary_format.h) into the dataset,
// after whatever it already holds: object IDs are shifted past maxObjectId and frame numbers past
// maxForegroundNumber.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "store/dataset.h"

namespace kenmo {

// Reads the file's whole content, from its magic. Returns 1 when read, 0 when memory ran out,
// -2 when the file ends inside any part or a part lacks its -999 (nothing is entered then).
// A background name of 255 characters is dropped with message 43; an ID no object has in a pair
// record reports message 24. The starter object is replaced by the file's, or none.
int readPrototypeDatasetBytes(Dataset& ds, std::span<const std::uint8_t> file);

// The same for the file at `path` (opened through the resolver); -1 when it cannot be read.
int readPrototypeDataset(Dataset& ds, std::string_view path);

}  // namespace kenmo
